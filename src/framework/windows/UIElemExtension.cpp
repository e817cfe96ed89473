/*
 * Routes a typed value to a widget in two steps. Init sorts the templates of shablonS by kind of
 * value; each UpdateParam then looks up its slot and checks that the template's target suits the
 * value before it writes. The templates must be in shablonS before Init, since later changes to
 * that list do not reach the sorted copies. A second Init would append them all again behind the
 * first set.
 */
#include "framework/windows/UIElemExtension.h"

#include "engine/base/Format.h"

namespace Kernova {
namespace {

// The enum type of `what` picks the overload, and so the widget kind to test. Both fields must
// match, because the detail alone does not say which widget the template drives.
bool Changes(const Shablon& slot, TypeChangeTMP what) {
  return slot.typeChangeObject == TypeChangeObject::TMP && slot.typeChangeTMP == what;
}

bool Changes(const Shablon& slot, TypeChangeSlider what) {
  return slot.typeChangeObject == TypeChangeObject::Slider && slot.typeChangeSlider == what;
}

bool Changes(const Shablon& slot, TypeChangeImage what) {
  return slot.typeChangeObject == TypeChangeObject::Image && slot.typeChangeImage == what;
}

[[noreturn]] void ThrowMisfit() {
  throw OutOfRangeError("a display template does not fit its kind of value");
}

void Write(const Shablon& slot, std::string_view text) {
  if (!Changes(slot, TypeChangeTMP::text)) ThrowMisfit();
  slot.myTMP->SetText(text);
}

// Returns the common Graphic, so callers set a colour or an alpha without knowing whether a text
// or an image is behind it.
Graphic& Coloured(const Shablon& slot) {
  if (Changes(slot, TypeChangeTMP::color)) return *slot.myTMP;
  if (Changes(slot, TypeChangeImage::color)) return *slot.myImage;
  ThrowMisfit();
}

}  // namespace

Shablon Shablon::TextOf(TypeParamIn typeIn, Text& text) {
  // Filled by position, so this depends on the order of the first four fields of Shablon.
  return {typeIn, TypeChangeObject::TMP, TypeChangeTMP::text, text};
}

Shablon Shablon::ColorOf(TypeParamIn typeIn, Text& text) {
  return {typeIn, TypeChangeObject::TMP, TypeChangeTMP::color, text};
}

Shablon Shablon::ColorOf(TypeParamIn typeIn, Image& image) {
  return {.typeIn = typeIn,
          .typeChangeObject = TypeChangeObject::Image,
          .typeChangeImage = TypeChangeImage::color,
          .myImage = image};
}

Shablon Shablon::SpriteOf(Image& image) {
  return {.typeIn = TypeParamIn::Sprite_img,
          .typeChangeObject = TypeChangeObject::Image,
          .typeChangeImage = TypeChangeImage::sprite,
          .myImage = image};
}

Shablon Shablon::ValueOf(Slider& slider) {
  return {.typeIn = TypeParamIn::Float,
          .typeChangeObject = TypeChangeObject::Slider,
          .typeChangeSlider = TypeChangeSlider::value,
          .mySlider = slider};
}

void UIElemExtension::Init() {
  // Order within a kind gives the slot number: for templates of kinds Int, Sprite_img, Int, the
  // Int slots are 0 and 1 and the sprite is slot 0 of its own kind.
  for (const Shablon& shablon : shablonS)
    dictionary_TypeParamIn_ListShablon[shablon.typeIn].push_back(shablon);
}

const Shablon* UIElemExtension::Slot(TypeParamIn typeIn, int indexParam) const {
  const auto kind = dictionary_TypeParamIn_ListShablon.find(typeIn);
  if (kind == dictionary_TypeParamIn_ListShablon.end() || indexParam >= std::ssize(kind->second))
    return nullptr;
  // Points into the stored list, so it holds only until Init adds to that list.
  return &At(kind->second, indexParam);
}

void UIElemExtension::UpdateParam(float float1, int indexParam) {
  const Shablon* slot = Slot(TypeParamIn::Float, indexParam);
  if (!slot) return;
  if (Changes(*slot, TypeChangeTMP::text)) {
    Write(*slot, Format("{0:F}", float1));
  } else if (Changes(*slot, TypeChangeSlider::value)) {
    slot->mySlider->SetValue(float1);
  } else {
    // A float has three possible targets. What is neither text nor slider must be a colour, and
    // Coloured throws if it is not.
    Coloured(*slot).SetAlpha(float1);
  }
}

void UIElemExtension::UpdateParam(int int1, int indexParam) {
  if (const Shablon* slot = Slot(TypeParamIn::Int, indexParam)) Write(*slot, Format("{0}", int1));
}

void UIElemExtension::UpdateParam(const std::string& string1, int indexParam) {
  if (const Shablon* slot = Slot(TypeParamIn::String_text, indexParam)) Write(*slot, string1);
}

void UIElemExtension::UpdateParam(const Sprite& sprite1, int indexParam) {
  const Shablon* slot = Slot(TypeParamIn::Sprite_img, indexParam);
  if (!slot) return;
  if (!Changes(*slot, TypeChangeImage::sprite)) ThrowMisfit();
  slot->myImage->sprite = sprite1;
}

void UIElemExtension::UpdateParam(const Color& color1, int indexParam) {
  if (const Shablon* slot = Slot(TypeParamIn::Color, indexParam)) Coloured(*slot).SetColor(color1);
}

}  // namespace Kernova
