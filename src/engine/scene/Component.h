// A piece of behaviour on a node, which owns it. The runtime calls its hooks; a component that does
// not override a per-frame hook costs nothing per frame.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Container.h"

namespace engine {

class Node;

enum class NodeChange {
  // The world position, rotation or scale changed, by itself or through a parent. Told once, and
  // not again until someone has read the world pose.
  Pose,
  // The node, or one above it, was put under another parent.
  Parent,
  // A child came, went, changed its place among its siblings, or was switched on or off.
  Children,
  Layer,
};

class Component : public Object {
 public:
  // A class shadows this to run its per-frame hooks before (lower) or after (higher) the others.
  static constexpr int kHookOrder = 0;

  // Not yet available in a constructor.
  Node& node() const { return *node_; }

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool isEnabled);
  // Between OnEnable and OnDisable: enabled, and on a node that is active in the hierarchy.
  bool IsRunning() const { return isRunning_; }

  // Removes this component, not its node, at the end of the frame.
  void Destroy();

  std::string Describe() const override;

  // The hooks, in the order they first run. A new subtree goes through each of the first three as a
  // whole, parents first, and is injected after InstallBindings.
  virtual void InstallBindings() {}
  // Once, when the node is first active, enabled or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, in the first frame that finds it running, before any of the next three.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Only after OnCreate. Everything that is destroyed along with it can still be used here.
  virtual void OnDestroy() {}

  // From OnCreate on, enabled or not. It may note the change, but must not edit the tree.
  virtual void OnNodeChanged(NodeChange) {}

 private:
  friend class Injection;
  friend class Node;
  friend class SceneTree;

  enum Tick { kPhysicsTick, kFrameTick, kLateTick, kTickCount };
  using Hook = void (Component::*)();

  // A hook that T leaves alone still has Component's type; an override, private or not, has T's.
  template <class T>
  void NoteOverrides() {
    constexpr bool keepsPhysicsStep = requires { requires std::same_as<decltype(&T::OnPhysicsStep), Hook>; };
    constexpr bool keepsFrame = requires { requires std::same_as<decltype(&T::OnFrame), Hook>; };
    constexpr bool keepsLateFrame = requires { requires std::same_as<decltype(&T::OnLateFrame), Hook>; };
    constexpr bool keepsNodeChanged =
        requires { requires std::same_as<decltype(&T::OnNodeChanged), void (Component::*)(NodeChange)>; };
    wantsTick_ = {!keepsPhysicsStep, !keepsFrame, !keepsLateFrame};
    watchesNode_ = !keepsNodeChanged;
    hookOrder_ = T::kHookOrder;
  }

  void FillInjections();
  void CreateIfActive();
  void MatchNodeActivity();
  void Call(Hook hook);

  Node* node_ = nullptr;
  Injection* injections_ = nullptr;
  std::array<int, kTickCount> tickSlot_{-1, -1, -1};
  std::array<bool, kTickCount> wantsTick_{};
  int hookOrder_ = 0;
  bool watchesNode_ = false;
  bool isEnabled_ = true;
  bool isCreated_ = false;
  bool isRunning_ = false;
  bool isStarted_ = false;
  bool isEnding_ = false;
};

}  // namespace engine
