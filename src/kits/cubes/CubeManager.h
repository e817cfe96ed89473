// The rules of merge cubes, as a scene service: two cubes of one level become one of the next, and a cube
// destroys a figure of its own level, which pays coins. The scene itself holds and throws the cubes.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "kits/coins/WinCoinManager.h"
#include "kits/figures/Registries.h"
#include "kits/fire/FireBoom.h"

namespace Kernova {

struct CubeConfig {
  // One for each level.
  std::vector<SharedMaterial> LevelMaterialS;
};

class AbstractCube : public KitObject<> {
 public:
  struct Factory : PooledFactory<AbstractCube> {};

  // False for a cube that was placed in the scene, which is destroyed where others are given back.
  bool isCubeFromFabrika = true;
  // It takes part in merges.
  bool isCubePlay = true;
  int levelCube = 0;

  void OnSpawned(Pool& lender) override;
  void Dispose() override;
  Vec3 GetPos() const { return node().Position(); }

  virtual void ShowSize(float dur) = 0;
  virtual void InHold(Node& parent) = 0;
  virtual void GoForward() = 0;
  virtual void Jump() = 0;
  virtual void SetLevelCube(int newLevelCube) = 0;
};

using CubeFactory = KitInstaller<AbstractCube, 100>;

struct IOnCubeStopFar : Observer<IOnCubeStopFar> {};

// Every operation ignores a cube that is not in play in this scene.
class ICubeManager {
 public:
  ObserverList<IOnCubeStopFar> OnCubeStopFar;

  virtual const CubeConfig& cubeConfig() const = 0;
  virtual AbstractCube& Creat(int levelCube) = 0;
  virtual void Del(AbstractCube& cube) = 0;
  // The cube struck that object.
  virtual void CubeToGameElement(AbstractCube& cube, Node& GameElement) = 0;
  // The place of the nearest cube that it could merge with, within 10 units, or the zero vector.
  virtual Vec3 FindByFriendCube(const AbstractCube& cube) const = 0;
  virtual void NextLevelCube(AbstractCube& cube) = 0;
  virtual void CubeStop(AbstractCube& cube) = 0;

 protected:
  ~ICubeManager() = default;
};

class CubeManager : public AbstractService<ICubeManager>, public ICubeManager {
 public:
  CubeConfig _cubeConfig;

  const CubeConfig& cubeConfig() const override { return _cubeConfig; }
  AbstractCube& Creat(int levelCube) override;
  void Del(AbstractCube& cube) override { ListCube.Del(cube); }
  void CubeToGameElement(AbstractCube& cube, Node& GameElement) override;
  Vec3 FindByFriendCube(const AbstractCube& cube) const override;
  void NextLevelCube(AbstractCube& cube) override;
  void CubeStop(AbstractCube& cube) override;

  void OnStart() override;

 private:
  void Merge(AbstractCube& cube, AbstractCube& other);
  void StrikeFigure(AbstractCube& cube, IFigur& figure);
  // The last level is followed by level 0.
  int LevelAfter(int level) const {
    return level + 1 < std::ssize(_cubeConfig.LevelMaterialS) ? level + 1 : 0;
  }

  Inject<AbstractCube::Factory> cubeFactory{this};
  Inject<IFigurManager> figurManager{this};
  Inject<IFireBoomManager> fireBoomManager{this};
  Inject<IWinCoinManager> winCoinManager{this};
  LiveSet<AbstractCube> ListCube;
};

}  // namespace Kernova
