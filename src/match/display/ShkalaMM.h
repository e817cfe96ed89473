// The turn scale: a strip with a mark for each stage, which slides so that the current one stands in the
// middle of the screen. A service of the match scene, with a layer of its own.
#pragma once

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "framework/overlays/AbstractOverlay.h"

namespace game {

class FractionSaver;
class GameSettingMM;

enum class TypeShkalaOne { not_ = 0, Card = 1, More = 2, Law = 3, Shop = 4, Battle = 5 };

struct ShkalaOne : Component {
  TypeShkalaOne typeShkalaOne{};
  Ref<Image> imageCard;
};

class ShkalaMM : public AbstractOverlay<ShkalaMM> {
 public:
  // From one mark to the next, and from the strip's left end to the middle of the first.
  static constexpr float kMarkSpacing = 40, kFirstMarkOffset = 12.5f;

  // Anchored by its left end to the left of the canvas.
  Ref<UiRect> RT_line;
  Ref<Text> textTurn;
  // By stage.
  std::vector<Ref<ShkalaOne>> ShkalaOneS;

  // Tints each card stage's mark with the fraction drawn for it.
  void Init();
  void ShowShkala();
  void HideShkala() { HideOverlay(); }
  void SetTurn(int nEtap012, bool isAnim);

 private:
  Inject<GameSettingMM> gameSettingMM{this};
  Inject<FractionSaver> fractionSaver{this};
  float widthHalfCanvas = 0;
};

}  // namespace game
