// One figure of the crowd. Each pooled copy draws its model, speeds and what it carries once, and keeps
// them. It gives itself back in an end zone, in a blast, or when it has long been out of sight.
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "framework/states/ISceneState.h"
#include "kits/crowd/Zones.h"

namespace Kernova {

class Passer : public AbstractPasser, public IOnUpdate {
 public:
  enum class Bonus { not_ = 0, sword = 1, spear = 2, axe = 3 };
  enum class Doing { stand = 10, walk = 20, run = 30 };

  // Where a model holds the bag and the weapon.
  static constexpr std::string_view kLeftHand =
      "BN_Hip/BN_Spine01/BN_Spine02/BN_L_Shoulder/BN_L_UpperArm/BN_L_ForeArm/BN_L_Hand/ND_L_HandEnd";
  static constexpr std::string_view kRightHand =
      "BN_Hip/BN_Spine01/BN_Spine02/BN_R_Shoulder/BN_R_UpperArm/BN_R_ForeArm/BN_R_Hand/ND_R_HandEnd";

  // Each has an Animator, and a Passer_look beside its renderer.
  std::vector<Template> ModelS;
  Template swordTemplate, spearTemplate, axeTemplate, bagTemplate;

  void Run(ZonaPasser& fromZP, ZonaPasser& toZP) override;
  void Walk(ZonaPasserWalk& ZPW) override;

  void OnCreate() override;
  void OnEnable() override { Observe(sceneState->OnUpdate); }
  void Do(On<IOnUpdate>, float timeDelta) override;

 private:
  void Reset() override;
  void Equip(Node& model);
  void ShowItems(bool areShown);
  void HeadFor(const SpawnZone& zone);
  // True once the squared distance to its goal is below `arrived`.
  bool Advance(float step, float arrived);

  Inject<ISceneState> sceneState{this};
  float SPEED_RUN = 0;
  float SPEED_WALK = 0;
  Ref<Node> Bonus1, BonusShit;
  Bonus bonus{};
  bool isBonusShit = false;
  Doing doing = Doing::stand;
  Ref<Animator> passer_animator;
  Ref<ZonaPasser> I_TO_ZonaPasser;
  Ref<ZonaPasserWalk> I_ZonaPasserWalk;
  Vec3 pointFinish;
};

// Takes its passer away when it is unseen at the end of a ten-second wait.
class Passer_look : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { mySequence.Kill(); }

 private:
  void WaitThenTryToLeave();

  Ref<Passer> passer;
  bool isVisible = false;
  Tween mySequence;
};

}  // namespace Kernova
