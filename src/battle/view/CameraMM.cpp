/*
 * Slides the camera's node along y alone, over the given time, between two fixed heights.
 */
#include "battle/view/CameraMM.h"

#include "engine/tween/Tweens.h"

namespace game {

void CameraMM::SetPosForBattle(float time) { tween::MoveY(cameraMain->node(), kBattleY, time); }

void CameraMM::SetPosForCard(float time) { tween::MoveY(cameraMain->node(), kCardY, time); }

}  // namespace game
