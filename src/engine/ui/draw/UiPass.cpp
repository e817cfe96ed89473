/*
 * Collects the quads of all canvases in a DrawList, then uploads and draws them with one shader.
 * Gather lets the running elements of each node that is not fully transparent draw through a
 * Brush; Draw replays the resulting batches. Draw shows whatever the last Gather left, so Gather
 * comes first in a frame.
 */
#include "engine/ui/draw/UiPass.h"

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/draw/Brush.h"

namespace engine {
namespace {

// Maps pixels to the range -1 to 1: at a width of 1000, x = 750 becomes 0.5. Y is not flipped, so
// it grows upwards.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 color;
layout(location = 3) in float greyness;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;  // smooth, for the soft edges of a clip
flat out float grey;
void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  uv = place;
  tint = color;
  grey = greyness;
})";

// The grey weights add up to 1, so a pixel that is already grey keeps its brightness.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D page;
in vec2 uv;
in vec4 tint;
flat in float grey;
out vec4 pixel;
void main() {
  vec4 color = texture(page, uv) * tint;
  pixel = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.29, 0.5, 0.21))), grey), color.a);
})";

}  // namespace

UiPass::UiPass() : program_(kVertexShader, kFragmentShader) {
  using Vertex = DrawList::Vertex;
  // The first number of each entry must match a layout location in the vertex shader.
  vertexArray_.Read<Vertex>(buffer_, {{0, 2, GL_FLOAT, offsetof(Vertex, position)},
                                      {1, 2, GL_FLOAT, offsetof(Vertex, uv)},
                                      {2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                      {3, 1, GL_FLOAT, offsetof(Vertex, greyness)}});
}

void UiPass::Gather(Atlas& atlas) {
  list_.Begin(ScreenSize());
  for (const Canvas* canvas : TheUi().Canvases()) {
    WalkCanvas(*canvas, [&](const Node& node, const Surroundings& surroundings) {
      if (surroundings.tint.a <= 0) return false;
      Brush brush(list_, atlas, node, surroundings, canvas->ScaleFactor());
      // Each element is guarded by itself, so an error in one does not keep the others from
      // drawing.
      ForEachRunning<UiElement>(
          node, [&](const UiElement& element) { Guarded(element, [&] { element.Draw(brush); }); });
      return true;
    });
  }
}

void UiPass::Draw() {
  if (list_.Batches().empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The colours already contain their alpha; GL_SRC_ALPHA as the first factor would apply it twice
  // and darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  program_.Set("screenSize", ScreenSize());
  vertexArray_.Bind();
  buffer_.Fill(list_.Vertices());
  for (const DrawList::Batch& batch : list_.Batches()) {
    batch.texture->Bind();
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
}

}  // namespace engine
