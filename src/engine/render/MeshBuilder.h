// Composes a flat-shaded model from simple solids. A builder is a brush: a place, a paint and the
// model it adds to. At, Turned, With and their kin give a new brush on the same model and leave this
// one as it is, so there is nothing to push or pop.
//
//   MeshBuilder tower;
//   tower.With(kStone).Graded(0.7f).Frustum(6, 0.3f, 0.25f, 0.8f);
//   const MeshBuilder top = tower.At(0, 0.8f, 0);
//   top.With(Paint::Main()).Cone(6, 0.35f, 0.4f);
//   top.Around(6).At(0, 0, 0.3f).With(Paint::Trim()).Box({0.1f, 0.1f, 0.05f});
//   return tower.Build();
//
// Up is +y and the front is +z. Solids stand on the brush's origin, unless they say otherwise.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
 public:
  using Outline = std::vector<Vec2>;
  using Ring = std::vector<Vec3>;

  MeshBuilder();

  // Each is relative to the brush as it stands.
  [[nodiscard]] MeshBuilder At(const Vec3& offset) const;
  [[nodiscard]] MeshBuilder At(float x, float y, float z) const { return At({x, y, z}); }
  [[nodiscard]] MeshBuilder Turned(const Quat& rotation) const;
  [[nodiscard]] MeshBuilder Turned(float x, float y, float z) const { return Turned(Euler(x, y, z)); }
  [[nodiscard]] MeshBuilder Scaled(const Vec3& factors) const;
  [[nodiscard]] MeshBuilder Scaled(float factor) const { return Scaled(Vec3(factor)); }

  // Brushes that draw everything several times: also at -x, in a circle about y, or in a line.
  [[nodiscard]] MeshBuilder Mirrored() const;
  [[nodiscard]] MeshBuilder Around(int count) const;
  [[nodiscard]] MeshBuilder Repeated(int count, const Vec3& step) const;

  // The first paint is Paint::Main().
  [[nodiscard]] MeshBuilder With(const Paint& paint) const;
  // Shades each solid from `footShade` at its foot to its full colour at its top, which grounds it.
  [[nodiscard]] MeshBuilder Graded(float footShade) const;
  // Pushes the corners about by up to `amount`, for rocks and foliage.
  [[nodiscard]] MeshBuilder Rough(float amount, int seed = 0) const;
  // Leave out faces that nobody will see.
  [[nodiscard]] MeshBuilder Bottomless() const;
  [[nodiscard]] MeshBuilder Topless() const;

  // Solids. The figure is what one costs in triangles, with n for its sides.
  const MeshBuilder& Box(const Vec3& size) const;                         // 12
  const MeshBuilder& CenteredBox(const Vec3& size) const;                 // 12
  const MeshBuilder& TaperedBox(const Vec3& size, Vec2 topSize) const;    // 12; 6 as a pyramid
  const MeshBuilder& BevelledBox(const Vec3& size, float bevel) const;    // 44; top and upright edges
  const MeshBuilder& Roof(const Vec3& size) const;                        // 8; the ridge runs along z
  const MeshBuilder& Wedge(const Vec3& size) const;                       // 8; rises towards +z
  const MeshBuilder& Prism(int sides, float radius, float height) const;  // 4n - 4; a flat side to +z
  const MeshBuilder& Cone(int sides, float radius, float height) const;   // 2n - 2
  const MeshBuilder& Frustum(int sides, float radius, float topRadius, float height) const;  // 4n - 4
  const MeshBuilder& Sphere(float radius, int sides = 6, int bands = 4) const;  // 2n(bands - 1); centred
  const MeshBuilder& Dome(float radius, int sides = 6, int bands = 2) const;    // 2n bands - 2
  // A rod between two points: a limb, a shaft, a branch. With an end radius of 0, a spike.
  const MeshBuilder& Rod(const Vec3& from, const Vec3& to, float radius, float endRadius,
                         int sides = 4) const;
  // Spins (radius, height) points, listed from the foot up, about y: a vase, a mushroom, a helmet.
  const MeshBuilder& Lathe(int sides, const Outline& profile) const;
  // A flat (x, y) figure, which may be concave, given a thickness centred on z: a blade, a banner.
  const MeshBuilder& Extrude(Outline outline, float thickness) const;
  // Skins rings of equally many points, from the foot up, each clockwise seen from above.
  const MeshBuilder& Loft(const std::vector<Ring>& rings) const;

  // Flat things, seen from one side. The first three lie on the ground and face up.
  const MeshBuilder& Quad(Vec2 size) const;
  const MeshBuilder& Disc(int sides, float radius) const;
  // A soft spot in the brush's paint, 2 triangles. It needs a mesh with a blended material.
  const MeshBuilder& Blob(float radius) const;
  // Corners clockwise, seen from the front.
  const MeshBuilder& Face(const Ring& corners) const;

  // A finished mesh as a part of this one, in its own paints.
  const MeshBuilder& Add(const Mesh& part) const;

  SharedMesh Build() const;

 private:
  struct Draft;
  // The heights between which a solid is graded.
  struct Span {
    float foot = 0, top = 0;
  };

  MeshBuilder Placed(const std::vector<Mat4>& places) const;
  Vec3 Roughened(const Vec3& point) const;
  Paint PaintAt(float height, Span span) const;
  void AddFace(Ring corners, Span span) const;

  std::shared_ptr<Draft> draft_;
  std::vector<Mat4> places_{Mat4(1)};
  Paint paint_ = Paint::Main();
  float footShade_ = 1;
  float roughness_ = 0;
  int roughSeed_ = 0;
  bool hasBottom_ = true, hasTop_ = true;
};

}  // namespace engine
