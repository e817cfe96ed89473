/*
 * Builds scene templates that lay out unit, building and portrait models in grids, or dress a
 * whole board as if in mid-match. Each template's function runs when the scene is made: it places
 * a camera, then puts models on Place nodes through the two Show overloads. On the board, a single
 * running number picks the kind and level of what stands on each cell, so the same arguments give
 * the same furnishing.
 */
#include "playtest/ModelSheets.h"

#include "content/models/Board.h"
#include "content/models/BuildingModels.h"
#include "content/models/Grounds.h"
#include "content/models/Materials.h"
#include "content/models/Portraits.h"
#include "content/models/UnitModels.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldSprite.h"

namespace playtest {
namespace {

using namespace game;

constexpr float kIdleTurn = 146.78f;
constexpr float kCameraTilt = -40.9f, kMatchDistance = 42.3f, kSheetDistance = 150;
constexpr float kPortraitAspect = 9 / 19.5f;

// Looks at a point of the board from the match's angle, and covers that width there.
void AddCamera(Node& scene, float y, float width, float distance) {
  Node& eye = scene.AddChild("Camera").SetLocalRotation(Euler(kCameraTilt, 0, 0));
  // Steps back along its own line of sight, so the chosen point stays in the centre of the view at
  // any distance. The rotation must already be set, as Forward depends on it.
  eye.SetLocalPosition(Vec3(0, y, 0) - eye.Forward() * distance);
  // The vertical field of view: half the width over the aspect is half the height, and its
  // arctangent over the distance is half the angle. A width of 4.6 at distance 150 gives about 3.8
  // degrees.
  const float field = 2 * std::atan(width / 2 / kPortraitAspect / distance) * kRadToDeg;
  eye.Add<Camera>(
         Lens{.fieldOfView = field, .nearDistance = distance / 4, .narrowestAspect = kPortraitAspect})
      .background = Color::Hex(0xB7CF9A);
}

Node& AddPlace(Node& parent, float x, float y) {
  return parent.AddChild("Place").SetLocalPosition({x, y, 0});
}

UnitModel Show(Node& place, TypeUnit type, bool isMy, int level) {
  const UnitModel model = AddUnitModel(place.SetLocalRotation(Euler(0, 0, kIdleTurn)), type);
  for (MeshRenderer* part : model.renderers) part->SetMaterial(SideMaterial(isMy, level));
  return model;
}

// The model holds a look for every level, of which one stays active. Levels count from 1, so 0
// would index before the first.
void Show(Node& place, TypeBuild type, bool isMy, int level) {
  const BuildingModel model = AddBuildingModel(place, type);
  for (Node* look : model.levels) look->SetActive(look == model.levels[level - 1]);
  model.renderers[level - 1]->SetMaterial(SideMaterial(isMy, level));
}

template <class Kind>
Template SheetOf(Vec2 step, float width) {
  // Captures by value, because the template is used after this function has returned.
  return {"Sheet", [=](Node& scene) {
            // Entry 0 of the enum gets no row.
            const int rows = std::ssize(kEnumValues<Kind>) - 1;
            // Rows run downwards from -step.y. With 10 rows 1.2 apart their middle is -6.6, and
            // the camera looks slightly above it, at -6.42.
            AddCamera(scene, -step.y * (rows + 0.7f) / 2, width, kSheetDistance);
            scene.Add<Sunlight>(kDaylight.Turned(Euler(-90, 0, 0)));
            for (int row = 1; row <= rows; ++row) {
              // The player's levels come first, then the opponent's. With three levels, column 4
              // is the opponent's level 2, 1.5 steps right of the centre.
              for (int column = 0; column < 2 * kLevelLooks; ++column) {
                Show(AddPlace(scene, (column - 2.5f) * step.x, -row * step.y), kEnumValues<Kind>[row],
                     column < kLevelLooks, column % kLevelLooks + 1);
              }
            }
          }};
}

// Even numbers give a building, odd ones six units in two ranks. Number 8 is building 5 at level
// 3; number 19 is unit 10 at level 2. The number must not be negative, since the remainders serve
// as indices.
void Furnish(Node& cell, bool isMy, int number) {
  const int level = number % kLevelLooks + 1;
  if (number % 2 == 0)
    return Show(AddPlace(cell, 0, 0), kEnumValues<TypeBuild>[number / 2 % 16 + 1], isMy, level);
  for (int i = 0; i < 6; ++i) {
    Show(AddPlace(cell, (i % 3 - 1) * 0.28f, i < 3 ? -0.2f : 0.2f),
         kEnumValues<TypeUnit>[number / 2 % 10 + 1], isMy, level);
  }
}

void AddHalf(Node& half, bool isMy, int number) {
  for (int y = -2; y <= 2; ++y) {
    for (int x = -2; x <= 2; ++x) {
      Node& cell = AddPlace(half, x, y);
      const CellLook look = AddCellLook(cell, isMy, {x, y});
      const int reach = std::abs(x) + std::abs(y);
      look.tile.SetActive(reach <= 2);
      // Of the 13 tiles in the diamond, 11 are furnished and only these advance the number. The
      // left and the top tip stay free.
      if (reach <= 2 && x > -2 && y < 2) Furnish(cell, isMy, number++);
      // Just the two free tips of the player's half are highlighted, the top one at full strength.
      if (isMy && reach == 2 && (x == -2 || y == 2)) look.highlight.color.a = x == 0 ? 1 : 0.4f;
    }
  }
}

// Every kind of unit charges, strikes or rides.
void AddArmy(Node& scene, bool isMy) {
  Random dice(isMy);
  for (int i = 0; i < 60; ++i) {
    // Six units of each kind share a column. For i = 20 that is column 3, at x -0.75 and y -2.9
    // for the player or -1.1 for the opponent, mirrored about y = -2.
    const int column = i / 6;
    const TypeUnit type = kEnumValues<TypeUnit>[column + 1];
    Node& place = AddPlace(scene, (static_cast<float>(column) - 4.5f) * 0.5f + i % 2 * 0.25f,
                           -2 + (isMy ? -1 : 1) * (0.3f + i % 6 * 0.3f));
    const UnitModel model = Show(place, type, isMy, 1);
    // Must follow Show, which turns the place to the idle angle.
    place.SetLocalRotation(Euler(0, 0, (isMy ? 0 : 180) + dice.Float(-30, 30)));
    // The two nearest the enemy attack while the other four run, at random speeds so that they do
    // not move in step.
    model.player.Play(i % 6 < 2 ? model.clips.attack : model.clips.run).SetSpeed(dice.Float(1, 4));
    // Show gives the rider the idle turn too, so its rotation is then set to that of the horse's
    // place, which is final by now.
    if (type == TypeUnit::Elf_Unit_Horse)
      Show(place.AddChild("Rider"), TypeUnit::Human_Soldier, isMy, 1)
          .node.SetLocalPosition({0, 0, -0.12f})
          .SetRotation(place.Rotation());
  }
}

}  // namespace

Template UnitSheet() { return SheetOf<TypeUnit>({0.72f, 1.2f}, 4.6f); }

Template BuildingSheet() { return SheetOf<TypeBuild>({1.1f, 1.15f}, 7); }

Template PortraitSheet() {
  return {"Sheet", [](Node& scene) {
            AddCamera(scene, -4.5f, 4.2f, kSheetDistance);
            int count = 0;
            for (const TypeCard card : kEnumValues<TypeCard>) {
              // Skipped before counting, so that cards without a portrait leave no gap in the rows
              // of four.
              if (!HasPortrait(card)) continue;
              const int row = count / 4;
              AddPlace(scene, count % 4 - 1.5f, static_cast<float>(row) * -1.5f)
                  .Add<WorldSprite>(CardPortrait(card))
                  .facesCamera = true;
              ++count;
            }
          }};
}

Template GroundSheet(TypeFraction fraction, bool isBattleLayout) {
  return {"Sheet", [=](Node& scene) {
            const float apart = isBattleLayout ? 4 : 0;
            // Shifts the furnishing by 8 for each fraction. The fraction's value must be at least
            // 1, or the numbers turn negative.
            const int firstPiece = 8 * (static_cast<int>(fraction) - 1);
            AddCamera(scene, isBattleLayout ? -1.87f : -3.87f, 7.06f, kMatchDistance);
            AddGround(scene, fraction);
            AddHalf(AddPlace(scene, 0, -5 - apart), true, firstPiece);
            // The player's half has used 11 numbers, so the opponent's goes on from there.
            AddHalf(AddPlace(scene, 0, 1 + apart), false, firstPiece + 11);
            if (isBattleLayout) {
              for (const bool isMy : {true, false}) AddArmy(scene, isMy);
            } else {
              AddYardLook(AddPlace(scene, 0, -8.4f));
            }
          }};
}

}  // namespace playtest
