// A run that holds all the stores, on files in memory whose operations can be made to fail.
#pragma once

#include <filesystem>
#include <fstream>

#include "content/run/Stores.h"
#include "data/progress/DataMainManager.h"
#include "support/FaultyFiles.h"
#include "support/RuntimeTest.h"
#include "support/StandInTables.h"

namespace game {

// Remembers the notices of one observer list.
template <class Interface, class... Args>
struct Listener : AbstractBehaviour, Interface {
  explicit Listener(IObserverList& list) : list(list) {}
  void OnEnable() override { Observe(list); }
  void Do(On<Interface>, Args... args) override {
    heard.emplace_back(args...);
    if (then) then(args...);
  }

  IObserverList& list;
  std::vector<std::tuple<std::decay_t<Args>...>> heard;
  std::function<void(Args...)> then;
};

class StoresTest : public RuntimeTest {
 protected:
  using Key = DataMainPeremen;

  StoresTest() {
    runtime.reset();
    platform.dataFiles = std::make_unique<FaultyFiles>();
    Launch();
  }

  // Starts the game anew on the files as they are.
  void Launch() {
    files().Disarm();
    Restart();
    StartStores();
  }

  // A run that stops as its stores load says why in the errors.
  void StartStores() {
    try {
      Spawn([this](Node& run) { AddStores(run, tables); });
    } catch (const StoppedError&) {
      ASSERT_TRUE(runtime->HasStopped());
    }
    Frames();
  }

  // The same on an empty data folder, after a change to `tables`.
  void Reinstall() {
    files().contents.clear();
    Launch();
  }

  template <class T>
  T& The() {
    return runtime->tree().Root().GetBelow<T>();
  }
  IDataMainManager& progress() { return *runtime->tree().Root().Resolve<IDataMainManager>(); }
  FaultyFiles& files() { return static_cast<FaultyFiles&>(platform.files()); }

  template <class Interface, class... Args>
  Listener<Interface, Args...>& Listen(IObserverList& list) {
    return Spawn().template Add<Listener<Interface, Args...>>(list);
  }

  Tables tables = StandInTables();
};

// The progress file of a player who has just won the tutorial, as the game wrote it before the file
// carried a checksum of its own: what players have on their phones until their next save.
inline std::string TutorialWonProgress() {
  const auto path = std::filesystem::path(GRIDHOLD_TESTS_DIR) / "data/saves/DataMain_tutorial_won.bin";
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace game
