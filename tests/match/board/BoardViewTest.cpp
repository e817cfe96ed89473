#include "battle/units/UnitOne.h"
#include "battle/view/CameraMM.h"
#include "battle/view/InfoDamageMM.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiRect.h"
#include "framework/overlays/markers/FollowerElems.h"
#include "match/MatchTest.h"
#include "match/display/ProgressViews.h"
#include "match/offer/WindInfoCard.h"

namespace game {
namespace {

// The upright box around everything drawn below `node`, in pixels.
Rect SeenBox(Node& node, Reach reach = Reach::Active) {
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const MeshRenderer* part : node.FindAllBelow<MeshRenderer>(reach)) {
    for (const Vec3& point : part->GetMesh()->Positions())
      box.Encapsulate(Vec2(Camera::Main().WorldToScreen(part->node().ToWorld(point))));
  }
  return box;
}

// The box on the screen of a text that faces the camera, around its glyphs from whichever way it reads.
Rect SeenBox(const WorldText& text) {
  TextLayout layout;
  layout.Arrange(text.text, text.style);
  const Vec2 reach = glm::max(glm::abs(layout.Ink().min), glm::abs(layout.Ink().max)) * text.unit;
  const Quat turn = Camera::Main().node().WorldPose().rotation;
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const float x : {-reach.x, reach.x}) {
    for (const float y : {-reach.y, reach.y})
      box.Encapsulate(Vec2(Camera::Main().WorldToScreen(text.node().Position() + turn * Vec3(x, y, 0))));
  }
  return box;
}

// Where the eye sees a point on the plane of the board.
Vec2 SeenOnTheBoard(const Vec3& point) {
  const Vec3 eye = Camera::Main().node().Position();
  const Vec3 toward = point - eye;
  return Vec2(eye + toward * (-eye.z / toward.z));
}

class BoardView : public MatchTest {
 protected:
  Rect TurnBar() {
    for (UiRect* rect : Scene().FindAllBelow<UiRect>()) {
      if (rect->node().name == "Band") return rect->ScreenRect();
    }
    throw OutOfRangeError("turn bar");
  }
  // Closed tiles are not drawn, but they take the same room.
  std::vector<Rect> TilesOfThePlayer() {
    std::vector<Rect> tiles;
    for (const Ref<CellOne>& cell : Board().CellsOf(true))
      tiles.push_back(SeenBox(*cell->contMain, Reach::All));
    return tiles;
  }
  // The tallest building stands on the row that is nearest to the bar.
  void FillTheFarRow() {
    for (int x = -2; x <= 2; ++x) {
      CellOne& cell = Cell(x, 2, false);
      cell.isOpen = true;
      Put(Human_Build_Tower, x, 2, 3, false);
    }
  }
};

TEST_F(BoardView, TheOpponentsHalfStandsClearOfTheTurnBarAndUnderTheCardInfo) {
  for (const int height : {960, 1170, 1260}) {
    platform.screenSize = {540, height};
    StartAlone();
    FillTheFarRow();
    Seconds(1);
    Node& opponents = *Board().GOB_allCell_Enemy;
    const Rect seen = SeenBox(opponents);
    EXPECT_LT(seen.max.y, TurnBar().min.y) << height;

    Press(PixelOf(Cell(0, 2, false).node()));
    ASSERT_TRUE(IsOpen(TypeWind::GameInfoTopCard));
    const Rect info =
        Scene().GetBelow<WindInfoCard>().TFM_placeCard->Parent()->Parent()->Get<UiRect>().ScreenRect();
    // Closed tiles are not drawn, so the open middle one gives the size of a tile.
    const Vec2 reach = SeenBox(*Cell(0, 0, false).contMain).Extents();
    for (const Ref<CellOne>& cell : Board().CellsOf(false)) {
      const Vec2 middle = PixelOf(cell->node());
      EXPECT_TRUE(info.Contains(middle - reach) && info.Contains(middle + reach)) << height;
    }
    for (const Ref<CellOne>& cell : Board().CellsOf(true))
      EXPECT_LT(PixelOf(cell->node()).y + reach.y, info.min.y) << height;
    Release();
  }
}

TEST_F(BoardView, TheYardAndItsLabelStandClearOfTheCellsAndTheCounters) {
  for (const int height : {960, 1170, 1260}) {
    platform.screenSize = {540, height};
    StartAlone();
    SkipTo(1);
    Press(Look().cards.at(0).at);
    ASSERT_TRUE(Look().yard) << height;
    Node& yard = *Board().GOB_DemolitionYard;
    const std::vector<Rect> yardParts = {SeenBox(yard), SeenBox(yard.GetBelow<WorldText>())};

    std::vector<Rect> others = TilesOfThePlayer();
    others.push_back(Offer().gobRerrol->Get<UiRect>().ScreenRect());
    // Closed windows keep counters of their own.
    const std::vector<VisibleText> texts = Look().texts;
    for (const UI_tmp* counter : Scene().FindAllBelow<UI_tmp>()) {
      const bool isSeen = std::ranges::any_of(texts, [&](const VisibleText& text) {
        return text.node == &counter->node() || text.node->IsUnder(counter->node());
      });
      if (counter->dataMainPeremen == Game_Gold && isSeen)
        others.push_back(counter->node().Get<UiRect>().ScreenRect());
    }
    ASSERT_EQ(others.size(), 27u) << height;
    for (const Rect& part : yardParts) {
      for (const Rect& other : others) EXPECT_FALSE(part.Overlaps(other)) << height;
    }
    Release();
  }
}

TEST_F(BoardView, EveryDamageLabelStaysOnItsOwnTile) {
  for (const int height : {960, 1170, 1260}) {
    platform.screenSize = {540, height};
    StartAlone();
    // The widest amount that a battle gives.
    for (const Ref<CellOne>& cell : Board().CellsOf(true)) cell->COUNT_DAMAGE_PAST_FIGHT = 8888;
    Service<InfoDamageMM>().ShowDamageCell();
    Frames();
    const std::vector<Rect> tiles = TilesOfThePlayer();
    std::vector<Rect> labels;
    for (const IFollowerElem* label : Scene().FindAllBelow<IFollowerElem>())
      labels.push_back(label->GetNode().Get<UiRect>().ScreenRect());
    for (const VisibleText& text : Look().texts) {
      if (text.text == "8888") labels.push_back(text.box);
    }
    ASSERT_EQ(labels.size(), 2 * tiles.size()) << height;
    for (const Rect& label : labels) {
      EXPECT_EQ(std::ranges::count_if(tiles, [&](const Rect& tile) { return tile.Overlaps(label); }), 1)
          << height;
      EXPECT_TRUE(std::ranges::any_of(tiles, [&](const Rect& tile) {
        return tile.Contains(label.min) && tile.Contains(label.max);
      })) << height;
    }
    Service<InfoDamageMM>().HideDamageCell();
  }
}

TEST_F(BoardView, EveryFigureOfACrowdIsSeenOnItsOwnTile) {
  // A tile's edge, and where the next one begins.
  constexpr float kTile = 0.475f, kNext = 0.525f;
  StartAlone();
  for (const TypeCard card : {Human_Unit_Knight, Elf_Unit_Horse}) {
    for (const int count : {1, 4, 9, 18, 25, 40, 90}) {
      CellOne& cell = Put(card, 0, 0);
      cell.PlusUnit(count - cell.Stat_countUnit);
      Seconds(1);
      const auto& units = cell.Get_HodCell().Get_ListUnitOne();
      ASSERT_EQ(std::ssize(units), count);
      const Vec2 middle(cell.node().Position());
      const Rect tile{middle - kTile, middle + kTile}, own{middle - kNext, middle + kNext};
      // Beyond the layouts some stand anywhere near the middle: then they still keep off the other tiles.
      const bool isSeenWhole = count <= 25;
      int outside = 0;
      for (const Ref<UnitOne>& unit : units) {
        for (const MeshRenderer* part : unit->node().FindAllBelow<MeshRenderer>()) {
          for (const Vec3& point : part->GetMesh()->Positions()) {
            const Vec3 world = part->node().ToWorld(point);
            outside += isSeenWhole ? !tile.Contains(SeenOnTheBoard(world)) : !own.Contains(Vec2(world));
          }
        }
      }
      EXPECT_EQ(outside, 0) << NameOf(card) << " " << count;
      cell.ChengeHodCell_empty();
    }
  }
}

TEST_F(BoardView, ACellShowsTheLevelOfWhatStandsOnItAsStarsOnItsOwnTileBetweenBattles) {
  StartAlone();
  Cell(1, 0, false).isOpen = true;
  const std::vector<std::pair<CellOne*, int>> cells = {{&Put(Human_Unit_Soldier, 0, 0, 2), 2},
                                                       {&Put(Human_Build_Tower, 1, 0, 3), 3},
                                                       {&Put(Human_Unit_Archer, 1, 0, 1, false), 1},
                                                       {&Cell(-1, 0), 0}};
  const auto starsOn = [](CellOne& cell) {
    std::vector<const WorldSprite*> shown;
    for (const WorldSprite* star : cell.node().FindChild("Level")->FindAllBelow<WorldSprite>(Reach::All)) {
      if (star->IsEnabled()) shown.push_back(star);
    }
    return shown;
  };
  for (const bool isInBattle : {false, true, false}) {
    Match().typeProcessGame_my = isInBattle ? GameSettingMM::TypeProcessGame::process_Battel
                                            : GameSettingMM::TypeProcessGame::process_buyCard;
    Seconds(0.1);
    for (auto [cell, level] : cells) {
      const std::vector<const WorldSprite*> stars = starsOn(*cell);
      EXPECT_EQ(std::ssize(stars), isInBattle ? 0 : level) << isInBattle;
      const Rect tile = SeenBox(*cell->contMain);
      for (const WorldSprite* star : stars) EXPECT_TRUE(tile.Contains(PixelOf(star->node())));
    }
  }
}

// A finger on the middle of a tile, or just inside any of its corners, reaches that cell through the touch
// service and the board's ray, in both layouts and on every shape of screen. A touch that begins on a window
// over the board, or on a cell with nothing on it, opens nothing.
TEST_F(BoardView, ATouchReachesEveryCellInBothLayouts) {
  constexpr float kInside = 0.45f;
  enum class Meets { kATower, kTheLawWindow, kAnEmptyCell };
  const std::pair<Meets, std::vector<Vec3>> touches[] = {
      {Meets::kATower,
       {{0, 0, 0},
        {-kInside, -kInside, 0},
        {kInside, -kInside, 0},
        {-kInside, kInside, 0},
        {kInside, kInside, 0}}},
      {Meets::kTheLawWindow, {{0, 0, 0}}},
      {Meets::kAnEmptyCell, {{0, 0, 0}}},
  };
  // Every cell open, with a tower or with nothing, and the law window over the board or not.
  const auto lay = [&](Meets meets) {
    for (const bool isMy : {true, false}) {
      for (const Ref<CellOne>& cell : Board().CellsOf(isMy)) {
        cell->SetOpen();
        if (meets == Meets::kAnEmptyCell) {
          cell->ChengeHodCell_empty();
        } else if (CardOn(*cell) == TypeCard::not_) {
          cell->UseCard(Human_Build_Tower);
        }
      }
    }
    IWindManager& windows = Service<IWindManager>();
    if (meets == Meets::kTheLawWindow) windows.OpenWind(TypeWind::Game_Law);
    if (meets != Meets::kTheLawWindow && IsOpen(TypeWind::Game_Law)) windows.CloseWind(TypeWind::Game_Law, 0);
    Seconds(0.6);
  };

  for (const int height : {960, 1170, 1260}) {
    platform.screenSize = {540, height};
    StartAlone();
    for (const bool isBattle : {false, true}) {
      // As a battle lines up, with the offer put away and the battle's own window over the board.
      if (isBattle) {
        Offer().HideStore();
        Board().SetPosForBattle(0.1f);
        Service<CameraMM>().SetPosForBattle(0.1f);
        Service<IWindManager>().OpenWind(TypeWind::Battle_ProcessBattle);
        Seconds(0.5);
      }
      for (const auto& [meets, points] : touches) {
        lay(meets);
        const bool isOnTheBoard = meets != Meets::kTheLawWindow;
        int pressed = 0;
        for (const bool isMy : {true, false}) {
          for (const Ref<CellOne>& cell : Board().CellsOf(isMy)) {
            for (const Vec3& point : points) {
              const Vec2 pixel = Camera::Main().WorldToScreen(cell->node().Position() + point);
              ASSERT_TRUE((Rect{Vec2(0), ScreenSize()}.Contains(pixel)))
                  << "a finger can touch only the screen";
              const Node* ui = UiNodeAt(pixel);
              if (isOnTheBoard) {
                ASSERT_EQ(ui, nullptr) << "nothing of the UI stands over the cell";
              } else if (!ui || ui->name != "Dim") {
                continue;  // the window's frame, or one of its laws, which a tap would choose
              }
              ++pressed;
              Press(pixel);
              const bool answers = meets == Meets::kATower;
              const std::string where = std::to_string(height) +
                                        (isBattle ? " in battle at " : " for cards at ") +
                                        std::to_string(cell->kod.x) + ", " + std::to_string(cell->kod.y);
              EXPECT_EQ(Board().CellOne_GameInfoTopCard.Get(), answers ? cell.Get() : nullptr) << where;
              EXPECT_EQ(IsOpen(TypeWind::GameInfoTopCard), answers) << where;
              Release();
              ASSERT_EQ(Board().CellOne_GameInfoTopCard, nullptr) << "the next touch finds nothing left over";
            }
          }
        }
        // Beside the window's frame its shade covers a good share of the cells, and took every touch.
        if (!isOnTheBoard) {
          EXPECT_GE(pressed, 8) << height;
          ASSERT_TRUE(IsOpen(TypeWind::Game_Law)) << height;
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
