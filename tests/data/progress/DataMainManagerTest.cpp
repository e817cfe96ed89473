#include <limits>

#include "data/StoresTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Value = DataMainValue;

constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();

class ProgressTest : public StoresTest {
 protected:
  auto& ListenToChanges() {
    return Listen<IOnChangeDataMain, Key, const Value&, const Value&>(progress().OnChangeDataMain);
  }

  void EditFile(const std::function<void(StoredValues&)>& edit) {
    progress().Save();
    StoredValues values = The<DataMainManager>().Load();
    edit(values);
    files().contents[DataMainManager::FilePath()] = WriteRecords(values);
    Launch();
  }
};

TEST_F(ProgressTest, EveryKeyHasADefaultOfItsType) {
  for (const Key key : kEnumValues<Key>) EXPECT_EQ(progress().GetDataMain(key) == Value(), key == Key::not_);
  EXPECT_EQ(progress().Get<int>(Key::GAME_numberArena), -1);
  EXPECT_EQ(progress().Get<std::string>(Key::Meta_namePL), "Player10453");
  EXPECT_EQ(DataMain::dictionary().at(Key::countCoinLong).type, DataMainType::Long);
  EXPECT_THROW(progress().Get<int>(Key::countCoinLong), InvalidCastError);
}

TEST_F(ProgressTest, ValuesOfEveryTypeOutliveTheRunOnlyWhenSaved) {
  const std::pair<Key, Value> values[] = {{Key::Meta_Gem, -3},
                                          {Key::isTutorialNeed, false},
                                          {Key::Meta_namePL, "Игрок"},
                                          {Key::Game_Gold_enemy, 1.5f},
                                          {Key::countCoinLong, kLongMax}};
  for (const auto& [key, value] : values) progress().SetDataMain(key, value, false);
  progress().PlusDataMain(Key::Meta_key, 2, true);
  progress().MinusDataMain(Key::Meta_key, 1, false);
  Launch();
  for (const auto& [key, value] : values) EXPECT_EQ(progress().GetDataMain(key), value);
  EXPECT_EQ(progress().Get<int>(Key::Meta_key), 2);
}

TEST_F(ProgressTest, SumsClampToTheRangeAndSaturate) {
  const struct {
    Key key;
    Value start, amount, plus, minus;
  } cases[] = {
      {Key::Meta_Gem, 5, 7, 12, -2},
      {Key::Meta_CupCurent, 5, 7, 12, 0},
      {Key::Game_Gold_enemy, 0.f, 1.5f, 1.5f, -1.5f},
      {Key::Difficult_kofIncomeGold_enemy, 1.f, 1.f, 1.5f, 0.5f},
      {Key::Difficult_kofDamage_enemyUnit_hit_myUnit, 1.f, 1.f, 1.25f, 0.6f},
      {Key::Difficult_maxSecondWaitEnemy, 4.f, 3.f, 6.f, 2.f},
      {Key::Meta_Gem, 5, kMax, kMax, 5 - kMax},
      {Key::Meta_Gem, -5, kMax, kMax - 5, kMin},
      {Key::Meta_Gem, 5, kMin, kMin + 5, kMax},
      {Key::countCoinLong, std::int64_t{5}, kLongMax, kLongMax, 5 - kLongMax},
      {Key::isTutorialNeed, false, true, false, false},
      {Key::Meta_namePL, "a", "b", "a", "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    progress().SetDataMain(c.key, c.start, false);
    progress().PlusDataMain(c.key, c.amount, false);
    EXPECT_EQ(progress().GetDataMain(c.key), c.plus);
    progress().SetDataMain(c.key, c.start, false);
    progress().MinusDataMain(c.key, c.amount, false);
    EXPECT_EQ(progress().GetDataMain(c.key), c.minus);
  }
}

TEST_F(ProgressTest, AWrongKeyOrTypeIsIgnoredButFailsASubtraction) {
  auto& listener = ListenToChanges();
  progress().SetDataMain(Key::nLevel, true, false);
  progress().SetDataMain(Key::not_, 1, false);
  progress().PlusDataMain(Key::Meta_Gem, std::int64_t{1}, false);
  progress().PlusDataMain(Key::not_, 1, false);
  EXPECT_THROW(progress().MinusDataMain(Key::Meta_Gem, 1.f, false), InvalidCastError);
  EXPECT_THROW(progress().MinusDataMain(Key::not_, 1, false), KeyNotFoundError);
  EXPECT_TRUE(listener.heard.empty());
  EXPECT_EQ(progress().Get<int>(Key::nLevel), 1);
}

TEST_F(ProgressTest, EverySetIsAnnouncedAndANestedOneLeavesTheOuterNoticeAsItWas) {
  ListenToChanges().then = [&](Key key, const Value&, const Value& now) {
    if (now == Value(9)) progress().SetDataMain(key, 3, false);
  };
  auto& later = ListenToChanges();
  progress().SetDataMain(Key::Meta_CupCurent, -7, false);
  progress().SetDataMain(Key::Meta_Gem, 9, false);
  EXPECT_THAT(later.heard, ElementsAre(FieldsAre(Key::Meta_CupCurent, Value(0), Value(0)),
                                       FieldsAre(Key::Meta_Gem, Value(9), Value(3)),
                                       FieldsAre(Key::Meta_Gem, Value(5), Value(9))));
}

TEST_F(ProgressTest, AnObserversErrorKeepsTheValueButSkipsTheSave) {
  ListenToChanges().then = [](auto&&...) { throw Error("observer"); };
  EXPECT_THROW(progress().SetDataMain(Key::Meta_Gem, 9, true), Error);
  EXPECT_EQ(progress().Get<int>(Key::Meta_Gem), 9);
  EXPECT_TRUE(The<DataMainManager>().Load().empty());
}

TEST_F(ProgressTest, AnEditedValueReadsAsItsDefaultUntilItIsSetAgain) {
  for (const Key key : {Key::Meta_Gem, Key::Meta_key, Key::Meta_hamer, Key::nLevel})
    progress().SetDataMain(key, 40, false);
  progress().SetDataMain(Key::Meta_namePL, "Ida", false);
  progress().SetDataMain(Key::BUF_Enemy_name, "Ida", false);
  EditFile([](StoredValues& values) {
    values[Key::Meta_Gem].v = 9999;
    values[Key::Meta_hamer] = values[Key::Meta_key];
    values[Key::nLevel] = {1.f, 0};
    values[Key::isTutorialNeed] = {false, 1};
    values[Key::Game_Gold_enemy] = {true, 0};
    values[Key::Meta_namePL].v = "Idas";
    values[Key::BUF_Enemy_name].v = "Я😀";  // as long as before, in 16-bit units
    values[Key::Difficult_maxSecondWaitEnemy] = {1e30f, 0};
    values[Key::Difficult_kofIncomeGold_enemy] = {std::numeric_limits<float>::quiet_NaN(), 0};
  });
  for (const Key key :
       {Key::Meta_Gem, Key::Meta_hamer, Key::nLevel, Key::isTutorialNeed, Key::Game_Gold_enemy,
        Key::Meta_namePL, Key::Difficult_maxSecondWaitEnemy, Key::Difficult_kofIncomeGold_enemy}) {
    EXPECT_EQ(progress().GetDataMain(key), DataMain::dictionary().at(key).defaultFist) << NameOf(key);
  }
  EXPECT_EQ(progress().Get<int>(Key::Meta_key), 40);
  EXPECT_EQ(progress().Get<std::string>(Key::BUF_Enemy_name), "Я😀");

  progress().PlusDataMain(Key::Meta_Gem, 1, true);
  Launch();
  EXPECT_EQ(progress().Get<int>(Key::Meta_Gem), 6);
}

}  // namespace
}  // namespace game
