// One pool of copies for each kind of element: what the services for world effects, flying effects
// and markers share. A kind's original stands in the scene, built by Instantiate; its copies are made
// beside it, and it is then switched off for good.
#pragma once

#include <map>

#include "engine/scene/NodePool.h"
#include "framework/Namespaces.h"

namespace Kernova {

// An Element has countPool(), Init(), OnHide() and GetNode().
template <class Kind, class Element>
class KindPools {
 public:
  void AddKind(Kind kind, const Element& original) {
    Node& node = original.GetNode();
    if (!node.Origin()) throw InvalidOperationError(node.Describe() + " was not built from a template");
    const auto prepare = [](Node& copy) { copy.SetRotation({}).Get<Element>().Init(); };
    AddUnique(pools_, kind, node.Origin(), *node.Parent(), prepare).Fill(original.countPool());
    node.SetActive(false);
  }

  // Still inactive. Throws KeyNotFoundError for a kind without an original.
  Element& Take(Kind kind) { return Lookup(pools_, kind).Take().template Get<Element>(); }

  bool Made(const Node& node) const {
    return std::ranges::any_of(pools_, [&](const auto& entry) { return entry.second.Made(node); });
  }

  // A copy that is not lent out is left alone.
  void GiveBack(Node& copy) {
    for (auto& [kind, pool] : pools_) {
      if (pool.IsLent(copy)) return pool.GiveBack(copy, [&] { copy.Get<Element>().OnHide(); });
    }
  }

 private:
  std::map<Kind, NodePool> pools_;
};

}  // namespace Kernova
