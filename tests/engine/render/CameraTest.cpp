/*
 * Checks the projection of a View in both directions, then how cameras are found and how renderers
 * learn whether they are seen. The View tests need no runtime; the camera tests load scenes and
 * run frames, because visibility is told only as frames pass.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// From here the line of sight meets the plane z = 0 after about 42.3 units, near y = -3.9.
const Vec3 kEye{0, -31.59f, -32};
const Quat kOntoBoard =
    LookRotation({0, std::cos(49.1f * kDegToRad), std::sin(49.1f * kDegToRad)}, -kForward);
constexpr Lens kLens{.fieldOfView = 20.5f, .narrowestAspect = 9 / 19.5f};

TEST(View, ScreenPointsRaysAndTheShadersMatrixAgree) {
  const View view(kEye, kOntoBoard, kLens, {540, 1170});
  const Vec3 corner{2.5f, -7.5f, 0};
  const Vec3 pixel = view.WorldToScreen(corner);
  EXPECT_GT(pixel.x, 400);
  // The corner lies below the middle of the view and comes out under one half, so screen y counts
  // upwards from the bottom.
  EXPECT_NEAR(pixel.y / 1170, 0.31f, 0.01f);
  EXPECT_NEAR(Distance(view.ScreenToWorld(pixel, pixel.z), corner), 0, 1e-3f);

  const Ray ray = view.ScreenToRay(pixel);
  EXPECT_NEAR(Distance(ray.PointAt(*Plane::Through(kZero, kForward).Raycast(ray)), corner), 0, 1e-3f);

  const Vec4 clip = view.WorldToClip() * Vec4(corner, 1);
  // Clip space runs from -1 to 1, so adding 1 and scaling by half the screen gives pixels.
  EXPECT_NEAR(Distance((Vec2(clip) / clip.w + 1.f) * Vec2(270, 585), Vec2(pixel)), 0, 0.01f);
}

TEST(View, NarrowScreensKeepTheWidthAndWideOnesTheHeight) {
  const auto shareOf = [](Vec2 screen) {
    return Vec2(View(kEye, kOntoBoard, kLens, screen).WorldToScreen({2.5f, -7.5f, 0})) / screen;
  };
  // 540 x 1260 is narrower than the lens's narrowest aspect of 9 / 19.5, which 540 x 1170 matches;
  // 540 x 960 is wider.
  EXPECT_NEAR(shareOf({540, 1260}).x, shareOf({540, 1170}).x, 1e-5f);
  EXPECT_NEAR(shareOf({540, 960}).y, shareOf({540, 1170}).y, 1e-5f);
}

using CameraTest = RuntimeTest;

TEST_F(CameraTest, EarlierCreationHooksFindTheMainCameraOfTheirOwnScene) {
  struct Seeker : Component {
    Ref<Camera> found;
    void OnCreate() override { found = Camera::Main(); }
  };
  EXPECT_THROW(Camera::Main(), MissingObjectError);
  // The second load must yield the new scene's camera, not the one found before.
  for (int load = 0; load < 2; ++load) {
    Node& scene = LoadScene([](Node& root) {
      // The seeker is added before either camera, so the main one must be known before creation
      // hooks run.
      root.Add<Seeker>();
      root.AddChild("Spare").Add<Camera>().isMain = false;
      root.AddChild("Main").Add<Camera>();
    });
    EXPECT_EQ(&scene.Get<Seeker>().found->node(), scene.FindChild("Main"));
  }
}

TEST_F(CameraTest, TellsEachChangeOfVisibilityOnce) {
  Spawn().Add<Camera>();
  Node& thing = Spawn().SetPosition({0, 0, 10});
  auto& renderer = thing.Add<MeshRenderer>(MeshBuilder().CenteredBox(Vec3(2)).Build());
  std::vector<bool> told;
  renderer.WatchVisibility(thing, [&](bool isVisible) { told.push_back(isVisible); });
  const auto after = [&](auto change) {
    change();
    Frames(2);
    // Handing the list over also empties it, so each check sees only what its own change caused.
    return std::exchange(told, {});
  };

  EXPECT_THAT(after([] {}), ElementsAre(true));
  EXPECT_THAT(after([&] { thing.SetPosition({3.5f, 0, 10}); }), ElementsAre()) << "an edge still shows";
  EXPECT_THAT(after([&] { thing.SetPosition({0, 0, -10}); }), ElementsAre(false));
  EXPECT_THAT(after([&] { thing.SetPosition({0, 0, 10}); }), ElementsAre(true));
  EXPECT_THAT(after([&] { thing.SetActive(false), thing.SetActive(true); }), ElementsAre(true))
      << "lent anew";
  EXPECT_THAT(after([&] { renderer.SetEnabled(false); }), ElementsAre(false));
}

}  // namespace
}  // namespace engine
