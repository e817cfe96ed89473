// The small screen elements that stand over a point of the world. The marker service pools copies of
// the originals that stand below it.
#pragma once

#include "framework/windows/UIElemExtension.h"

namespace Kernova {

enum class TypeUIFollower {
  not_ = 0,
  stdImg = 1,
  stdInt = 2,
  stdRound = 3,
  hpWall = 4,
  stop = 5,
  noWay = 6,
  hpBase = 8,
  hpStd = 9,
  LabelWaitMy = 10,
  LabelWaitEnemy = 11,
  LabelTargetMy = 12,
  LabelTargetEnemy = 13,
  actionTarget_Just = 21,
  actionTarget_Activ = 22,
  actionHeal_Just = 23,
  actionHeal_Activ = 24,
  viewRank = 50,
  viewRank_update = 51,
  processHouse = 61,
  xClone = 62,
  Naprav_360 = 71,
  ViewCount = 81,
  infoCell = 101,
};

class IFollowerElem : public virtual IUIElemExtension {
 public:
  virtual TypeUIFollower typeUIFollower() const = 0;
  // Copies made in advance.
  virtual int countPool() const = 0;
  // From the anchor to the world point that it stands over.
  virtual Vec3 offsetMir() const = 0;
  // After it is placed and activated, and before it is deactivated.
  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
  virtual Node& GetNode() const = 0;

 protected:
  ~IFollowerElem() = default;
};

class OneFollowerElem : public UIElemExtension, public IFollowerElem {
 public:
  explicit OneFollowerElem(TypeUIFollower type, int count = 10, const Vec3& offset = kZero)
      : _typeUIFollower(type), _countPool(count), _offsetMir(offset) {}

  TypeUIFollower typeUIFollower() const override { return _typeUIFollower; }
  int countPool() const override { return _countPool; }
  Vec3 offsetMir() const override { return _offsetMir; }
  void OnShow() override {}
  void OnHide() override {}
  Node& GetNode() const override { return node(); }

 private:
  TypeUIFollower _typeUIFollower;
  int _countPool;
  Vec3 _offsetMir;
};

}  // namespace Kernova
