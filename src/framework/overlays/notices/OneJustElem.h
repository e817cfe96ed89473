// A pop-up notice that animates itself in and out. One that fades needs a CanvasGroup on its node.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/overlays/notices/UIJustManager.h"
#include "framework/windows/UIElemExtension.h"

namespace Kernova {

// `not_` is at once. `FromToUI` only hides: it moves to a target while shrinking.
enum class TypeOneJustElem_show { not_ = 0, scale = 1, fade = 2, FromToUI = 3 };

class OneJustElem : public UIElemExtension, public IJustElem {
 public:
  explicit OneJustElem(TypeUIJust type) : _typeUIJust(type) {}

  TypeOneJustElem_show typeOneJustElem_show{};
  float duringShow = 1;
  Ease EaseShow = Ease::OutBounce;
  TypeOneJustElem_show typeOneJustElem_hide{};
  float duringHide = 1;
  Ref<Node> ToTFM;
  // Hides itself after `timeShow` unscaled seconds.
  bool isAutoHide = false;
  float timeShow = 2;

  void Init() override;
  TypeUIJust typeUIJust() const override { return _typeUIJust; }
  bool IsShow() const override { return isShow; }
  void DoShow() override;
  void DoHide() override;

 private:
  void AnimateIn();
  void AnimateOut();
  void AbandonHiding();
  void FinishHiding();

  Inject<IUIJustManager> uiJustManager{this};
  TypeUIJust _typeUIJust;
  bool isShow = false;
  Tween hiding;
  Tween autoHide;
  Vec3 homePosition;
};

}  // namespace Kernova
