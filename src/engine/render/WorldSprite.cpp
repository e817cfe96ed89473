/*
 * Turns sprites and texts into textured quads in a SceneList. Both take their placement from
 * PlaceIn, announce their position, blend and order with BeginQuads, and then add quads, with
 * pictures and glyphs rasterised for the size they have on screen.
 */
#include "engine/render/WorldSprite.h"

#include "engine/picture/GlyphQuads.h"
#include "engine/render/SceneList.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// In steps of half an octave, so that a thing on the move is not rasterised anew in every frame.
float PixelsPerUnit(const View& view, const Mat4& place) {
  const float exact = view.PixelsPerUnitAt(place[3]) * std::max(Length(place[0]), Length(place[1]));
  // Rounds up, so a picture is never rasterised too small: 80 pixels give 90.5, and 100 give 128.
  // The lower bound keeps the logarithm finite when the scale is zero.
  return std::exp2(std::ceil(2 * std::log2(std::max(exact, 1e-3f))) / 2);
}

// The tween's functions hold a reference to the colour, so it has to be a part of the target, as
// it is for both callers.
Tween FadeColor(const Object& target, Color& color, float to, float duration) {
  return tween::To(
      target, [&color] { return color.a; }, [&color](float alpha) { color.a = alpha; }, to, duration);
}

}  // namespace

Mat4 FlatDrawable::PlaceIn(const SceneList& list) const {
  const Pose& pose = node().WorldPose();
  return Compose(pose.position, facesCamera ? list.SeenFrom().Rotation() : pose.rotation, pose.scale);
}

Rect WorldSprite::Shape() const {
  // A negative half swaps two edges of the rectangle, which mirrors the picture: size 2 by 1 with
  // flipX runs from x = 1 to x = -1.
  const Vec2 half = size * Vec2(flipX ? -0.5f : 0.5f, flipY ? -0.5f : 0.5f);
  return {-half, half};
}

void WorldSprite::Draw(SceneList& list) const {
  if (color.a <= 0 || !list.SeenFrom().Sees(WorldBounds())) return;
  const Mat4 place = PlaceIn(list);
  list.BeginQuads(place[3], blend, order);
  list.AddQuad(Shape(), place, color,
               list.Pictures().Picture(sprite, size * PixelsPerUnit(list.SeenFrom(), place)));
}

// Wide enough for any rotation, since the camera may decide it.
Bounds WorldSprite::WorldBounds() const {
  const float reach = Length(size * Vec2(node().Scale())) / 2;
  return {node().Position() - reach, node().Position() + reach};
}

void WorldText::Draw(SceneList& list) const {
  const View& view = list.SeenFrom();
  if (text.empty() || style.color.a <= 0 || view.DepthOf(node().Position()) <= 0) return;
  // Arranging is repeated only when the words or the style differ from the stored copies, which
  // are updated in the same call.
  if (text != arrangedText_ || style != arrangedStyle_) {
    layout_.Arrange(arrangedText_ = text, arrangedStyle_ = style);
  }

  Mat4 place = PlaceIn(list) * Compose(kZero, {}, Vec3(unit));
  // The cross product is the text's own z axis, which points away from a viewer in front. If it
  // points towards the eye, turning the x axis round keeps the words readable.
  const bool isSeenFromBehind = Dot(Cross(place[0], place[1]), Vec3(place[3]) - view.Eye()) < 0;
  if (isSeenFromBehind) place[0] = -place[0];

  list.BeginQuads(place[3], Blend::Blended, order);
  ForEachGlyphQuad(layout_, style, {PixelsPerUnit(view, place)}, list.Pictures(),
                   [&](const Rect& rect, const AtlasRegion& glyph, const Color& color) {
                     list.AddQuad(rect, place, color, glyph);
                   });
}

namespace tween {

Tween Fade(WorldSprite& sprite, float to, float duration) {
  return FadeColor(sprite, sprite.color, to, duration);
}

Tween Fade(WorldText& text, float to, float duration) {
  return FadeColor(text, text.style.color, to, duration);
}

}  // namespace tween
}  // namespace engine
