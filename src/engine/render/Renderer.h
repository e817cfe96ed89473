// Draws a runtime: the world through its main camera with 4x multisampling, then the UI. The host owns
// it and calls Draw after Runtime::Step, as often or as rarely as it likes: drawing changes no rule.
#pragma once

#include <memory>

#include "engine/gl/Context.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawCounts.h"
#include "engine/render/Portrait.h"

namespace engine {

class Runtime;

class Renderer {
 public:
  // Draws without a display. Both throw gl::DisplayError.
  Renderer();
  // The context must outlive it.
  explicit Renderer(const gl::Context& context);
  ~Renderer();

  // The picture has the platform's screen size and is kept until the next one.
  DrawCounts Draw(Runtime& runtime);
  // Puts the last picture into a rectangle of the window's pixels.
  void Show(const Rect& place);
  // Draws, and reads the picture back.
  Bitmap Screenshot(Runtime& runtime);

  // See Portrait.
  Bitmap PaintPortrait(const Template& model, const PortraitSettings& settings);
  // The renderer whose Draw is running, or null.
  static Renderer* AtWork();

 private:
  struct Tools;

  DrawCounts DrawWorld();

  std::unique_ptr<gl::Context> ownContext_;
  const gl::Context& context_;
  std::unique_ptr<Tools> tools_;
};

}  // namespace engine
