// Health bars that float over a fighter and face the camera: the opponent's with the fighter's level, the
// player's with its health as a number. They serve any fighter that offers IAgentHealth.
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "framework/services/AbstractBehaviour.h"
#include "framework/states/ISceneState.h"

namespace game {

class IAgentHealth {
 public:
  virtual float agentHealth_healthMax() const = 0;
  virtual float agentHealth_healthNow() const = 0;
  virtual int agentHealth_nlevel() const = 0;
  virtual bool agentHealth_isAlive() const = 0;

 protected:
  ~IAgentHealth() = default;
};

class InfoHealth : public AbstractBehaviour, public IOnLateUpdate, public IOnFixedUpdate {
 public:
  Ref<Slider> mySlider;

  void SetCamera(Camera& myCamera1) { myCamera = myCamera1; }
  // Leaves the bar full and hidden.
  void Init(IAgentHealth& agentHealth1);
  void Show() { node().SetActive(isProccessShow = true); }
  void Hide() { node().SetActive(isProccessShow = false); }

  void OnEnable() override;
  void Do(On<IOnLateUpdate>, float) override { Refresh(); }
  void Do(On<IOnFixedUpdate>) override { Refresh(); }

 private:
  virtual void WriteLevel(int) {}
  virtual void WriteHealth(float) {}
  void Refresh();

  Inject<ISceneState> sceneState{this};
  bool isProccessShow = false;
  float lastHealth = 0, FullHealth = 0;
  Ref<Camera> myCamera;
  Ref<IAgentHealth> agentHealth;
};

class InfoHealthEnemy : public InfoHealth {
 public:
  Ref<Text> textLVL;

 private:
  void WriteLevel(int level) override;
};

class InfoHealthPL : public InfoHealth {
 public:
  Ref<Text> textHealth;

 private:
  void WriteHealth(float health) override;
};

}  // namespace game
