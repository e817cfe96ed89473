// The window that opens a chest. It rolls, grants and saves the rewards the moment it is sent a chest
// level, and then shows them one tap at a time, so leaving in the middle loses nothing. It can also show
// a chest that was granted before, with a win.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "data/savers/CardSaver.h"
#include "framework/haptics/VibroManager.h"
#include "framework/windows/AbstractWind.h"
#include "menu/chests/ChestRules.h"
#include "menu/common/Showing.h"

namespace game {

class UI_Wind_OpenChest : public WindStd {
 public:
  struct Reward {
    Ref<CanvasGroup> group;
    Ref<Text> text;
    Ref<Node> cardHolder;  // of a parcel

    int amount = 0;
    Vec2 startPosition;

    UiRect& rect() const { return group->node().Get<UiRect>(); }
  };
  enum { kGems, kHammers, kFirstParcel, kRewards = kFirstParcel + ChestRoll::kParcels };

  Ref<Image> imageMainChest;
  Ref<Button> butonMain;
  // In the order of the reveal, a step each.
  std::array<Reward, kRewards> rewards;
  // The places of the summary.
  std::array<Ref<Node>, kRewards> endPos;

  void UpdateParam(int have_lvlChest, int indexParam) override;
  void ShowGranted(int lvlChest, const ChestPrize& prize);
  void ClickbutonMain();

  void OnStart() override;

 private:
  enum { kSummaryStep = kRewards, kClosingStep };

  void DropChest(const ChestTable& chest);
  void ShowRewards(const ChestPrize& prize);
  bool IsDropped(int index) const { return index >= kFirstParcel && rewards[index].amount == 0; }
  void Reveal(const Reward& reward);
  void ShowSummary();
  void PutRewardsAway();
  void StillChest();
  void ShakeChest();

  Inject<DataChestMM> dataChestMM{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<IVibroManager> vibroManager{this};
  Inject<CardSaver> cardSaver{this};
  Sprite spriteOpen;
  int nEtap = -1;
  std::int64_t date_nEtap5 = 0;
};

}  // namespace game
