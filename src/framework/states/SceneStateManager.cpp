/*
 * Edits `states` at once but walks `statesCache`, a copy renewed only when a walk begins, so
 * observers may push or pop layers without upsetting the loop that called them. Showing and hiding
 * happen inside the edit itself, while topmost and sorting orders wait for PrepareWalk. An edit
 * must therefore set `statesListChanged`, or the next walk keeps serving the old list.
 */
#include "framework/states/SceneStateManager.h"

#include <ranges>

#include "engine/runtime/Runtime.h"

namespace Kernova {
namespace {

// A layer of another make is stacked and walked, but told nothing.
ISceneStateInternal* Internal(ISceneState* state) { return dynamic_cast<ISceneStateInternal*>(state); }

}  // namespace

void SceneStateManager::Push(ISceneState& state) { Push(state, static_cast<int>(states.size())); }

void SceneStateManager::Push(ISceneState& state, int n) {
  // n may equal the size: with three layers, 3 puts the new one on top.
  if (n < 0 || n > std::ssize(states)) ThrowIndexOutOfRange(n, states.size());
  states.emplace(states.begin() + n, state);
  statesListChanged = true;
  if (auto* layer = Internal(&state)) layer->InternalActivate();
}

void SceneStateManager::Pop(ISceneState& state) {
  statesListChanged = true;
  if (const auto entry = std::find(states.begin(), states.end(), &state); entry != states.end())
    states.erase(entry);
  ISceneStateInternal* layer = Internal(&state);
  // `currentState` dates from the last walk, so a layer pushed and popped between walks never
  // became topmost and has nothing to resign. Clearing it here keeps SettleTopmost from telling
  // the popped layer a second time.
  if (currentState == &state) {
    if (layer) layer->InternalResignTopmost();
    currentState = nullptr;
  }
  if (layer) layer->InternalDeactivate();
}

void SceneStateManager::GoTop(ISceneState& state) {
  const auto entry = std::find(states.begin(), states.end(), &state);
  if (entry == states.end()) return;
  statesListChanged = true;
  // The layers between keep their places: with A, B, C from the bottom, raising A gives C, B, A.
  std::swap(*entry, states.back());
  if (auto* layer = Internal(&state)) layer->InternalActivate();
}

void SceneStateManager::OnStart() {
  for (const Ref<SceneState>& state : InitialStates) Push(*state);
}

void SceneStateManager::OnPhysicsStep() { ServeRunningLayers(&ISceneState::OnFixedUpdate); }

void SceneStateManager::OnFrame() {
  ServeOrPause(DeltaTime());
  nowRare += DeltaTime();
  if (nowRare < maxRare) return;
  // The remainder is carried over, which keeps the average pace: frames of 0.07 s reach 0.14 on
  // the second, serve once and leave 0.04. A long frame still serves one step, and later frames
  // work off the rest.
  nowRare -= maxRare;
  ServeRunningLayers(&ISceneState::OnRareUpdate, maxRare);
}

void SceneStateManager::OnLateFrame() { ServeRunningLayers(&ISceneState::OnLateUpdate, DeltaTime()); }

void SceneStateManager::ServeOrPause(float timeDelta) {
  PrepareWalk();
  bool isServing = true;
  for (const Ref<ISceneState>& state : statesCache | std::views::reverse) {
    if (isServing) {
      state->OnUpdate.Notify(timeDelta);
      // Asked after the layer's own update, so a change it makes there already decides whether the
      // layers beneath run or pause in this frame.
      isServing = state->UpdateParentState();
    } else {
      state->OnUpdateDuringPause.Notify(timeDelta);
    }
  }
}

template <class Step, class... Args>
void SceneStateManager::ServeRunningLayers(ObserverList<Step> ISceneState::*step, Args... args) {
  PrepareWalk();
  for (const Ref<ISceneState>& state : statesCache | std::views::reverse) {
    ((*state).*step).Notify(args...);
    if (!state->UpdateParentState()) return;
  }
}

void SceneStateManager::PrepareWalk() {
  // A layer that was destroyed while on the stack simply leaves it.
  if (std::erase_if(states, std::logical_not{}) > 0) statesListChanged = true;
  if (!std::exchange(statesListChanged, false)) return;
  statesCache = states;
  SettleTopmost();
  SettleSortingOrders();
}

void SceneStateManager::SettleTopmost() {
  const Ref<ISceneState> top = statesCache.empty() ? nullptr : statesCache.back();
  if (top == currentState) return;
  const Ref<ISceneState> former = std::exchange(currentState, top);
  // The new top hears first and the former one after it, so for a moment both have been told they
  // are topmost.
  if (auto* layer = Internal(top.Get())) layer->InternalBecomeTopmost();
  if (auto* layer = Internal(former.Get())) layer->InternalResignTopmost();
}

void SceneStateManager::SettleSortingOrders() {
  int order = 0;
  for (const Ref<ISceneState>& state : statesCache) {
    // Numbers run from 0 at the bottom without gaps; a layer that can't be told uses none up.
    if (auto* layer = Internal(state.Get())) layer->InternalSetSortingOrder(order++);
  }
}

}  // namespace Kernova
