/*
 * Plays the law and shop windows that open between battles, by tapping their buttons and reading
 * gold, laws and offered cards afterwards. SkipTo brings the match to the stage whose window is
 * wanted, 9 for laws and 14 for the shop. Where a test needs a certain law, it is written into a
 * slot before the tap.
 */
#include <set>

#include "match/MatchTest.h"
#include "match/windows/WindLaw.h"
#include "match/windows/WindShop.h"

namespace game {
namespace {

using enum TypeLaw;

class StageWindows : public MatchTest {
 protected:
  // Each call starts a new match, which is why the list of laws holds just this one, however many
  // were adopted before in the same test. Slot 1 is the one that the button "law1" takes.
  void Adopt(TypeLaw law) {
    StartAlone();
    SkipTo(9);
    Scene().GetBelow<WindLaw>().lawOneS[1]->SetLaw(law);
    TapButton("law1");
    EXPECT_FALSE(IsOpen(TypeWind::Game_Law));
    EXPECT_THAT(Match().lawsCurrent_my, ElementsAre(law));
  }
};

TEST_F(StageWindows, LawsHandOutTheirGiftsAtOnce) {
  Adopt(All_Loan);
  EXPECT_EQ(Gold(), 99);
  Adopt(All_Outsourcing);
  EXPECT_EQ(Match().countFreeReroll, 9);
  Adopt(All_Exploration);
  EXPECT_EQ(CountOpen(true), 12);
  EXPECT_EQ(CountOpen(false), 9);
  Adopt(Alf_Wilderness);
  EXPECT_EQ(std::ranges::count(Look().cells, "Elf_Build_Forest", &playtest::SeenCell::card), 3);
  Adopt(Alf_Fertility);
  // The cards on offer are read only after the match has run on for a while.
  Seconds(3);
  EXPECT_EQ(Offered(), std::vector<std::string>(3, "Elf_Better_Procreate"));
}

TEST_F(StageWindows, LawRerollsOfferOnlyNewLawsOfTheMainFraction) {
  // The elves are in play here, but only as guests.
  StartMatch(1, 1);
  ASSERT_NE(Match().MainFraction(), TypeFraction::Elf);
  ASSERT_THAT(Match().typeFraction_Action(), Contains(TypeFraction::Elf));
  Match().AdoptLaw(true, All_Feast);
  SkipTo(9);
  // Rerolls cost 10 more each time. Five of them take 150 of the 209, and the sixth tap, at 60,
  // finds 59 and changes nothing.
  Set(Game_Gold, 10 + 20 + 30 + 40 + 50 + 59);
  for (int tap = 0; tap < 6; ++tap) {
    std::set<TypeLaw> laws;
    for (const auto& slot : Scene().GetBelow<WindLaw>().lawOneS) laws.insert(slot->typeLawACTIV);
    EXPECT_EQ(laws.size(), 3u);
    EXPECT_FALSE(laws.contains(All_Feast));
    // The set is sorted by enum value, so its last law stands for all three.
    EXPECT_LT(*laws.rbegin(), Alf_Fertility);
    TapButton("reroll");
  }
  EXPECT_EQ(Gold(), 59);
}

TEST_F(StageWindows, ALawWithoutEffectIsRefusedBeforeAnythingIsHeld) {
  StartAlone();
  SkipTo(9);
  // The field is set directly, so the bad value first matters when the slot is tapped.
  Scene().GetBelow<WindLaw>().lawOneS[1]->typeLawACTIV = TypeLaw{77};
  TapButton("law1");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("typeLawActiv")));
  EXPECT_TRUE(IsOpen(TypeWind::Game_Law));
  EXPECT_THAT(Match().lawsCurrent_my, testing::IsEmpty());

  TapButton("law0");
  EXPECT_FALSE(IsOpen(TypeWind::Game_Law));
  EXPECT_EQ(Match().lawsCurrent_my.size(), 1u);
}

TEST_F(StageWindows, ShopPricesRiseWithEachPurchaseAndOutlastAReroll) {
  StartAlone();
  SkipTo(14);
  const WindShop& shop = Scene().GetBelow<WindShop>();
  const TypeCard first = shop.ShopOneS[0]->typeCardACTIV;
  Set(Game_Gold, 109);
  // Purchases cost 10, 20, 30 and rerolls 10, 20, counted apart. The second tap on shop0 finds the
  // slot sold and is free, and shop1 would cost 40 with 39 left.
  for (const auto& [button, goldLeft] : {std::pair{"shop0", 99},
                                         {"shop0", 99},
                                         {"shop4", 79},
                                         {"reroll", 69},
                                         {"shop0", 39},
                                         {"shop1", 39},
                                         {"reroll", 19}}) {
    TapButton(button);
    EXPECT_EQ(Gold(), goldLeft) << button;
    for (const auto& slot : shop.ShopOneS) EXPECT_NE(slot->typeCardACTIV, Human_Base_Castle);
  }
  TapButton("close");
  EXPECT_THAT(Offered(), ElementsAre(NameOf(first), testing::_, testing::_));
}

}  // namespace
}  // namespace game
