// The battle's share of the match scene. The scene itself brings the camera, the walls, the flying marks
// (HP, Krest, GoldText), the `infoCell` marker and the window `DamageToEnemies`.
#pragma once

#include "engine/scene/Node.h"
#include "framework/Namespaces.h"

namespace game {

// The battle's services with their anchors and formations, and the pools of all effects and projectiles.
void AddBattle(Node& scene);

}  // namespace game
