/*
 * Builds formations out of child groups of points and checks which points they give for a count,
 * then walks the battle scene's own formations for bounds and spacing. Battle formations allow a
 * small offset and add points beyond their largest group, while a cell's are exact and cut a
 * larger group short.
 */
#include "BattleTest.h"
#include "battle/formations/PosBattleMM.h"
#include "battle/formations/PosMM.h"

namespace game {
namespace {

class Formations : public RuntimeTest {
 protected:
  // Each group as the x of its points.
  template <class Service>
  Service& Install(std::vector<std::vector<float>> groups) {
    return Spawn([&](Node& node) {
             node.Add<Service>();
             for (const auto& points : groups) {
               Node& group = node.AddChild("Group");
               for (const float x : points) group.AddChild("Point").SetLocalPosition({x, 0, 0});
             }
           })
        .template Get<Service>();
  }

  static auto Near(float x) { return IsWithin(0.0201f, Vec2(x, 0)); }
};

TEST_F(Formations, OfABattleFillFromTheCentreAndGrowAtRandom) {
  auto& towers = Install<PosBattleTowerMM>({{-1, 0.5f, 2}, {7}});
  EXPECT_THAT(towers.GetListPos(1), ElementsAre(Near(7)));
  // The group is picked by its number of points, not its place in the list, and is sorted by
  // distance from the centre: 0.5, 1, 2.
  EXPECT_THAT(towers.GetListPos(2), ElementsAre(Near(0.5f), Near(-1), Near(2)));
  const std::vector<Vec2> four = towers.GetListPos(4);
  EXPECT_THAT(four, ElementsAre(Near(-1), Near(0.5f), Near(2), IsWithin(2.46f, Vec2(0))));
  // The added fourth point is random, but asking again must give the same list.
  EXPECT_EQ(towers.GetListPos(4), four);
  // Two groups with the same number of points clash, as that number is the key.
  EXPECT_THROW(Install<PosBattleUnitMM>({{1}, {2}}), DuplicateKeyError);
}

TEST_F(Formations, OfACellAreExactAndLoseTheirLastPoints) {
  auto& cell = Install<PosMM>({{3, 2, 1, 0}, {9, 8}});
  EXPECT_THAT(cell.GetListPos(3), ElementsAre(Vec2(3, 0), Vec2(2, 0), Vec2(1, 0)));
  // The smallest group that is large enough serves: {9, 8} loses its 8. A count of 0 gives no
  // empty list but a whole group of four.
  EXPECT_THAT(cell.GetListPos(1), ElementsAre(Vec2(9, 0)));
  EXPECT_THAT(cell.GetListPos(0), SizeIs(4));
}

TEST_F(BattleTest, TheScenesFormationsStayInBoundsAndKeepFiguresApart) {
  const auto check = []<class Service>(Service& service, int largest, auto gapFor) {
    for (int count = 1; count <= largest; ++count) {
      const std::vector<Vec2>& points = service.GetListPos(count);
      for (int i = 0; i < count; ++i) {
        // at() throws if the service returns fewer points than asked for.
        ASSERT_TRUE(Rect(-Service::kReach, Service::kReach).Contains(points.at(i))) << count;
        for (int j = 0; j < i; ++j) ASSERT_GE(Distance(points[i], points[j]), gapFor(count)) << count;
      }
    }
  };
  check(field.Service<PosBattleUnitMM>(), 100, [](int) { return 0.2f; });
  check(field.Service<PosBattleTowerMM>(), 10, [](int) { return 0.7f; });
  // A crowded cell draws its figures smaller, and they stand as far apart as their size allows.
  auto& cells = field.Service<PosMM>();
  check(cells, 25, [&](int count) { return 0.23f * cells.FigureScale(count); });
}

}  // namespace
}  // namespace game
