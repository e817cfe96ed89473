// Optional pieces of a card view: a label that shows what a stat has gained since the card was first
// shown, and a part that is there only for one card or one fraction.
#pragma once

#include "data/savers/CardSaver.h"
#include "menu/common/Showing.h"

namespace game {

class M_Plus1 : public Component {
 public:
  Ref<Node> content;
  Ref<Text> text1;

  void Check(int now, TypeCard type);
  // To the hundredth.
  void Check(float now, TypeCard type);

 private:
  static constexpr int kUnset = -100;

  int beginZNACHENIE = kUnset;
  TypeCard typeCard = TypeCard::not_;
  bool isFLOAT = false;
};

class M_Wind_dop : public Component {
 public:
  // The card decides, if one is named.
  TypeCard typeCard = TypeCard::not_;
  TypeFraction typeFaction = TypeFraction::not_;

  void Init(const CardTable& cardTable);
};

}  // namespace game
