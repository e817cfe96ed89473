/*
 * Carries out changes to the scene tree and passes their effects down it. A template is built
 * dormant; Wake then installs bindings, fills injections and lets activity spread, which is what
 * brings components to life. World poses are computed on reading and marked stale on writing.
 * Watching components hear of changes through Tell.
 */
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include "engine/scene/HookPass.h"

namespace engine {
namespace {

// An axis whose divisor is nearly zero keeps the fallback: (2, 4, 6) by (2, 0, 3) with fallback
// (9, 9, 9) gives (1, 9, 2).
Vec3 DivideOr(const Vec3& value, const Vec3& divisor, const Vec3& fallback) {
  constexpr float kSmallestScale = 1e-12f;
  Vec3 quotient = fallback;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(divisor[axis]) > kSmallestScale) quotient[axis] = value[axis] / divisor[axis];
  }
  return quotient;
}

}  // namespace

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() {
  for (Node* child : children_) delete child;
}

void Node::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) ThrowIndexOutOfRange(layer, Layers::kCount);
  if (std::exchange(layer_, layer) != layer) Tell(NodeChange::Layer);
}

std::string Node::Describe() const {
  // The topmost root is left out of the path: a Board in Match under the root gives "Match/Board".
  return parent_ && parent_->parent_ ? parent_->Describe() + '/' + name : name;
}

void Node::SetActive(bool isActive) {
  if (std::exchange(isActive_, isActive) == isActive) return;
  if (parent_) parent_->Tell(NodeChange::Children);
  RefreshActivity();
}

void Node::RefreshActivity() {
  // The flags of the whole subtree are settled before the first hook runs. The creation round then
  // ends before the activity round begins, so no component is matched to its node while another in
  // the pass still waits for its creation call.
  HookPass changed;
  SpreadActivity(changed);
  changed.ForEach([](Component& component) { component.CreateIfActive(); });
  changed.ForEach([](Component& component) { component.MatchNodeActivity(); });
}

void Node::SpreadActivity(HookPass& changed) {
  const bool isActive = isAwake_ && isActive_ && !isEnding_ && (!parent_ || parent_->isActiveInHierarchy_);
  // Where the result stays the same, nothing below can change through it, so the descent stops.
  // Switching off a node whose parent is already inactive gathers nothing.
  if (std::exchange(isActiveInHierarchy_, isActive) == isActive) return;
  changed.Gather(*this);
  for (Node* child : children_) child->SpreadActivity(changed);
}

void Node::Destroy() {
  if (!parent_) throw InvalidOperationError("the root of the run cannot be destroyed");
  // Only queues the node, and only once; SceneTree::DestroyDoomed ends and deletes it later. That
  // is why DestroyChildren can loop over children_ while calling this.
  if (!std::exchange(isDoomed_, true)) TheRuntime().tree().doomedNodes_.emplace_back(this);
}

void Node::DestroyChildren() {
  for (Node* child : children_) child->Destroy();
}

bool Node::IsDoomed() const { return isDoomed_ || isEnding_ || (parent_ && parent_->IsDoomed()); }

void Node::SetParent(Node& parent, Keep keep) {
  if (&parent == parent_) return;
  // A cycle would make every upward recursion endless. The check also stops the root, which each
  // node of the tree is under, before Detach would follow its null parent_.
  if (parent.IsUnder(*this)) throw InvalidOperationError(Describe() + " cannot be put under itself");
  if (keep == Keep::WorldPose) {
    // Read while the old parent still counts. With no turn or scaling, a node at world x 7 put
    // under a parent at x 5 gets local x 2. Where the new parent's scale is 0, the old local scale
    // stays.
    const Pose world = WorldPose();
    local_ = {parent.ToLocal(world.position), Inverse(parent.Rotation()) * world.rotation,
              DivideOr(world.scale, parent.Scale(), local_.scale)};
  }
  Detach();
  parent_ = &parent;
  parent.children_.push_back(this);
  InvalidateWorldPose();
  parent.Tell(NodeChange::Children);
  Walk(Reach::All, [](Node& node) { return node.Tell(NodeChange::Parent), false; });
  RefreshActivity();
}

void Node::Detach() {
  // Leaves parent_ as it was: callers must then set a new parent or delete the node.
  std::erase(parent_->children_, this);
  parent_->Tell(NodeChange::Children);
}

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Node& Node::AddChild(std::string childName) {
  Node& child = AddDormantChild(std::move(childName));
  // A new node has no components, so copying the flags is enough and no hook pass is needed. Under
  // a dormant parent the child stays dormant until Wake.
  child.isAwake_ = isAwake_;
  child.isActiveInHierarchy_ = isActiveInHierarchy_;
  return child;
}

Node& Node::AddDormantChild(std::string childName) {
  Node& child = *children_.emplace_back(new Node(std::move(childName)));
  child.parent_ = this;
  Tell(NodeChange::Children);
  return child;
}

int Node::SiblingIndex() const {
  return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin())
                 : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  std::vector<Node*>& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts the siblings without this node, which has just been erased. In [A, B, C],
  // moving A to 2 gives [B, C, A], and so does 9, clamped to 2.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
  parent_->Tell(NodeChange::Children);
}

Node* Node::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // The first child of that name is the only one followed: if a second "Body" holds the "Arm",
  // "Body/Arm" gives null.
  const auto child = std::ranges::find(children_, path.substr(0, slash), &Node::name);
  if (child == children_.end()) return nullptr;
  return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

std::vector<Node*> Node::FindTagged(std::string_view wanted) {
  std::vector<Node*> found;
  Walk(Reach::Active, [&](Node& node) {
    if (node.tag == wanted) found.push_back(&node);
    return false;
  });
  return found;
}

Node& Node::SceneRoot() { return isSceneRoot_ || !parent_ ? *this : parent_->SceneRoot(); }

Node& Node::SetLocalPose(const Pose& pose) {
  local_ = pose;
  InvalidateWorldPose();
  return *this;
}

Node& Node::SetLocalPosition(const Vec3& position) {
  // Writing the same value again leaves the world pose fresh and tells nobody.
  if (std::exchange(local_.position, position) != position) InvalidateWorldPose();
  return *this;
}

Node& Node::SetLocalRotation(const Quat& rotation) {
  if (std::exchange(local_.rotation, rotation) != rotation) InvalidateWorldPose();
  return *this;
}

Node& Node::SetLocalScale(const Vec3& scale) {
  if (std::exchange(local_.scale, scale) != scale) InvalidateWorldPose();
  return *this;
}

Node& Node::SetPosition(const Vec3& position) {
  return SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Node& Node::SetRotation(const Quat& rotation) {
  return SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Node::LookAt(const Vec3& point, const Vec3& up) {
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Mat4 Node::LocalToWorld() const {
  const Pose& world = WorldPose();
  return Compose(world.position, world.rotation, world.scale);
}

Vec3 Node::ToWorld(const Vec3& localPoint) const {
  const Pose& world = WorldPose();
  // Scale, then turn, then move; ToLocal undoes these in reverse. With scale 2 and position (5, 0,
  // 0), unturned, (1, 0, 0) becomes (7, 0, 0).
  return world.position + world.rotation * (world.scale * localPoint);
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
  const Pose& world = WorldPose();
  return DivideOr(Inverse(world.rotation) * (worldPoint - world.position), world.scale, kZero);
}

// Everything below a stale node is stale already, so a subtree that nobody reads moves for free.
void Node::InvalidateWorldPose() {
  if (std::exchange(isWorldStale_, true)) return;
  for (Node* child : children_) child->InvalidateWorldPose();
  // Two moves with no read between them tell the watchers once, since the second returns at the
  // stale check.
  Tell(NodeChange::Pose);
}

void Node::RefreshWorldPose() const {
  if (parent_) {
    // Reading the parent's pose refreshes it first, and so on up. A fresh node therefore has only
    // fresh ones above it, which the early return in InvalidateWorldPose depends on.
    const Pose& outer = parent_->WorldPose();
    world_ = {parent_->ToWorld(local_.position), outer.rotation * local_.rotation,
              outer.scale * local_.scale};
  } else {
    world_ = local_;
  }
  isWorldStale_ = false;
}

void Node::Tell(NodeChange change) {
  // A watcher must not change this node's watchers_ from its callback, as that would invalidate
  // the loop.
  for (Component* watcher : watchers_) watcher->OnNodeChanged(change);
}

void Node::Adopt(std::unique_ptr<Component> component) {
  Component& added = *component;
  added.node_ = this;
  // On a dormant node these two steps wait for Wake, when the bindings of the whole subtree are in
  // place.
  if (isAwake_) {
    added.InstallBindings();
    added.FillInjections();
  }
  components_.push_back(std::move(component));
  added.CreateIfActive();
  added.MatchNodeActivity();
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
  throw MissingObjectError(fmt::format("no {} found from {}", TypeName(type), Describe()));
}

Container& Node::OwnContainer() {
  if (!container_) container_ = std::make_unique<Container>();
  return *container_;
}

const Container::Binding* Node::FindBinding(const TypeKey& type, std::string_view id) const {
  const Container::Binding* binding = container_ ? container_->Find(type, id) : nullptr;
  // The nearest container wins, so an inner binding hides an outer one of the same type and id.
  return binding || !parent_ ? binding : parent_->FindBinding(type, id);
}

Node& Node::Build(const Template& recipe, const std::function<void(Node&)>& place) {
  Node& child = AddDormantChild(recipe.name());
  child.origin_ = recipe;
  try {
    recipe.BuildInto(child);
    place(child);
    // Placed before waking, so hooks find the node where it belongs. Under a dormant parent it
    // stays asleep, and the Wake of the outer build reaches it.
    if (isAwake_) child.Wake();
  } catch (...) {
    // The parent must forget the child before it is deleted, or children_ would keep a dangling
    // pointer.
    child.Detach();
    delete &child;
    throw;
  }
  return child;
}

void Node::Wake() {
  // Every binding of the subtree is installed before any injection is filled, so a component can
  // receive what a later node binds in a shared container. Nodes turn awake only after both,
  // because SpreadActivity keeps a dormant node inactive.
  HookPass(*this, Reach::All).ForEach([](Component& component) { component.InstallBindings(); });
  HookPass(*this, Reach::All).ForEach([](Component& component) { component.FillInjections(); });
  Walk(Reach::All, [](Node& node) { return node.isAwake_ = true, false; });
  RefreshActivity();
}

Node& Instantiate(const Template& recipe, Node& parent) {
  return parent.Build(recipe, [](Node&) {});
}

Node& Instantiate(const Template& recipe, Node& parent, const Vec3& position, const Quat& rotation) {
  return parent.Build(recipe, [&](Node& copy) { copy.SetPosition(position).SetRotation(rotation); });
}

}  // namespace engine
