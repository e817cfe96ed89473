/*
 * Draws into renderbuffers, then copies the picture to another target, to the window or into a
 * bitmap. Drawing starts with Bind, which also sets the viewport, while the copies read from this
 * target's own framebuffer. They leave the framebuffer bindings changed, so a target must be bound
 * again before more is drawn into it.
 */
#include "engine/gl/FrameTarget.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/gl/Context.h"

namespace engine::gl {
namespace {

// Undoes the premultiplying: a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0
// cannot be divided by, and the cap keeps a channel above its alpha from spilling into the next
// byte.
std::uint32_t Straightened(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift;
  };
  return channel(0) | channel(8) | channel(16) | alpha << 24;
}

}  // namespace

FrameTarget::FrameTarget(Vec2i size, Format format) : size_(size) {
  // Attach works on whichever framebuffer is bound.
  Bind();
  Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, format.samples);
  if (format.hasDepth) Attach(depth_.emplace(), GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, format.samples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw DisplayError(fmt::format("cannot draw a picture of {}x{} pixels", size.x, size.y));
  }
}

void FrameTarget::Attach(const Plane& plane, GLenum attachment, GLenum storage, int samples) const {
  glBindRenderbuffer(GL_RENDERBUFFER, plane.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size_.x, size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, plane.Id());
}

void FrameTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.Id());
  glViewport(0, 0, size_.x, size_.y);
}

void FrameTarget::Clear(const Color& color) const {
  Bind();
  // glClear leaves depth untouched while the depth mask is off, as an earlier draw may have left
  // it.
  glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FrameTarget::ResolveInto(const FrameTarget& plain) const { Blit(plain.frame_.Id(), {0, 0}, size_); }

void FrameTarget::ShowInWindow(const Rect& place) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Blit(0, place.min, place.max);
}

void FrameTarget::Blit(GLuint destination, Vec2i low, Vec2i high) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // At equal size the pixels are copied one to one; only a scaled picture needs smoothing.
  glBlitFramebuffer(0, 0, size_.x, size_.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                    high - low == size_ ? GL_NEAREST : GL_LINEAR);
}

Bitmap FrameTarget::Read() const {
  Bitmap bitmap = Bitmap::Filled(size_.x, size_.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.Id());
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL gives the bottom row first, a bitmap the top one. Of 5 rows, 0 swaps with 4 and 1 with 3,
  // and the middle stays.
  for (int y = 0; y < size_.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size_.x, &bitmap.At(0, size_.y - 1 - y));
  }
  std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Straightened);
  return bitmap;
}

}  // namespace engine::gl
