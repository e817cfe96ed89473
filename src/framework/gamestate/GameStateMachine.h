// A ready-made machine for scenes that only need begin, play, won and lost. It is a scene service and
// owns its four states. (The match runs on turn states instead.)
#pragma once

#include <memory>
#include <vector>

#include "framework/services/AbstractService.h"

namespace Kernova {

struct GameStateData {
  bool isGame = false;
};

class IGameState {
 public:
  virtual ~IGameState() = default;

  virtual void Enter() = 0;
  virtual void Exit() = 0;
  virtual void StartGame() = 0;
  virtual void WinGame() = 0;
  virtual void LostGame() = 0;
};

struct IOnChangeGameState : Observer<IOnChangeGameState, IGameState&> {};

class IGameStateMachine {
 public:
  // Told after every switch, but not of the first entry.
  ObserverList<IOnChangeGameState> OnChangeGameState;

  virtual GameStateData& data() = 0;
  virtual IGameState& CurrentGameState() const = 0;

  // Switching to the current state leaves it and enters it again.
  template <class GameState>
  void SwitchGameState() {
    SwitchToFirst([](const IGameState& state) { return dynamic_cast<const GameState*>(&state) != nullptr; });
  }

 protected:
  ~IGameStateMachine() = default;

  virtual void SwitchToFirst(bool (*matches)(const IGameState&)) = 0;
};

// What the four states share: they leave quietly and ignore every event they do not name.
class AbstractGameState : public IGameState {
 public:
  explicit AbstractGameState(IGameStateMachine& machine) : gameStateMachine(machine) {}

  void Enter() override { gameStateMachine.data().isGame = false; }
  void Exit() override {}
  void StartGame() override {}
  void WinGame() override {}
  void LostGame() override {}

 protected:
  IGameStateMachine& gameStateMachine;
};

struct Begin_GameState : AbstractGameState {
  using AbstractGameState::AbstractGameState;

  void StartGame() override;
  void WinGame() override;
  void LostGame() override;
};

struct Game_GameState : AbstractGameState {
  using AbstractGameState::AbstractGameState;

  void Enter() override { gameStateMachine.data().isGame = true; }
  void WinGame() override;
  void LostGame() override;
};

struct Win_GameState : AbstractGameState {
  using AbstractGameState::AbstractGameState;
};

struct Lost_GameState : AbstractGameState {
  using AbstractGameState::AbstractGameState;
};

class GameStateMachine : public AbstractService<IGameStateMachine>, public IGameStateMachine {
 public:
  GameStateData& data() override { return _data; }
  IGameState& CurrentGameState() const override { return *current_GameState; }

  void InstallBindings() override;

 private:
  void SwitchToFirst(bool (*matches)(const IGameState&)) override;

  GameStateData _data;
  std::vector<std::unique_ptr<IGameState>> list_GameState;
  IGameState* current_GameState = nullptr;
};

}  // namespace Kernova
