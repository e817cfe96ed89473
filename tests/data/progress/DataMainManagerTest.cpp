/*
 * Tests the player's progress, a set of typed values under fixed keys, for its defaults, ranges,
 * sums, change notices and what survives a relaunch. Values go in through the setters, reach the
 * file on a save and are read back after Launch. Several tests change the file between those steps
 * to see which values are refused. A refused value falls back to its own key's default and leaves
 * the others as they were.
 */
#include <limits>
#include <map>
#include <set>

#include "data/StoresTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Value = DataMainValue;

constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max(),
                       kLongMin = std::numeric_limits<std::int64_t>::min();

class ProgressTest : public StoresTest {
 protected:
  auto& ListenToChanges() {
    return Listen<IOnChangeDataMain, Key, const Value&, const Value&>(progress().OnChangeDataMain);
  }

  // Saves first so that the file holds the current values, then starts a new run on the edited
  // records. Each record carries its check code along in s, so an edit to v alone leaves the code
  // of the earlier value.
  void EditFile(const std::function<void(StoredValues&)>& edit) {
    progress().Save();
    StoredValues values = The<DataMainManager>().Load();
    edit(values);
    files().contents[DataMainManager::FilePath()] = WriteRecords(values);
    Launch();
  }
};

TEST_F(ProgressTest, EveryKeyHasADefaultOfItsType) {
  // Only not_ answers with an empty Value, so a key added without a default fails here.
  for (const Key key : kEnumValues<Key>) EXPECT_EQ(progress().GetDataMain(key) == Value(), key == Key::not_);
  EXPECT_EQ(progress().Get<int>(Key::GAME_numberArena), -1);
  EXPECT_EQ(progress().Get<std::string>(Key::Meta_namePL), "Player10453");
  EXPECT_EQ(DataMain::dictionary().at(Key::countCoinLong).type, DataMainType::Long);
  EXPECT_THROW(progress().Get<int>(Key::countCoinLong), InvalidCastError);
}

// The number each key is saved under, its type, its default and its range; whole numbers and texts are
// saved with a check code and the other types without, and an edited value reads as its default.
TEST_F(ProgressTest, EveryKeyKeepsItsNumberTypeDefaultRangeAndCheck) {
  using enum DataMainType;
  const struct {
    Key key;
    int number;
    DataMainType type;
    // An empty min means that the key has no range, and the extremes then have to come back
    // unchanged.
    Value byDefault, min = {}, max = {};
  } rows[] = {
      {Key::nLevel, 10, Int, 1},
      {Key::isTutorialNeed, 21, Bool, true},
      {Key::Game_Gold, 41, Int, 0},
      {Key::Game_Gold_enemy, 42, Float, 0.f},
      {Key::countCoinLong, 20, Long, std::int64_t{5}},
      {Key::GameHeart_my, 33, Int, 5},
      {Key::GameHeart_enemy, 34, Int, 5},
      {Key::Meta_Gold, 101, Int, 50},
      {Key::Meta_Gem, 102, Int, 5},
      {Key::Meta_namePL, 103, String, "Player10453"},
      {Key::BUF_Enemy_name, 121, String, "Player9432"},
      {Key::Meta_CupCurent, 107, Int, 0, 0, kMax},
      {Key::Meta_CupOnlyPlus, 108, Int, 0},
      {Key::Meta_key, 109, Int, 0},
      {Key::Meta_hamer, 110, Int, 0},
      {Key::Meta_Experience, 112, Int, 0},
      {Key::Meta_lvlLiga, 115, Int, 1},
      {Key::BUF_Enemy_Cup, 122, Int, 54},
      {Key::Meta_AvataCountOpen, 151, Int, 7},
      {Key::Meta_AvataindexActiv, 152, Int, 2},
      {Key::BUF_Enemy_AvataindexActiv, 123, Int, 2},
      {Key::Difficult_kofIncomeGold_enemy, 201, Float, 0.5f, 0.5f, 1.5f},
      {Key::Difficult_kofDamage_enemyUnit_hit_myUnit, 202, Float, 0.6f, 0.6f, 1.25f},
      {Key::Difficult_maxSecondWaitEnemy, 203, Float, 6.f, 2.f, 6.f},
      {Key::USER_countWinPodrjt, 204, Int, 0},
      {Key::STAT_countWin, 51, Int, 0},
      {Key::STAT_countLost, 52, Int, 0},
      {Key::GAME_numberArena, 501, Int, -1},
      {Key::GAME_isPlayStart, 502, Bool, false},
      {Key::GAME_isPlayEnd, 503, Bool, false},
      {Key::GAME_isHaveReward_win, 504, Bool, false},
      {Key::GAME_isHaveReward_loss, 505, Bool, false},
  };
  std::set<Key> keys;
  for (const auto& row : rows) keys.insert(row.key);
  EXPECT_EQ(keys.size(), 32u);
  EXPECT_EQ(keys.size() + 1, kEnumValues<Key>.size());
  EXPECT_EQ(DataMain::dictionary().size(), keys.size());

  // Beyond every range, each way. What stays behind differs from the default and is kept for later.
  const auto extremes = [](DataMainType type) -> std::vector<Value> {
    if (type == Int) return {kMin, kMax};
    if (type == Float) return {-1e6f, 1e6f};
    if (type == Long) return {kLongMin, kLongMax};
    return {};
  };
  std::map<Key, Value> kept;
  for (const auto& row : rows) {
    SCOPED_TRACE(NameOf(row.key));
    EXPECT_EQ(static_cast<int>(row.key), row.number);
    EXPECT_EQ(DataMain::dictionary().at(row.key).type, row.type);
    EXPECT_EQ(progress().GetDataMain(row.key), row.byDefault);
    const bool isRanged = row.min != Value();
    for (const Value& far : extremes(row.type)) {
      progress().SetDataMain(row.key, far, false);
      const bool isLow = far < row.byDefault;
      EXPECT_EQ(progress().GetDataMain(row.key), !isRanged ? far : isLow ? row.min : row.max);
      // A value equal to the default could not show that it was loaded. Meta_CupCurent clamps to
      // its default 0 on the low side, so kMax is kept; Difficult_maxSecondWaitEnemy reaches its
      // default 6 on the high side, so 2 is kept.
      if (progress().GetDataMain(row.key) != row.byDefault) kept[row.key] = progress().GetDataMain(row.key);
    }
    if (row.type == Bool) kept[row.key] = !std::get<bool>(row.byDefault);
    if (row.type == String) kept[row.key] = std::get<std::string>(row.byDefault) + "!";
    // The last extreme may have left the default in place, so the kept value is set once more
    // before the save. The call to at throws if a row found nothing to keep.
    progress().SetDataMain(row.key, kept.at(row.key), false);
  }

  progress().Save();
  Launch();
  for (const auto& [key, value] : kept) EXPECT_EQ(progress().GetDataMain(key), value) << NameOf(key);
  // Every Int key holds kMax by now, so the edit below can take one off without overflow.
  EditFile([&](StoredValues& values) {
    for (const auto& row : rows) {
      StoredValue& stored = values.at(row.key);
      const bool isCoded = row.type == Int || row.type == String;
      EXPECT_EQ(stored.s != 0, isCoded) << NameOf(row.key);
      // Edits that stay within the range, so that only the check code can give them away.
      if (auto* number = std::get_if<int>(&stored.v)) --*number;
      if (auto* text = std::get_if<std::string>(&stored.v)) *text += "!";
      // For the types saved with 0, a code is itself the sign of an edit: the value is left alone
      // and still has to read as its default.
      if (!isCoded) stored.s = 1;
    }
  });
  for (const auto& row : rows) EXPECT_EQ(progress().GetDataMain(row.key), row.byDefault) << NameOf(row.key);
}

// Players' files from before the file's own checksum read as they were, with only their values' codes to
// check them.
TEST_F(ProgressTest, AFileWithoutAChecksumStillReads) {
  const std::string earlier = TutorialWonProgress();
  const ObjectGraph graph = ReadObjectStream(earlier);
  ASSERT_EQ(graph.classes.at(*graph.objects.at(graph.root.object).type).members.size(), 2u)
      << "the root holds its keys and values, and no checksum";
  const std::pair<Key, Value> won[] = {
      {Key::nLevel, 2},
      {Key::STAT_countWin, 1},
      {Key::Meta_Gem, 10},
      {Key::Meta_CupCurent, 20},
      {Key::isTutorialNeed, false},
      {Key::BUF_Enemy_name, "Ines"},
      {Key::Game_Gold_enemy, 77.f},
      {Key::Difficult_kofIncomeGold_enemy, 0.6f},
  };
  files().contents[DataMainManager::FilePath()] = earlier;
  Launch();
  for (const auto& [key, value] : won) EXPECT_EQ(progress().GetDataMain(key), value) << NameOf(key);

  // The gems edited in the file, their check code left as it was.
  ObjectGraph edited = ReadObjectStream(earlier);
  const auto at = [&](const ObjectGraph::Value& link) -> auto& {
    return edited.objects.at(std::get<ObjectGraph::Link>(link).object).values;
  };
  const auto& root = at(edited.root);
  const auto& keys = at(root.at(0));
  // Keys and values sit in two parallel arrays, so the position of Meta_Gem among the keys also
  // finds its record among the values.
  const auto gems =
      std::ranges::find(keys, ObjectGraph::Value(static_cast<int>(Key::Meta_Gem))) - keys.begin();
  at(at(root.at(1)).at(gems)).at(0) = 11;
  files().contents[DataMainManager::FilePath()] = WriteObjectStream(edited);
  Launch();
  // The gems fall back to 5, not to 10 or 11, while nLevel keeps its saved 2: a code that doesn't
  // match costs only its own value.
  EXPECT_EQ(progress().Get<int>(Key::Meta_Gem), 5);
  EXPECT_EQ(progress().Get<int>(Key::nLevel), 2);
}

TEST_F(ProgressTest, ValuesOfEveryTypeOutliveTheRunOnlyWhenSaved) {
  const std::pair<Key, Value> values[] = {{Key::Meta_Gem, -3},
                                          {Key::isTutorialNeed, false},
                                          {Key::Meta_namePL, "Игрок"},
                                          {Key::Game_Gold_enemy, 1.5f},
                                          {Key::countCoinLong, kLongMax}};
  for (const auto& [key, value] : values) progress().SetDataMain(key, value, false);
  // This call saves the whole progress, so the values set above without a save reach the file too.
  // The subtraction after it takes Meta_key from 2 to 1 in memory only, and the relaunch brings
  // back 2.
  progress().PlusDataMain(Key::Meta_key, 2, true);
  progress().MinusDataMain(Key::Meta_key, 1, false);
  Launch();
  for (const auto& [key, value] : values) EXPECT_EQ(progress().GetDataMain(key), value);
  EXPECT_EQ(progress().Get<int>(Key::Meta_key), 2);
}

TEST_F(ProgressTest, SumsClampToTheRangeAndSaturate) {
  const struct {
    Key key;
    // Both plus and minus are reached from start, not one after the other. With start -5 and
    // amount kMax, the difference would be -2147483652, which is 4 below kMin, so it stops at
    // kMin. Bool and String keys keep start.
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
  // The default of nLevel is 1 already, so it is the lack of a notice that shows true was dropped
  // and not converted to 1.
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
  // The latest notice is listed last here, and a notice comes even when nothing changes: -7 clamps
  // to the 0 that was there. The nested set finishes its notices first, so later hears 9 to 3
  // before 5 to 9, and the outer notice still reports 9 although 3 is stored by then.
  EXPECT_THAT(later.heard, ElementsAre(FieldsAre(Key::Meta_CupCurent, Value(0), Value(0)),
                                       FieldsAre(Key::Meta_Gem, Value(9), Value(3)),
                                       FieldsAre(Key::Meta_Gem, Value(5), Value(9))));
}

TEST_F(ProgressTest, AnObserversErrorKeepsTheValueButSkipsTheSave) {
  ListenToChanges().then = [](auto&&...) { throw Error("observer"); };
  // The value is stored before the observers are called and the save comes after them, so 9 stays
  // in memory and nothing is written.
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
    // Both keys hold 40, but the copied code was made for Meta_key: a code depends on the key as
    // well as on the value.
    values[Key::Meta_hamer] = values[Key::Meta_key];
    values[Key::nLevel] = {1.f, 0};
    values[Key::isTutorialNeed] = {false, 1};
    values[Key::Game_Gold_enemy] = {true, 0};
    values[Key::Meta_namePL].v = "Idas";
    values[Key::BUF_Enemy_name].v = "Я😀";  // as long as before, in 16-bit units
    values[Key::Difficult_maxSecondWaitEnemy] = {1e30f, 0};
    // NaN compares false with both ends of a range, so a plain test for below min or above max
    // would let it through.
    values[Key::Difficult_kofIncomeGold_enemy] = {std::numeric_limits<float>::quiet_NaN(), 0};
  });
  for (const Key key :
       {Key::Meta_Gem, Key::Meta_hamer, Key::nLevel, Key::isTutorialNeed, Key::Game_Gold_enemy,
        Key::Meta_namePL, Key::Difficult_maxSecondWaitEnemy, Key::Difficult_kofIncomeGold_enemy}) {
    EXPECT_EQ(progress().GetDataMain(key), DataMain::dictionary().at(key).defaultFist) << NameOf(key);
  }
  EXPECT_EQ(progress().Get<int>(Key::Meta_key), 40);
  // Я takes one 16-bit unit and 😀 takes two, three in all like "Ida", so the saved code still
  // matches; "Idas" has four and is refused.
  EXPECT_EQ(progress().Get<std::string>(Key::BUF_Enemy_name), "Я😀");

  // The sum starts from the default that replaced 9999: 5 + 1 = 6. Setting it also renews the
  // check code, so the next run reads 6.
  progress().PlusDataMain(Key::Meta_Gem, 1, true);
  Launch();
  EXPECT_EQ(progress().Get<int>(Key::Meta_Gem), 6);
}

}  // namespace
}  // namespace game
