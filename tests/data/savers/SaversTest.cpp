#include <limits>

#include "data/StoresTest.h"
#include "data/savers/QQQSaver.h"

namespace game {
namespace {

using SaversTest = StoresTest;

QQQTable SampleRow(TypeQQQ kind, int number) {
  return {.typeQQQ = kind, .QQQSaveBegin = {kind, number}, .int_QQQ = number};
}

TEST_F(SaversTest, OfTwoRowsOfAKindTheLastIsTheRowAndTheFirstTheRecord) {
  auto& saver = Spawn().Add<QQQSaver>(std::vector{SampleRow(TypeQQQ::qqq, 1), SampleRow(TypeQQQ::qqq, 2)});
  EXPECT_EQ(saver.Get_QQQTable(TypeQQQ::qqq).int_QQQ, 2);
  EXPECT_EQ(saver.Get_QQQSave(TypeQQQ::qqq).nLevel_QQQ, 1);
  EXPECT_EQ(saver.Get_QQQSaveS().size(), 2);
  EXPECT_FALSE(files().Exists("QQQSave.bin"));
}

TEST_F(SaversTest, LoadedRecordsAreNotMatchedAgainstTheRowsUntilAReset) {
  Spawn().Add<QQQSaver>(std::vector{SampleRow(TypeQQQ::qqq, 1)}).Save();
  Launch();
  auto& saver = Spawn().Add<QQQSaver>(std::vector{SampleRow(TypeQQQ::www, 2)});
  EXPECT_EQ(saver.Get_QQQSave(TypeQQQ::qqq).nLevel_QQQ, 1);
  EXPECT_THROW(saver.Get_QQQTable(TypeQQQ::qqq), KeyNotFoundError);
  EXPECT_THAT([&] { saver.Get_QQQSave(TypeQQQ::www); },
              testing::ThrowsMessage<InvalidOperationError>("!!!!!!!!!!!!!!! чтото пошло не так"));

  saver.Reset();
  EXPECT_EQ(saver.Load().at(0).typeQQQ, TypeQQQ::www);
}

TEST_F(SaversTest, ACardIsChangedInPlaceAndAnnouncedOnlyWhenItIsSaved) {
  constexpr TypeCard kCard = TypeCard::Elf_Unit_Elf;
  CardSaver& cards = The<CardSaver>();
  auto& listener = Listen<IOnChangeCard>(cards.OnChangeCard);
  cards.Get_CardSave(kCard) = {kCard, 3, 17, false};
  EXPECT_EQ(cards.Get_CardTable(kCard).CardSaveBegin.lvlCard, 1);

  // Refused by the disk, the save is told of only when it lands after all.
  files().Arm(FaultyFiles::Fault::Fails, 0);
  cards.Save();
  EXPECT_TRUE(listener.heard.empty());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("CardSave.bin was not saved")));
  cards.Save();
  EXPECT_EQ(listener.heard.size(), 1u);

  Launch();
  EXPECT_THAT(The<CardSaver>().Get_CardSave(kCard), testing::FieldsAre(kCard, 3, 17, false));
}

TEST_F(SaversTest, AFractionHasOneListOfCardsAndNeedsABase) {
  const CardSaver& cards = The<CardSaver>();
  const auto& orcs = cards.Get_CardTableS(TypeFraction::Orc);
  EXPECT_EQ(&cards.Get_CardTableS(TypeFraction::Orc), &orcs);
  EXPECT_EQ(orcs.size(), 8);
  EXPECT_EQ(orcs[1], &cards.Get_CardTable(TypeCard::Orc_Unit_Bomber));
  EXPECT_EQ(cards.Get_BaseCardTable(TypeFraction::Orc).typeCard, TypeCard::Orc_Base_Pagoda);

  EXPECT_THROW(cards.Get_BaseCardTable(TypeFraction::Dop), Error);
  EXPECT_THAT(platform.notes, testing::ElementsAre("typeFraction = Dop", "cardTableS1 Count = 3"));
}

TEST(CardPrice, RisesWithTheLevelAndSaturates) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const std::pair<int, int> prices[] = {{-4, 50}, {0, 50},   {1, 5},      {2, 25},  {3, 50},
                                        {4, 77},  {5, 107},  {6, 141},    {7, 177}, {8, 217},
                                        {9, 262}, {10, 310}, {kMax, kMax}};
  for (const auto& [level, price] : prices)
    EXPECT_EQ(CardSave{.lvlCard = level}.GetPrice_lvlCard(), price) << level;
}

}  // namespace
}  // namespace game
