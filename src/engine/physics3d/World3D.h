// The 3D simulation, private to this folder and owned by the runtime. It is built for the first rigid
// body and steps only while there is one, so colliders that only rays look for cost no time.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Roster.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Contacts.h"

class btCollisionObject;

namespace engine {

class Actor;

class World3D final : public System {
 public:
  World3D();
  ~World3D() override;

  Roster<Actor> actors;
  Roster<Actor> bodies;  // the actors with a rigid body
  Roster<Actor> stale;   // those that the simulation is behind on
  ContactQueue events;

  int NextSerial() { return nextSerial_++; }

  // Throws OutOfRangeError when the simulation is full.
  void Enter(Actor& actor);
  void Leave(Actor& actor);
  void EndTouches(const Actor& actor);

  bool Overlap(btCollisionObject& first, btCollisionObject& second);

  void Run(Phase phase) override;

 private:
  class Simulation;

  struct Touch {
    Actor* first;  // the older
    Actor* second;
    bool isTrigger;

    bool Involves(const Actor& actor) const { return first == &actor || second == &actor; }
    bool operator<(const Touch& other) const;
    bool operator==(const Touch&) const = default;
  };

  Simulation& simulation();
  void Step();
  void MoveNodes();
  void WakeNeighbours(const Actor& actor);
  void GatherTouches();
  void ReportTouches();
  void Post(const Touch& touch, bool isStart);

  std::unique_ptr<Simulation> simulation_;
  std::vector<Touch> touches_, earlierTouches_;  // sorted
  std::vector<Actor*> stirred_;
  int nextSerial_ = 0;
};

}  // namespace engine
