// The runtime's tree of nodes and the bookkeeping of their hooks. The root stands for the run: the
// services that outlive scenes hang under it, and so does the root of the current scene.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct SceneLoad {
  float progress = 0;
  bool isDone = false;
};

class SceneTree {
 public:
  SceneTree();
  ~SceneTree();

  Node& Root() const { return *root_; }
  // Null until the first load is done.
  Node* CurrentScene() const { return scene_.Get(); }
  int CurrentSceneIndex() const { return sceneIndex_; }

  // Gives the scene the next build index; its name is the template's.
  void AddScene(Template scene);
  int SceneCount() const { return static_cast<int>(catalog_.size()); }

  // Replaces the current scene at the end of the frame. An unknown index or name throws at once; a
  // scene that cannot be built is logged and leaves none.
  std::shared_ptr<const SceneLoad> LoadScene(int index);
  std::shared_ptr<const SceneLoad> LoadScene(std::string_view name);

 private:
  friend class Component;
  friend class HookPass;
  friend class Node;
  friend class Runtime;

  // The components that one per-frame hook is called on. Leaving only blanks a slot, so the list
  // can change while it is walked.
  struct TickList {
    std::vector<Component*> components;
    bool isUntidy = false;
  };

  struct PendingLoad {
    int index;
    std::shared_ptr<SceneLoad> status;
  };

  void Enlist(Component& component);
  void Delist(Component& component);
  void Tidy(Component::Tick tick);
  void Run(Component::Tick tick, Component::Hook hook);

  void RunStartHooks();
  void RunPhysicsHooks() { Run(Component::kPhysicsTick, &Component::OnPhysicsStep); }
  void RunFrameHooks() { Run(Component::kFrameTick, &Component::OnFrame); }
  void RunLateHooks() { Run(Component::kLateTick, &Component::OnLateFrame); }
  // True when anything went.
  bool FinishFrame();
  void Clear();

  bool DestroyDoomed();
  void SwitchScene(int index);
  static void End(Node& node);
  static void End(Component& component);

  std::unique_ptr<Node> root_;
  Ref<Node> scene_;
  int sceneIndex_ = -1;
  std::vector<Template> catalog_;
  std::deque<PendingLoad> loads_;
  std::array<TickList, Component::kTickCount> ticks_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<Component*> passStack_;
};

}  // namespace engine
