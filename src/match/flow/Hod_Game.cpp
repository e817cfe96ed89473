/*
 * Runs the match as one coroutine, ProcessGame, which Enter starts and which awaits one stage
 * after another, with a job over the cells in between. A card stage waits for a flag that Do
 * raises when StoreCardMM reports a card; a delivery waits for the list in GameSettingMM to run
 * empty. A battle stage takes a heart from its loser. The waits share the token of cts, which Exit
 * cancels, and EndMatch hands over to the win or loss state.
 */
#include "match/flow/Hod_Game.h"

#include "battle/buildings/BuildMM.h"
#include "battle/units/UnitMM.h"
#include "battle/view/CameraMM.h"
#include "battle/view/InfoDamageMM.h"
#include "engine/flow/Waits.h"
#include "framework/turns/HodManager.h"
#include "match/board/CellMM.h"
#include "match/display/ShkalaMM.h"
#include "match/flow/GameSettingMM.h"
#include "match/flow/Hod_End.h"
#include "match/opponent/EnemyMM.h"
#include "match/windows/UI_WindProcessBattle.h"

namespace game {

using enum DataMainPeremen;
using Process = GameSettingMM::TypeProcessGame;

// Movements get 2 seconds and LineUp waits 3, so the fight starts a second after they are due to
// end.
constexpr float kLayoutTime = 2;
constexpr float kLineUpTime = 3;
constexpr float kOutcomeTestInterval = 0.2f;
constexpr float kWonBannerTime = 2, kLostBannerTime = 3;

void Hod_Game::Enter() {
  windManager->OpenWind(TypeWind::top);
  shkalaMM->ShowShkala();
  ProcessGame().Forget();
  enemyMM->ProcessGame();
}

void Hod_Game::Exit() {
  windManager->CloseWind(TypeWind::top, 0);
  shkalaMM->HideShkala();
  cts.Cancel();
}

Task Hod_Game::ProcessGame() {
  // Renewed first, since a token from before an earlier Exit would already be cancelled.
  cts.Renew();
  GameSettingMM& match = *gameSettingMM;
  match.typeProcessGame_my = Process::process_buyCard;
  // The counter is the shared field itself, because StoreCardMM looks up the stage's fraction by
  // it while the stage runs.
  for (match.nEtap012 = 0; match.nEtap012 < std::ssize(match.allTypeEtapS); ++match.nEtap012) {
    shkalaMM->SetTurn(match.nEtap012, true);
    co_await PlayStage(match.allTypeEtapS[match.nEtap012]);
    // A battle that has ended the match returns here as well. The loop does not test for that: its
    // next waits hold the token that Exit cancels.
    co_await NextFrame(cts.Token());
    co_await cellMM->JobAllCell(cts.Token(), true);
  }
  // With the stages played out the hearts decide, and a tie such as 2 to 2 goes to the player.
  EndMatch(dataMainManager->Get<int>(GameHeart_my) >= dataMainManager->Get<int>(GameHeart_enemy));
}

Task Hod_Game::PlayStage(TypeEtap stage) {
  switch (stage) {
    case TypeEtap::Start: return ProcessGame_Start();
    case TypeEtap::Card: return ProcessGame_Card();
    case TypeEtap::More: return ProcessGame_More();
    case TypeEtap::Law: return ProcessGame_Law();
    case TypeEtap::Shop: return ProcessGame_Shop();
    case TypeEtap::Battle: return ProcessGame_Battle();
    default: throw OutOfRangeError("typeEtap");
  }
}

Task Hod_Game::ProcessGame_Start() {
  storeCardMM->ShowOnlyBase();
  return WaitForOneCard();
}

Task Hod_Game::ProcessGame_Card() {
  storeCardMM->ShowThreeCard();
  return WaitForOneCard();
}

Task Hod_Game::ProcessGame_More() {
  storeCardMM->ShowOneCard(TypeCard::Additional_Expand, true);
  return WaitForOneCard();
}

Task Hod_Game::ProcessGame_Law() {
  co_await ShowUntilClosed(TypeWind::Game_Law);
  if (!gameSettingMM->typeCard_forShop.empty()) co_await DeliverCards();
}

Task Hod_Game::ProcessGame_Shop() {
  // Cards left from before would otherwise be handed out with this visit's purchases.
  gameSettingMM->typeCard_forShop.clear();
  co_await ShowUntilClosed(TypeWind::Game_Shop);
  co_await DeliverCards();
}

Task Hod_Game::WaitForOneCard() {
  // Cards from a delivery raise the flag too, so it must be lowered here or the wait would end on
  // an old one.
  IS_USER_USE_CARD = false;
  co_await WaitUntil([this] { return IS_USER_USE_CARD; }, cts.Token());
  storeCardMM->HideStore();
}

Task Hod_Game::ShowUntilClosed(TypeWind window) {
  windManager->OpenWind(window);
  co_await WaitUntil([this, window] { return !windManager->IsOpenWind(window); }, cts.Token());
}

// Watches the list and not the flag, since the flag rises at the first card while StoreCardMM
// takes cards out until none is left.
Task Hod_Game::DeliverCards() {
  storeCardMM->ShowFromShop();
  co_await WaitUntil([this] { return gameSettingMM->typeCard_forShop.empty(); }, cts.Token());
  storeCardMM->HideStore();
}

Task Hod_Game::ProcessGame_Battle() {
  co_await MeetOpponent();
  co_await LineUp();
  co_await Fight();

  // When both armies fall together, the player has won.
  const bool isWon = unitMM->IS_winMy();
  buildMM->StopFight();
  const DataMainPeremen losersHearts = isWon ? GameHeart_enemy : GameHeart_my;
  dataMainManager->MinusDataMain(losersHearts, 1, false);
  // A loser with 1 heart drops to 0 here, and the match ends without the banner or the return to
  // the board.
  if (dataMainManager->Get<int>(losersHearts) < 1) co_return EndMatch(isWon);

  co_await ShowBattleResult(isWon);
  co_await ReturnToBoard();
}

Task Hod_Game::MeetOpponent() {
  GameSettingMM& match = *gameSettingMM;
  const auto isOpponentReady = [&match] { return match.typeProcessGame_enemy == Process::ready_Battle; };
  match.typeProcessGame_my = Process::ready_Battle;
  if (!isOpponentReady()) {
    windManager->OpenWind(TypeWind::Start_WaitingOpponent);
    co_await WaitUntil(isOpponentReady, cts.Token());
    windManager->CloseWind(TypeWind::Start_WaitingOpponent, 0);
  }
  // Both marks change together, which uses up the opponent's ready mark, so the next battle waits
  // for a new one.
  match.typeProcessGame_my = match.typeProcessGame_enemy = Process::process_Battel;
}

Task Hod_Game::LineUp() {
  cellMM->SetPosForBattle(kLayoutTime);
  cameraMM->SetPosForBattle(kLayoutTime);
  unitMM->PodgonovkaForBattle(kLayoutTime);
  buildMM->PodgonovkaForBattle(kLayoutTime);
  windManager->OpenWind(TypeWind::Battle_ProcessBattle);
  windManager->UpdateParam(TypeWind::Battle_ProcessBattle, UI_WindProcessBattle::kLiningUp, 0);
  co_await Delay(kLineUpTime, cts.Token());
}

Task Hod_Game::Fight() {
  windManager->UpdateParam(TypeWind::Battle_ProcessBattle, UI_WindProcessBattle::kFighting, 0);
  gameSettingMM->GOB_gameColliders->SetActive(true);
  unitMM->GoFight();
  buildMM->GoFight();
  // The test follows the delay, so even a fight that is decided at once lasts 0.2 seconds.
  do {
    co_await Delay(kOutcomeTestInterval, cts.Token());
  } while (!unitMM->IS_winMy() && !unitMM->IS_winEnemy());
}

Task Hod_Game::ShowBattleResult(bool isWon) {
  const TypeUIJust banner = isWon ? TypeUIJust::Win_Battle : TypeUIJust::Lost_Battle;
  uiJustManager->ShowUIJust(banner);
  co_await Delay(isWon ? kWonBannerTime : kLostBannerTime, cts.Token());
  uiJustManager->HideUIJust(banner);
}

Task Hod_Game::ReturnToBoard() {
  gameSettingMM->GOB_gameColliders->SetActive(false);
  windManager->CloseWind(TypeWind::Battle_ProcessBattle, 0);
  cellMM->SetPosForCard(kLayoutTime);
  cameraMM->SetPosForCard(kLayoutTime);
  unitMM->RecoveryAfterBattle();
  buildMM->RecoveryAfterBattle();
  infoDamageMM->ShowDamageCell();
  co_await Delay(kLayoutTime, cts.Token());
  // Set last, so that neither side is marked as buying while the board is still moving back.
  gameSettingMM->typeProcessGame_my = gameSettingMM->typeProcessGame_enemy = Process::process_buyCard;
}

void Hod_Game::EndMatch(bool isWon) {
  isWon ? hodManager->SwitchHod<Hod_Win>() : hodManager->SwitchHod<Hod_Lost>();
}

}  // namespace game
