#include "content/models/Grounds.h"

#include <map>

#include "content/models/Scenery.h"
#include "content/theme/Palette.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

using namespace workshop;
using namespace scenery;

// In the models' measure, on the ground: x across the screen and z up it.
constexpr float kLeftmost = -700, kNearest = -1500, kFarthest = 1300;   // beyond what any screen shows
constexpr float kClearSide = 318, kClearFar = 830, kClearNear = -1290;  // no prop stands inside
constexpr float kFrontLine = -200;

struct Land {
  Color soil, lightSoil, verge, track;
  std::vector<Prop> low, tall;  // the low ones stand next to the board
  std::vector<Prop> litter;
};

const Land& LandOf(TypeFraction fraction) {
  const auto hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
  static const std::map<TypeFraction, Land> lands{{TypeFraction::Human,
                                                   {hex(0x72BD48),
                                                    hex(0x8CCF55),
                                                    hex(0x4A9C44),
                                                    hex(0xD9BD84),
                                                    {Bush, Bush, Boulder, Fir, Oak},
                                                    {Oak, Oak, Fir},
                                                    {Tuft, Tuft, Tuft, Flower, Flower, Pebble}}},
                                                  {TypeFraction::Elf,
                                                   {hex(0x358F5C),
                                                    hex(0x4BA862),
                                                    hex(0x1B5E50),
                                                    hex(0x9DB36B),
                                                    {Bush, GiantToadstool, Fir, Fir, Boulder},
                                                    {Fir, Fir, Fir, Oak},
                                                    {Tuft, Tuft, Glowcap}}},
                                                  {TypeFraction::Orc,
                                                   {hex(0x625567),
                                                    hex(0x786770),
                                                    hex(0x3D3047),
                                                    hex(0xA68E80),
                                                    {Vent, Crag, DeadTree, Crag},
                                                    {Crag, Crag, DeadTree},
                                                    {Ember, Ember, Pebble, Pebble, Bone}}},
                                                  {TypeFraction::Greed,
                                                   {hex(0xE3B86C),
                                                    hex(0xEFCB82),
                                                    hex(0xCF9650),
                                                    hex(0xC79258),
                                                    {Cactus, Hoard, Mesa, Palm},
                                                    {Palm, Palm, Mesa},
                                                    {Pebble, Pebble, LostCoin}}}};
  return Lookup(lands, lands.contains(fraction) ? fraction : TypeFraction::Human);
}

struct Landscape {
  SharedMesh solid, shadows;
};

class Landscaper {
 public:
  explicit Landscaper(const Land& land) : land_(land) {}

  Landscape Build() {
    LaySoil();
    LayTrack();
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
      Random jitter(RoundToInt(x * 31 + z * 7919));
      return Vec3(x + jitter.Float(-22, 22), 0, z + jitter.Float(-22, 22));
    };
    for (float z = kNearest; z < kFarthest; z += kFacet) {
      for (float x = kLeftmost; x < -kLeftmost; x += kFacet) {
        const Vec3 from = corner(x, z), to = corner(x + kFacet, z + kFacet);
        ground_.With(SoilAt(from)).Face({from, corner(x, z + kFacet), to});
        ground_.With(SoilAt(to)).Face({from, to, corner(x + kFacet, z)});
      }
    }
  }

  Color SoilAt(const Vec3& point) {
    const float swell = std::sin(point.x / 130 + point.z / 210) * std::sin(point.z / 150 - point.x / 260);
    const Color soil = Lerp(land_.soil, land_.lightSoil, 0.5f + 0.4f * swell + dice_.Float(-0.14f, 0.14f));
    return Lerp(soil, land_.verge, InverseLerp(230, 440, std::abs(point.x)));
  }

  // A trodden road where the two sides meet.
  void LayTrack() {
    const auto strip = [&](float height, float halfWidth, const Color& color) {
      MeshBuilder::Ring outline;
      for (const float side : {1, -1}) {
        for (float x = kLeftmost; x <= -kLeftmost; x += 35)
          outline.emplace_back(x * side, height, kFrontLine + side * (halfWidth + dice_.Float(-6, 6)));
      }
      ground_.With(color).Face(outline);
    };
    strip(0.8f, 43, Lerp(land_.track, land_.soil, 0.5f));
    strip(1.6f, 31, land_.track);
  }

  void Scatter() {
    constexpr int kCount = 260;
    for (int i = 0; i < kCount; ++i) {
      const Vec3 place{dice_.Float(-360, 360), 0, dice_.Float(kClearNear, kClearFar)};
      if (std::abs(place.z - kFrontLine) < 45) continue;
      Pick(land_.litter)(ground_.At(place).Turned(0, dice_.Float(0, 360), 0), dice_);
    }
  }

  void Plant() {
    constexpr Vec2 kStep{66, 88};
    for (float z = kNearest + kStep.y; z < kFarthest - kStep.y; z += kStep.y) {
      const bool isBeside = z > kClearNear && z < kClearFar;
      // The picture is wider at its far end.
      const float reach = 440 + 170 * InverseLerp(kNearest, kFarthest, z);
      if (std::abs(z + 20 - kFrontLine) < 85) continue;
      for (float x = isBeside ? kClearSide : kStep.x / 2; x < reach; x += kStep.x) {
        for (const float side : {-1, 1}) {
          const Vec3 place{side * (x + dice_.Float(0, 24)), 0, z + dice_.Float(-22, 22)};
          const bool isLow = isBeside && x == kClearSide;
          Stand(Pick(isLow ? land_.low : land_.tall), place, dice_.Float(0.75f, 1) * (isLow ? 0.9f : 1.2f));
        }
      }
    }
  }

  void Stand(Prop prop, const Vec3& place, float size) {
    prop(ground_.At(place).Turned(0, dice_.Float(-50, 50), 0).Scaled(size), dice_);
    shadows_.At(place + Vec3(12, 3, 4)).Blob(62 * size);
  }

  void RaiseBanners() {
    Banner(ground_.Mirrored().At(292, 0, kFrontLine - 130), theme::kPlayer);
    Banner(ground_.Mirrored().At(292, 0, kFrontLine + 62), theme::kOpponent);
  }

  Prop Pick(const std::vector<Prop>& props) { return props[dice_.Int(0, std::ssize(props))]; }

  const Land& land_;
  Random dice_{7};
  MeshBuilder ground_ = NewModel().At(0, -kGroundDepth, 0);
  MeshBuilder shadows_ = NewModel().At(0, -kGroundDepth, 0);
};

}  // namespace

Node& AddGround(Node& parent, TypeFraction fraction) {
  static std::map<TypeFraction, Landscape> landscapes;
  Landscape& landscape = landscapes[fraction];
  if (!landscape.solid) landscape = Landscaper(LandOf(fraction)).Build();

  Node& ground = AddUpright(parent, "Ground");
  ground.Add<Sunlight>();
  ground.Add<MeshRenderer>(landscape.solid);
  ground.AddChild("Shadows").Add<MeshRenderer>(landscape.shadows, MakeMaterial(kShadowSurface));
  return ground;
}

Color GroundColor(TypeFraction fraction) { return LandOf(fraction).verge; }

}  // namespace game
