// An RGBA texture, filtered linearly and clamped at its edges. Rows are kept as they are given, so
// a bitmap's top row lies at v = 0.
#pragma once

#include "engine/gl/Gl.h"
#include "engine/math/Math.h"
#include "engine/render/Bitmap.h"

namespace engine::gl {

class Texture {
 public:
  // Starts transparent.
  explicit Texture(Vec2i size) : Texture(Bitmap::Filled(size.x, size.y)) {}
  explicit Texture(const Bitmap& bitmap);

  Vec2i Size() const { return size_; }
  void Bind() const { glBindTexture(GL_TEXTURE_2D, name_.Id()); }
  // Copies a bitmap in with its first pixel at `corner`. Leaves the texture bound.
  void Write(Vec2i corner, const Bitmap& bitmap);

 private:
  Name<glGenTextures, glDeleteTextures> name_;
  Vec2i size_;
};

}  // namespace engine::gl
