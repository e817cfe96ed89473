/*
 * Tests the coin counter and the level line on a loaded kit, with time moved on by Seconds and
 * Frames. The kit is loaded first, since the managers used afterwards are looked up in its scene.
 * The coin tests follow a burst to its callback and a payment from display to stored amount; the
 * level test goes from a stored level to colours, labels and prize.
 */
#include "KitTest.h"
#include "kits/coins/UI_coin.h"
#include "kits/levels/UI_LineLevels.h"

namespace Kernova {
namespace {

using enum game::DataMainPeremen;
using Counters = KitTest;

TEST_F(Counters, ABurstScattersAndLandsOnTheCounter) {
  auto& coins = LoadKit([](Node&) {}).Get<WinCoinManager>();
  bool hasLanded = false;
  coins.ShowWinCoin(kZero, 5, [&] { hasLanded = true; });
  Seconds(0.6);
  const auto flying = Lent<WinCoin>();
  ASSERT_EQ(flying.size(), 5u);
  for (const WinCoin* coin : flying) EXPECT_THAT(coin->node().Position(), IsWithin(162.5f, kMiddle));
  EXPECT_NE(flying[0]->node().Position(), flying[1]->node().Position());
  Seconds(1.05);
  // The burst lands between 1.65 and 1.70 seconds after the call: 0.6 + 1.05 is still too early.
  EXPECT_FALSE(hasLanded);
  Seconds(0.05);
  EXPECT_TRUE(hasLanded && Lent<WinCoin>().empty());
  EXPECT_THAT(flying[0]->node().Position(), IsNear(coins.target_4->Position()));
}

TEST_F(Counters, CoinsLeaveTheCounterOneByOneAndAreThenSaved) {
  LoadKit([](Node& root) { root.Add<UI_coin>().textCoin = root.Add<Text>(); });
  scene->Get<game::IDataMainManager>().SetDataMain(countCoinLong, std::int64_t{5}, true);
  scene->Get<WinCoinManager>().Target4_to_posCan({10, 10}, 3, 0.5f);
  Frames();
  // Five less three is two, and the repeated 2 shows that the count stops there.
  for (const char* shown : {"4", "3", "2", "2"}) {
    EXPECT_EQ(scene->Get<Text>().GetText(), shown);
    Seconds(0.1);
  }
  Restart();
  LoadKit([](Node&) {});
  EXPECT_EQ(Coins(), 2);
}

TEST_F(Counters, TheLevelLineShowsTheCurrentGroupOfFive) {
  LoadKit([](Node&) {});
  const std::vector prizes{Sprite::Load("icons/gold"), Sprite::Load("icons/gem")};
  // Groups hold five levels: for 7, (7 - 1) / 5 = 1 gives group 1, which starts at 6, and the
  // remainder 1 is the current circle. Level 21 is in group 4, past the two prizes, and gets the
  // last one instead of wrapping round to the first.
  for (const auto& [level, current, first, prize] :
       {std::tuple{7, 1, 6, 1}, {5, 4, 1, 0}, {1, 0, 1, 0}, {21, 0, 21, 1}}) {
    scene->Get<game::IDataMainManager>().SetDataMain(nLevel, level, false);
    Node& node = Spawn();
    auto& line = node.Add<UI_LineLevels>();
    for (int i = 0; i < 5; ++i) line.cirkl.emplace_back(node.Add<Image>());
    for (int i = 0; i < 4; ++i) {
      line.mesh.emplace_back(node.Add<Image>());
      line.levelText.emplace_back(node.Add<Text>());
    }
    line.colorBack = kBlack;
    line.colorNow = kRed;
    line.colorGrey = kClear;
    line.targetSprite = prizes;
    line.ImageTarget = node.Add<Image>();
    Frames();
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(line.cirkl[i]->color, i < current ? kBlack : i == current ? kRed : kWhite);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(line.mesh[i]->color, i < current ? kClear : kWhite);
      EXPECT_EQ(line.levelText[i]->GetText(), std::to_string(first + i));
    }
    EXPECT_EQ(line.ImageTarget->sprite, prizes[prize]);
  }
}

}  // namespace
}  // namespace Kernova
