// The line that tells the player, in every scene, that the game is not saved while the disk has no
// room for what waits. Without it a full disk only makes the game stand still, and a player who quits
// then loses what waited. It lives with the run, above everything, and lets every touch through.
#pragma once

#include "engine/ui/Canvas.h"
#include "framework/services/AbstractBehaviour.h"

namespace game {

class DiskFullNotice : public AbstractBehaviour {
 public:
  // The line and whatever stands on it.
  Ref<CanvasGroup> line;
  float fadeSeconds = 0.25f;

  void OnCreate() override;
  void OnFrame() override;

 private:
  bool isShown_ = false;
};

}  // namespace game
