// Every change of scene goes through this service of the run. A load waits for each begin subscriber in
// turn (the curtain fades in), swaps the scenes, and waits for each end subscriber in turn.
#pragma once

#include <string>
#include <variant>

#include "engine/flow/Task.h"
#include "framework/services/AbstractService.h"

namespace Kernova {

// A step that the load waits for. One that fails or is cancelled counts as done.
template <class Interface>
struct AwaitedObserver {
  virtual Task Do(On<Interface>) = 0;

 protected:
  ~AwaitedObserver() = default;
};

struct IOnBeginSceneLoad : AwaitedObserver<IOnBeginSceneLoad> {};
struct IOnCurrentSceneUnload : Observer<IOnCurrentSceneUnload> {};
struct IOnSceneLoadProgress : Observer<IOnSceneLoadProgress, float> {};
struct IOnEndSceneLoad : AwaitedObserver<IOnEndSceneLoad> {};

class ISceneManager {
 public:
  ObserverList<IOnBeginSceneLoad> OnBeginSceneLoad;
  ObserverList<IOnCurrentSceneUnload> OnCurrentSceneUnload;
  ObserverList<IOnSceneLoadProgress> OnSceneLoadProgress;
  ObserverList<IOnEndSceneLoad> OnEndSceneLoad;

  // Each call is a load of its own, also while another is under way.
  virtual void LoadSceneAsync(std::string sceneName) = 0;
  virtual void LoadSceneAsync(int sceneNomer) = 0;
  virtual int GetCountScenes() const = 0;

 protected:
  ~ISceneManager() = default;
};

class SceneManager : public AbstractService<ISceneManager>, public ISceneManager {
 public:
  void LoadSceneAsync(std::string sceneName) override { Load(std::move(sceneName)).Forget(); }
  void LoadSceneAsync(int sceneNomer) override { Load(sceneNomer).Forget(); }
  int GetCountScenes() const override;

 private:
  Task Load(std::variant<int, std::string> scene);
  template <class Step>
  Task RunInTurn(const ObserverList<Step>* steps);
};

}  // namespace Kernova
