/*
 * Covers helpers for random draws, plane geometry, stepped animation, stored time marks, lists and
 * debug output. Odds are measured over many draws, while the other results are compared with fixed
 * values. The time mark test restarts the runtime, because marks live in the preferences and have
 * to survive a run.
 */
#include "framework/utilities/DebugOnly.h"
#include "framework/utilities/ListExtensions.h"
#include "framework/utilities/Matt.h"
#include "framework/utilities/ProcessAnim.h"
#include "support/StageTest.h"

namespace Kernova {
namespace {

using testing::ElementsAre;
using Utilities = RuntimeTest;

// Declared out of order: the picks go by code.
NAMED_ENUM(Suit, Spades = 50, not_ = 0, Hearts = 5);

TEST_F(Utilities, ChancesHaveTheirOdds) {
  const auto percent = [](auto draw) {
    int hits = 0;
    for (int i = 0; i < 100'000; ++i) hits += draw();
    // Hits out of 100,000 divided by 1000 give per cent. At even odds the standard error is about
    // 0.16, so a tolerance of 0.5 is some three times as wide.
    return hits / 1000.0;
  };
  EXPECT_EQ(percent([] { return Rand::Bool(0); }), 0);
  EXPECT_NEAR(percent([] { return Rand::Bool(3); }), 3, 0.2);
  // The float overload hits one point more often than its argument says: 3.f gives 4 per cent, and
  // 99.f is already certain.
  EXPECT_NEAR(percent([] { return Rand::Bool(3.f); }), 4, 0.2);
  EXPECT_EQ(percent([] { return Rand::Bool(99.f); }), 100);
  // The upper bound is excluded: the draw is 2, 3 or 4, each in a third of the cases.
  EXPECT_NEAR(percent([] { return Rand::Int(2, 5) == 4; }), 33.3, 0.5);
  EXPECT_NEAR(percent([] { return Rand::Enum_Without_0<Suit>() == Suit::Spades; }), 50, 0.5);
  EXPECT_EQ(percent([] { return Rand::Enum_Without_0<Suit>() == Suit::not_; }), 0);
  // The radius is drawn evenly, so half the points lie within half of it. Points spread evenly
  // over the disc would give a quarter.
  EXPECT_NEAR(percent([] { return Length(Rand::Vector2Rounnd(2)) < 1; }), 50, 0.5);
  EXPECT_NEAR(percent([] {
                std::array deck{1, 2, 3};
                ListExtensions::Randomizer(deck);
                return deck == std::array{2, 3, 1};
              }),
              16.7, 0.5);
}

TEST_F(Utilities, DrawsKeepToTheirBounds) {
  EXPECT_EQ(Rand::Int(0), 0);
  EXPECT_EQ(Rand::Float(2, 2), 2);
  EXPECT_EQ(Rand::Int_without(3, 0, 2), 1);
  // Excluded values outside the range, here 5 and -1, are ignored; 0 and 2 leave only 1.
  EXPECT_EQ(Rand::Int_without(3, std::vector{0, 2, 5, -1}), 1);
  EXPECT_THROW(Rand::Int_without(2, 1, 0), InvalidOperationError);
  EXPECT_THROW(Rand::Int_without(0, 0), InvalidOperationError);
  EXPECT_EQ(Rand::Enum_Without<Suit>({Suit::not_, Suit::Spades}), Suit::Hearts);
  EXPECT_NEAR(glm::length(Rand::Quaternion()), 1, 1e-5);
  std::vector<bool> taken{true, false, true};
  // Index 1 is the only free one, and the draw marks it as taken.
  EXPECT_EQ(Rand::uniqueInt(taken, 100), 1);
  EXPECT_TRUE(taken[1]);
  EXPECT_THROW(Rand::Int(3, 2), OutOfRangeError);
  EXPECT_THROW(Rand::List(std::vector<int>()), OutOfRangeError);
}

TEST_F(Utilities, MathHelpers) {
  EXPECT_EQ(Matt::Get_Y2(0, 5.f, 10, 100, 200), 150);
  // Both ends of the range are 1, and the first result is returned instead of a division by zero.
  EXPECT_EQ(Matt::Get_Y2(1, 1.0, 1, 100, 200), 100);
  // The comparison is strict: with a tolerance of zero even equal numbers do not count as
  // identical.
  EXPECT_FALSE(Matt::Identical_float(1, 1, 0));
  EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_up0({1, 0}), 90);
  EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_bottom0({-1, 0}), 90);
  // The result is a unit vector: the length of 5 is dropped, and up turned by 90 degrees points
  // right.
  EXPECT_THAT(Matt::Get_newVector({0, 5}, 90), IsNear(Vec2(1, 0)));
  Vec2 crossing;
  EXPECT_TRUE(Matt::CrossVector2_YY(1, {0, 0}, {6, 2}, crossing));
  EXPECT_EQ(crossing, Vec2(3, 1));
  EXPECT_FALSE(Matt::CrossVector2(1, {6, 2}, {0, 0}, crossing));
  EXPECT_EQ(Matt::ConvertToRoman(1994), "MCMXCIV");
  EXPECT_THROW(Matt::ConvertToRoman(4000), OutOfRangeError);

  bool goUp = true;
  float now = 0.9f;
  // One step covers 0.4 / 2 = 0.2 of the span. From 0.9 the value stops at 1 and turns round, then
  // falls to 0.8.
  for (int step = 0; step < 2; ++step) ProcessAnim::ProcessAnimation(0, 1, 2, goUp, now, 0.4f);
  EXPECT_FLOAT_EQ(now, 0.8f);
  ProcessAnim::ProcessAnimation2(0, 1, 1, now, 0.25f);
  // 0.8 + 0.25 passes the end, and the value restarts at exactly 0 without carrying the 0.05 over.
  EXPECT_EQ(now, 0);
}

TEST_F(Utilities, ATimeMarkOutlivesTheRun) {
  // A mark that was never set reads as the largest int, as if endlessly long ago.
  EXPECT_EQ(Matt::GetSecond_MetkaTime("gift"), 2147483647);
  Matt::SetNow_MetkaTime("gift");
  Restart();
  // This adds 90.5 seconds, and the part of a second is cut off in the result.
  platform.utcTicks += 905 * kTicksPerSecond / 10;
  EXPECT_EQ(Matt::GetSecond_MetkaTime("gift"), 90);
  runtime->preferences().Set("gift", std::string("soon"));
  EXPECT_THROW(Matt::GetSecond_MetkaTime("gift"), FormatError);
}

TEST_F(Utilities, ListsAndTheirDumps) {
  std::vector<std::string> list{"a", "b", "c", "d"};
  // The last element fills the gap: a, b, c, d becomes a, d, c, and removing "c" leaves a, d.
  ListExtensions::RemoveAtOptimized(list, 1);
  ListExtensions::RemoveAtOptimized(list, std::string("c"));
  EXPECT_THROW(ListExtensions::RemoveAtOptimized(list, std::string("x")), OutOfRangeError);
  DebugOnly::Array(list);
  DebugOnly::List(ArrayExtensions::Remove(std::vector{1, 2, 1}, 1));
  DebugOnly::List_Vector2({{0.5f, 0}});
  DebugOnly::List_Vector3({{-0.5f, 2, 1.256f}, {}});
  DebugOnly::Check(true, "y");
  DebugOnly::Check(false, "x");
  // Numbers are dumped with at most two decimals and without a leading zero, so 0.5 prints as .5
  // and zero as nothing. Remove took out only the first 1.
  EXPECT_THAT(platform.notes, ElementsAre("0 - a ...1 - d ...", "2..1..", "0 - (.5, ) ...",
                                          "0 - (-.5, 2, 1.26) ...1 - (, , ) ..."));
  EXPECT_THAT(TakeErrors(), ElementsAre("Debug check failed: x"));
}

}  // namespace
}  // namespace Kernova
