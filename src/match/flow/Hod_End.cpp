#include "match/flow/Hod_End.h"

#include "data/files/SaveJournal.h"
#include "engine/runtime/Runtime.h"
#include "match/flow/ConfigManager.h"

namespace game {

constexpr float kReportedScore = 10;
constexpr float kShowPause = 2;
constexpr float kWinRevealTime = 4, kLossRevealTime = 2;

void Hod_End::BookResult(bool isWin) {
  // A match that was played to its end counts as complete, whoever won.
  const int level = dataMainManager->Get<int>(DataMainPeremen::nLevel);
  TheRuntime().platform().publisher().LevelFinished(true, kReportedScore, level);
  // The end mark, the result and the arena's win count reach the disk together or not at all.
  SaveTogether together;
  dataMainManager->SetDataMain(DataMainPeremen::GAME_isPlayEnd, true, true);
  configManager->SetGEME_END(isWin);
}

// The show begins once the result is on the disk.
Task Hod_End::PlayShow(TypeUIJust banner, TypeWind result, float revealTime, TypeUIJust wayOn) {
  if (!IsEverythingSaved()) co_await UntilSaved();
  co_await Delay(kShowPause);
  uiJustManager->ShowUIJust(banner);
  co_await Delay(kShowPause);
  windManager->OpenWind(result);
  co_await Delay(revealTime);
  uiJustManager->ShowUIJust(wayOn);
}

void Hod_Win::Enter() {
  BookResult(true);
  ArenaWin().Forget();
}

Task Hod_Win::ArenaWin() {
  return PlayShow(TypeUIJust::Win_Arena, TypeWind::WinArena2, kWinRevealTime, TypeUIJust::Win_Continue);
}

void Hod_Lost::Enter() {
  BookResult(false);
  ArenaLost().Forget();
}

Task Hod_Lost::ArenaLost() {
  return PlayShow(TypeUIJust::Lost_Battle, TypeWind::LossArena2, kLossRevealTime, TypeUIJust::Lost_Continue);
}

}  // namespace game
