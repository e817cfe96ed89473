/*
 * Keeps a floating bar in step with its fighter by polling on late and fixed updates, and hides it
 * once the fighter is dead. Refresh reads the fighter and the camera without a check, so Init and
 * SetCamera must both come before Show.
 */
#include "match/display/InfoHealth.h"

#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace game {

constexpr float kDrainTime = 0.3f;

void InfoHealth::Init(IAgentHealth& agentHealth1) {
  agentHealth = agentHealth1;
  lastHealth = agentHealth1.agentHealth_healthNow();
  FullHealth = agentHealth1.agentHealth_healthMax();
  mySlider->SetValue(1);
  WriteLevel(agentHealth1.agentHealth_nlevel());
  WriteHealth(lastHealth);
  Hide();
}

void InfoHealth::OnEnable() {
  Observe(sceneState->OnLateUpdate);
  Observe(sceneState->OnFixedUpdate);
}

void InfoHealth::Refresh() {
  if (!isProccessShow) return;
  if (!agentHealth->agentHealth_isAlive()) return Hide();
  node().LookAt(myCamera->node().Position());

  const float health = agentHealth->agentHealth_healthNow();
  // Stores the new health and compares the old, so an unchanged value leaves a running slide
  // alone.
  if (std::exchange(lastHealth, health) == health) return;
  tween::Kill(*mySlider);
  // With 60 of 80 health left the bar slides to 0.75.
  tween::SliderValue(*mySlider, health / FullHealth, kDrainTime);
  WriteHealth(health);
}

void InfoHealthEnemy::WriteLevel(int level) { textLVL->SetText(Format("{0}", level)); }

void InfoHealthPL::WriteHealth(float health) { textHealth->SetText(Format("{0:F0}", health)); }

}  // namespace game
