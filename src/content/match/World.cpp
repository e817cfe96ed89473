#include "battle/view/CameraMM.h"
#include "content/match/MatchParts.h"
#include "content/models/Board.h"
#include "content/models/Grounds.h"
#include "content/theme/Palette.h"
#include "data/savers/CardSaver.h"
#include "engine/base/Format.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "match/board/CellMM.h"
#include "match/board/HodCellCC.h"
#include "match/flow/GameSettingMM.h"
#include "match/offer/StoreCardMM.h"

namespace game {

namespace {

// Cells from the middle of a half to its edge, and to the edge of what is open from the start.
constexpr int kHalfReach = 2, kOpenReach = 1;
// Its lower edge high enough that a finger resting on the top of a card is not yet over it, and its label
// low enough to stay off the near row of cells.
constexpr Vec3 kYardPlace{0, -8.1f, 0};
constexpr Rect kBattlefield{{-2.9f, -6.5f}, {2.9f, 2.5f}};

// What stands on a cell hides its highlight, so a lit cell that is occupied also shows an arrow.
class UpgradeArrow : public Component {
 public:
  explicit UpgradeArrow(CellOne& owner) : cell(owner) {}

  void OnCreate() override {
    arrow = node().Add<WorldSprite>(Sprite::Load("icons/level_up"), Vec2(0.46f));
    arrow->facesCamera = true;
  }
  void OnLateFrame() override {
    arrow->SetEnabled(cell->spriteSellect->color.a > 0 &&
                      cell->Get_cardTableActiv().typeCard != TypeCard::not_);
  }

 private:
  Ref<CellOne> cell;
  Ref<WorldSprite> arrow;
};

// A unit's level is a trim too small to be seen at the size of the board, so between battles a row of
// stars on the front of each cell that holds something says its level.
class LevelStars : public Component {
 public:
  static constexpr float kSize = 0.2f, kSpacing = 0.16f;

  explicit LevelStars(CellOne& owner) : cell(owner) {}

  void OnCreate() override {
    for (Ref<WorldSprite>& star : stars) {
      star = node().AddChild("Star").Add<WorldSprite>(Sprite::Load("icons/star"), Vec2(kSize));
      star->facesCamera = true;
      star->SetEnabled(false);
    }
  }
  void OnLateFrame() override {
    const bool isShown = cell->hodCellCC &&
                         settings->typeProcessGame_my != GameSettingMM::TypeProcessGame::process_Battel &&
                         cell->Get_cardTableActiv().typeCard != TypeCard::not_;
    const int level = isShown ? std::clamp(cell->Get_HodCell().Get_LvL(), 0, kCellLevels) : 0;
    if (level == shownLevel) return;
    shownLevel = level;
    for (int i = 0; i < kCellLevels; ++i) {
      stars[i]->SetEnabled(i < level);
      stars[i]->node().SetLocalPosition(
          {(static_cast<float>(i) - static_cast<float>(level - 1) / 2) * kSpacing, 0, 0});
    }
  }

 private:
  Ref<CellOne> cell;
  std::array<Ref<WorldSprite>, kCellLevels> stars;
  int shownLevel = 0;
  Inject<GameSettingMM> settings{this};
};

// In the card stages the lens is about as high as a touch's reach allows over the far row, and just wide
// enough that the tallest building of the opponent's far row stays below the turn bar while the player's
// half keeps the room for the yard above the offer row. A battle spreads the halves further apart than
// the camera rises, so while the camera climbs to its battle place the lens widens and tips down a little,
// keeping both halves whole between the top bar and the battle's bottom bar.
class CameraFraming : public Component {
 public:
  static constexpr float kCardTilt = 49, kCardFieldOfView = 22;
  static constexpr float kBattleTilt = 49.7f, kBattleFieldOfView = 28;

  void OnCreate() override { camera = node().Get<Camera>(); }
  // Before anything is drawn, and before the next frame's touches are cast through it.
  void OnLateFrame() override {
    const float towardsBattle = InverseLerp(CameraMM::kCardY, CameraMM::kBattleY, node().Position().y);
    if (towardsBattle == shownFor) return;
    shownFor = towardsBattle;
    camera->lens.fieldOfView = Lerp(kCardFieldOfView, kBattleFieldOfView, towardsBattle);
    node().SetLocalRotation(Euler(Lerp(kCardTilt, kBattleTilt, towardsBattle) - 90, 0, 0));
  }

 private:
  Ref<Camera> camera;
  float shownFor = 0;
};

void AddCamera(Node& scene) {
  Node& camera = scene.AddChild("Camera");
  // Up is -z, so a camera that is not turned at all looks straight down.
  camera.SetLocalPosition({0, CameraMM::kCardY, CameraMM::kZ})
      .SetLocalRotation(Euler(CameraFraming::kCardTilt - 90, 0, 0));
  camera.Add<Camera>(Lens{.fieldOfView = CameraFraming::kCardFieldOfView,
                          .nearDistance = 10,
                          .farDistance = 100,
                          .narrowestAspect = 9 / 19.5f});
  camera.Add<CameraFraming>();
}

// Its top is the board's plane, so that a ray meets it exactly where the eye sees it.
void AddTouchPlate(Node& node, Vec2 size, std::string_view layer) {
  constexpr float kThickness = 0.1f;
  node.SetLayer(TheRuntime().layers().NumberOf(layer));
  node.Add<BoxCollider>(Vec3(size, kThickness), Vec3(0, 0, kThickness / 2));
}

void AddCell(Node& half, bool isMy, Vec2i place) {
  Node& node = half.AddChild("Cell").SetLocalPosition({place, 0});
  AddTouchPlate(node, Vec2(1), "CellOne");
  const CellLook look = AddCellLook(node, isMy, place);
  auto& cell = node.Add<CellOne>();
  cell.isMy = isMy;
  cell.isOpen = std::max(std::abs(place.x), std::abs(place.y)) <= kOpenReach;
  cell.contMain = look.tile;
  cell.spriteSellect = look.highlight;
  node.Add<HodCellCC>();
  node.Add<HodCell_empty>();
  // Moved towards the camera along its line of sight, it is seen over the cell and in front of all on it.
  if (isMy) node.AddChild("Arrow").SetLocalPosition({0, -1.5f, -2}).Add<UpgradeArrow>(cell);
  node.AddChild("Level").SetLocalPosition({0, -0.47f, -0.06f}).Add<LevelStars>(cell);
}

Node& AddHalf(Node& board, bool isMy) {
  Node& half = board.AddChild(isMy ? "PlayersHalf" : "OpponentsHalf");
  half.SetLocalPosition({0, (isMy ? CellMM::kPlayersHalf : CellMM::kOpponentsHalf).forCards, 0});
  for (int y = -kHalfReach; y <= kHalfReach; ++y) {
    for (int x = -kHalfReach; x <= kHalfReach; ++x) AddCell(half, isMy, {x, y});
  }
  return half;
}

Node& AddYard(Node& board) {
  Node& yard = board.AddChild("Yard").SetLocalPosition(kYardPlace);
  AddTouchPlate(yard, kYardSize, "CellDel");
  AddYardLook(yard);
  // Low over the middle of the pit, inside its kerbs, rather than above it, where it would be seen over the
  // near row.
  auto& offer = yard.AddChild("Offer")
                    .SetLocalPosition({0, -0.06f, -0.16f})
                    .Add<WorldText>(Format("Sell <color=#FFC53D>+{0}</color>", StoreCardMM::kSalePrice),
                                    theme::Heading(16));
  offer.facesCamera = true;
  return yard;
}

void AddBoard(Node& scene) {
  Node& board = scene.AddChild("Board");
  auto& cells = board.Add<CellMM>();
  cells.GOB_allCell_My = AddHalf(board, true);
  cells.GOB_allCell_Enemy = AddHalf(board, false);
  cells.GOB_DemolitionYard = AddYard(board);
  // The card is held above the finger, so following the hand drops it in the middle.
  cells.TFM_cellForTutorial = cells.GOB_allCell_My->AddChild("TutorialTarget").SetLocalPosition(-kUp);
}

Node& AddWalls(Node& scene) {
  constexpr float kThickness = 2;
  Node& walls = scene.AddChild("Walls");
  const Vec2 middle = kBattlefield.Center(), outside = kBattlefield.Size() + 2 * kThickness;
  const Vec2 reach = kBattlefield.Extents() + kThickness / 2;
  for (const float side : {-1.f, 1.f}) {
    walls.Add<BoxCollider2D>(Vec2(kThickness, outside.y), middle + Vec2(side * reach.x, 0));
    walls.Add<BoxCollider2D>(Vec2(outside.x, kThickness), middle + Vec2(0, side * reach.y));
  }
  walls.SetActive(false);
  return walls;
}

// The land is chosen when the match is set up. Under it lies a plain of its colour, for whatever a very
// wide screen sees beyond its edges.
void AddLand(Node& scene, GameSettingMM& settings) {
  constexpr float kReach = 60, kDepth = 2;
  const MeshBuilder plain;
  plain.Face({{-kReach, -kReach, kDepth},
              {-kReach, kReach, kDepth},
              {kReach, kReach, kDepth},
              {kReach, -kReach, kDepth}});
  settings.groundMeshRenderer = scene.AddChild("Land").Add<MeshRenderer>(plain.Build());
  for (std::size_t i = 0; const TypeFraction fraction : kPlayableFractions) {
    settings.materialGroundS[i] = MakeMaterial({.color = GroundColor(fraction), .isLit = false});
    settings.sceneryS[i++] = {"Scenery", [fraction](Node& land) { AddGround(land, fraction); }};
  }
}

}  // namespace

void AddMatchWorld(Node& scene, GameSettingMM& settings) {
  AddCamera(scene);
  AddLand(scene, settings);
  AddBoard(scene);
  settings.GOB_gameColliders = AddWalls(scene);
}

}  // namespace game
