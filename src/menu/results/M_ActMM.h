// The post-match director. When the menu starts it reads the hand-over keys and plays the sequence of a
// win, a loss or an abandoned match; with none pending it shows the best arena and opens those that are
// due. A sequence books all that the match brings, and clears the keys, in one save that lands whole or
// not at all; its animations then only show what is booked, each at its moment, so the labels hold back
// what has not yet been shown. They hold back, too, what a purchase booked while it waits for the disk.
#pragma once

#include "data/leagues/DataLigaMM.h"
#include "data/savers/CardSaver.h"
#include "framework/scenes/SceneManager.h"
#include "framework/windows/WindManager.h"
#include "menu/arenas/M_ArenaMM.h"
#include "menu/chests/ChestRules.h"

namespace game {

class ConfigManager;
class M_ChestMM;
class M_Experience;
class M_liga;

class M_ActMM : public AbstractService<M_ActMM>, public IOnChangeDataMain {
 public:
  Ref<M_liga> m_liga;
  Ref<M_Experience> m_Experience;
  Ref<CanvasGroup> canvasGroup_Experience, canvasGroup_Arena, canvasGroup_MainButton, canvasGroup_Chest;
  // Holds the value labels still until a reward has flown to them.
  bool isLockUpdateInfoRes = false;

  // What the player holds of the resources and the cards, the level and the points of each.
  struct Holdings {
    std::map<DataMainPeremen, int> resources;
    std::map<TypeCard, std::pair<int, int>> cards;
  };

  // What the labels show of a value, or of a card: less what is booked but not yet shown.
  int Shown(DataMainPeremen key, int value) const;
  CardSave Shown(const CardSave& card) const;
  void ReleaseHeldBack(DataMainPeremen key, int amount);
  Holdings Holding() const;
  // What was booked since `before` shows once it is on the disk: at once on a healthy one. Until then
  // the labels, the tiles and the card window go on showing what a kill would come back to.
  void HoldBackUntilSaved(const Holdings& before);
  // The league board as the player knew it before the win that changed the league.
  const std::vector<LiderSave>& BoardShown() const;

  void StartAct() { StartAct1().Forget(); }
  Task StartAct_WIN(int numberArena);
  Task StartAct_LOSS(int numberArena) { return PlayLoss(numberArena, false); }
  Task StartAct_LOSS_AUTO(int numberArena) { return PlayLoss(numberArena, true); }
  // Opens, one after another, every arena for which enough cups were won.
  Task TRY_ArenaOpen();

  // Books a result for the arena in view without playing it.
  void DEBAG_WIN(bool isWin);
  void NewCard() {}

  void OnEnable() override { Observe(dataMainManager->OnChangeDataMain); }
  void Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue& oldValue,
          const DataMainValue&) override;

 private:
  enum class Outcome { None, Win, Loss, Abandoned };
  // What a win booked that it shows later.
  struct WinBooking {
    std::optional<ChestPrize> completionChest;
    // Of a completion chest that could not be drawn: it ends the sequence where the chest would show.
    std::exception_ptr completionChestError;
    std::optional<int> chestPlace;
  };
  // The league that a win's cups lead into, with the board drawn for it.
  struct NewLeague {
    int lvlLiga;
    std::vector<LiderSave> board;
  };

  Task StartAct1();
  Outcome PendingOutcome() const;
  bool IsArena(int numberArena) const;
  Task PlaySequence(Outcome outcome, int numberArena);
  Task ShowBestArena();
  int BestArenaPage() const;

  Task PlayLoss(int numberArena, bool isAbandoned);
  WinBooking BookWin(const ArenaTable& arena, bool wasComplete);
  void BookCompletion(const ArenaTable& arena, const std::optional<ChestPrize>& chest, WinBooking& booked);
  void BookLoss(const ArenaTable& arena, bool isAbandoned);
  std::optional<NewLeague> DrawLeagueAfter(int cupsWon) const;
  void StoreLeague(NewLeague league);
  Task UntilBooked();
  Task ShowCompletionChest(const ArenaTable& arena, ChestPrize prize);
  Task ShowLeagueBar(int cupsBefore);
  Task ShowExperienceBar(int experienceBefore);
  Task ShowWindow(TypeWind window, int value);
  Task UntilClosed(TypeWind window);
  Delay FadeIn(std::initializer_list<Ref<CanvasGroup>> groups);
  Delay Pause(float seconds) const { return Delay(seconds, cts.Token()); }

  int Progress(DataMainPeremen key) const { return dataMainManager->Get<int>(key); }
  void Book(DataMainPeremen key, int amount) { dataMainManager->PlusDataMain(key, amount, false); }
  void BookHeldBack(DataMainPeremen key, int amount) {
    Book(key, amount);
    heldBack[key] += amount;
  }
  // Adds `gained`, or takes it off again with a sign of -1, and has the labels and the tiles show it.
  void HoldBack(const Holdings& gained, int sign);
  // The labels read the value again.
  void Reshow(DataMainPeremen key) { dataMainManager->PlusDataMain(key, 0, false); }

  Inject<ISceneStateManager> sceneStateManager{this};
  Inject<M_ArenaMM> m_ArenaMM{this};
  Inject<M_ChestMM> m_ChestMM{this};
  Inject<DataArenaMM> dataArenaMM{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<DataChestMM> dataChestMM{this};
  Inject<IWindManager> windManager{this};
  Inject<DataLigaMM> dataLigaMM{this};
  Inject<ISceneManager> sceneManager{this};
  Inject<ConfigManager> configManager{this};
  Inject<CardSaver> cardSaver{this};
  CancellationSource cts;
  std::map<DataMainPeremen, int> heldBack;
  std::map<TypeCard, int> heldBackPoints, heldBackLevels;
  std::optional<std::vector<LiderSave>> boardBefore;
  // A sequence animates the bars itself.
  bool isLockUpdate = false;
};

}  // namespace game
