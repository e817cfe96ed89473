/*
 * Uploads bitmaps into a texture of a single level, whole at construction or a rectangle at a time
 * afterwards.
 */
#include "engine/gl/Texture.h"

namespace engine::gl {

Texture::Texture(const Bitmap& bitmap) : size_(bitmap.width, bitmap.height) {
  Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  // GL's default filter here expects mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Write(Vec2i corner, const Bitmap& bitmap) {
  Bind();
  // A rectangle reaching outside the texture is a GL error and copies nothing.
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

}  // namespace engine::gl
