// Where an automatic player sits: the running game, a finger on it, and the patience to wait for it.
// Waiting throws once the game has gone too long without progress.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "playtest/Session.h"

namespace playtest {

class Seat {
 public:
  explicit Seat(Session& session) : session_(session), progressTime_(Now()) {}

  Finger finger() { return session_.finger(); }
  engine::Runtime& runtime() { return session_.runtime(); }
  double Now() { return runtime().clock().Time(engine::TimeBase::Unscaled); }
  int SceneIndex() { return runtime().tree().CurrentSceneIndex(); }

  // A service of the scene or of the run.
  template <class T>
  T& Service() {
    return *engine::Ref(engine::Ref(runtime().tree().CurrentScene())->Resolve<T>());
  }
  template <class T = int>
  T Progress(game::DataMainPeremen key) {
    return Service<game::IDataMainManager>().Get<T>(key);
  }

  void Wait(double seconds);
  // A new scene and a new stage of a match count by themselves.
  void NoteProgress() { progressTime_ = Now(); }

  bool Sees(std::string_view button);
  // If it can be reached; then lets the screen settle.
  bool Press(std::string_view button);
  // Lets it go so that it hovers over `target`.
  void DropCard(Vec2 card, Vec2 target);

 private:
  std::pair<int, int> SceneAndStage();

  Session& session_;
  double progressTime_;
  std::pair<int, int> whereabouts_{-1, -1};
};

}  // namespace playtest
