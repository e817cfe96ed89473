// The match's camera, and its slide between the view of the card stages and the view of a battle.
// A service of the match scene.
#pragma once

#include "engine/render/Camera.h"
#include "framework/services/AbstractService.h"

namespace game {

class CameraMM : public AbstractService<CameraMM> {
 public:
  static constexpr float kCardY = -31.59f;
  static constexpr float kBattleY = -29.59f;
  // Where the match scene stands it above the board (up is -z); this never changes.
  static constexpr float kZ = -32.5f;

  Ref<Camera> cameraMain;

  void Init() { cameraMain = Camera::Main(); }
  void SetPosForBattle(float time);
  void SetPosForCard(float time);
};

}  // namespace game
