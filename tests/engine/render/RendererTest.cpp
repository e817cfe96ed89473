/*
 * Draws small scenes and compares single pixels, draw counts or whole pictures with what they
 * should be. The fixture owns a renderer and a camera on a black background; a test spawns nodes,
 * and PixelAt renders a new picture and reads the pixel where a world point falls. Most materials
 * are unlit, so that the expected colours follow from paint and blending alone. The last test puts
 * many kinds of things into one meadow and draws it twice.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Ribbons.h"
#include "engine/render/WorldSprite.h"
#include "support/RuntimeTest.h"
#include "support/Screenshot.h"

namespace engine {
namespace {

constexpr Color kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Compares packed colours byte by byte and allows 3 steps of 255 in each, because a half tone may
// be rounded either way: 0.5 lies between 127 and 128.
MATCHER_P(Shows, color, "") {
  const auto near = [&](int shift) {
    return std::abs(int(arg >> shift & 255) - int(color.Packed() >> shift & 255)) <= 3;
  };
  *result_listener << fmt::format("as ABGR {:08X}, not {:08X}", arg, color.Packed());
  return near(0) && near(8) && near(16) && near(24);
}

SharedMesh Cube(const Paint& paint = Paint::Main()) {
  return MeshBuilder().With(paint).CenteredBox(kOne).Build();
}

SharedMaterial Unlit(const Color& color, Blend blend = Blend::Opaque) {
  return MakeMaterial({.color = color, .trim = kBlue, .blend = blend, .isLit = false});
}

class RendererTest : public RuntimeTest {
 protected:
  RendererTest() { camera.background = kBlack; }

  Node& NodeAt(const Vec3& position) { return Spawn().SetPosition(position); }

  std::uint32_t PixelAt(const Vec3& point) {
    const Bitmap picture = renderer.Screenshot(*runtime);
    const Vec2i pixel = camera.WorldToScreen(point);
    // Screen points count upwards from the bottom and bitmap rows downwards from the top: in a
    // picture 100 high, y = 0 is row 99.
    return picture.At(pixel.x, picture.height - 1 - pixel.y);
  }

  Renderer renderer;
  // The camera looks along +z from z = -20, so of two things the one with the smaller z is nearer.
  Camera& camera = NodeAt({0, 0, -20}).Add<Camera>();
};

TEST_F(RendererTest, VerticesTakeTheirOwnTheMainOrTheTrimColour) {
  const SharedMaterial material = Unlit(kRed);
  NodeAt({-2, 3, 0}).Add<MeshRenderer>(Cube(kGreen), material);
  NodeAt({0, 3, 0}).Add<MeshRenderer>(Cube(Paint::Main(0.5f)), material);
  // OwnMaterial keeps the green glow off the other two cubes, which were given the same shared
  // material.
  NodeAt({2, 3, 0})
      .Add<MeshRenderer>(Cube(Paint::Trim()), material)
      .OwnMaterial()
      .SetColor(kEmissionProperty, kGreen);

  EXPECT_THAT(PixelAt({-2, 3, 0}), Shows(kGreen));
  EXPECT_THAT(PixelAt({0, 3, 0}), Shows(kRed.Shaded(0.5f)));
  // The blue trim and the green emission add up.
  EXPECT_THAT(PixelAt({2, 3, 0}), Shows(Color{0, 1, 1}));
  EXPECT_THAT(PixelAt({0, -3, 0}), Shows(kBlack));
}

TEST_F(RendererTest, TheSunLightsTheFaceThatLooksAtItAlsoOnAMirroredNode) {
  // The sun stands behind the camera, so the face in view gets the full red on top of the blue
  // that comes from sky and ground alike.
  Spawn().Add<Sunlight>(Lighting{.towardsSun = -kForward, .sun = kRed, .sky = kBlue, .ground = kBlue});
  Node& cube = Spawn();
  cube.Add<MeshRenderer>(Cube());
  // The negative x turns the winding of the triangles round, and the uneven scale would change the
  // length of a normal that was merely scaled. The front face must still be drawn, and just as
  // bright.
  for (const Vec3& scale : {kOne, Vec3(-2, 1, 0.1f)}) {
    cube.SetLocalScale(scale);
    EXPECT_THAT(PixelAt(kZero), Shows(Color{1, 0, 1}));
  }
}

TEST_F(RendererTest, EqualMeshesShareADrawCallAndWhatIsUnseenCostsNone) {
  // The nine meshes are built separately and the colours differ, yet one draw call must do:
  // neither needs to be the same object.
  for (int i = 0; i < 9; ++i) NodeAt({0, i, 0}).Add<MeshRenderer>(Cube(), Unlit(kRed.Shaded(i / 9.f)));
  NodeAt({50, 0, 0}).Add<MeshRenderer>(Cube(kGreen));
  NodeAt(kZero).Add<MeshRenderer>(Cube(kBlue)).SetEnabled(false);

  const DrawCounts counts = renderer.Draw(*runtime);
  // The green cube lies outside the view and the blue one is disabled; neither may add a call or
  // its 12 triangles.
  EXPECT_EQ(counts.drawCalls, 1);
  EXPECT_EQ(counts.triangles, 9 * 12);
}

TEST_F(RendererTest, ARewrittenMeshShowsAtOnceWithAMaterialForEachSubMesh) {
  auto& thing = Spawn().Add<MeshRenderer>(Cube(), std::vector{Unlit(kRed), Unlit(kGreen)});
  Mesh& mesh = *thing.OwnMesh();
  EXPECT_THAT(PixelAt(kZero), Shows(kRed));

  // Clear comes first because SetPositions refuses a list that the present indices reach outside,
  // and the cube's indices go beyond four vertices. For the same reason the indices go in after
  // the positions, and the ranges after the indices.
  mesh.Clear();
  mesh.SetPositions({{-3, 1, 0}, {-3, 5, 0}, {3, 5, 0}, {3, 1, 0}});
  mesh.SetIndices({0, 1, 2, 0, 2, 3});
  mesh.SetSubMeshes({{0, 3}, {3, 3}});
  // The new shape begins at y = 1, so the middle is empty once the cube is gone.
  EXPECT_THAT(PixelAt(kZero), Shows(kBlack));
  // The diagonal runs from (-3, 1) to (3, 5). The point (-2, 4) lies above it, in the first
  // triangle, and (2, 2) below it, in the second.
  EXPECT_THAT(PixelAt({-2, 4, 0}), Shows(kRed));
  EXPECT_THAT(PixelAt({2, 2, 0}), Shows(kGreen));
}

TEST_F(RendererTest, TranslucentThingsBlendBackToFrontAndHideBehindSolids) {
  // The nearer sprite is added first, so drawing in order of creation would put the green over it
  // and fail.
  auto& front = NodeAt({0, 0, 1}).Add<WorldSprite>(Sprite(), Vec2(4), kRed.WithAlpha(0.5f));
  NodeAt({0, 0, 2}).Add<WorldSprite>(Sprite(), Vec2(4), kGreen);
  EXPECT_THAT(PixelAt(kZero), Shows(Color{0.5f, 0.5f, 0}));
  // The order outranks the distance: the red is now drawn first and the opaque green covers it.
  front.order = -1;
  EXPECT_THAT(PixelAt(kZero), Shows(kGreen));

  auto& cube = Spawn().Add<MeshRenderer>(Cube(), Unlit(kBlue));
  EXPECT_THAT(PixelAt(kZero), Shows(kBlue));
  // With order 1 the cube is drawn after the sprites, and additive blending lays its blue on the
  // green behind it.
  cube.SetMaterial(MakeMaterial({.color = kBlue, .blend = Blend::Additive, .isLit = false, .order = 1}));
  EXPECT_THAT(PixelAt(kZero), Shows(Color{0, 1, 1}));
}

TEST_F(RendererTest, ABurstComesWhereItsNodeStandsAtTheEndOfTheFrameAndStaysThere) {
  Node& node = Spawn();
  node.Add<ParticleEmitter>(
      ParticleEffect{.burst = 1, .life = 4, .spread = 0, .size = 0.5f, .color = kRed, .sprite = {}});
  // The node moves after the emitter was added but before the frame ends, so the burst must start
  // at x = 3. The later move back must not drag the particle along.
  node.SetPosition({3, 0, 0});
  Frames();
  node.SetPosition(kZero);
  Seconds(1);
  // Without spread the particle flies straight up, and after one second of its 4 it is looked for
  // one unit higher.
  EXPECT_THAT(PixelAt({3, 1, 0}), Shows(kRed));
}

TEST_F(RendererTest, APortraitIsPaintedWhenFirstDrawnAndFillsItsFrame) {
  int builds = 0;
  const Template plank("Plank", [&](Node& node) {
    ++builds;
    // The part stands far off the template's origin, so the portrait has to frame what is there
    // and not the origin.
    node.AddChild("Part").SetLocalPose({{7, 7, 7}, {}, {1, 3, 1}}).Add<MeshRenderer>(Cube(), Unlit(kRed));
  });
  const PortraitSettings settings{.size = {100, 100}, .towardsEye = kForward, .margin = 0.1f};
  NodeAt({0, 4, 0}).Add<MeshRenderer>(Cube(), Unlit(kGreen));
  Spawn().Add<WorldSprite>(Portrait("plank", plank, settings), Vec2(3));
  Frames();
  // A frame without a picture must not build the template; the two pictures after it must build it
  // once between them.
  EXPECT_EQ(builds, 0);
  EXPECT_THAT(PixelAt(kZero), Shows(kRed));
  EXPECT_THAT(PixelAt({0, 4, 0}), Shows(kGreen));
  EXPECT_EQ(builds, 1);

  const Bitmap portrait = renderer.PaintPortrait(plank, settings);
  // A margin of 0.1 leaves 10 of the 100 rows free at either end, so the tall part fills rows 10
  // to 89.
  for (const int y : {11, 88}) EXPECT_THAT(portrait.At(50, y), Shows(kRed));
  for (const int y : {8, 91}) EXPECT_THAT(portrait.At(50, y), Shows(kClear));

  const Bitmap outlined = Outlined(portrait, 4, kBlue);
  for (const int y : {11, 88}) EXPECT_THAT(outlined.At(50, y), Shows(kRed));
  // The outline is 4 pixels wide and covers rows 6 to 9 and 90 to 93, so rows 3 and 96 stay clear.
  for (const int y : {8, 91}) EXPECT_THAT(outlined.At(50, y), Shows(kBlue));
  for (const int y : {3, 96}) EXPECT_THAT(outlined.At(50, y), Shows(kClear));
}

void BuildTower(Node& node, const Color& side) {
  // The brushes derived from tower draw into its one mesh, so a single Build collects them. The
  // top part starts at 0.6, the height of the frustum.
  const MeshBuilder tower;
  tower.With(Color::Hex(0xCFC8BC)).Graded(0.7f).Frustum(6, 0.32f, 0.25f, 0.6f);
  const MeshBuilder top = tower.At(0, 0.6f, 0);
  top.With(Paint::Trim()).Prism(6, 0.33f, 0.08f);
  top.At(0, 0.08f, 0).Cone(6, 0.3f, 0.4f);
  tower.Around(3).At(0, 0.3f, 0.24f).With(Paint::Glow(Color::Hex(0xFFE08A))).Box({0.08f, 0.14f, 0.04f});
  // A pennant with a notch: the point (0.2, 0.1) makes the outline concave.
  top.At(0, 0.45f, 0).Extrude({{0, 0}, {0, 0.2f}, {0.3f, 0.2f}, {0.2f, 0.1f}, {0.3f, 0}}, 0.02f);
  node.Add<MeshRenderer>(tower.Build(), MakeMaterial({.color = side, .trim = Color::Hex(0xFFC53D)}));
  // Raised by 0.01 so that the shadow doesn't lie in the same plane as the ground at height 0.
  node.Add<MeshRenderer>(MeshBuilder().At(0, 0.01f, 0).Blob(0.5f).Build(), MakeMaterial(kShadowSurface));
}

void BuildMeadow(Node& meadow) {
  const MeshBuilder land;
  land.At(0, -0.12f, 0).With(Color::Hex(0x6DB54E)).Quad({40, 40});
  // Tiles of 0.94 at steps of 1 leave gaps of 0.06, through which the darker quad shows. Starting
  // at -2, five steps reach 2 and centre the field.
  land.At(-2, -0.12f, -2)
      .Repeated(5, kRight)
      .Repeated(5, kForward)
      .With(Color::Hex(0x9BD66B))
      .BevelledBox({0.94f, 0.12f, 0.94f}, 0.05f);
  // Derived from land, so the trees end up in the same mesh as the ground and need no renderer of
  // their own.
  const MeshBuilder trees = land.At(-2, 0, 3.5f).Repeated(3, {2, 0, 0.3f});
  trees.With(Color::Hex(0x7A5230)).Prism(5, 0.1f, 0.4f);
  trees.At(0, 0.75f, 0).With(Color::Hex(0x3E9B4F)).Graded(0.7f).Rough(0.06f).Sphere(0.5f);
  meadow.Add<MeshRenderer>(land.Build());

  const auto at = [&](float x, float y, float z) -> Node& {
    return meadow.AddChild("Thing").SetLocalPosition({x, y, z});
  };
  BuildTower(at(-1, 0, -1), Color::Hex(0x2F80ED));
  BuildTower(at(1, 0, 1), Color::Hex(0xEB5757));
  at(-1, 0.3f, 1)
      .Add<ParticleEmitter>(ParticleEffect{.burst = 14,
                                           .life = 1,
                                           .spread = {0, 70},
                                           .speed = {1, 3},
                                           .drag = 3,
                                           .size = 0.35f,
                                           .spin = {-90, 90},
                                           .color = Color::Hex(0xFFE066),
                                           .sprite = SparkSprite()});
  at(2, 0, -1).Add<ParticleEmitter>(ParticleEffect{.rate = 60,
                                                   .spread = {0, 20},
                                                   .speed = 2,
                                                   .size = 0.6f,
                                                   .color = Color::Hex(0xFFD24A),
                                                   .endColor = kRed});
  at(0, 0, -2).Add<ParticleEmitter>(ParticleEffect{.burst = 8,
                                                   .life = 1,
                                                   .spread = {10, 50},
                                                   .speed = 3,
                                                   .gravity = {0, -9, 0},
                                                   .size = 0.15f,
                                                   .spin = 200,
                                                   .mesh = Cube()});
  // Lies flat, so it is lifted above both the ground and the shadows at 0.01.
  at(-2, 0.02f, 0)
      .Add<ParticleEmitter>(ParticleEffect{
          .burst = 1, .speed = 0, .size = 0.3f, .endSize = 5, .sprite = RingSprite(), .liesFlat = true});
  at(0, 0, 0).Add<Line>(RibbonLook{.startWidth = 0.02f, .endColor = kRed}).points = {
      {-1, 1, -1}, {0, 1.4f, 0}, {1, 1, 1}};
  at(1, 1.6f, 1).Add<WorldText>("Level 3").facesCamera = true;
  // The portrait is painted when it is first drawn, after this function has returned, so the
  // lambda captures none of its locals.
  const Template model("Tower", [](Node& node) { BuildTower(node, Color::Hex(0x2F80ED)); });
  at(0, 1.5f, -6).Add<WorldSprite>(Portrait("tower", model), Vec2(2.5f)).facesCamera = true;
}

// A thing of every kind, to be judged by eye as well.
TEST_F(RendererTest, DrawingLeavesNoTraceInTheNextPicture) {
  for (const Vec2i& size : {Vec2i(540, 1170), Vec2i(1080, 2340)}) {
    // The size is set before Restart, so that the new run starts with it.
    platform.screenSize = size;
    Restart();
    Node& eye = Spawn().SetPosition({0, 28, -25});
    eye.LookAt({0, 0, -1});
    eye.Add<Camera>(Lens{.fieldOfView = 20.5f});
    Spawn(BuildMeadow);
    // Gives the emitters time to put particles into the air before the picture.
    Seconds(0.3);
    const Bitmap first = renderer.Screenshot(*runtime);
    ASSERT_EQ(Vec2i(first.width, first.height), size);
    Shoot(fmt::format("meadow_{}", size.x));
    // No time passes between the two pictures, so they must match exactly, without the tolerance
    // of Shows. EXPECT_TRUE keeps a failure from printing two lists of 631,800 pixels or more.
    EXPECT_TRUE(renderer.Screenshot(*runtime).pixels == first.pixels) << size.x;
  }
}

}  // namespace
}  // namespace engine
