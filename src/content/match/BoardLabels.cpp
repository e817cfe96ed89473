#include "content/match/MatchParts.h"
#include "content/run/SceneServices.h"
#include "content/theme/Palette.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/overlays/fly/UIFlyManager.h"
#include "framework/overlays/markers/UIFollowerManager.h"

namespace game {

using namespace theme;

namespace {

// What belongs to the board stays under the display and the windows, whenever it appears.
constexpr int kUnderEveryLayer = -1;

// Thins out towards the end of its rise, rather than vanishing at once.
class RisingElem : public OneFlyElem {
 public:
  using OneFlyElem::OneFlyElem;

  void OnShow() override {
    auto& group = node().Get<CanvasGroup>();
    tween::Kill(group);
    tween::Fade(group, 0, 0.5f).From(1.f).SetDelay(1);
  }
};

void AddRisingText(Node& canvas, TypeUIFly kind, const char* icon, Color color,
                   const char* fixedText = nullptr) {
  Instantiate({"RisingText",
               [=](Node& node) {
                 UiRect::Of(node).SetSize({120, 28});
                 node.Add<CanvasGroup>();
                 Text& text = Amount(node, Fill(), icon, fixedText ? fixedText : "", 15);
                 text.SetColor(color);
                 auto& element = node.Add<RisingElem>(kind);
                 if (!fixedText) element.shablonS = {Shablon::TextOf(TypeParamIn::String_text, text)};
               }},
              canvas);
}

void AddRisingMark(Node& canvas, TypeUIFly kind, const char* icon) {
  constexpr int kCopies = 30;
  Instantiate({"RisingMark",
               [=](Node& node) {
                 UiRect::Of(node).SetSize({16, 16});
                 Icon(node, Fill(), icon);
                 node.Add<FadeFlyElem>(kind, kCopies);
               }},
              canvas);
}

// In the middle of its cell, clear of the level stars on the cell's front edge, and small enough to stay on
// the far row's tiles, which are the narrowest on the screen.
void BuildDamageLabel(Node& node) {
  UiRect::Of(node).SetSize({40, 16});
  Plate(node, Fill(), kInk.WithAlpha(0.78f), 7);
  Text& damage = Amount(node, Fill(), "icons/damage", "", 11);
  node.Add<OneFollowerElem>(TypeUIFollower::infoCell, 10, Vec3(0, -0.08f, 0)).shablonS = {
      Shablon::TextOf(TypeParamIn::Int, damage)};
}

}  // namespace

void AddRisingTexts(Node& scene) {
  using enum TypeUIFly;
  constexpr Color kGain = Color::Hex(0x8CF08F), kLoss = Color::Hex(0xFF8A80);
  Node& canvas = PinnedCanvas(AddOverlay<UIFlyManager>(scene, "RisingTexts").canvas, kUnderEveryLayer);
  AddRisingText(canvas, GoldText, "icons/gold", kGold);
  AddRisingText(canvas, UnitText, "icons/units", kGain);
  AddRisingText(canvas, MinusUnitText, "icons/units", kLoss);
  AddRisingText(canvas, DamageText, "icons/damage", kWhite);
  AddRisingText(canvas, HPText, "icons/health", kGain);
  AddRisingText(canvas, SpeedAttackText, "icons/hit_rate", kWhite);
  AddRisingText(canvas, LevelsUp, "icons/level_up", kGold, "Level up!");
  AddRisingMark(canvas, HP, "cards/Human_Better_SteelCoat");
  AddRisingMark(canvas, Krest, "icons/cross");
}

void AddDamageLabels(Node& scene) {
  Instantiate(
      {"DamageLabel", BuildDamageLabel},
      PinnedCanvas(AddOverlay<UIFollowerManager>(scene, "DamageLabels").canvas, kUnderEveryLayer - 1));
}

}  // namespace game
