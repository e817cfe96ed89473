// A place in the scene: a name, a pose, components and children. A node owns its components and
// children, and goes with them at the end of the frame in which it was destroyed. So a `Node&` is
// good for one frame; what is kept longer is a `Ref<Node>`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {

class HookPass;

// Scales multiply axis by axis down the tree: a stretched parent never shears a turned child.
struct Pose {
  Vec3 position;
  Quat rotation;
  Vec3 scale = kOne;
};

enum class Keep { WorldPose, LocalPose };

// What a search looks at below the node it starts from.
enum class Reach { Active, All };

class Node final : public Object {
 public:
  ~Node() override;

  std::string name;
  std::string tag;

  // The physics layer, 0 to 31 (see Layers).
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // The template that built this node, to make copies from; empty for a plain child.
  const Template& Origin() const { return origin_; }

  // Its path, such as "Match/Board/Cell".
  std::string Describe() const override;

  // Activity

  bool IsActive() const { return isActive_; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
  // The components below are enabled or disabled inside this call.
  void SetActive(bool isActive);

  void Destroy();
  void DestroyChildren();
  // It, or a node above it, goes at the end of this frame.
  bool IsDoomed() const;

  // Hierarchy

  Node* Parent() const { return parent_; }
  void SetParent(Node& parent, Keep keep = Keep::WorldPose);
  // True for the node itself too.
  bool IsUnder(const Node& ancestor) const;

  Node& AddChild(std::string childName);
  // Do not add or re-parent children while walking this.
  const std::vector<Node*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *At(children_, index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // By a path of names such as "Body/Arm".
  Node* FindChild(std::string_view path) const;
  // The active nodes with that tag, at or below this one.
  std::vector<Node*> FindTagged(std::string_view wanted);

  // The root of the scene it belongs to, or of the run for a node that outlives scenes.
  Node& SceneRoot();

  // Visits this node and those below it, parents first, until `visit` returns true.
  template <class Visit>
  bool Walk(Reach reach, Visit&& visit) {
    if (visit(*this)) return true;
    for (Node* child : children_) {
      if ((reach == Reach::All || child->isActive_) && child->Walk(reach, visit)) return true;
    }
    return false;
  }

  // Pose. What does not say "Local" is in world space.

  const Pose& LocalPose() const { return local_; }
  const Vec3& LocalPosition() const { return local_.position; }
  const Quat& LocalRotation() const { return local_.rotation; }
  const Vec3& LocalScale() const { return local_.scale; }
  Node& SetLocalPose(const Pose& pose);
  Node& SetLocalPosition(const Vec3& position);
  Node& SetLocalRotation(const Quat& rotation);
  Node& SetLocalScale(const Vec3& scale);

  const Pose& WorldPose() const {
    if (isWorldStale_) RefreshWorldPose();
    return world_;
  }
  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 Scale() const { return WorldPose().scale; }
  Node& SetPosition(const Vec3& position);
  Node& SetRotation(const Quat& rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(const Vec3& point, const Vec3& up = kUp);

  Mat4 LocalToWorld() const;
  Vec3 ToWorld(const Vec3& localPoint) const;
  // An axis of scale 0 gives 0.
  Vec3 ToLocal(const Vec3& worldPoint) const;

  // Components. T may be an interface. Find gives null where Get throws MissingObjectError.

  // Outside a template the component is injected, created and enabled inside this call.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    static_cast<Component&>(added).NoteOverrides<T>();
    Adopt(std::move(component));
    return added;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // "Below" and "Above" begin with the node itself.
  template <class T>
  T* FindBelow(Reach reach = Reach::Active) {
    T* found = nullptr;
    Walk(reach, [&](Node& node) { return (found = node.Find<T>()) != nullptr; });
    return found;
  }

  template <class T>
  T* FindAbove() const {
    T* found = Find<T>();
    return found || !parent_ ? found : parent_->FindAbove<T>();
  }

  template <class T>
  std::vector<T*> FindAllBelow(Reach reach = Reach::Active) {
    std::vector<T*> all;
    Walk(reach, [&](Node& node) {
      for (const auto& component : node.components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
      return false;
    });
    return all;
  }

  template <class T>
  T& Get() const {
    return Required(Find<T>());
  }
  template <class T>
  T& GetBelow(Reach reach = Reach::Active) {
    return Required(FindBelow<T>(reach));
  }
  template <class T>
  T& GetAbove() const {
    return Required(FindAbove<T>());
  }

  // Services

  // The container that serves this node's subtree, made on first use.
  Container& OwnContainer();

  // What an Inject<T> on this node would receive, or null.
  template <class T>
  T* Resolve(std::string_view id = {}) const {
    const Container::Binding* binding = FindBinding(kTypeKey<T>, id);
    return binding ? static_cast<T*>(binding->instance) : nullptr;
  }

 private:
  friend class Component;
  friend class SceneTree;
  friend Node& Instantiate(const Template&, Node&);
  friend Node& Instantiate(const Template&, Node&, const Vec3&, const Quat&);

  explicit Node(std::string nodeName);

  template <class T>
  T& Required(T* component) const {
    if (!component) ThrowMissingComponent(typeid(T));
    return *component;
  }
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  Node& Build(const Template& recipe, const std::function<void(Node&)>& place);
  Node& AddDormantChild(std::string childName);
  void Adopt(std::unique_ptr<Component> component);
  void Wake();
  void RefreshActivity();
  void SpreadActivity(HookPass& changed);
  void Detach();
  void Tell(NodeChange change);
  void InvalidateWorldPose();
  void RefreshWorldPose() const;
  const Container::Binding* FindBinding(const TypeKey& type, std::string_view id) const;

  Pose local_;
  mutable Pose world_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // owned
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Component*> watchers_;
  std::unique_ptr<Container> container_;
  Template origin_;
  int layer_ = 0;
  mutable bool isWorldStale_ = true;
  bool isActive_ = true;
  bool isActiveInHierarchy_ = false;
  bool isAwake_ = false;  // false while a template is still building it
  bool isSceneRoot_ = false;
  bool isDoomed_ = false;
  bool isEnding_ = false;
};

// Builds a template under a parent, injects it from the containers there and brings it to life.
// Inside another template it only builds: the whole comes to life together.
Node& Instantiate(const Template& recipe, Node& parent);
// The same, placed in the world before any hook runs.
Node& Instantiate(const Template& recipe, Node& parent, const Vec3& position, const Quat& rotation = {});

}  // namespace engine
