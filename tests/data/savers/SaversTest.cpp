/*
 * Runs the savers through launches on one set of files and checks what lands there. A test alters
 * records through the references that the getters hand out, calls Save, then uses Launch and a
 * newly made or fetched saver, so that what it reads next comes from the files. Rows supply a
 * record's starting values, and a saved record takes precedence over them. The price test at the
 * end needs no files.
 */
#include <limits>

#include "data/StoresTest.h"
#include "data/savers/QQQSaver.h"
#include "support/StoredRecords.h"

namespace game {
namespace {

using SaversTest = StoresTest;

QQQTable SampleRow(TypeQQQ kind, int number) {
  return {.typeQQQ = kind, .QQQSaveBegin = {kind, number}, .int_QQQ = number};
}

// The row lookup gives the later row, 2, while the record lookup gives the record started from the
// earlier one, 1. Both records stay in the list, and making the saver writes no file.
TEST_F(SaversTest, OfTwoRowsOfAKindTheLastIsTheRowAndTheFirstTheRecord) {
  auto& saver = Spawn().Add<QQQSaver>(std::vector{SampleRow(TypeQQQ::qqq, 1), SampleRow(TypeQQQ::qqq, 2)});
  EXPECT_EQ(saver.Get_QQQTable(TypeQQQ::qqq).int_QQQ, 2);
  EXPECT_EQ(saver.Get_QQQSave(TypeQQQ::qqq).nLevel_QQQ, 1);
  EXPECT_EQ(saver.Get_QQQSaveS().size(), 2);
  EXPECT_FALSE(files().Exists("QQQSave.bin"));
}

// What a folder holds after an update took a kind out of the tables and put another in, and after the
// update is taken back.
TEST_F(SaversTest, RecordsAreMatchedToTheRowsAndThoseWithoutOneGoBackToTheFile) {
  using testing::FieldsAre;
  constexpr TypeQQQ kGone = TypeQQQ::www, kNew = static_cast<TypeQQQ>(300);
  const std::vector before{SampleRow(TypeQQQ::qqq, 1), SampleRow(kGone, 2)};
  auto& earlier = Spawn().Add<QQQSaver>(before);
  // 7 and 9 differ from the starting levels 1 and 2, so a record read back can't be mistaken for a
  // new one.
  earlier.Get_QQQSave(TypeQQQ::qqq).nLevel_QQQ = 7;
  earlier.Get_QQQSave(kGone).nLevel_QQQ = 9;
  earlier.Save();

  Launch();
  auto& saver = Spawn().Add<QQQSaver>(std::vector{SampleRow(kNew, 3), SampleRow(TypeQQQ::qqq, 1)});
  // The list follows the rows and not the file: the new kind comes first with its starting 3, and
  // qqq keeps its saved 7.
  EXPECT_THAT(saver.Get_QQQSaveS(), testing::ElementsAre(FieldsAre(kNew, 3), FieldsAre(TypeQQQ::qqq, 7)));
  EXPECT_THAT([&] { saver.Get_QQQSave(kGone); },
              testing::ThrowsMessage<InvalidOperationError>("!!!!!!!!!!!!!!! чтото пошло не так"));
  saver.Save();
  // The record without a row goes behind the others, so its 9 survives until the row returns.
  EXPECT_THAT(StoredRecords<QQQSave>(files()),
              testing::ElementsAre(FieldsAre(kNew, 3), FieldsAre(TypeQQQ::qqq, 7), FieldsAre(kGone, 9)));

  Launch();
  auto& later = Spawn().Add<QQQSaver>(before);
  EXPECT_THAT(later.Get_QQQSaveS(), testing::ElementsAre(FieldsAre(TypeQQQ::qqq, 7), FieldsAre(kGone, 9)));
  // Reset writes the file without a Save, and drops the rowless record of kNew too.
  later.Reset();
  EXPECT_THAT(StoredRecords<QQQSave>(files()),
              testing::ElementsAre(FieldsAre(TypeQQQ::qqq, 1), FieldsAre(kGone, 2)));
}

// Every row has its record, in row order, as this version writes them: the stores save back what they
// read, byte for byte.
TEST_F(SaversTest, AFolderOfThisVersionIsSavedBackAsItWasRead) {
  The<CardSaver>().Get_CardSave(TypeCard::Elf_Unit_Elf) = {TypeCard::Elf_Unit_Elf, 4, 13, true};
  The<CardSaver>().Save();
  The<FractionSaver>().Get_FractionSaveS().back().isOpenFraction ^= true;
  The<FractionSaver>().Save();
  The<DataArenaMM>().Get_ArenaSave(2)->countWin = 5;
  The<DataArenaMM>().Save_ArenaSave();
  const std::vector<std::string> names{
      CardSaver::FilePath(), UnitSaver::FilePath(),     BuildSaver::FilePath(), BetterSaver::FilePath(),
      LawSaver::FilePath(),  FractionSaver::FilePath(), DataArenaMM::FilePath()};
  const auto folder = [&] {
    std::vector<std::string> bytes;
    for (const std::string& name : names) bytes.push_back(files().Read(name));
    return bytes;
  };
  const auto before = folder();

  Launch();
  The<CardSaver>().Save();
  The<UnitSaver>().Save();
  The<BuildSaver>().Save();
  The<BetterSaver>().Save();
  The<LawSaver>().Save();
  The<FractionSaver>().Save();
  The<DataArenaMM>().Save_ArenaSave();
  EXPECT_EQ(folder(), before);
  // The card starts at level 1, so the 4 shows that its record was really read.
  EXPECT_EQ(The<CardSaver>().Get_CardSave(TypeCard::Elf_Unit_Elf).lvlCard, 4);
}

TEST_F(SaversTest, ACardIsChangedInPlaceAndAnnouncedOnlyWhenItIsSaved) {
  constexpr TypeCard kCard = TypeCard::Elf_Unit_Elf;
  CardSaver& cards = The<CardSaver>();
  auto& listener = Listen<IOnChangeCard>(cards.OnChangeCard);
  cards.Get_CardSave(kCard) = {kCard, 3, 17, false};
  // The reference leads to the saver's own record, so the row's starting level stays 1.
  EXPECT_EQ(cards.Get_CardTable(kCard).CardSaveBegin.lvlCard, 1);

  // Refused by the disk, the save is told of only when it lands after all.
  files().Arm(FaultyFiles::Fault::Fails, 0);
  // The armed fault hits this save alone; the next one goes through without disarming. The failure
  // is logged, not thrown.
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
  // Compares addresses: a second call has to give the same list, not an equal copy.
  EXPECT_EQ(&cards.Get_CardTableS(TypeFraction::Orc), &orcs);
  EXPECT_EQ(orcs.size(), 8);
  EXPECT_EQ(orcs[1], &cards.Get_CardTable(TypeCard::Orc_Unit_Bomber));
  EXPECT_EQ(cards.Get_BaseCardTable(TypeFraction::Orc).typeCard, TypeCard::Orc_Base_Pagoda);

  EXPECT_THROW(cards.Get_BaseCardTable(TypeFraction::Dop), Error);
  EXPECT_THAT(platform.notes, testing::ElementsAre("typeFraction = Dop", "cardTableS1 Count = 3"));
}

// From level 1 up the price rises, but 0 and below cost 50, as much as level 3. The largest int
// has to give itself back, where plain arithmetic would overflow.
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
