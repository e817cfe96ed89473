// The zones in which passers appear when the player's view, a collider tagged "PlayerZonaView", reaches
// their trigger: runners who flee from zone to zone, and strollers who stay in theirs.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics3d/Collider.h"
#include "kits/crowd/PasserManager.h"

namespace Kernova {

// Spawns at most once in 20 seconds of real time.
class SpawnZone : public Component, public ContactListener {
 public:
  virtual Vec3 Get_RanPosMir() const = 0;

  void OnCreate() override { node().Get<Collider>().AddListener(*this); }
  void OnTriggerStart(Node& other) override;

 protected:
  virtual bool CanSpawn() const = 0;
  virtual void Spawn() = 0;

  Inject<IPasserManager> passerManager{this};

 private:
  std::optional<std::int64_t> LastCreatPasser;
};

class ZonaPasser : public SpawnZone {
 public:
  // Where its runners may go on to. Without any it is an end zone, in which they vanish.
  std::vector<Ref<ZonaPasser>> FriendZonaPasser;
  Ref<Node> transformPlayer;

  bool isZonaEnd() const { return FriendZonaPasser.empty(); }
  // The friend that was farthest from the player when it last looked; the second looks anew.
  ZonaPasser& BestFriend() const { return *Best_ZonaPasser; }
  ZonaPasser* Get_Best_ZonaPasser();
  Vec3 Get_RanPosMir() const override;

  void OnCreate() override;
  void OnStart() override { Get_Best_ZonaPasser(); }

 private:
  bool CanSpawn() const override { return !isZonaEnd(); }
  void Spawn() override;

  Ref<ZonaPasser> Best_ZonaPasser;
  Vec3 posMin, posMax;
};

// Its node's scale is its size.
class ZonaPasserWalk : public SpawnZone {
 public:
  bool isZonaDead = false;

  Vec3 Get_RanPosMir() const override;

 private:
  bool CanSpawn() const override { return !isZonaDead; }
  void Spawn() override;
};

}  // namespace Kernova
