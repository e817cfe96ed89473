/*
 * Makes the looks of the board: a tile with a faint patch beneath for each cell, and the
 * demolition yard, both with a highlight. AddCellLook and AddYardLook are the entry points. Meshes
 * are modelled in code on the first call and kept in statics for all later ones, while the tile's
 * material is made for each cell, as its colours depend on the side and the place.
 */
#include "content/models/Board.h"

#include "content/models/Workshop.h"
#include "content/theme/Palette.h"
#include "engine/math/Random.h"

namespace game {
namespace {

using namespace workshop;

constexpr float kTileWidth = 95;
constexpr Color kHighlight = Color::Hex(0xFFE24A, 0);

// `height` is the level the ring lies at, not a size. Each quarter turn adds three points of a
// corner arc, 12 in all, so rings of different widths agree in count and start and can be joined
// point to point by Loft.
MeshBuilder::Ring RoundedSquare(float width, float height) {
  constexpr float kCorner = 9;
  MeshBuilder::Ring ring;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Quat turn = Euler(0, 90 * quarter, 0);
    for (const float degrees : {0, 45, 90}) {
      const Vec3 centre(width / 2 - kCorner, height, width / 2 - kCorner);
      ring.push_back(turn * (centre + Euler(0, degrees, 0) * kForward * kCorner));
    }
  }
  return ring;
}

SharedMesh TileMesh() {
  Brush tile = NewModel();
  tile.With(kSideLight)
      .Graded(0.6f)
      .Topless()
      .Loft({RoundedSquare(kTileWidth, -kGroundDepth), RoundedSquare(kTileWidth, -3),
             RoundedSquare(kTileWidth - 8, 0)});
  tile.With(kTrim).Face(RoundedSquare(kTileWidth - 8, 0));
  // A shallow socket in the top, so that an empty tile reads as a place to fill.
  tile.With(Paint::Trim(0.92f)).Face(RoundedSquare(kTileWidth - 30, 0.5f));
  return tile.Build();
}

void AddPatch(Node& cell) {
  static const SharedMesh mesh = NewModel().Face(RoundedSquare(kTileWidth - 6, 3 - kGroundDepth)).Build();
  static const SharedMaterial faint = MakeMaterial(
      {.color = Color::Hex(0x301C10, 0.14f), .blend = Blend::Blended, .isLit = false, .order = -20});
  AddUpright(cell, "Patch").Add<MeshRenderer>(mesh, faint);
}

WorldSprite& AddHighlight(Node& parent, Vec2 size) {
  // A hundred pixels to the unit. With a size of 1.04 the box is about 104 wide, the rect spans 8
  // to 96, and half of the 14 wide stroke reaches out to 1, so the frame stays within the picture.
  const Vec2 box = size * 100.f;
  const std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
                  R"(<rect x="8" y="8" width="{2}" height="{3}" rx="12" fill="#fff" fill-opacity="0.45" )"
                  R"(stroke="#fff" stroke-width="14"/></svg>)",
                  box.x, box.y, box.x - 16, box.y - 16);
  const Sprite frame = Sprite::FromSvg(fmt::format("board/highlight{}x{}", box.x, box.y), svg);
  auto& highlight = parent.AddChild("Highlight")
                        .SetLocalPosition({0, 0, -0.006f})
                        .Add<WorldSprite>(frame, size, kHighlight);
  // Drawn just before the shadows, so that they fall over the highlight.
  highlight.order = kShadowSurface.order - 1;
  return highlight;
}

// A pit of rubble inside a striped kerb, with the hammer that made it.
SharedMesh YardMesh() {
  // Odd, so that the first and last stripes are both gold and run on into the gold side kerbs.
  constexpr int kStripes = 11;
  const Vec2 size = kYardSize / kMeasure;
  const float stripe = size.x / kStripes;
  Brush yard = NewModel().At(0, -kGroundDepth, 0);
  yard.With(Color::Hex(0x6B5444)).Box({size.x - 4, 5, size.y - 4});
  for (int i = 0; i < kStripes; ++i) {
    yard.At((i + 0.5f) * stripe - size.x / 2, 0, 5 - size.y / 2)
        .Repeated(2, {0, 0, size.y - 10})
        .With(i % 2 ? kInk : kGold)
        .Box({stripe, kGroundDepth, 10});
  }
  yard.Mirrored().At(size.x / 2 - 5, 0, 0).With(kGold).Box({10, kGroundDepth, size.y - 20});

  // The fixed seed gives the same rubble on every run.
  Random random(3);
  for (int i = 0; i < 9; ++i) {
    yard.At(random.Float(-88, -42), 5, random.Float(-22, 22))
        .Turned(random.Float(-25, 25), random.Float(0, 180), 0)
        .With(i % 3 ? kStone : Color::Hex(0xD9704A))
        .Box({20, 11, 12});
  }
  Coins(yard.At(72, 5, 8).Scaled(1.6f), 3);
  Coins(yard.At(56, 5, -14).Scaled(1.6f), 1);
  Brush hammer = yard.At(2, 12, -2).Turned(0, -50, 0);
  hammer.With(kWood).Rod({0, 0, -38}, {0, 4, 22}, 5, 5, 6);
  hammer.At(0, -4, 18).With(kSteel).Graded(0.6f).BevelledBox({44, 20, 22}, 4);
  return yard.Build();
}

}  // namespace

CellLook AddCellLook(Node& cell, bool isMy, Vec2i place) {
  static const SharedMesh mesh = TileMesh();
  const Color side = isMy ? theme::kPlayer : theme::kOpponent;
  // Cells with an even sum of column and row, such as (0, 0), take 8 percent of the side's colour,
  // and odd ones, such as (1, 0), take 17.
  const Color top = Lerp(Color::Hex(0xF6F0E0), side, (place.x + place.y) % 2 ? 0.17f : 0.08f);
  AddPatch(cell);
  Node& tile = AddUpright(cell, "Tile");
  tile.Add<MeshRenderer>(mesh, MakeMaterial({.color = side, .trim = top}));
  return {tile, AddHighlight(cell, Vec2(1.04f))};
}

WorldSprite& AddYardLook(Node& yard) {
  static const SharedMesh mesh = YardMesh();
  AddUpright(yard, "Pit").Add<MeshRenderer>(mesh);
  return AddHighlight(yard, kYardSize + 0.1f);
}

}  // namespace game
