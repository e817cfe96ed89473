/*
 * Draws a SceneList with three shader programs: opaque meshes, blended meshes and flat quads. Draw
 * first uploads all instances and quad corners in the very order in which they will be drawn, then
 * walks the batches and slips the quad runs in between the blended ones. Two cursors,
 * nextInstance_ and nextFlatVertex_, carry the position in the buffers from call to call, so the
 * upload and the drawing must visit batches and runs in the same order.
 */
#include "engine/render/ScenePass.h"

#include <limits>

namespace engine {
namespace {

using Instance = SceneList::Instance;
using FlatVertex = SceneList::FlatVertex;

// The three vec4 in `rows` are rows of the matrix, hence the vector on the left of the product.
// The sign turns normals back outwards under mirroring, and the floor of 1e-30 avoids a division
// by zero when the scale collapses. Light from sky and ground is mixed by the tilt of the normal:
// a sideways one gets half of each. `roles` blends in the main colour by x and the trim by y, and
// takes the lighting away by z.
constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec3 roles;
layout(location = 4) in vec2 blur;
layout(location = 5) in mat3x4 rows;
layout(location = 8) in vec4 mainColor;
layout(location = 9) in vec4 trimAndCoverage;
layout(location = 10) in vec4 emissionAndLit;
uniform mat4 worldToClip;
uniform vec3 up, towardsSun, sun, sky, ground;
out vec3 shade;
out vec4 veil;

void main() {
  gl_Position = worldToClip * vec4(vec4(position, 1.0) * rows, 1.0);

  // The cofactors keep normals upright under uneven scale.
  vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
  vec3 facing = normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z)));
  facing *= inversesqrt(max(dot(facing, facing), 1e-30));
  vec3 light = mix(ground, sky, dot(facing, up) * 0.5 + 0.5) + sun * max(dot(facing, towardsSun), 0.0);

  vec3 color = paint.rgb * mix(mix(vec3(1.0), mainColor.rgb, roles.x), trimAndCoverage.rgb, roles.y);
  shade = color * mix(vec3(1.0), light, emissionAndLit.w * (1.0 - roles.z)) + emissionAndLit.rgb;
  veil = vec4(blur, paint.a * mainColor.a, trimAndCoverage.w);
})";

constexpr std::string_view kOpaqueFragmentShader = R"(
in vec3 shade;
out vec4 pixel;
void main() { pixel = vec4(shade, 1.0); })";

// The result is premultiplied, with the coverage as its alpha, so coverage 0 only adds light. The
// fade works on the squared length of the blur: full up to 0.1, half at 0.55 and gone at 1.
constexpr std::string_view kBlendedFragmentShader = R"(
in vec3 shade;
in vec4 veil;
out vec4 pixel;
void main() { pixel = vec4(shade, veil.w) * veil.z * (1.0 - smoothstep(0.1, 1.0, dot(veil.xy, veil.xy))); })";

constexpr std::string_view kFlatVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 worldToClip;
out vec2 uv;
out vec4 color;

void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  uv = cornerUv;
  color = cornerColor;
})";

// The corner colours already contain their alpha, so the product goes to the blending as it is.
constexpr std::string_view kFlatFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * color; })";

// Two triangles that share the diagonal from corner 0 to corner 2, so 4 corners become 6 vertices.
constexpr std::array kQuadTriangles{0, 1, 2, 0, 2, 3};

void Switch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

// Expects premultiplied colours: 0.5 over a background of 1 gives 1 with alpha 0.5, and 1.5 with
// alpha 0. Blended things are tested against the depth but do not write it, or they would hide
// what is drawn behind them later.
void SetBlending(bool isBlended) {
  Switch(GL_BLEND, isBlended);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(!isBlended);
}

}  // namespace

ScenePass::ScenePass()
    : opaque_(kMeshVertexShader, kOpaqueFragmentShader),
      blended_(kMeshVertexShader, kBlendedFragmentShader),
      flat_(kFlatVertexShader, kFlatFragmentShader) {
  // The attribute numbers must match the locations in the flat vertex shader. Once is enough here,
  // as each draw call passes its own first vertex.
  flatArray_.Read<FlatVertex>(flatBuffer_, {{0, 3, GL_FLOAT, offsetof(FlatVertex, position)},
                                            {1, 2, GL_FLOAT, offsetof(FlatVertex, uv)},
                                            {2, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color)}});
}

DrawCounts ScenePass::Draw(SceneList& list, const Lighting& lighting) {
  counts_ = {};
  // Must precede Upload, which lays out the corners in this order. The drawing then eats the span
  // up from the front.
  std::span<const SceneList::Run> runs = list.SortedRuns();
  Upload(list, runs);
  SetUniforms(list.SeenFrom(), lighting);

  glEnable(GL_DEPTH_TEST);
  // Lets a surface at exactly the depth of an earlier one still be drawn over it.
  glDepthFunc(GL_LEQUAL);
  for (const auto& [key, batch] : list.Batches()) {
    // Opaque batches sort first in the map, so even runs of negative order wait until those are
    // done. At equal order the blended meshes come before the quads.
    if (key.isBlended) DrawRunsBelow(key.order, runs);
    // An empty batch may hold an outdated mesh pointer.
    if (!batch.instances.empty()) DrawBatch(key, batch);
  }
  // Wider than int, so that even a run with the greatest possible order falls below it.
  DrawRunsBelow(std::numeric_limits<long long>::max(), runs);

  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
  meshes_.EndFrame();
  return counts_;
}

// In the order of drawing, so that each call takes up where the last one left off.
void ScenePass::Upload(const SceneList& list, std::span<const SceneList::Run> runs) {
  instances_.clear();
  for (const auto& [key, batch] : list.Batches()) {
    instances_.insert(instances_.end(), batch.instances.begin(), batch.instances.end());
  }
  instanceBuffer_.Fill(instances_);

  flatTriangles_.clear();
  for (const SceneList::Run& run : runs) {
    for (int quad = run.first; quad < run.first + run.count; quad += 4) {
      // Written out corner by corner, so that neighbouring runs lie next to each other and can go
      // out in one call without indices.
      for (const int corner : kQuadTriangles) flatTriangles_.push_back(list.FlatVertices()[quad + corner]);
    }
  }
  flatBuffer_.Fill(flatTriangles_);
  nextInstance_ = nextFlatVertex_ = 0;
}

void ScenePass::SetUniforms(const View& view, const Lighting& lighting) const {
  // Uniforms stay with their program, so setting them once serves all batches. The directions are
  // normalized because the shader takes their dot products as cosines.
  for (const gl::Program* program : {&opaque_, &blended_}) {
    program->Use();
    program->Set("worldToClip", view.WorldToClip());
    program->Set("up", Normalized(lighting.up));
    program->Set("towardsSun", Normalized(lighting.towardsSun));
    program->Set("sun", Vec3(lighting.sun.ToVec()));
    program->Set("sky", Vec3(lighting.sky.ToVec()));
    program->Set("ground", Vec3(lighting.ground.ToVec()));
  }
  flat_.Use();
  flat_.Set("worldToClip", view.WorldToClip());
}

void ScenePass::DrawBatch(const SceneList::BatchKey& key, const SceneList::Batch& batch) {
  (key.isBlended ? blended_ : opaque_).Use();
  SetBlending(key.isBlended);
  glEnable(GL_CULL_FACE);
  // Mirroring reverses the winding, so the front must be switched too, or culling would remove the
  // visible side.
  glFrontFace(key.isMirrored ? GL_CCW : GL_CW);

  // The instance data is pointed at anew for each batch, starting at nextInstance_. Locations 9
  // and 10 read four floats each, so `coverage` must directly follow `trim`, and `lit` must follow
  // `emission`.
  meshes_.ArrayOf(*batch.mesh)
      .Read<Instance>(instanceBuffer_,
                      {{5, 4, GL_FLOAT, offsetof(Instance, rows)},
                       {6, 4, GL_FLOAT, offsetof(Instance, rows) + sizeof(Vec4)},
                       {7, 4, GL_FLOAT, offsetof(Instance, rows) + 2 * sizeof(Vec4)},
                       {8, 4, GL_FLOAT, offsetof(Instance, color)},
                       {9, 4, GL_FLOAT, offsetof(Instance, trim)},
                       {10, 4, GL_FLOAT, offsetof(Instance, emission)}},
                      gl::Step::PerInstance, nextInstance_);
  const int copies = static_cast<int>(batch.instances.size());
  // The offset is in bytes while key.start counts indices: a start of 300 becomes 1200.
  glDrawElementsInstanced(GL_TRIANGLES, key.count, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(key.start * sizeof(int)), copies);
  nextInstance_ += copies;
  ++counts_.drawCalls;
  // A part with 36 indices drawn 5 times counts as 12 * 5 = 60 triangles.
  counts_.triangles += key.count / 3 * copies;
}

// Takes the runs it draws off the caller's span, so that the next call goes on behind them. This
// relies on the runs being sorted by order.
void ScenePass::DrawRunsBelow(long long order, std::span<const SceneList::Run>& runs) {
  const auto isDue = [&] { return !runs.empty() && runs.front().order < order; };
  while (isDue()) {
    const gl::Texture* texture = runs.front().texture;
    int corners = 0;
    // Successive runs with the same texture become one call, even across orders and blend modes,
    // as the blend mode is already in the colours. Two runs of 4 corners give 12 vertices and 4
    // triangles.
    for (; isDue() && runs.front().texture == texture; runs = runs.subspan(1)) {
      corners += runs.front().count / 4 * kQuadTriangles.size();
    }
    flat_.Use();
    flatArray_.Bind();
    texture->Bind();
    SetBlending(true);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, nextFlatVertex_, corners);
    nextFlatVertex_ += corners;
    ++counts_.drawCalls;
    counts_.triangles += corners / 3;
  }
}

}  // namespace engine
