/*
 * Turns a touch of the player's view into a group of passers. The shared trigger handler checks
 * tag, rest time and the zone's own permission, then the zone's Spawn borrows passers from the
 * manager and sends them off. Runners of one group share a goal, chosen afresh for each group.
 */
#include "kits/crowd/Zones.h"

#include "engine/runtime/Runtime.h"
#include "framework/utilities/Rand.h"

namespace Kernova {
namespace {

constexpr float SEC_BETTWIN_CREATE = 20;
constexpr int kMostRunners = 9;
constexpr int kMostWalkers = 2;

}  // namespace

void SpawnZone::OnTriggerStart(Node& other) {
  const bool hasRested = !LastCreatPasser || SecondsSince(*LastCreatPasser) >= SEC_BETTWIN_CREATE;
  if (other.tag != "PlayerZonaView" || !CanSpawn() || !hasRested) return;
  Spawn();
  LastCreatPasser = UtcTicks();
}

void ZonaPasser::OnCreate() {
  SpawnZone::OnCreate();
  // Measured once, so the spawn area does not follow a zone that moves later.
  const Bounds box = node().Get<Collider>().WorldBounds();
  posMin = box.min;
  posMax = box.max;
}

ZonaPasser* ZonaPasser::Get_Best_ZonaPasser() {
  const auto distance = [this](const Ref<ZonaPasser>& zone) {
    return Distance(zone->node().Position(), transformPlayer->Position());
  };
  // An end zone has no friends, and the maximum of an empty list must not be dereferenced.
  if (!isZonaEnd()) Best_ZonaPasser = *std::ranges::max_element(FriendZonaPasser, {}, distance);
  return Best_ZonaPasser.Get();
}

Vec3 ZonaPasser::Get_RanPosMir() const {
  return {Rand::Float(posMin.x, posMax.x), 0, Rand::Float(posMin.z, posMax.z)};
}

void ZonaPasser::Spawn() {
  ZonaPasser& goal = *Get_Best_ZonaPasser();
  for (int left = Rand::Int(kMostRunners + 1); left > 0; --left) passerManager->Creat().Run(*this, goal);
}

Vec3 ZonaPasserWalk::Get_RanPosMir() const {
  // A scale of 4 along x gives offsets from -2 to 2 along the node's right, so the area turns with
  // the zone.
  const Vec3 half = node().LocalScale() / 2.f;
  const Vec3 ahead = node().Forward() * Rand::Float(-half.z, half.z);
  return node().Position() + ahead + node().Right() * Rand::Float(-half.x, half.x);
}

void ZonaPasserWalk::Spawn() {
  for (int left = Rand::Int(kMostWalkers + 1); left > 0; --left) passerManager->Creat().Walk(*this);
}

}  // namespace Kernova
