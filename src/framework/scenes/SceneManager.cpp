/*
 * A load runs as one coroutine that spreads its waiting over frames, so the game keeps drawing
 * meanwhile.
 */
#include "framework/scenes/SceneManager.h"

#include "engine/runtime/Runtime.h"

namespace Kernova {

int SceneManager::GetCountScenes() const { return TheRuntime().tree().SceneCount(); }

template <class Step>
Task SceneManager::RunInTurn(const ObserverList<Step>* steps) {
  for (Step& step : steps->Enumerate()) {
    // Polling for completion, instead of awaiting the task itself, keeps a failed or cancelled
    // step from ending the load halfway.
    const Task task = step.Do(On<Step>{});
    while (!task.IsCompleted()) co_await NextFrame();
  }
}

Task SceneManager::Load(std::variant<int, std::string> scene) {
  co_await RunInTurn(&OnBeginSceneLoad);
  OnCurrentSceneUnload.Notify();
  const auto load = std::visit([](const auto& key) { return TheRuntime().tree().LoadScene(key); }, scene);
  while (!load->isDone) {
    co_await NextFrame();
    OnSceneLoadProgress.Notify(load->progress);
  }
  co_await RunInTurn(&OnEndSceneLoad);
}

}  // namespace Kernova
