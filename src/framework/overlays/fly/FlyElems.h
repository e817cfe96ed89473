// The small screen elements that fly: rising texts and marks, and rewards on their way to a counter.
// The fly service pools copies of the originals that stand below it.
#pragma once

#include <vector>

#include "framework/windows/UIElemExtension.h"

namespace Kernova {

enum class TypeUIFly {
  not_ = 0,
  goldGame = 1,
  coinMinus = 2,
  gem = 3,
  key = 4,
  hamer = 5,
  Chest = 6,
  infoPlus = 11,
  infoMinus = 12,
  plusPH = 21,
  GoldText = 51,
  UnitText = 52,
  DamageText = 53,
  HPText = 54,
  LevelsUp = 55,
  MinusUnitText = 56,
  SpeedAttackText = 57,
  HP = 101,
  Krest = 102,
};

class IFlyElem : public virtual IUIElemExtension {
 public:
  virtual TypeUIFly typeUIFly() const = 0;
  // Copies made in advance.
  virtual int countPool() const = 0;
  // After it is placed and activated, and before it is deactivated.
  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
  virtual Node& GetNode() const = 0;

 protected:
  ~IFlyElem() = default;
};

class OneFlyElem : public UIElemExtension, public IFlyElem {
 public:
  explicit OneFlyElem(TypeUIFly type, int count = 10) : _typeUIFly(type), _countPool(count) {}

  TypeUIFly typeUIFly() const override { return _typeUIFly; }
  int countPool() const override { return _countPool; }
  void OnShow() override {}
  void OnHide() override {}
  Node& GetNode() const override { return node(); }

 private:
  TypeUIFly _typeUIFly;
  int _countPool;
};

// Its images fade out over `time` seconds, `delay` seconds after it shows.
class FadeFlyElem : public OneFlyElem {
 public:
  using OneFlyElem::OneFlyElem;

  float delay = 0.5f;
  float time = 0.5f;

  void Init() override;
  void OnShow() override;

 private:
  std::vector<Ref<Image>> imgS;
  std::vector<Color> colors;
};

}  // namespace Kernova
