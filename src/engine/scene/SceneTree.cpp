/*
 * Runs component hooks in order and puts off whatever would disturb them. A component enters
 * through Enlist, waits for RunStartHooks, and is then enlisted again into the tick lists that Run
 * walks. Destruction and scene loads queue up until FinishFrame, where hooks are called before the
 * objects are deleted.
 */
#include "engine/scene/SceneTree.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/scene/HookPass.h"

namespace engine {

SceneTree::SceneTree() : root_(new Node("Run")) { root_->isAwake_ = root_->isActiveInHierarchy_ = true; }

SceneTree::~SceneTree() = default;

void SceneTree::AddScene(Template scene) { catalog_.push_back(std::move(scene)); }

std::shared_ptr<const SceneLoad> SceneTree::LoadScene(int index) {
  if (index < 0 || index >= SceneCount()) throw OutOfRangeError("there is no scene " + KeyText(index));
  loads_.push_back({index, std::make_shared<SceneLoad>()});
  return loads_.back().status;
}

std::shared_ptr<const SceneLoad> SceneTree::LoadScene(std::string_view name) {
  const auto scene = std::ranges::find(catalog_, name, &Template::name);
  if (scene == catalog_.end()) throw KeyNotFoundError("there is no scene " + KeyText(name));
  return LoadScene(static_cast<int>(scene - catalog_.begin()));
}

void SceneTree::Enlist(Component& component) {
  if (!component.isStarted_) {
    unstarted_.emplace_back(component);
    return;
  }
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (!component.wantsTick_[tick]) continue;
    // The slot lets Delist find the entry without a search; Tidy must renumber it whenever entries
    // move.
    component.tickSlot_[tick] = static_cast<int>(ticks_[tick].components.size());
    ticks_[tick].components.push_back(&component);
    ticks_[tick].isUntidy = true;
  }
}

void SceneTree::Delist(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    const int slot = std::exchange(component.tickSlot_[tick], -1);
    if (slot < 0) continue;
    // Emptied rather than erased, because Run may be walking this list by index; Tidy closes the
    // gap before a later run.
    ticks_[tick].components[slot] = nullptr;
    ticks_[tick].isUntidy = true;
  }
}

void SceneTree::Tidy(Component::Tick tick) {
  std::vector<Component*>& components = ticks_[tick].components;
  std::erase(components, nullptr);
  if (!std::ranges::is_sorted(components, {}, &Component::hookOrder_)) {
    // Stable, so components of equal order keep their sequence: A(5), B(0), C(0) becomes B, C, A.
    std::ranges::stable_sort(components, {}, &Component::hookOrder_);
  }
  for (int slot = 0; Component * component : components) component->tickSlot_[tick] = slot++;
}

void SceneTree::Run(Component::Tick tick, Component::Hook hook) {
  TickList& list = ticks_[tick];
  // Cleared before the hooks, so that a change made by one of them marks the list for the next
  // run.
  if (std::exchange(list.isUntidy, false)) Tidy(tick);
  // The count is fixed here: what a hook enlists waits for the next run. Indexing survives the
  // reallocation such an addition can cause.
  for (std::size_t slot = 0, count = list.components.size(); slot < count; ++slot) {
    if (Component* component = list.components[slot]) component->Call(hook);
  }
}

// What a start hook brings to life starts in the same pass.
void SceneTree::RunStartHooks() {
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    if (!component || !component->isRunning_ || component->isStarted_) continue;
    // Must come before Enlist, which would otherwise queue the component for starting again. It
    // also makes a second entry in unstarted_ harmless.
    component->isStarted_ = true;
    Enlist(*component);
    component->Call(&Component::OnStart);
  }
  unstarted_.clear();
}

bool SceneTree::FinishFrame() {
  const bool didDestroy = DestroyDoomed();
  if (loads_.empty()) return didDestroy;
  // One load is handled per call, oldest first, and copied because the entry is popped before the
  // switch.
  const PendingLoad load = loads_.front();
  loads_.pop_front();
  SwitchScene(load.index);
  *load.status = {.progress = 1, .isDone = true};
  DestroyDoomed();
  return true;
}

bool SceneTree::DestroyDoomed() {
  bool didDestroy = false;
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    didDestroy = true;
    // Hooks may doom more while this runs, so each list is taken away whole and the outer loop
    // repeats until both stay empty.
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (!component) continue;
      End(*component);
      std::erase_if(component->node().components_,
                    [&](const auto& owned) { return component == owned.get(); });
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
      if (!node) continue;
      End(*node);
      node->Detach();
      delete node.Get();
    }
  }
  return didDestroy;
}

void SceneTree::SwitchScene(int index) {
  if (scene_) scene_->Destroy();
  DestroyDoomed();
#ifdef __GLIBC__
  // What the old scene freed goes back to the system, rather than being held at its busiest size.
  malloc_trim(0);
#endif
  sceneIndex_ = index;
  try {
    root_->Build(catalog_[index], [this](Node& scene) {
      // Set before the scene wakes, so components that install bindings through SceneRoot already
      // reach this node.
      scene.isSceneRoot_ = true;
      scene_ = scene;
    });
  } catch (const std::exception& error) {
    sceneIndex_ = -1;
    LogError("scene " + KeyText(catalog_[index].name()) + " did not load: " + error.what());
  }
}

// The scene goes first, while the services of the run are still there for it.
void SceneTree::Clear() {
  if (scene_) scene_->Destroy();
  DestroyDoomed();
  End(*root_);
  root_.reset();
}

void SceneTree::End(Node& node) {
  // Makes the subtree inactive by the usual path, before any of its components gets OnDestroy.
  node.isEnding_ = true;
  node.RefreshActivity();
  HookPass(node, Reach::All).ForEach([&](Component& component) {
    // An earlier hook may have taken it to safety, as a pool takes back its copy.
    if (component.node().IsUnder(node)) End(component);
  });
}

void SceneTree::End(Component& component) {
  // A component doomed by itself and again with its node is ended once.
  if (std::exchange(component.isEnding_, true)) return;
  component.MatchNodeActivity();
  if (component.isCreated_) component.Call(&Component::OnDestroy);
  // watchers_ holds plain pointers, so the component must leave it before being deleted.
  std::erase(component.node().watchers_, &component);
}

}  // namespace engine
