/*
 * Solids are reduced to rings of corners: Lathe turns a profile into circles, Loft skins
 * neighbouring rings and adds the caps, and AddFace cuts a polygon into triangles and writes it
 * into the draft once for each place of the brush. The brush methods copy the builder, but the
 * copies point at the same draft, so whatever is drawn through them lands in one model. Build
 * copies the draft into a new mesh and leaves it as it was, so drawing may go on afterwards.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/base/Errors.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

using Ring = MeshBuilder::Ring;

Ring Circle(int sides, float radius, float height) {
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    // The half step centres the side between the last corner and the first on +z. With 4 sides the
    // corners lie at 45, 135, 225 and 315 degrees, counted from +z towards +x.
    const float angle = (i + 0.5f) * 2 * kPi / sides;
    ring.emplace_back(std::sin(angle) * radius, height, std::cos(angle) * radius);
  }
  return ring;
}

// The corners come in the same order for any size, a width or depth of 0 included, so that Loft
// can join two rectangles corner by corner.
Ring Rectangle(Vec2 size, float height, float shiftZ = 0) {
  const float x = size.x / 2, back = shiftZ - size.y / 2, front = shiftZ + size.y / 2;
  return {{-x, height, back}, {-x, height, front}, {x, height, front}, {x, height, back}};
}

// Takes `cut` off both sides of each corner. A 2 by 2 rectangle with a cut of 0.5 starts at (-1,
// -0.5), (-1, 0.5), (-0.5, 1) in x and z.
Ring CutRectangle(Vec2 size, float cut, float y) {
  const float x = size.x / 2, z = size.y / 2;
  return {{-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z},  {x - cut, y, z},
          {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z}, {cut - x, y, -z}};
}

// Part of a circle as a lathe profile, from a latitude up to the pole.
MeshBuilder::Outline Arc(float radius, float fromDegrees, int bands) {
  MeshBuilder::Outline profile;
  for (int i = 0; i <= bands; ++i) {
    const float latitude = Lerp(fromDegrees, 90.f, static_cast<float>(i) / bands);
    // The cosine of 90 degrees is not quite 0 in floats. An exact 0 makes the ring at a pole
    // shrink to one point, which AddFace recognises by comparing corners for equality.
    const float reach = std::abs(latitude) == 90 ? 0 : std::cos(latitude * kDegToRad);
    profile.push_back(Vec2(reach, std::sin(latitude * kDegToRad)) * radius);
  }
  return profile;
}

// Points out of the front of a polygon, and is twice as long as its area.
Vec3 Facing(const Ring& corners) {
  // Adds up a fan of triangles from corner 0. Where the polygon is concave, some of them turn the
  // other way and subtract, which keeps the sum right.
  Vec3 sum;
  for (std::size_t i = 2; i < corners.size(); ++i)
    sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return sum;
}

// Clips ears, so that concave polygons come out right.
std::vector<int> Triangulate(const Ring& corners, const Vec3& normal) {
  // Positive if a, b, c run clockwise seen from the side the normal points to. Only the sign is
  // used, so the normal need not have unit length.
  const auto turn = [&](int a, int b, int c) {
    return Dot(Cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
  };
  std::vector<int> left(corners.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  // The corner at i between its neighbours that are still left. The size is added before the 1 is
  // taken off because the index is unsigned and would wrap below 0.
  const auto earAt = [&](std::size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  // An ear must bulge outwards and hold no other remaining corner, not even on its edge.
  const auto canClip = [&](const std::array<int, 3>& ear) {
    const int a = ear[0], b = ear[1], c = ear[2];
    return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int p) {
             return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                    turn(c, a, p) >= 0;
           });
  };
  // Each pass takes one corner away, so n corners give n - 2 triangles. If no ear passes the test,
  // the search stops at the last corner and clips that one, so the loop ends for any input.
  while (left.size() >= 3) {
    std::size_t tip = 0;
    while (tip + 1 < left.size() && !canClip(earAt(tip))) ++tip;
    std::ranges::copy(earAt(tip), std::back_inserter(triangles));
    left.erase(left.begin() + tip);
  }
  return triangles;
}

// Spreads a polygon's corners round the unit square, so that a quad covers it exactly.
Vec2 CornerUv(std::size_t corner, std::size_t count) {
  // The first corner is repeated at the end so that side + 1 stays in range on the last side. Of 6
  // corners, number 5 lies at 3.33 along: a third of the way from (1, 0) to (0, 0).
  constexpr std::array<Vec2, 5> kSquare{{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}};
  const float along = 4.f * corner / count;
  const auto side = static_cast<std::size_t>(along);
  return Lerp(kSquare[side], kSquare[side + 1], along - side);
}

}  // namespace

// The model so far, shared by all brushes made from one builder. The first four lists hold one
// entry per vertex and must grow together, since an index points into all of them.
struct MeshBuilder::Draft {
  std::vector<Vec3> positions, normals;
  std::vector<Vec2> uv;
  std::vector<Paint> paints;
  std::vector<int> indices;

  void Append(const Draft& part, const Mat4& place) {
    const int first = static_cast<int>(positions.size());
    // The inverse transpose keeps normals upright on their faces under uneven scaling, where the
    // plain matrix would tilt them. It needs an inverse, so no axis may be scaled to 0.
    const Mat3 normalPlace = glm::transpose(glm::inverse(Mat3(place)));
    for (const Vec3& position : part.positions) positions.emplace_back(place * Vec4(position, 1));
    for (const Vec3& normal : part.normals) normals.push_back(Normalized(normalPlace * normal));
    uv.insert(uv.end(), part.uv.begin(), part.uv.end());
    paints.insert(paints.end(), part.paints.begin(), part.paints.end());
    for (const int index : part.indices) indices.push_back(first + index);
    // A mirror turns clockwise into anticlockwise.
    if (glm::determinant(Mat3(place)) < 0) std::reverse(indices.end() - part.indices.size(), indices.end());
  }
};

MeshBuilder::MeshBuilder() : draft_(std::make_shared<Draft>()) {}

// The new place is applied first, inside the brush's own frame, and every old place is combined
// with every new one. So Around(6).At(0, 0, 0.3f) moves each of the six copies outwards along its
// own turned z, and a Mirrored after that makes twelve.
MeshBuilder MeshBuilder::Placed(const std::vector<Mat4>& places) const {
  MeshBuilder brush = *this;
  brush.places_.clear();
  for (const Mat4& outer : places_) {
    for (const Mat4& inner : places) brush.places_.push_back(outer * inner);
  }
  return brush;
}

MeshBuilder MeshBuilder::At(const Vec3& offset) const { return Placed({Compose(offset, {}, kOne)}); }

MeshBuilder MeshBuilder::Turned(const Quat& rotation) const {
  return Placed({Compose(kZero, rotation, kOne)});
}

MeshBuilder MeshBuilder::Scaled(const Vec3& factors) const { return Placed({Compose(kZero, {}, factors)}); }

MeshBuilder MeshBuilder::Mirrored() const { return Placed({Mat4(1), Compose(kZero, {}, {-1, 1, 1})}); }

MeshBuilder MeshBuilder::Around(int count) const {
  std::vector<Mat4> places;
  // The full turn is left out, as it would repeat the first place: 4 gives 0, 90, 180 and 270
  // degrees. A count of 0 leaves a brush without places, which draws nothing.
  for (int i = 0; i < count; ++i) places.push_back(Compose(kZero, AngleAxis(360.f * i / count, kUp), kOne));
  return Placed(places);
}

MeshBuilder MeshBuilder::Repeated(int count, const Vec3& step) const {
  std::vector<Mat4> places;
  for (int i = 0; i < count; ++i) places.push_back(Compose(step * static_cast<float>(i), {}, kOne));
  return Placed(places);
}

MeshBuilder MeshBuilder::With(const Paint& paint) const {
  MeshBuilder brush = *this;
  brush.paint_ = paint;
  return brush;
}

MeshBuilder MeshBuilder::Graded(float footShade) const {
  MeshBuilder brush = *this;
  brush.footShade_ = footShade;
  return brush;
}

MeshBuilder MeshBuilder::Rough(float amount, int seed) const {
  MeshBuilder brush = *this;
  brush.roughness_ = amount;
  brush.roughSeed_ = seed;
  return brush;
}

MeshBuilder MeshBuilder::Bottomless() const {
  MeshBuilder brush = *this;
  brush.hasBottom_ = false;
  return brush;
}

MeshBuilder MeshBuilder::Topless() const {
  MeshBuilder brush = *this;
  brush.hasTop_ = false;
  return brush;
}

const MeshBuilder& MeshBuilder::Box(const Vec3& size) const { return TaperedBox(size, {size.x, size.z}); }

const MeshBuilder& MeshBuilder::CenteredBox(const Vec3& size) const {
  // The moved brush is a temporary, but it writes into the same draft. Returning *this lets a
  // chain go on from the unmoved brush.
  At(0, -size.y / 2, 0).Box(size);
  return *this;
}

const MeshBuilder& MeshBuilder::TaperedBox(const Vec3& size, Vec2 topSize) const {
  return Loft({Rectangle({size.x, size.z}, 0), Rectangle(topSize, size.y)});
}

const MeshBuilder& MeshBuilder::BevelledBox(const Vec3& size, float bevel) const {
  const Vec2 base(size.x, size.z);
  // The walls rise straight to size.y - bevel and then slope in by `bevel` on every side. A unit
  // cube with a bevel of 0.1 has walls up to 0.9 and a top 0.8 wide.
  return Loft({CutRectangle(base, bevel, 0), CutRectangle(base, bevel, size.y - bevel),
               CutRectangle(base - 2 * bevel, bevel / 2, size.y)});
}

// With a top of no width, the upper corners meet in pairs. AddFace merges them, so the ends become
// triangles and the top cap vanishes.
const MeshBuilder& MeshBuilder::Roof(const Vec3& size) const { return TaperedBox(size, {0, size.z}); }

const MeshBuilder& MeshBuilder::Wedge(const Vec3& size) const {
  // The upper ring has no depth and sits over the front edge, which leaves the front upright and
  // makes the back the slope.
  return Loft({Rectangle({size.x, size.z}, 0), Rectangle({size.x, 0}, size.y, size.z / 2)});
}

const MeshBuilder& MeshBuilder::Prism(int sides, float radius, float height) const {
  return Frustum(sides, radius, radius, height);
}

const MeshBuilder& MeshBuilder::Cone(int sides, float radius, float height) const {
  return Frustum(sides, radius, 0, height);
}

const MeshBuilder& MeshBuilder::Frustum(int sides, float radius, float topRadius, float height) const {
  return Lathe(sides, {{radius, 0}, {topRadius, height}});
}

const MeshBuilder& MeshBuilder::Sphere(float radius, int sides, int bands) const {
  return Lathe(sides, Arc(radius, -90, bands));
}

const MeshBuilder& MeshBuilder::Dome(float radius, int sides, int bands) const {
  return Lathe(sides, Arc(radius, 0, bands));
}

const MeshBuilder& MeshBuilder::Rod(const Vec3& from, const Vec3& to, float radius, float endRadius,
                                    int sides) const {
  // The turn comes after the move and therefore pivots on `from`.
  At(from).Turned(FromToRotation(kUp, to - from)).Frustum(sides, radius, endRadius, Distance(from, to));
  return *this;
}

const MeshBuilder& MeshBuilder::Lathe(int sides, const Outline& profile) const {
  std::vector<Ring> rings;
  for (const Vec2& point : profile) rings.push_back(Circle(sides, point.x, point.y));
  return Loft(rings);
}

const MeshBuilder& MeshBuilder::Extrude(Outline outline, float thickness) const {
  // Lays the figure on the ground, its y as z, because Loft stacks rings upwards; the turn below
  // stands it up again. It reads `outline` by reference, so later calls see the reversed order.
  const auto lying = [&](float height) {
    Ring ring;
    for (const Vec2& point : outline) ring.emplace_back(point.x, height, point.y);
    return ring;
  };
  // Loft wants its rings clockwise seen from above. An outline listed the other way round is
  // accepted and turned over here.
  if (Facing(lying(0)).y < 0) std::ranges::reverse(outline);
  // Its caps are its front and back, which Bottomless and Topless do not mean.
  MeshBuilder upright = Turned(-90, 0, 0);
  upright.hasBottom_ = upright.hasTop_ = true;
  upright.Loft({lying(-thickness / 2), lying(thickness / 2)});
  return *this;
}

const MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings) const {
  if (rings.size() < 2 || rings[0].size() < 3 ||
      std::ranges::any_of(rings, [&](const Ring& ring) { return ring.size() != rings[0].size(); })) {
    throw InvalidOperationError("a solid needs two or more rings of equally many points, three at the least");
  }
  // Taken over the whole solid and not per band, so that grading runs smoothly from foot to top.
  const Span span{rings.front()[0].y, rings.back()[0].y};
  for (std::size_t level = 1; level < rings.size(); ++level) {
    const Ring &lower = rings[level - 1], &upper = rings[level];
    for (std::size_t i = 0; i < lower.size(); ++i) {
      const std::size_t next = (i + 1) % lower.size();
      // In this order the side faces outwards, provided the rings are clockwise seen from above.
      AddFace({lower[i], lower[next], upper[next], upper[i]}, span);
    }
  }
  // The lowest ring is read backwards so that its cap faces down.
  if (hasBottom_) AddFace({rings.front().rbegin(), rings.front().rend()}, span);
  if (hasTop_) AddFace(rings.back(), span);
  return *this;
}

const MeshBuilder& MeshBuilder::Quad(Vec2 size) const { return Face(Rectangle(size, 0)); }

const MeshBuilder& MeshBuilder::Disc(int sides, float radius) const { return Face(Circle(sides, radius, 0)); }

const MeshBuilder& MeshBuilder::Blob(float radius) const {
  Paint soft = paint_;
  soft.isSoft = true;
  With(soft).Quad(Vec2(2 * radius));
  return *this;
}

const MeshBuilder& MeshBuilder::Face(const Ring& corners) const {
  AddFace(corners, {});
  return *this;
}

const MeshBuilder& MeshBuilder::Add(const Mesh& part) const {
  // Shorter lists are filled up to one entry per position to keep the draft's lists in step. The
  // part's sub-meshes are not carried over, and the brush's paint, grading and roughness do not
  // touch it.
  Draft copy{part.Positions(), part.Normals(), part.Uv(), part.Paints(), part.Indices()};
  copy.normals.resize(copy.positions.size());
  copy.uv.resize(copy.positions.size());
  copy.paints.resize(copy.positions.size(), Paint::Main());
  for (const Mat4& place : places_) draft_->Append(copy, place);
  return *this;
}

// The push depends on the point alone, so the faces that meet in it stay joined.
Vec3 MeshBuilder::Roughened(const Vec3& point) const {
  constexpr float kGrid = 1000;
  Random random(roughSeed_);
  // Each axis reseeds the generator with the last number plus the coordinate in thousandths, so
  // equal points end in the same state. The braces below matter as well: they fix the order of the
  // three draws.
  for (int axis = 0; axis < 3; ++axis) random = Random(random.Next() + RoundToInt(point[axis] * kGrid));
  return point + Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)} * roughness_;
}

Paint MeshBuilder::PaintAt(float height, Span span) const {
  Paint paint = paint_;
  // The share is 0 at the top and 1 at the foot. With a foot shade of 0.7, a corner halfway up
  // gets 0.85.
  paint.color = paint.color.Shaded(Lerp(1.f, footShade_, InverseLerp(span.top, span.foot, height)));
  return paint;
}

void MeshBuilder::AddFace(Ring corners, Span span) const {
  // Tips and ridges are rings that have shrunk to a point or a line.
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  // std::unique compares neighbours only, but a ring is closed, so its two ends are compared here.
  // A cone's side a, b, tip, tip has become the triangle a, b, tip.
  if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
  // A face without area has no direction, and normalising its zero vector below would fail.
  if (LengthSquared(Facing(corners)) == 0) return;

  Draft face{.indices = Triangulate(corners, Facing(corners))};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // Corners are pushed before they are placed, so all copies of a solid have the same bumps.
    // Triangles, uv and grading still follow the unpushed corners.
    face.positions.push_back(roughness_ > 0 ? Roughened(corners[i]) : corners[i]);
    face.uv.push_back(CornerUv(i, corners.size()));
    face.paints.push_back(PaintAt(corners[i].y, span));
  }
  // Worked out from the pushed corners, so the light fits the rough shape. Faces share no
  // vertices, which keeps the edges between them hard.
  face.normals.assign(corners.size(), glm::normalize(Facing(face.positions)));
  for (const Mat4& place : places_) draft_->Append(face, place);
}

SharedMesh MeshBuilder::Build() const {
  auto mesh = std::make_shared<Mesh>();
  // Positions go first, because SetIndices checks every index against them. It also makes the
  // whole model one sub-mesh.
  mesh->SetPositions(draft_->positions);
  mesh->SetNormals(draft_->normals);
  mesh->SetUv(draft_->uv);
  mesh->SetPaints(draft_->paints);
  mesh->SetIndices(draft_->indices);
  return mesh;
}

}  // namespace engine
