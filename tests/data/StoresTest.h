// A run that holds all the stores, on files in memory whose operations can be made to fail.
#pragma once

#include "content/run/Stores.h"
#include "data/progress/DataMainManager.h"
#include "support/RuntimeTest.h"
#include "support/StandInTables.h"

namespace game {

class FaultyFiles : public MemoryFiles {
 public:
  enum class Fault {
    Fails,       // that one operation fails
    FailsLate,   // it takes effect, and then reports a failure
    StopsThere,  // neither it nor any later one happens, as when the program is killed
  };

  // A write that fails leaves half of its bytes behind.
  void Arm(Fault fault, int afterOperations) { fault_ = fault, left_ = afterOperations, hasStruck = false; }
  void Disarm() { left_.reset(); }
  bool hasStruck = false;

  std::string Read(const std::string& name) override {
    Operate([] {});
    return MemoryFiles::Read(name);
  }
  void Write(const std::string& name, std::string_view bytes) override {
    if (left_ == 0) MemoryFiles::Write(name, bytes.substr(0, bytes.size() / 2));
    Operate([&] { MemoryFiles::Write(name, bytes); });
  }
  void Move(const std::string& from, const std::string& to) override {
    Operate([&] { MemoryFiles::Move(from, to); });
  }
  void Delete(const std::string& name) override {
    Operate([&] { MemoryFiles::Delete(name); });
  }

 private:
  void Operate(const std::function<void()>& effect) {
    const bool strikes = left_ && ((*left_)-- == 0 || (hasStruck && fault_ == Fault::StopsThere));
    if (!strikes || fault_ == Fault::FailsLate) effect();
    if (!strikes) return;
    hasStruck = true;
    throw FileError("the disk failed");
  }

  Fault fault_ = Fault::Fails;
  std::optional<int> left_;
};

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
    Spawn([this](Node& run) { AddStores(run, tables); });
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

}  // namespace game
