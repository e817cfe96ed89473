// Hints that show the player where to tap, for a scene's own scripted guidance. Each is a service with
// an overlay layer of its own; a mark plays whatever its template plays each time it is switched on.
#pragma once

#include "match/hints/PointingHint.h"

namespace game {

// A mark that is switched off for a frame, so that its animation starts over, and then on for a while.
class TapMark {
 public:
  void Restart(Node& mark);
  void Step(Node& mark, float timeDelta, float showTime);

 private:
  int framesUntilShown = 0;
  float secondsUntilHidden = 0;
};

// Shows the pictures that its template holds.
template <class T>
class TapHint : public AbstractOverlay<T> {
 public:
  void ShowTap() { this->ShowOverlay(); }
  void HideTap() { this->HideOverlay(); }
};

class TapUIManager : public TapHint<TapUIManager> {};

// A left and a right mark.
class OneTapUIManager : public TapHint<OneTapUIManager>, public IOnUpdate {
 public:
  Ref<Node> GOB_tapL, GOB_tapR;
  float Hide_acrossSec = 0.4f;

  void Tab_L() { left.Restart(*GOB_tapL); }
  void Tab_R() { right.Restart(*GOB_tapR); }

  void OnEnable() override { Observe(sceneState->OnUpdate); }
  void OnStart() override;
  void Do(On<IOnUpdate>, float timeDelta) override;

 private:
  Inject<ISceneState> sceneState{this};
  TapMark left, right;
};

// Any number of marks, whose time stands still while the hint is hidden.
class TwoTapUIManager : public TapHint<TwoTapUIManager>, public IOnUpdate {
 public:
  std::vector<Ref<Node>> GOBs_tap;
  float Hide_acrossSec = 0.5f;

  void Tab(int nTab) { At(marks, nTab).Restart(*At(GOBs_tap, nTab)); }

  void OnCreate() override;
  void OnEnable() override { Observe(sceneState->OnUpdate); }
  void OnStart() override;
  void Do(On<IOnUpdate>, float timeDelta) override;

 private:
  Inject<ISceneState> sceneState{this};
  std::vector<TapMark> marks;
};

// One mark, put where it is needed.
class TapTargetUIManager : public PointingHint<TapTargetUIManager> {
 public:
  Ref<UiRect> target;
  // While false, every call is ignored.
  bool SET_isWork = true;

  void ShowTap();
  void HideTap();
  // The mark stays.
  void Tab(const Vec3& posMir);
  // The mark shows for a moment.
  void TabOne(Vec2 posPIXEL);
  void TabOne(const Vec3& posMir);

 private:
  void Blink(Vec2 place, float showTime);
};

}  // namespace game
