/*
 * Builds the land of a fraction as two meshes, the solid ground with its props and the soft
 * shadows, and hangs them with the light under a parent node. LandOf supplies colours and props,
 * and Landscaper lays them step by step into two shared builders. All steps but the jitter of the
 * soil's corners draw from one seeded dice, so a throw added or dropped in one step moves whatever
 * is laid after it. AddGround reuses the meshes for as long as some scene still holds them.
 */
#include "content/models/Grounds.h"

#include <map>

#include "content/models/Materials.h"
#include "content/models/Scenery.h"
#include "content/theme/Palette.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

using namespace workshop;
using namespace scenery;

// In the models' measure, on the ground: x across the screen and z up it.
constexpr float kLeftmost = -700, kNearest = -1500, kFarthest = 1300;   // beyond what any screen shows
constexpr float kClearSide = 318, kClearFar = 860, kClearNear = -1300;  // no prop stands inside
// The side limit for props runs from this value at z -800 to kClearSide at z -400; at -600 it is
// 300.
constexpr float kClearSideNear = 282;
constexpr float kFrontLine = -200, kFarStream = 790, kNearStream = -1215;

// The lands below fill this by position, and four neighbouring fields are all colours, so a
// changed order would still compile and swap them.
struct Land {
  Color soil, lightSoil, verge, track;
  Paint stream;
  // Pick gives each entry the same chance, so a repeated prop is a likelier one: two bushes among
  // five entries come up two times in five.
  std::vector<Prop> low, tall;  // the low ones stand next to the board
  std::vector<Prop> litter;
};

const Land& LandOf(TypeFraction fraction) {
  const auto hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
  static const std::map<TypeFraction, Land> lands{{TypeFraction::Human,
                                                   {hex(0x72BD48),
                                                    hex(0x8CCF55),
                                                    hex(0x4A9C44),
                                                    hex(0xDDC48C),
                                                    hex(0x45BDEB),
                                                    {Bush, Bush, Boulder, Fir, Oak},
                                                    {Oak, Oak, Fir},
                                                    {Tuft, Tuft, Tuft, Flower, Flower, Pebble}}},
                                                  {TypeFraction::Elf,
                                                   {hex(0x358F5C),
                                                    hex(0x4BA862),
                                                    hex(0x1B5E50),
                                                    hex(0xA3B873),
                                                    hex(0x3FD6D0),
                                                    {Bush, GiantToadstool, Fir, Fir, Boulder},
                                                    {Fir, Fir, Fir, Oak},
                                                    {Tuft, Tuft, Glowcap}}},
                                                  {TypeFraction::Orc,
                                                   {hex(0x6B5C6C),
                                                    hex(0x86727A),
                                                    hex(0x4F3A4E),
                                                    hex(0xA8948A),
                                                    kFire,
                                                    {Vent, Crag, Crag, DeadTree, Boulder},
                                                    {Crag, Crag, Crag, DeadTree, Vent},
                                                    {Ember, Pebble, Pebble, Pebble, Pebble, Bone}}},
                                                  {TypeFraction::Greed,
                                                   {hex(0xE3B86C),
                                                    hex(0xEFCB82),
                                                    hex(0xCF9650),
                                                    hex(0xF3DCA6),
                                                    hex(0x35C9D6),
                                                    {Cactus, Hoard, Mesa, Cactus},
                                                    {Palm, Palm, Mesa},
                                                    {Pebble, DryTuft, DryTuft}}}};
  // The reference points into a static map, so it stays valid for a Landscaper to keep.
  return Lookup(lands, lands.contains(fraction) ? fraction : TypeFraction::Human);
}

struct Landscape {
  SharedMesh solid, shadows;
};

class Landscaper {
 public:
  explicit Landscaper(const Land& land) : land_(land) {}

  // Flat layers are kept apart by small steps in height, not by this order: the arena reaches 1.0,
  // the road 1.4 and 1.8, the cobbles at most 2.9. The order matters for the dice.
  Landscape Build() {
    LaySoil();
    LayStream(kFarStream, true);
    // Only the far bank of the near stream shows, under the bottom bar, where a lone ripple would read as
    // a stray mark.
    LayStream(kNearStream, false);
    LayTrack();
    LayArena();
    Scatter();
    Plant();
    RaiseBanners();
    return {ground_.Build(), shadows_.Build()};
  }

 private:
  // Facets of slightly different shades, darker towards the sides, which draws the eye to the board.
  void LaySoil() {
    constexpr float kFacet = 70;
    const auto corner = [](float x, float z) {
      // Seeded by the position and not by dice_, so that all facets that meet at a corner get the
      // same point and no cracks open. Two neighbours come at most 44 closer, less than the
      // facet's 70, so they cannot change places.
      Random jitter(RoundToInt(x * 31 + z * 7919));
      return Vec3(x + jitter.Float(-22, 22), 0, z + jitter.Float(-22, 22));
    };
    for (float z = kNearest; z < kFarthest; z += kFacet) {
      for (float x = kLeftmost; x < -kLeftmost; x += kFacet) {
        const Vec3 from = corner(x, z), to = corner(x + kFacet, z + kFacet);
        // Each cell is split along the diagonal, and its halves take their shade from opposite
        // ends of it.
        ground_.With(SoilAt(from)).Face({from, corner(x, z + kFacet), to});
        ground_.With(SoilAt(to)).Face({from, to, corner(x + kFacet, z)});
      }
    }
  }

  Color SoilAt(const Vec3& point) {
    const float swell = std::sin(point.x / 130 + point.z / 210) * std::sin(point.z / 150 - point.x / 260);
    // The swell moves the blend between 0.1 and 0.9, and the dice add at most 0.14 either way to
    // set single facets apart.
    const Color soil = Lerp(land_.soil, land_.lightSoil, 0.5f + 0.4f * swell + dice_.Float(-0.14f, 0.14f));
    // The verge begins to mix in 220 from the middle; at 360 it makes up half.
    return Lerp(soil, land_.verge, InverseLerp(220, 500, std::abs(point.x)));
  }

  // From one side of the land to the other, with ragged edges.
  void LayStrip(const Vec3& middle, float halfWidth, float bends, const Paint& paint) {
    MeshBuilder::Ring outline;
    // The second pass runs back from right to left, which closes the ring. There both x and the
    // offset change sign, and as sine is odd, both edges bend the same way: the middle of the
    // strip lies at bends * sin(x / 75).
    for (const float side : {1, -1}) {
      for (float x = kLeftmost; x <= -kLeftmost; x += 35)
        outline.emplace_back(x * side, 0, side * (halfWidth + dice_.Float(-4, 4) + bends * std::sin(x / 75)));
    }
    ground_.At(middle).With(paint).Face(outline);
  }

  void LayStream(float z, bool isRippled) {
    // The bank is 13 wider than the water on each side. With both edges ragged by up to 4, at
    // least 5 of it still shows.
    LayStrip({0, 0.8f, z}, 42, 11, land_.track);
    LayStrip({0, 1.6f, z}, 29, 11, land_.stream);
    // The dice are thrown all the same, so that the props laid after it stand where they always have.
    for (float x = -420; x < 420; x += dice_.Float(45, 90)) {
      // Follows the bend of the strip, so the 11 must match the one passed to LayStrip. A ripple
      // strays at most 14 from the middle and so stays on the water.
      const float across = z + 11 * std::sin(x / 75) + dice_.Float(-14, 14), length = dice_.Float(14, 30);
      if (isRippled)
        ground_.At(x, 2.4f, across)
            .With(Paint::Glow(Lerp(land_.stream.color, kIvory, 0.6f)))
            .Quad({length, 3.5f});
    }
  }

  // A cobbled road where the two sides meet.
  void LayTrack() {
    LayStrip({0, 1.4f, kFrontLine}, 43, 0, Lerp(land_.track, land_.soil, 0.5f));
    LayStrip({0, 1.8f, kFrontLine}, 32, 0, land_.track);
    for (float x = -440; x < 440; x += dice_.Float(10, 30)) {
      // A disc of five corners looks the same again after 72 degrees, so this range covers every
      // turn.
      ground_.At(x, dice_.Float(2.2f, 2.9f), kFrontLine + dice_.Float(-20, 20))
          .Scaled({1.4f, 1, 1})
          .Turned(0, dice_.Float(0, 72), 0)
          .With(land_.track.Shaded(dice_.Float(0.84f, 0.94f)))
          .Disc(5, dice_.Float(5, 9));
    }
  }

  // The worn field that comes to light when the halves slide apart.
  void LayArena() {
    constexpr int kCorners = 36, kLayers = 5;
    Brush middle = ground_.At(0, 0, kFrontLine).Scaled({1, 1, 1.3f});
    for (int layer = 1; layer <= kLayers; ++layer) {
      // Radii shrink by 26 a layer, from 299 to 195, while the ragged edge takes up at most 22 of
      // that, so an inner outline stays inside the outer one at every corner.
      MeshBuilder::Ring outline;
      for (int i = 0; i < kCorners; ++i)
        outline.push_back(Euler(0, 360.f * i / kCorners, 0) * kForward *
                          (325 - 26 * layer + dice_.Float(-11, 11)));
      middle.At(0, 0.2f * layer, 0)
          .With(Lerp(Lerp(land_.soil, land_.lightSoil, 0.5f), land_.track, 0.09f * layer))
          .Face(outline);
    }
  }

  // In clumps, and clear of the board and the battlefield, so that nothing is taken for a fighter or an
  // arrow.
  void Scatter() {
    constexpr int kClumps = 190;
    for (int clump = 0; clump < kClumps; ++clump) {
      const Vec3 middle{dice_.Float(-310, 310), 0, dice_.Float(kClearNear, kClearFar)};
      // Only the middle of a clump is tested, and its pieces land up to 22 away, so these bounds
      // must allow for that. A rejected clump still uses up one of the 190 tries.
      const bool isInPlay = std::abs(middle.x) < 270 && middle.z > -790 && middle.z < 380;
      if (isInPlay || IsNearCrossing(middle.z, 75)) continue;
      const Prop prop = Pick(land_.litter);
      // The upper bound is exclusive, as in Pick, so a clump has two to four pieces.
      for (int count = dice_.Int(2, 5); count > 0; --count) {
        const Vec3 place = middle + Vec3{dice_.Float(-22, 22), 0, dice_.Float(-22, 22)};
        prop(ground_.At(place).Turned(0, dice_.Float(0, 360), 0).Scaled({1.3f, 1, 1.3f}), dice_);
      }
    }
  }

  void Plant() {
    constexpr Vec2 kStep{74, 92};
    for (float z = kNearest + kStep.y; z < kFarthest - kStep.y; z += kStep.y) {
      const bool isBeside = z > kClearNear && z < kClearFar;
      // The picture is wider at its far end.
      const float reach = 420 + 150 * InverseLerp(kNearest, kFarthest, z);
      // The shift of 15 makes the gap lopsided: rows are left out from 77 in front of a crossing
      // to 47 behind it, since a prop in front rises before it in the picture.
      if (IsNearCrossing(z + 15, 62)) continue;
      // Behind the battlefield the props close in, as the edges of the picture do.
      const float nearest =
          isBeside ? Lerp(kClearSideNear, kClearSide, InverseLerp(-800, -400, z)) : kStep.x / 2;
      // Rows beyond the board start half a step from the middle, so the two innermost props are
      // one whole step apart before the dice move them.
      for (float x = nearest; x < reach; x += kStep.x) {
        for (const float side : {-1, 1}) {
          // The sideways throw only leads outwards, so no prop gets nearer to the board than
          // `nearest`.
          const Vec3 place{side * (x + dice_.Float(0, 24)), 0, z + dice_.Float(-22, 22)};
          // The exact comparison holds because the first x is `nearest` itself.
          const bool isLow = isBeside && x == nearest;
          Stand(Pick(isLow ? land_.low : land_.tall), place, dice_.Float(0.75f, 1) * (isLow ? 0.9f : 1.2f));
        }
      }
    }
  }

  void Stand(Prop prop, const Vec3& place, float size) {
    prop(ground_.At(place).Turned(0, dice_.Float(-50, 50), 0).Scaled(size), dice_);
    // The shadow falls away from kDaylight's sun, towards +x and +z. Its height of 3 clears the
    // highest cobble, at 2.9.
    shadows_.At(place + Vec3(12, 3, 4)).Blob(62 * size);
  }

  void RaiseBanners() {
    Banner(ground_.Mirrored().At(292, 0, kFrontLine - 130), theme::kPlayer);
    Banner(ground_.Mirrored().At(292, 0, kFrontLine + 62), theme::kOpponent);
  }

  static bool IsNearCrossing(float z, float distance) {
    return std::ranges::any_of(std::array{kFrontLine, kFarStream, kNearStream},
                               [=](float crossing) { return std::abs(z - crossing) < distance; });
  }

  // The list must not be empty. For five props the dice give 0 to 4.
  Prop Pick(const std::vector<Prop>& props) { return props[dice_.Int(0, std::ssize(props))]; }

  const Land& land_;
  // The fixed seed makes a land come out the same each time it is rebuilt.
  Random dice_{7};
  MeshBuilder ground_ = NewModel().At(0, -kGroundDepth, 0);
  MeshBuilder shadows_ = NewModel().At(0, -kGroundDepth, 0);
};

}  // namespace

Node& AddGround(Node& parent, TypeFraction fraction) {
  // Kept only while a scene shows it: a run that has been to every arena would otherwise hold all four.
  static std::map<TypeFraction, std::pair<std::weak_ptr<const Mesh>, std::weak_ptr<const Mesh>>> shown;
  auto& [shownSolid, shownShadows] = shown[fraction];
  // Locking first keeps both meshes alive through the check. On the first visit the entry is new
  // and empty, and both locks give null.
  Landscape landscape{shownSolid.lock(), shownShadows.lock()};
  if (!landscape.solid || !landscape.shadows) {
    landscape = Landscaper(LandOf(fraction)).Build();
    // The map holds no ownership; until the renderers below take the meshes, `landscape` alone
    // keeps them.
    shown[fraction] = {landscape.solid, landscape.shadows};
  }

  Node& ground = AddUpright(parent, "Ground");
  ground.Add<Sunlight>(kDaylight);
  ground.Add<MeshRenderer>(landscape.solid);
  ground.AddChild("Shadows").Add<MeshRenderer>(landscape.shadows, MakeMaterial(kShadowSurface));
  return ground;
}

// The verge is the shade that the soil takes on towards its sides, so the background carries on
// from the land.
Color GroundColor(TypeFraction fraction) { return LandOf(fraction).verge; }

}  // namespace game
