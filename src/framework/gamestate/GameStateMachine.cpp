/*
 * Runs one current state out of four that live as long as the machine. Events go to that state,
 * which may ask for a switch; SwitchToFirst then leaves it, enters the target and tells the
 * observers.
 */
#include "framework/gamestate/GameStateMachine.h"

namespace Kernova {

void Begin_GameState::StartGame() { gameStateMachine.SwitchGameState<Game_GameState>(); }
void Begin_GameState::WinGame() { throw NotImplementedError("a game that has not begun cannot be won"); }
void Begin_GameState::LostGame() { throw NotImplementedError("a game that has not begun cannot be lost"); }

void Game_GameState::WinGame() { gameStateMachine.SwitchGameState<Win_GameState>(); }
void Game_GameState::LostGame() { gameStateMachine.SwitchGameState<Lost_GameState>(); }

void GameStateMachine::InstallBindings() {
  AbstractService::InstallBindings();
  list_GameState.push_back(std::make_unique<Begin_GameState>(*this));
  list_GameState.push_back(std::make_unique<Game_GameState>(*this));
  list_GameState.push_back(std::make_unique<Win_GameState>(*this));
  list_GameState.push_back(std::make_unique<Lost_GameState>(*this));
  current_GameState = list_GameState.front().get();
  // Entered directly, so no observer is told.
  current_GameState->Enter();
}

void GameStateMachine::SwitchToFirst(bool (*matches)(const IGameState&)) {
  const auto target =
      std::ranges::find_if(list_GameState, [&](const auto& state) { return matches(*state); });
  // Thrown before Exit, so a failed switch leaves the current state untouched.
  if (target == list_GameState.end()) throw InvalidOperationError("the machine holds no such state");
  // The old state stays in the list, so its WinGame or LostGame can still return safely after
  // switching.
  current_GameState->Exit();
  current_GameState = target->get();
  current_GameState->Enter();
  OnChangeGameState.Notify(*current_GameState);
}

}  // namespace Kernova
