#include "battle/view/CameraMM.h"
#include "content/models/BuildingModels.h"
#include "content/models/Effects.h"
#include "content/models/Grounds.h"
#include "content/models/Portraits.h"
#include "content/models/UnitModels.h"
#include "engine/render/ParticleEmitter.h"
#include "playtest/ModelSheets.h"
#include "support/RuntimeTest.h"
#include "support/Screenshot.h"

namespace game {
namespace {

using namespace playtest;

int TrianglesOf(Node& node) {
  int triangles = 0;
  for (const MeshRenderer* part : node.FindAllBelow<MeshRenderer>(Reach::All))
    triangles += part->GetMesh()->TriangleCount();
  return triangles;
}

// How much of a model's surface takes each source of colour, in its own measure: all of it, or only as
// much as a camera straight above sees, where the parts that face up count in full and those that face
// down not at all.
std::map<Paint::Source, float> AreasOf(const std::vector<MeshRenderer*>& parts, bool isFromAbove = false) {
  std::map<Paint::Source, float> areas;
  for (const MeshRenderer* part : parts) {
    const Mesh& mesh = *part->GetMesh();
    const std::vector<int>& corners = mesh.Indices();
    for (std::size_t i = 0; i < corners.size(); i += 3) {
      const auto at = [&](std::size_t k) { return mesh.Positions().at(corners[i + k]); };
      const auto first = static_cast<std::size_t>(corners[i]);
      const Paint::Source source =
          first < mesh.Paints().size() ? mesh.Paints()[first].source : Paint::Source::Main;
      const Vec3 normal = Cross(at(1) - at(0), at(2) - at(0));
      areas[source] += (isFromAbove ? std::max(0.f, normal.y) : Length(normal)) / 2;
    }
  }
  return areas;
}

class Models : public RuntimeTest {
 protected:
  Node& Show(const Template& sheet) {
    return LoadScene([sheet](Node& scene) { sheet.BuildInto(scene); });
  }

  void ShootCloseUp(const Template& sheet, const std::string& name) {
    platform.screenSize *= 2;
    Restart();
    Show(sheet);
    Shoot(name);
  }
};

TEST_F(Models, UnitsKeepTheirBudgetAndHaveThePartsThatTheirClipsMove) {
  for (const TypeUnit type : kEnumValues<TypeUnit>) {
    if (type == TypeUnit::not_) continue;
    Node& unit = Spawn();
    const UnitModel model = AddUnitModel(unit, type);
    EXPECT_LE(TrianglesOf(unit), 150) << NameOf(type);
    EXPECT_LE(model.renderers.size(), 4u);
    for (const SharedClip& clip : {model.clips.idle, model.clips.walk, model.clips.run, model.clips.attack})
      EXPECT_NO_THROW(model.player.Play(clip)) << NameOf(type);
    EXPECT_FALSE(model.clips.attack->IsLooping());
  }
  ShootCloseUp(UnitSheet(), "units");
}

// A level must show at board size, where a weapon's tint is lost, as an accent: in a crowd seen from
// above the side's colour must still be what shows, however bright the level's.
TEST_F(Models, UnitsWearTheirLevelAsAnAccentAndTheirSideAboveAll) {
  using enum Paint::Source;
  for (const TypeUnit type : kEnumValues<TypeUnit>) {
    if (type == TypeUnit::not_) continue;
    const std::vector<MeshRenderer*> parts = AddUnitModel(Spawn(), type).renderers;
    std::map<Paint::Source, float> areas = AreasOf(parts), above = AreasOf(parts, true);
    EXPECT_GE(areas[Trim], 0.03f * (areas[Own] + areas[Main] + areas[Trim])) << NameOf(type);
    EXPECT_GT(areas[Main], 2 * areas[Trim]) << NameOf(type);
    EXPECT_GT(above[Main], 3 * above[Trim]) << NameOf(type);
  }
}

// Where the match camera sees a point of the board: where its line of sight meets the tiles' tops.
Vec3 SeenOnTheBoard(const Vec3& point) {
  const Vec3 eye(0, CameraMM::kCardY, -32.5f);
  return eye + (point - eye) * (eye.z / (eye.z - point.z));
}

TEST_F(Models, BuildingsKeepTheirBudgetAndGrowWithinTheirCell) {
  for (const TypeBuild type : kEnumValues<TypeBuild>) {
    if (type == TypeBuild::not_) continue;
    float lastHeight = 0;
    Node& building = Spawn();
    for (const MeshRenderer* level : AddBuildingModel(building, type).renderers) {
      float height = 0, reach = 0;
      for (const Vec3& point : level->GetMesh()->Positions()) {
        height = std::max(height, point.y);
        reach = std::max({reach, std::abs(point.x), std::abs(point.z)});
      }
      EXPECT_LE(level->GetMesh()->TriangleCount(), 600) << NameOf(type);
      EXPECT_LE(reach, 0.55f) << NameOf(type);
      EXPECT_GT(height, std::exchange(lastHeight, height)) << NameOf(type);
      // On every cell of either half that has another behind it, the camera sees none of it beyond the
      // rim of the tile behind.
      for (const Vec2& cell : {Vec2(-2, -7), Vec2(2, -4), Vec2(0, -1), Vec2(-2, 2), Vec2(2, 2)}) {
        building.SetLocalPosition({cell, 0});
        float beyond = 0;
        for (const Vec3& point : level->GetMesh()->Positions()) {
          const Vec3 seen = SeenOnTheBoard(level->node().ToWorld(point));
          beyond = std::max({beyond, seen.y - cell.y - 0.56f, std::abs(seen.x - cell.x) - 0.56f});
        }
        EXPECT_LE(beyond, 0) << NameOf(type) << " on " << cell.x << ", " << cell.y;
      }
    }
  }
  ShootCloseUp(BuildingSheet(), "buildings");
}

TEST_F(Models, GroundsKeepTheirBudgetAndStayBelowTheTilesWhereTheMatchIsPlayed) {
  for (const TypeFraction fraction : kPlayableFractions) {
    Node& ground = AddGround(Spawn(), fraction);
    EXPECT_LE(TrianglesOf(ground), 15'000) << NameOf(fraction);
    for (const MeshRenderer* part : ground.FindAllBelow<MeshRenderer>()) {
      const auto isInTheWay = [&](const Vec3& local) {
        const Vec3 point = part->node().ToWorld(local);
        return point.z < 0 && std::abs(point.x) < 2.5f && point.y > -11.5f && point.y < 7.5f;
      };
      EXPECT_EQ(std::ranges::count_if(part->GetMesh()->Positions(), isInTheWay), 0) << NameOf(fraction);
    }
    ground.SetActive(false);
    for (const bool isBattle : {false, true}) {
      Show(GroundSheet(fraction, isBattle));
      Seconds(0.2);
      Shoot(fmt::format("ground_{}_{}", isBattle ? "battle" : "cards", fraction));
    }
  }
}

TEST_F(Models, BurstsAreOverBeforeThePoolTakesThemBack) {
  using enum TypePool;
  Node& scene = Show(GroundSheet(TypeFraction::Human, false));
  int count = 0;
  for (const TypePool kind : {PX_attak, PX_openCell, FX_StarBoom, PX_BigBoom, PX_BoomArea, PX_Upgrade, arrow1,
                              arrow2, arrow3, Game_Root, Game_ShporMy, Game_ShporEnemy}) {
    Node& effect = scene.AddChild("Effect").SetLocalPosition({count % 6 - 2.5f, 6.5f - count / 6 * 2.3f, 0});
    AddEffectLook(effect, kind);
    EXPECT_TRUE(effect.FindBelow<Drawable>()) << count;
    ++count;
  }
  Seconds(0.15);
  Shoot("effects");
  Seconds(0.85);
  for (const ParticleEmitter* emitter : scene.FindAllBelow<ParticleEmitter>())
    EXPECT_FALSE(emitter->IsPlaying()) << emitter->node().Parent()->SiblingIndex();
}

TEST_F(Models, OnlyCardsThatMakeSomethingHaveAPortrait) {
  EXPECT_NE(CardPortrait(TypeCard::Human_Unit_Knight), CardPortrait(TypeCard::Orc_Tower_DemonsAltar));
  EXPECT_THROW(CardPortrait(TypeCard::Elf_Better_Clone), KeyNotFoundError);
  ShootCloseUp(PortraitSheet(), "portraits");
}

}  // namespace
}  // namespace game
