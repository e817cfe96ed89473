// The line that tells the player, in every scene, that the game is not saved while the disk refuses what
// waits: for want of room, or because it will not write at all (turned read-only, failing, a name held by
// what is no file). Without it the game only stands still, and a player who quits then loses what
// waited. It lives with the run, above everything, and lets every touch through.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Text.h"
#include "framework/services/AbstractBehaviour.h"

namespace game {

class NotSavedNotice : public AbstractBehaviour {
 public:
  // The line and whatever stands on it, and its words.
  Ref<CanvasGroup> line;
  Ref<Text> words;
  // Room is what a player can make, so a full disk says so.
  std::string noRoomText, refusedText;
  float fadeSeconds = 0.25f;

  void OnCreate() override;
  void OnFrame() override;

 private:
  bool isShown_ = false;
};

}  // namespace game
