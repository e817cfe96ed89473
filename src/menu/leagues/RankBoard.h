// What the two league boards share: their rows, and the player's place among the generated ones. The
// player is never stored on the board; each window puts that row in itself.
#pragma once

#include <span>

#include "data/leagues/DataLigaMM.h"
#include "data/progress/IDataMainManager.h"
#include "framework/windows/AbstractWind.h"
#include "menu/common/Showing.h"

namespace game {

namespace ScrollViewExtensions {

// The local position of the content at which the child stands at the viewport's origin.
Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& view, const UiRect& child);
Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& view, Vec2 childLocalPosition);

}  // namespace ScrollViewExtensions

class M_RankOne : public Component {
 public:
  Ref<Text> text_Lvl, text_name, text_cup;
  Ref<Image> imageIcon;
  // Lets the template mark the first places.
  Listeners<int> onShowPlace;

  void Show(const LiderSave& lider, int place);

 private:
  Inject<ConfigMM> configMM{this};
};

class RankBoard : public WindStd {
 public:
  Ref<Node> gobContent;
  Template rowTemplate;
  Ref<ScrollView> scrollView;
  Ref<Text> textTitle;
  Ref<Image> imageIcon1;

 protected:
  int Cups() const { return dataMainManager->Get<int>(DataMainPeremen::Meta_CupCurent); }
  LiderSave PlayerRow() const;
  // The player goes above every row with as many cups.
  static int IndexAmong(std::span<const LiderSave> rows, int cups);
  M_RankOne& AddRow(const Template& look, const LiderSave& lider, int place);
  // As near to that as the list's ends allow.
  void ScrollTo(Vec2 contentPosition);

  Inject<DataLigaMM> dataLigaMM{this};
  Inject<IDataMainManager> dataMainManager{this};
};

}  // namespace game
