// One page of the carousel: an arena that is locked, open or completed. It also plays the arena's share
// of a post-match sequence: it shows the arena's own cups and the completion bonus, which the sequence
// has booked, going from what the page showed before to what is booked.
#pragma once

#include "data/chests/DataChestMM.h"
#include "data/progress/IDataMainManager.h"
#include "framework/overlays/fly/UIFlyManager.h"
#include "menu/arenas/ArenaRules.h"
#include "menu/common/Showing.h"

namespace game {

class M_ActMM;
class M_ArenaMM;

class M_Arena : public AbstractBehaviour {
 public:
  Ref<Node> gobLock, gobViewCup, gobiconInfo, gobNeedCup, gobArenaCompleted, gobPlusWin, gobPlusLoss,
      gob_VictoryRewards;
  Ref<Text> textArena, textNeedCup, textPlusWin, textPlusLoss, textCup, textWinGem;
  Ref<Image> imageMain, imageWinChest;
  Ref<Slider> mySlider_cup;
  ArenaLooks Grandient;
  Ref<Node> gob_faction_human, gob_faction_orc, gob_faction_elf, gob_faction_amf;

  int indexArena = -1;
  int nomerArena = -1;
  bool isOpen = false;
  // The cups suffice, and it is not open yet.
  bool isNeedOpen = false;
  TypeFraction typeFaction{};
  // As the page shows it, which a sequence may have changed since.
  bool isCompleteShown = false;

  // `needCupForOpen` counts every cup ever won.
  void Init(int indexArena1, int needCupForOpen);
  void Update_needCupForOpen(int needCupForOpen);
  void OpenArena();

  Task ArenaWin(CancellationToken token);
  Task ArenaLoss(CancellationToken token, bool isLossAuto);

  // They show what the sequence has booked; the labels take the bonus in as it lands.
  void Fly_WIN(const ArenaTable& arenaTable);
  void Fly_LOSS(const ArenaTable& arenaTable);
  void Fly_Complete(const ArenaTable& arenaTable);

 private:
  struct Currency;

  const ArenaTable& Row() const { return dataArenaMM->Get_ArenaTable(nomerArena); }
  ArenaSave& Record() const { return RecordOf(*dataArenaMM, nomerArena); }
  void ShowState();
  void ShowLook();
  void ShowCups(int cups);
  void AnimateCups();
  void Fly(const Currency& currency, int amount, int shownOnLanding = 0);

  static const Currency kGems, kHammers, kKeys;

  Inject<IDataMainManager> dataMainManager{this};
  Inject<M_ArenaMM> m_ArenaMM{this};
  Inject<DataChestMM> dataChestMM{this};
  Inject<DataArenaMM> dataArenaMM{this};
  Inject<IUIFlyManager> uiFlyManager{this};
  Inject<M_ActMM> m_ActMM{this};
};

}  // namespace game
