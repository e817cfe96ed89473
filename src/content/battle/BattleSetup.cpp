#include "content/battle/BattleSetup.h"

#include "battle/attacks/AttackMM.h"
#include "battle/buildings/BuildMM.h"
#include "battle/formations/PosBattleMM.h"
#include "battle/formations/PosMM.h"
#include "battle/units/UnitMM.h"
#include "battle/view/CameraMM.h"
#include "battle/view/InfoDamageMM.h"
#include "content/models/Effects.h"
#include "framework/pools/PoolElements.h"

namespace game {
namespace {

// Figures in centred rows, of which the nearest to the camera is the last and may be shorter.
struct Block {
  int count;
  int columns;
  Vec2 spacing;
  // Every other row stands in the gaps of the one before it.
  bool isStaggered = false;
  Vec2 middle{};
};

void AddGroup(Node& service, const Block& block) {
  Node& group = service.AddChild("Group");
  const int rows = (block.count + block.columns - 1) / block.columns;
  for (int i = 0; i < block.count; ++i) {
    const int row = i / block.columns;
    const int inRow = std::min(block.columns, block.count - row * block.columns);
    const float stagger = !block.isStaggered ? 0 : row % 2 == 0 ? -0.25f : 0.25f;
    const Vec2 place{i % block.columns - (inRow - 1) / 2.f + stagger, (rows - 1) / 2.f - row};
    group.AddChild("Point").SetLocalPosition({block.middle + place * block.spacing, 0});
  }
}

// A cell's figures stand in rows, feet and heads on its tile: the heads of the back row rise towards the
// cell behind, so the rows stand a little to the front. A crowd is drawn smaller, as large as still fits.
void AddCellLayouts(Node& service) {
  constexpr int kLargest = 25;
  // On the tile, with the room that the largest figure takes at full size, in cell units: its half
  // width, how far it reaches to the front and how far its head rises towards the back, seen from the
  // camera.
  constexpr float kInside = 0.46f, kHalfWidth = 0.32f, kFeet = 0.32f, kHead = 0.59f;
  // Figures of a crowd overlap a little, more from front to back than from side to side.
  constexpr Vec2 kSpacing{0.3f, 0.24f};
  auto& cells = service.Add<PosMM>();
  for (int count = 1; count <= kLargest; ++count) {
    float scale = 0;
    int columns = 1;
    for (int across = 1; across <= count; ++across) {
      const int rows = (count + across - 1) / across;
      const float fits = std::min({1.f, kInside / ((across - 1) / 2.f * kSpacing.x + kHalfWidth),
                                   2 * kInside / ((rows - 1) * kSpacing.y + kFeet + kHead)});
      if (fits > scale) scale = fits, columns = across;
    }
    cells.figureScales.push_back(scale);
    AddGroup(service, {count, columns, kSpacing * scale, false, {0, (kFeet - kHead) / 2 * scale}});
  }
}

// A line between two of these sizes takes the middle of the larger.
void AddUnitFormations(Node& service) {
  service.Add<PosBattleUnitMM>();
  for (int count = 1; count <= 6; ++count) AddGroup(service, {count, count, {0.42f, 0}});
  AddGroup(service, {20, 10, {0.42f, 0.42f}, true});
  AddGroup(service, {39, 13, {0.36f, 0.4f}, true});
  AddGroup(service, {64, 16, {0.3f, 0.38f}, true});
  AddGroup(service, {100, 20, {0.24f, 0.36f}, true});
}

void AddTowerFormations(Node& service) {
  constexpr int kRow = 5;
  service.Add<PosBattleTowerMM>();
  for (int count = 1; count <= kRow; ++count) AddGroup(service, {count, count, {1, 0}});
  for (int count = kRow + 1; count <= 2 * kRow; ++count)
    AddGroup(service, {count, (count + 1) / 2, {1, 0.7f}, count % 2 == 0});
}

template <class Element>
void AddPooled(Node& pools, TypePool kind, int count) {
  const auto build = [kind, count](Node& node) {
    node.Add<Element>(kind, count);
    AddEffectLook(node, kind);
  };
  Instantiate({"Effect", build}, pools);
}

void AddPools(Node& pools) {
  using enum TypePool;
  pools.Add<PoolManager>();
  for (const TypePool burst : {PX_openCell, PX_BigBoom, PX_Upgrade}) AddPooled<PSPoolElem>(pools, burst, 3);
  for (const TypePool burst : {PX_attak, FX_StarBoom, PX_BoomArea}) AddPooled<PSPoolElem>(pools, burst, 20);
  for (const TypePool thing : {arrow1, arrow2, arrow3, Game_Root, Game_ShporMy, Game_ShporEnemy})
    AddPooled<OnePoolElem>(pools, thing, 10);
}

Node& AddAnchor(Node& battle, std::string name, float y) {
  return battle.AddChild(std::move(name)).SetLocalPosition({0, y, 0});
}

}  // namespace

void AddBattle(Node& scene) {
  Node& battle = scene.AddChild("Battle");
  battle.Add<AttackMM>();
  battle.Add<CameraMM>();
  battle.Add<InfoDamageMM>();

  auto& units = battle.Add<UnitMM>();
  auto& buildings = battle.Add<BuildMM>();
  buildings.TMP_placeEnemyTower = AddAnchor(battle, "EnemyTowers", 2);
  units.TMP_placeEnemy2 = AddAnchor(battle, "EnemyArchers", 0.8f);
  units.TMP_placeEnemy1 = AddAnchor(battle, "EnemyMelee", -0.7f);
  units.TMP_placeMy1 = AddAnchor(battle, "MyMelee", -3.3f);
  units.TMP_placeMy2 = AddAnchor(battle, "MyArchers", -4.8f);
  buildings.TMP_placeMyTower = AddAnchor(battle, "MyTowers", -6);

  AddCellLayouts(battle.AddChild("CellLayouts"));
  AddUnitFormations(battle.AddChild("UnitFormations"));
  AddTowerFormations(battle.AddChild("TowerFormations"));
  AddPools(battle.AddChild("Pools"));
}

}  // namespace game
