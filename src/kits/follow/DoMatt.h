// Follow values: a current value that moves towards a wanted one at a set speed and reports each step.
// The wanted value may change at any time. The DoMattManager makes and ticks them, and shares each with
// its caller, who disposes it.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "framework/Namespaces.h"

namespace Kernova {

class DoMattManager;

class DoMatt_tween : public Object {
 public:
  void Init(DoMattManager& doMattManager1);
  void Dispose();

  // Both hold for each start from rest; 0 switches them off.
  void Set_Delay(float delayTime1);
  void Set_Fade(float fadeTime1);

  void Move_Start();
  void Move_Stop();
  void Fade_Start();
  void Fade_Stop();

  void Update(float deltaTime);

 protected:
  virtual void DoUpdate(float deltaTime) = 0;
  float SpeedShare() const { return isFade ? fade_speed01 : 1; }

 private:
  Ref<DoMattManager> doMattManager;
  bool isNeedMove = false;
  bool isFade = false;
  bool isNeedDoFade = false;
  float fadeTime = 0;
  float fade_speed01 = 0;
  Tween Tweener_speedFade;
  bool isDelay = false;
  bool isDelayNow = false;
  float delayTime = 0;
  float delayNow_durring = 0;
};

template <class T>
class FollowValue : public DoMatt_tween {
 public:
  using Callback = std::function<void(T)>;
  using DoMatt_tween::Init;

  T posNow{}, posNeed{};

  // Neither starts nor stops a motion.
  void Init(T posStart, float speedStart, Callback onStep) {
    callback = std::move(onStep);
    posNow = posNeed = posStart;
    speed = speedStart;
  }
  void Set_Speed(float speed1) { speed = speed1; }

  void Set_need(T newNeed) {
    posNeed = newNeed;
    Move_Start();
  }

  void Set_stop() {
    posNeed = posNow;
    Move_Stop();
  }

 protected:
  float speed = 0;

 private:
  virtual T Stepped(float length) const = 0;

  void DoUpdate(float deltaTime) override {
    posNow = Stepped(speed * deltaTime * SpeedShare());
    if (HasArrived()) Move_Stop();
    callback(posNow);
  }

  bool HasArrived() const {
    if constexpr (std::same_as<T, float>) {
      return posNow == posNeed;
    } else {
      return Coincide(posNow, posNeed);
    }
  }

  Callback callback;
};

class DoMatt_float : public FollowValue<float> {
 public:
  void Set_Start(float posStart, float speedStart, Callback onStep) {
    Init(posStart, speedStart, std::move(onStep));
  }

 private:
  float Stepped(float length) const override { return MoveTowards(posNow, posNeed, length); }
};

// Degrees, the short way round.
class DoMatt_angle : public FollowValue<float> {
  float Stepped(float length) const override { return MoveTowardsAngle(posNow, posNeed, length); }
};

class DoMatt_vector3 : public FollowValue<Vec3> {
  Vec3 Stepped(float length) const override { return MoveTowards(posNow, posNeed, length); }
};

// Turns a direction and keeps its length, so it never arrives at one of another length.
class DoMatt_rot : public FollowValue<Vec3> {
 public:
  float& speed_radian = speed;

  void Set_SpeedRadian(float speed1) { speed = speed1; }

 private:
  Vec3 Stepped(float radians) const override;
};

}  // namespace Kernova
