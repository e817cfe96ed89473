// Copies of one template, lent and taken back: the copy returned last is lent first, and the pool
// grows by one when none is free and never shrinks. The copies are children of `home` and go with it.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class NodePool {
 public:
  // `prepare` runs once on each new copy, while it is still active.
  NodePool(Template recipe, Node& home, std::function<void(Node&)> prepare = {});

  void Fill(int count);

  // The copy is still inactive, for the caller to place and then activate.
  Node& Take();

  // Runs `farewell` on a lent copy, deactivates it and puts it back under its home. Any other node is
  // left alone, as is this one if `farewell` gives it back again.
  void GiveBack(Node& copy, const std::function<void()>& farewell = {});

  bool Made(const Node& node) const;
  bool IsLent(const Node& node) const;
  int FreeCount() const { return static_cast<int>(free_.size()); }

 private:
  struct Copy {
    Lifetime lifetime;
    bool isLent = false;
  };

  void Grow();

  Template recipe_;
  Ref<Node> home_;
  std::function<void(Node&)> prepare_;
  std::vector<Ref<Node>> free_;
  std::unordered_map<const Node*, Copy> copies_;
};

}  // namespace engine
