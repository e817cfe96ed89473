// An element whose slots are wired to widgets by a list of display templates: the n-th template of a
// kind of value answers slot n of that kind. Flying effects, markers and notices are built on it.
//
//   element.shablonS = {Shablon::TextOf(TypeParamIn::Int, label), Shablon::SpriteOf(icon)};
#pragma once

#include <map>
#include <vector>

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "framework/services/AbstractBehaviour.h"
#include "framework/windows/IUIElemExtension.h"

namespace Kernova {

enum class TypeParamIn { not_ = 0, Float = 1, Int = 2, String_text = 3, Sprite_img = 4, Color = 5 };
enum class TypeChangeObject { not_ = 0, TMP = 10, Slider = 20, Image = 30 };
enum class TypeChangeTMP { not_ = 0, text = 1, color = 2 };
enum class TypeChangeSlider { not_ = 0, value = 1 };
enum class TypeChangeImage { not_ = 0, sprite = 1, color = 2 };

struct Shablon {
  TypeParamIn typeIn{};
  TypeChangeObject typeChangeObject{};
  TypeChangeTMP typeChangeTMP{};
  Ref<Text> myTMP;
  TypeChangeSlider typeChangeSlider{};
  Ref<Slider> mySlider;
  TypeChangeImage typeChangeImage{};
  Ref<Image> myImage;

  static Shablon TextOf(TypeParamIn typeIn, Text& text);
  // A float sent to a colour is its alpha.
  static Shablon ColorOf(TypeParamIn typeIn, Text& text);
  static Shablon ColorOf(TypeParamIn typeIn, Image& image);
  static Shablon SpriteOf(Image& image);
  static Shablon ValueOf(Slider& slider);
};

// A slot without a template is ignored; a template that does not fit its value is an OutOfRangeError.
class UIElemExtension : public AbstractBehaviour, public virtual IUIElemExtension {
 public:
  std::vector<Shablon> shablonS;

  void Init() override;
  void UpdateParam(float float1, int indexParam) override;
  void UpdateParam(int int1, int indexParam) override;
  void UpdateParam(const std::string& string1, int indexParam) override;
  void UpdateParam(const Sprite& sprite1, int indexParam) override;
  void UpdateParam(const Color& color1, int indexParam) override;

 private:
  const Shablon* Slot(TypeParamIn typeIn, int indexParam) const;

  std::map<TypeParamIn, std::vector<Shablon>> dictionary_TypeParamIn_ListShablon;
};

}  // namespace Kernova
