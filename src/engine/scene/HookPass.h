// The components that a hook is about to be called on, gathered first because hooks edit the tree.
// Passes nest, and share the scene tree's one stack so that none allocates.
#pragma once

#include "engine/runtime/Runtime.h"

namespace engine {

class HookPass {
 public:
  HookPass() = default;
  HookPass(Node& subtree, Reach reach) {
    subtree.Walk(reach, [this](Node& node) { return Gather(node), false; });
  }
  HookPass(const HookPass&) = delete;
  ~HookPass() { stack_.resize(begin_); }

  void Gather(const Node& node) {
    for (const auto& component : node.Components()) stack_.push_back(component.get());
  }

  void ForEach(std::invocable<Component&> auto visit) const {
    for (std::size_t i = begin_, end = stack_.size(); i < end; ++i) std::invoke(visit, *stack_[i]);
  }

 private:
  std::vector<Component*>& stack_ = TheRuntime().tree().passStack_;
  const std::size_t begin_ = stack_.size();
};

}  // namespace engine
