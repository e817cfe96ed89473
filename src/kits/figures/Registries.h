// Two scene services that count what is left to destroy, and tell their observers each new count and
// when none is left: the figures at which merge cubes are thrown, and enemies of a scene's own making.
#pragma once

#include "framework/services/AbstractService.h"
#include "kits/pooling/LiveSet.h"

namespace Kernova {

class IFigur {
 public:
  virtual int LevelFigur() const = 0;
  virtual void RegistationFigur() = 0;
  virtual Vec3 GetPos() const = 0;
  virtual void Dispose() = 0;

 protected:
  ~IFigur() = default;
};

class IEnemy {
 public:
  virtual void RegistationEnemy() = 0;

 protected:
  ~IEnemy() = default;
};

struct IOnChangeCountFigur : Observer<IOnChangeCountFigur, int> {};
struct IOnAllFigursDie : Observer<IOnAllFigursDie> {};
struct IOnChangeCountEnemy : Observer<IOnChangeCountEnemy, int> {};
struct IOnAllEnemysDie : Observer<IOnAllEnemysDie> {};

// In both, adding always tells the count, and the death of one that is not registered tells nobody.
class IFigurManager {
 public:
  ObserverList<IOnChangeCountFigur> OnChangeCountFigur;
  ObserverList<IOnAllFigursDie> OnAllFigursDie;

  virtual int GetCountFigur() const = 0;
  // Also disposes it.
  virtual void FigurDie(IFigur& figur) = 0;
  virtual void FigurAdd(IFigur& figur) = 0;
  // The place of the nearest figure of that level within 10 units, or the zero vector.
  virtual Vec3 FindByFigur(const Vec3& fromPos, int LevelFigur) const = 0;

 protected:
  ~IFigurManager() = default;
};

class IEnemyManager {
 public:
  ObserverList<IOnChangeCountEnemy> OnChangeCountEnemy;
  ObserverList<IOnAllEnemysDie> OnAllEnemysDie;

  virtual int GetCountEnemy() const = 0;
  virtual void EnemyDie(IEnemy& enemy) = 0;
  virtual void EnemyAdd(IEnemy& enemy) = 0;

 protected:
  ~IEnemyManager() = default;
};

class FigurManager : public AbstractService<IFigurManager>, public IFigurManager {
 public:
  int GetCountFigur() const override { return figurS.Count(); }
  void FigurDie(IFigur& figur) override;
  void FigurAdd(IFigur& figur) override;
  Vec3 FindByFigur(const Vec3& fromPos, int LevelFigur) const override;

 private:
  LiveSet<IFigur> figurS;
};

class EnemyManager : public AbstractService<IEnemyManager>, public IEnemyManager {
 public:
  int GetCountEnemy() const override { return enemyS.Count(); }
  void EnemyDie(IEnemy& enemy) override;
  void EnemyAdd(IEnemy& enemy) override;

 private:
  LiveSet<IEnemy> enemyS;
};

}  // namespace Kernova
