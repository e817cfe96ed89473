/*
 * Plays through a match at several screen heights and checks on each screen that no text is cut or
 * runs past the sides. The tests jump from stage to stage, set gold, hearts, laws and cards by
 * hand to bring up crowded screens, and call Check on each. A separate test at the default size
 * goes through every nickname and every card.
 */
#include "data/chests/DataChestMM.h"
#include "data/config/ConfigMM.h"
#include "match/MatchTest.h"

namespace game {
namespace {

class MatchScreens : public MatchTest, public testing::WithParamInterface<int> {
 protected:
  void Check(const char* name) {
    Shoot(fmt::format("{}_{}", name, GetParam()));
    for (const VisibleText& text : Look().texts) {
      // These do not stop the test, so one run reports the bad texts of all screens, each with its
      // screen's name.
      EXPECT_FALSE(text.isCut) << name << ": " << text.text;
      EXPECT_TRUE(text.box.min.x >= 0 && text.box.max.x <= ScreenSize().x) << name << ": " << text.text;
    }
  }
  void BuildUp(bool isMy) {
    // Cells are counted from the middle of a half. (1, 1) stays empty on purpose: a card is
    // dragged there later.
    Put(Human_Base_Castle, -1, -1, 2, isMy);
    Put(Human_Build_Barrack, 0, 0, 1, isMy);
    Put(Human_Unit_Soldier, 0, 1, isMy ? 2 : 1, isMy);
    Put(Human_Unit_Archer, 1, 0, 1, isMy);
    Put(isMy ? Human_Unit_Knight : Orc_Unit_Imp, -1, 0, 1, isMy);
    Put(Human_Build_Tower, 1, -1, isMy ? 3 : 1, isMy);
  }
  void Fight(int stage) {
    SkipTo(stage);
    Check("waiting");
    // The opponent does nothing by itself in these tests, so it has to be declared ready here or
    // the battle would not begin.
    Match().typeProcessGame_enemy = GameSettingMM::TypeProcessGame::ready_Battle;
  }
  void AwaitText(const char* text) {
    // The whole text must match. A timeout leaves only this helper; the test itself goes on.
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(Texts(), text) > 0; }, 120));
    Seconds(0.6);
  }
};

TEST_P(MatchScreens, NoTextIsCutOnAnyStage) {
  // Set before the launch, so that the first layout already has this size.
  platform.screenSize = {540, GetParam()};
  StartAlone();
  Seconds(1.3);
  Check("start");
  BuildUp(true);
  BuildUp(false);
  SkipTo(1);
  Check("cards");
  Press(Look().cards.at(0).at);
  MoveTo(Under(PixelOf(Cell(1, 1).node())));
  Seconds(0.3);
  Check("drag");
  Release();
  Seconds(1.3);
  Check("jobs");
  AwaitStage(2);
  Press(Look().cards.at(0).at);
  Seconds(0.3);
  Check("building");
  Release();

  Fight(5);
  Seconds(4.5);
  Check("battle");
  AwaitText("Battle won!");
  Check("won");
  AwaitStage(6);
  Check("damage");

  Seconds(10);
  SkipTo(9);
  Check("law");
  TapButton("law0");
  for (const TypeLaw law : {TypeLaw::All_Gambling, TypeLaw::All_Outsourcing}) Match().AdoptLaw(true, law);
  Match().AdoptLaw(false, TypeLaw::All_Bunker);
  Match().UpdateMiniLaw();
  Match().nEtap012 = 13;
  AwaitStage(14);
  Set(Game_Gold, 25);
  TapButton("shop1");
  Check("shop");
  // Replaces what was bought and must come before the tap on close, which delivers this list: six
  // cards are then on offer.
  Match().typeCard_forShop = {Orc_Tower_Mangler, Elf_Build_Mycelium,   Greed_Unit_Mercenary,
                              Additional_Expand, Orc_Better_Sacrifice, Greed_Tower_Dispenser};
  TapButton("close");
  EXPECT_EQ(Offered().size(), 6u);
  Check("delivery");
  Match().nEtap012 = 15;
  Match().typeCard_forShop.clear();
  AwaitStage(16);
  Press(Look().cards.at(0).at);
  Seconds(0.3);
  Check("more");
  Release();
  Match().countFreeReroll = 9;
  SkipTo(17);
  Check("four");

  // With one heart left, a single lost battle ends the match for the enemy. The chest places are
  // filled first, so that the victory screen has to say that none is free.
  Set(GameHeart_enemy, 1);
  for (ChestPlaceSave& place : Service<DataChestMM>().Get_list_ChestPlaceSave()) place.AddChest(1);
  Fight(20);
  AwaitText("Continue");
  Check("victory");
  EXPECT_THAT(Texts(), Contains("No free\nchest place"));
}

TEST_P(MatchScreens, NoTextIsCutInADefeat) {
  platform.screenSize = {540, GetParam()};
  StartMatch(2);
  BuildUp(false);
  Set(GameHeart_my, 1);
  Fight(5);
  AwaitText("Continue");
  Check("defeat");
  EXPECT_THAT(Texts(), Contains("Defeat"));
}

using MatchTexts = MatchTest;

TEST_F(MatchTexts, EveryCardAndEveryNicknameFits) {
  StartAlone();
  const auto expectNoneCut = [&] {
    Frames();
    for (const VisibleText& text : VisibleTexts()) EXPECT_FALSE(text.isCut) << text.text;
  };
  for (const std::string& name : SplitNicknames(Service<ConfigMM>().NickS)) {
    // The name is only shown after a frame, which expectNoneCut runs before it looks.
    Set(BUF_Enemy_name, name);
    expectNoneCut();
  }
  // A row of cards reads alike only if no card prints its words smaller than the others.
  const auto expectFullSize = [&](const CardTable& card) {
    int faces = 0;
    for (UI_Card* face : runtime->tree().CurrentScene()->FindAllBelow<UI_Card>()) {
      if (face->typeCard != card.typeCard) continue;
      ++faces;
      for (const Text* text : {&*face->tmpTitle, &*face->tmpDescription})
        EXPECT_EQ(text->Arranged().FontSize(), text->Style().size) << card.title << ": " << text->GetText();
    }
    // Without this, a card that is not shown at all would pass, as the loop would have compared
    // nothing.
    if (card.typeCard != TypeCard::not_) EXPECT_GT(faces, 0) << card.title;
  };
  for (const CardTable& card : Service<CardSaver>().Get_CardTableALL()) {
    Offer().ShowOneCard(card.typeCard, false);
    expectNoneCut();
    expectFullSize(card);
  }
}

// With a width of 540 these are the ratios 19.5:9, 16:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(Heights, MatchScreens, testing::Values(1170, 960, 1260));

}  // namespace
}  // namespace game
