/*
 * Keeps the cubes in play and settles what their contacts lead to. Membership in ListCube is the
 * gate: a contact, level-up or stop of a cube outside it is ignored, so when both cubes of a
 * merged pair report the same touch, the second report does nothing. A merge or level-up removes
 * the old cubes before it creates the next one, which hops off at once.
 */
#include "kits/cubes/CubeManager.h"

namespace Kernova {

void AbstractCube::OnSpawned(Pool& lender) {
  KitObject::OnSpawned(lender);
  // Raised on each loan, since Dispose and InHold lower it.
  isCubePlay = true;
}

void AbstractCube::Dispose() {
  isCubePlay = false;
  if (isCubeFromFabrika) return KitObject::Dispose();
  Reset();
  node().Destroy();
}

// A cube that was lent before the start is tagged too, and must still go back to its pool.
void CubeManager::OnStart() {
  for (Node* placed : node().SceneRoot().FindTagged("Cube")) {
    auto& cube = placed->Get<AbstractCube>();
    if (!ListCube.Contains(cube)) ListCube.Add(cube).isCubeFromFabrika = false;
  }
}

AbstractCube& CubeManager::Creat(int levelCube) {
  AbstractCube& cube = cubeFactory->Create();
  cube.SetLevelCube(levelCube);
  return ListCube.Add(cube);
}

void CubeManager::CubeToGameElement(AbstractCube& cube, Node& GameElement) {
  if (!ListCube.Contains(cube)) return;
  if (GameElement.tag == "Cube") {
    auto& other = GameElement.Get<AbstractCube>();
    const bool areInPlay = ListCube.Contains(other) && cube.isCubePlay && other.isCubePlay;
    // Level 0 is left out: with five materials, two cubes of level 4 become one of level 0, which
    // merges no further.
    if (areInPlay && cube.levelCube == other.levelCube && cube.levelCube != 0) Merge(cube, other);
  } else if (GameElement.tag == "Figur") {
    auto& figure = GameElement.Get<IFigur>();
    // A figure stands until the end of the frame in which it died, and must not pay twice.
    if (figure.LevelFigur() == cube.levelCube && !GameElement.IsDoomed()) StrikeFigure(cube, figure);
  }
}

void CubeManager::Merge(AbstractCube& cube, AbstractCube& other) {
  // Places and level are read first, because a removed cube may be reset and lent out again by
  // Creat.
  const Vec3 ahead = other.GetPos(), middle = Lerp(cube.GetPos(), ahead, 0.5f);
  const int level = LevelAfter(cube.levelCube);
  Del(cube);
  Del(other);
  AbstractCube& merged = Creat(level);
  merged.node().SetPosition(middle).LookAt(ahead);
  merged.Jump();
  fireBoomManager->FireBoom(middle);
}

void CubeManager::StrikeFigure(AbstractCube& cube, IFigur& figure) {
  constexpr int kCoinsALevel = 2;
  fireBoomManager->FireBoom(figure.GetPos());
  // A figure of level 3 pays 6 coins.
  winCoinManager->PayCoins(figure.GetPos(), kCoinsALevel * figure.LevelFigur());
  Del(cube);
  figurManager->FigurDie(figure);
}

Vec3 CubeManager::FindByFriendCube(const AbstractCube& cube) const {
  return ListCube.NearestPlace(cube.GetPos(), [&](const AbstractCube& other) {
    // The cube is normally in the list too, and would otherwise be its own nearest match.
    return &other != &cube && other.levelCube == cube.levelCube && other.isCubePlay;
  });
}

void CubeManager::NextLevelCube(AbstractCube& cube) {
  if (!ListCube.Contains(cube)) return;
  const Pose pose = cube.node().WorldPose();
  const int level = LevelAfter(cube.levelCube);
  Del(cube);
  AbstractCube& next = Creat(level);
  next.node().SetPosition(pose.position).SetRotation(pose.rotation);
  next.Jump();
}

void CubeManager::CubeStop(AbstractCube& cube) {
  constexpr float DIS_STOP_FAR = 6;
  // Distance counts from the world's origin: a cube resting at (3, 0, 4) is 5 away and raises
  // nothing, one at (6, 0, 0) notifies.
  if (ListCube.Contains(cube) && Length(cube.GetPos()) >= DIS_STOP_FAR) OnCubeStopFar.Notify();
}

}  // namespace Kernova
