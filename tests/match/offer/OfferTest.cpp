/*
 * Plays matches through simulated touches and direct calls to check how offered cards are dragged,
 * sold, rerolled, drawn at random and described. A test starts a match, gets to the stage it
 * needs, acts on the offer, then reads cells, gold, stage number and windows. Stage 0 offers the
 * base and later stages three cards, so tests about choosing get past the base first. Cards are
 * addressed by their place in the offer, so an index can mean another card once one has gone.
 */
#include <set>

#include "framework/hands/HandManager.h"
#include "match/MatchTest.h"
#include "match/offer/WindInfoCard.h"

namespace game {
namespace {

using CardOffer = MatchTest;

TEST_F(CardOffer, ADragLandsOnTheCellUnderTheCardOnEveryScreen) {
  // With a width of 540 these heights give ratios from about 1.78 to 2.33, so the mapping from
  // finger to cell is tried on short and tall screens.
  for (const int height : {960, 1170, 1260}) {
    platform.screenSize = {540, height};
    StartAlone();
    Press(Look().cards.at(0).at);
    EXPECT_TRUE(IsOpen(TypeWind::GameInfoTopCard));
    EXPECT_FALSE(Look().yard) << "the base cannot be sold";
    EXPECT_EQ(std::ranges::count_if(Look().cells, &playtest::SeenCell::isLit), 9);
    MoveTo(Under(PixelOf(Cell(1, -1).node())));
    // The cell under the dragged card is fully opaque, while another lit cell stays at 0.4.
    EXPECT_EQ(Cell(1, -1).spriteSellect->color.a, 1);
    EXPECT_EQ(Cell(0, 0).spriteSellect->color.a, 0.4f);
    Release();
    EXPECT_EQ(CardOn(Cell(1, -1)), Human_Base_Castle);
    EXPECT_FALSE(IsOpen(TypeWind::GameInfoTopCard));

    // The state that was lit when the card replaced it comes back dark.
    Cell(1, -1).ChengeHodCell_empty();
    EXPECT_EQ(std::ranges::count_if(Look().cells, &playtest::SeenCell::isLit), 0);

    AwaitStage(1);
    // Neither the opponent's side nor the closed cell (2, 2) accepts the card, so all three are
    // still offered. The drop on the yard then sells one for 9 gold, and that sale alone ends the
    // stage.
    DragCard(0, Cell(0, 0, false).node());
    DragCard(0, Cell(2, 2).node());
    EXPECT_EQ(Offered().size(), 3u);
    DragCard(0, *Board().GOB_DemolitionYard);
    EXPECT_EQ(Gold(), 9);
    AwaitStage(2);
  }
}

TEST_F(CardOffer, ATapOnTheVeryTopOfACardDoesNotSellIt) {
  for (const int height : {960, 1170, 1260}) {
    platform.screenSize.y = height;
    StartAlone();
    SkipTo(1);
    // Climbs one pixel at a time while the pixel above still hits the same node, so the tap lands
    // on the last row that belongs to the card.
    Vec2 top = Look().cards.at(1).at;
    const Node* card = UiNodeAt(top);
    while (UiNodeAt(top + Vec2(0, 1)) == card) ++top.y;
    Tap(top);
    EXPECT_EQ(Offered().size(), 3u) << height;
    EXPECT_EQ(Gold(), 0) << height;
  }
}

TEST_F(CardOffer, ACardThatFindsNoPlaceFliesBackUnlessTheFingerIsBackOverTheRow) {
  StartAlone();
  SkipTo(1);
  // The marker rests at (-1000, -1000, -1000) when unused, so being away from there means that a
  // card is flying back.
  const Node& marker = *Scene().GetBelow<UserAction_Card>().TFM_begunock;
  const auto isParked = [&] { return Distance(marker.Position(), Vec3(-1000, -1000, -1000)) < 1; };
  const Vec2 card = Look().cards.at(0).at;
  struct Case {
    const char* where;
    Vec2 finger;
    bool isFlyingBack;
  };
  // All cases share one match. Each ends with three cards on offer and the marker parked, which
  // the next case relies on.
  for (const auto& [where, finger, isFlyingBack] :
       {Case{"the opponent's cell", Under(PixelOf(Cell(0, 0, false).node())), true},
        Case{"a closed cell", Under(PixelOf(Cell(2, 2).node())), true},
        Case{"the offer row", {card.x, ScreenSize().y * 0.05f}, false}}) {
    Press(card);
    MoveTo(finger);
    Release();
    // Exactly one of the two must hold: right after release the marker is either parked or in
    // flight. By 0.6 seconds later it is parked in every case.
    EXPECT_NE(isParked(), isFlyingBack) << where;
    Seconds(0.6);
    EXPECT_TRUE(isParked()) << where;
    EXPECT_EQ(Offered().size(), 3u) << where;
  }
}

TEST_F(CardOffer, TheTutorialsHandShowsTheFirstDragOnlyWhileTheBaseWaits) {
  const auto isHandShown = [&] {
    return dynamic_cast<Component&>(Service<IHandManager>()).node().GetBelow<SceneState>().IsVisible();
  };
  // The scene index is tested first, so Offer() is not asked for before the match scene is
  // current.
  const auto isOffered = [&] {
    return runtime->tree().CurrentSceneIndex() == kMatchScene && Offer().TFM_Bottom->ChildCount() > 0;
  };
  Launch();
  ASSERT_TRUE(RunUntil(isOffered));
  // The base card goes before the hand is due. The second launch shows the hand within 1.1
  // seconds, so waiting 2 is long enough to prove that it stays away.
  Offer().DelCard(Offer().TFM_Bottom->GetBelow<UI_Card>());
  Seconds(2);
  EXPECT_FALSE(isHandShown()) << "the card it would point at is gone";

  Launch();
  ASSERT_TRUE(RunUntil(isOffered));
  // Brackets the delay: still hidden 0.9 seconds after the offer, visible at most 0.2 later.
  Seconds(0.9);
  EXPECT_FALSE(isHandShown());
  ASSERT_TRUE(RunUntil(isHandShown, 0.2));
  AwaitScene(kMatchScene);
  DragCard(0, *Board().TFM_cellForTutorial);
  EXPECT_EQ(CardOn(Cell(0, -1)), Human_Base_Castle);
  EXPECT_FALSE(isHandShown());
}

TEST_F(CardOffer, RerollsGetDearerUnlessTheyAreFree) {
  StartAlone();
  SkipTo(1);
  EXPECT_THAT(Offered(), ElementsAre("Human_Unit_Archer", "Human_Unit_Knight", "Human_Unit_Soldier"));
  // Three rerolls take 49 - 19 = 30 gold together, and the next one alone costs 30. The 19 left
  // cannot pay for it, so the price is red.
  Set(Game_Gold, 49);
  TapButton("reroll");
  EXPECT_THAT(Offered(), ElementsAre("Human_Build_Barrack", "Human_Build_Blacksmith", "Human_Build_Tower"));
  TapButton("reroll");
  TapButton("reroll");
  EXPECT_EQ(Gold(), 19);
  EXPECT_EQ(Offer().textPriceRerrol->GetText(), "30");
  EXPECT_EQ(Offer().textPriceRerrol->GetColor(), kRed);

  Match().countFreeReroll = 2;
  SkipTo(2);
  EXPECT_EQ(Offer().gobRerrol->GetBelow<CanvasGroup>().opacity, 1);
  // Two free rerolls leave the 10 gold untouched, and the third takes all of it.
  Set(Game_Gold, 10);
  TapButton("reroll");
  TapButton("reroll");
  EXPECT_EQ(Gold(), 10);
  TapButton("reroll");
  EXPECT_EQ(Gold(), 0);
}

TEST_F(CardOffer, RandomOffersAvoidRepeatsAndForeignBases) {
  StartMatch(1, 1);
  EXPECT_THAT(Match().typeFraction_Action(),
              ElementsAre(TypeFraction::Human, TypeFraction::Elf, TypeFraction::Elf));
  Match().AdoptLaw(true, TypeLaw::All_Gambling);
  // Sets the fraction of stage 1 to Elf, so the expected cards below are Elf ones plus the
  // expansion.
  Match().allTypeEtapS_Fraction[1] = TypeFraction::Elf;
  Offer().ShowOneCard(Elf_Unit_Elf, false);
  Frames();
  DragCard(0, Cell(0, 0).node());
  AwaitStage(1);

  std::set<TypeCard> seen;
  for (int offers = 0; offers < 40; ++offers) {
    Offer().ShowThreeCard();
    Frames();
    std::set<TypeCard> cards;
    for (const UI_Card* face : Offer().TFM_Bottom->FindAllBelow<UI_Card>()) cards.insert(face->typeCard);
    // A set drops duplicates, so a size of four proves both that four cards were offered and that
    // none repeats.
    EXPECT_EQ(cards.size(), 4u);
    seen.merge(cards);
  }
  // ElementsAre reads the set in its sorted order, so this list has to follow the order of
  // TypeCard. Elf_Unit_Elf is absent because it was just played, and no base appears.
  EXPECT_THAT(seen, ElementsAre(Additional_Expand, Elf_Unit_Horse, Elf_Tower_Orchard, Elf_Build_Forest,
                                Elf_Build_Mycelium, Elf_Better_Clone, Elf_Better_Procreate));
}

TEST_F(CardOffer, OffersAvoidTheLastFourCardsPlayedAndAfterASaleOnlyTheLastOne) {
  StartMatch(1, 1);
  // A deck with room to spare, so that no offer has to fall back on a card it should avoid.
  for (const int stage : {1, 2, 3}) Match().allTypeEtapS_Fraction[stage] = TypeFraction::Human;
  SkipTo(1);
  // Frames() lets the replaced faces disappear before the new ones are collected. Otherwise cards
  // of the previous offer would be counted again.
  const auto offeredIn40 = [&] {
    std::set<TypeCard> seen;
    for (int offers = 0; offers < 40; ++offers) {
      Offer().ShowThreeCard();
      Frames();
      for (const UI_Card* face : Offer().TFM_Bottom->FindAllBelow<UI_Card>()) seen.insert(face->typeCard);
    }
    return seen;
  };
  // The newest face: those it replaced are still there until the end of the frame.
  const auto newestFace = [&]() -> UI_Card& { return *Offer().TFM_Bottom->FindAllBelow<UI_Card>().back(); };
  const auto never = [](TypeCard card) { return testing::Not(Contains(card)); };

  for (const TypeCard card :
       {Human_Unit_Soldier, Human_Unit_Knight, Human_Unit_Archer, Human_Build_Tower, Human_Build_Barrack}) {
    // No frame passes between these plays, so old faces may still be present and the card has to
    // be taken through newestFace.
    Offer().ShowOneCard(card, false);
    Offer().UserUseCard(newestFace(), Cell(0, 0));
  }
  AwaitStage(2);
  EXPECT_THAT(offeredIn40(),
              testing::AllOf(Contains(Human_Unit_Soldier), never(Human_Unit_Knight), never(Human_Unit_Archer),
                             never(Human_Build_Tower), never(Human_Build_Barrack)));

  // Removing a card without playing it stands for a sale. Knight, Archer and Tower may then
  // return, and only Barrack, the last one played, is still avoided.
  Offer().DelCard(newestFace());
  AwaitStage(3);
  EXPECT_THAT(offeredIn40(), testing::AllOf(Contains(Human_Unit_Knight), Contains(Human_Unit_Archer),
                                            Contains(Human_Build_Tower), never(Human_Build_Barrack)));
}

TEST_F(CardOffer, ACloneBecomesACopyAndTheStageWaitsForIt) {
  StartAlone();
  SkipTo(1);
  Put(Human_Unit_Knight, 0, 0);
  Offer().ShowOneCard(Elf_Better_Clone, false);
  Frames();
  DragCard(0, Cell(0, 0).node());
  // The clone has turned into a knight card. Three seconds later the stage is still 1, because
  // that copy has yet to be played.
  Seconds(3);
  EXPECT_THAT(Offered(), ElementsAre("Human_Unit_Knight"));
  EXPECT_EQ(Match().nEtap012, 1);
  DragCard(0, Cell(0, 0).node());
  AwaitStage(2);
}

TEST_F(CardOffer, ADeliveryLastsUntilEveryCardIsGone) {
  StartAlone();
  SkipTo(14);
  Put(Human_Unit_Knight, 0, 0);
  // The purchases are set before the shop is closed, since closing it delivers them.
  Match().typeCard_forShop = {Additional_Expand, Elf_Better_Clone, Human_Build_Tower};
  TapButton("close");
  // The clone is the middle card, and its copy takes the same place between the other two.
  DragCard(1, Cell(0, 0).node());
  EXPECT_THAT(Offered(), ElementsAre("Additional_Expand", "Human_Unit_Knight", "Human_Build_Tower"));
  DragCard(0, Cell(2, 0).node());
  // With the expansion gone, index 0 is now the knight copy, which is sold. The tower remains, so
  // the stage must stay at 14.
  DragCard(0, *Board().GOB_DemolitionYard);
  Seconds(3);
  EXPECT_EQ(Match().nEtap012, 14);
  // The last card has moved to the middle: 270 is half of a width of 540.
  EXPECT_EQ(Look().cards.at(0).at.x, 270);
  DragCard(0, Cell(2, 0).node());
  EXPECT_EQ(CardOn(Cell(2, 0)), Human_Build_Tower);
  AwaitStage(15);
}

TEST_F(CardOffer, TheCardInfoShowsTheRowsThatTheCardFillsWhileItIsDragged) {
  StartAlone();
  const WindInfoCard& info = Scene().GetBelow<WindInfoCard>(Reach::All);
  // level, units, health, damage, hits a second
  const std::pair<TypeCard, std::string_view> kRows[] = {
      {Human_Build_Barrack, "L...."},    {Human_Build_Tower, "L..DS"}, {Orc_Tower_DemonsAltar, "L.HDS"},
      {Orc_Build_Cemetery, "L.HDS"},     {Human_Unit_Knight, "LUHDS"}, {Elf_Unit_Horse, "LUH.."},
      {Human_Better_SteelCoat, "....."}, {Additional_Expand, "....."}};
  for (const auto& [card, expected] : kRows) {
    Service<IWindManager>().OpenWind(TypeWind::GameInfoTopCard);
    Service<IWindManager>().UpdateParam(TypeWind::GameInfoTopCard, static_cast<int>(card),
                                        WindInfoCard::kCard);
    // Spells the visible rows in a fixed order with a dot for each hidden one, so a tower with
    // level, damage and speed gives "L..DS".
    std::string shown;
    for (const auto& [row, letter] : {std::pair{info.GOB_lvl, 'L'},
                                      {info.GOB_Unit, 'U'},
                                      {info.GOB_Hp, 'H'},
                                      {info.GOB_Damage, 'D'},
                                      {info.GOB_SpeedHit, 'S'}})
      shown += row->IsActive() ? letter : '.';
    EXPECT_EQ(shown, expected) << NameOf(card);
    // The first level mark is expected for every card, even one whose level row is hidden.
    EXPECT_TRUE(info.GOB_lvl_1->IsActive() && !info.GOB_lvl_2->IsActive()) << NameOf(card);
  }
}

TEST_F(CardOffer, HoldingACellShowsItsLiveStats) {
  StartAlone();
  // The changed health must appear as 23.46, rounded to two decimals, which shows that the window
  // reads the live unit and not its table row.
  Put(Human_Unit_Knight, 0, 0, 2, false).statCurent_HP = 23.456f;
  Put(Orc_Build_Cemetery, 0, 0, 2);
  // The texts are read before Release, while the finger still holds the cell.
  const auto textsWhileHolding = [&](const CellOne& cell) {
    Press(PixelOf(cell.node()));
    Seconds(0.2);
    const auto texts = Texts();
    Release();
    return texts;
  };
  const CardLevel knights = Row(Human_Unit_Knight, 2);
  EXPECT_THAT(
      textsWhileHolding(Cell(0, 0, false)),
      testing::IsSupersetOf({Format("{0}", knights.count), std::string("23.46"),
                             Format("{0:F2}", knights.damage), Format("{0:F2} / sec.", knights.rate)}));
  // A cemetery fights through its imps, at the cemetery's level.
  const CardLevel imps = Row(Orc_Unit_Imp, 2);
  EXPECT_THAT(textsWhileHolding(Cell(0, 0)),
              testing::IsSupersetOf({Format("{0:F2}", imps.hp), Format("{0:F2}", imps.damage),
                                     Format("{0:F2} / sec.", imps.rate)}));
  // Nothing was put on this cell, so pressing it opens no card info.
  Press(PixelOf(Cell(1, 1).node()));
  EXPECT_FALSE(IsOpen(TypeWind::GameInfoTopCard));
}

}  // namespace
}  // namespace game
