/*
 * Lends copies from a stack of free ones and records every copy by address, with its lifetime and
 * whether it is out.
 */
#include "engine/scene/NodePool.h"

namespace engine {

NodePool::NodePool(Template recipe, Node& home, std::function<void(Node&)> prepare)
    : recipe_(std::move(recipe)), home_(home), prepare_(std::move(prepare)) {}

void NodePool::Fill(int count) {
  while (count-- > 0) Grow();
}

void NodePool::Grow() {
  Node& copy = Instantiate(recipe_, *home_);
  if (prepare_) prepare_(copy);
  copy.SetActive(false);
  // The address may have belonged to a destroyed copy, so the whole entry is replaced.
  copies_[&copy] = {copy.lifetime()};
  free_.emplace_back(copy);
}

// References to destroyed copies are dropped from the top first; if that empties the stack, a new
// copy is grown.
Node& NodePool::Take() {
  while (!free_.empty() && !free_.back()) free_.pop_back();
  if (free_.empty()) Grow();
  Node& copy = *free_.back();
  free_.pop_back();
  copies_[&copy].isLent = true;
  return copy;
}

void NodePool::GiveBack(Node& copy, const std::function<void()>& farewell) {
  if (!IsLent(copy)) return;
  // Cleared before the farewell, so a nested GiveBack returns early and the copy is not put on the
  // free stack twice.
  copies_[&copy].isLent = false;
  if (farewell) farewell();
  copy.SetActive(false);
  copy.SetParent(*home_, Keep::LocalPose);
  free_.emplace_back(copy);
}

// A lent copy can be destroyed with a parent it was put under, and its address be used again.
bool NodePool::Made(const Node& node) const {
  const auto copy = copies_.find(&node);
  return copy != copies_.end() && copy->second.lifetime;
}

bool NodePool::IsLent(const Node& node) const { return Made(node) && copies_.at(&node).isLent; }

}  // namespace engine
