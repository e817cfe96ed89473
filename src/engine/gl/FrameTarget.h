// A picture to draw into instead of the window. Its colours are premultiplied by alpha.
#pragma once

#include <optional>

#include "engine/gl/Gl.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/Bitmap.h"

namespace engine::gl {

class FrameTarget {
 public:
  struct Format {
    int samples = 0;  // above 0 it must be resolved into a plain target before it is read or shown
    bool hasDepth = false;
  };

  // Leaves the target bound. Throws DisplayError.
  FrameTarget(Vec2i size, Format format);

  Vec2i Size() const { return size_; }

  // Makes it the place that is drawn to, all of it.
  void Bind() const;
  // Binds it and wipes colour and depth.
  void Clear(const Color& color) const;

  void ResolveInto(const FrameTarget& plain) const;
  // Scales the picture into a rectangle of the window and blackens the rest.
  void ShowInWindow(const Rect& place) const;
  Bitmap Read() const;

 private:
  using Plane = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

  void Attach(const Plane& plane, GLenum attachment, GLenum storage, int samples) const;
  void Blit(GLuint destination, Vec2i low, Vec2i high) const;

  Vec2i size_;
  Name<glGenFramebuffers, glDeleteFramebuffers> frame_;
  Plane color_;
  std::optional<Plane> depth_;
};

}  // namespace engine::gl
