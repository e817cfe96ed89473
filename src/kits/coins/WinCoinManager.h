// The scene service that pays out coins on the screen: they burst from a point of the world, pause and
// fly to the counter. Points are in canvas units from the bottom left, where the coins are anchored.
#pragma once

#include <functional>

#include "data/progress/IDataMainManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/services/AbstractService.h"
#include "kits/pooling/KitObject.h"

namespace Kernova {

class IWinCoinManager {
 public:
  // The four beats of a burst: the wait, the scatter and its radius, the pause, the flight and its goal.
  virtual float TimeWait_1() const = 0;
  virtual float TimeGo_2() const = 0;
  virtual float HieghtRect_2() const = 0;
  virtual float TimeWait_3() const = 0;
  virtual float TimeGo_4() const = 0;
  virtual Vec2 PosCanTarget_4() const = 0;

  // Calls back when the coins are due at the counter, however many there are. It books nothing.
  virtual void ShowWinCoin(const Vec3& posMir, int countCoin, std::function<void()> callback) = 0;
  // A burst whose coins are added to the count, and saved, when they arrive.
  virtual void PayCoins(const Vec3& posMir, int countCoin) = 0;
  // Sends coins from the counter to a point, one by one, and takes each off the count.
  virtual void Target4_to_posCan(Vec2 posCan, int countCoin, float TimeGo) = 0;

 protected:
  ~IWinCoinManager() = default;
};

class IWinCoin {
 public:
  virtual void ShowGo(Vec2 posStartCanvas) = 0;
  virtual void Target4_to_posCan(Vec2 posFinishCanvas, float TimeGo) = 0;

 protected:
  ~IWinCoin() = default;
};

// Lent for one flight, at whose end it gives itself back.
class WinCoin : public KitObject<>, public IWinCoin {
 public:
  struct Factory : PooledFactory<WinCoin> {};

  void ShowGo(Vec2 posStartCanvas) override;
  void Target4_to_posCan(Vec2 posFinishCanvas, float TimeGo) override;

  void OnCreate() override { _rectTransform = node().Get<UiRect>(); }

 private:
  Inject<IWinCoinManager> winCoinManager{this};
  Ref<UiRect> _rectTransform;
};

using WinCoinFactory = KitInstaller<WinCoin, 30>;

class WinCoinManager : public AbstractService<IWinCoinManager>, public IWinCoinManager {
 public:
  Ref<Canvas> canvas;
  float timeWait_1 = 0;
  float timeGo_2 = 0.5f;
  // A share of the screen's height.
  float hieghtProcent_2 = 0.1f;
  float timeWait_3 = 0.2f;
  float timeGo_4 = 1;
  // The counter.
  Ref<Node> target_4;

  float TimeWait_1() const override { return timeWait_1; }
  float TimeGo_2() const override { return timeGo_2; }
  float HieghtRect_2() const override { return hieghtRect_2; }
  float TimeWait_3() const override { return timeWait_3; }
  float TimeGo_4() const override { return timeGo_4; }
  Vec2 PosCanTarget_4() const override { return posCanTarget_4; }

  void ShowWinCoin(const Vec3& posMir, int countCoin, std::function<void()> callback) override;
  void PayCoins(const Vec3& posMir, int countCoin) override;
  void Target4_to_posCan(Vec2 posCan, int countCoin, float TimeGo) override;

  void OnStart() override;

 private:
  void FindCounter() { posCanTarget_4 = Vec2(target_4->Position()) / canvas->ScaleFactor(); }

  Inject<WinCoin::Factory> winCoinFactory{this};
  Inject<game::IDataMainManager> dataMainManager{this};
  Ref<Camera> cameraMain;
  float hieghtRect_2 = 0;
  Vec2 posCanTarget_4;
};

}  // namespace Kernova
