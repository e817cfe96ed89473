// What a battle costs in the real match scene: a frame of rules beside the bare physics of the same crowd,
// and the pictures of a large battle and of a card stage with full boards.
#include <box2d/box2d.h>

#include "Allocations.h"
#include "QuietPlatform.h"
#include "engine/render/Renderer.h"
#include "support/Battlefield.h"

namespace bench {
namespace {

using namespace game;

constexpr int kFightFrames = 10 * VirtualPlatform::kFramesPerSecond;

struct Match {
  QuietPlatform platform;
  Runtime runtime{platform};
  Battlefield field{platform, runtime};

  void LineUpImmortals(int count) const {
    for (const bool side : {kMine, kTheirs})
      field.PlaceUnits(side, {0, 0}, TypeCard::Human_Unit_Soldier, count / 2, 1e6f, 2);
    field.LineUp();
  }
};

void BattleFrame(benchmark::State& state) {
  Match match;
  match.LineUpImmortals(state.range());
  match.field.Fight();
  const AllocationCounter counter(state);
  for ([[maybe_unused]] auto frame : state) match.platform.StepFrame(match.runtime);
  if (match.runtime.ErrorCount() > 0) state.SkipWithError("the game logged an error");
}

// The units of a lined-up battle and its walls, in a world that is set up like the engine's.
class BareCrowd {
 public:
  explicit BareCrowd(const UnitMM& units) {
    world_.SetAllowSleeping(false);
    world_.SetContinuousPhysics(false);
    for (const bool side : {kMine, kTheirs}) {
      for (const Ref<UnitOne>& unit : units.UnitsOf(side))
        sides_[side].push_back({AddUnit(unit->Get_pos2())});
    }
    for (const float side : {-1.f, 1.f}) {
      AddWall({side * 3.9f, -2}, {1, 6.5f});
      AddWall({0, side * 5.5f - 2}, {4.9f, 1});
    }
  }

  // Each looks for the nearest foe as often as a swordsman does.
  void ChooseGoals() {
    for (const bool side : {kMine, kTheirs}) {
      for (Runner& runner : sides_[side]) {
        if ((runner.nextLook -= kPhysicsStep) > 0) continue;
        runner.nextLook = random_.Float(0.2f, 0.4f);
        runner.goal = std::ranges::min(sides_[!side], {}, [&](const Runner& foe) {
                        return b2DistanceSquared(foe.body->GetPosition(), runner.body->GetPosition());
                      }).body->GetPosition();
      }
    }
  }

  void Step() {
    for (const std::vector<Runner>& side : sides_) {
      for (const Runner& runner : side) {
        b2Vec2 heading = runner.goal - runner.body->GetPosition();
        heading.Normalize();
        runner.body->SetLinearVelocity(heading);
      }
    }
    world_.Step(kPhysicsStep, 8, 3);
  }

 private:
  struct Runner {
    b2Body* body;
    b2Vec2 goal{0, 0};
    float nextLook = 0;
  };

  b2Body* AddBody(b2BodyType type, Vec2 place, const b2Shape& shape) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = {place.x, place.y};
    definition.fixedRotation = true;
    b2Body* body = world_.CreateBody(&definition);
    body->CreateFixture(&shape, 0)->SetFriction(0);
    return body;
  }

  b2Body* AddUnit(Vec2 place) {
    b2CircleShape circle;
    circle.m_radius = 0.1f;
    b2Body* body = AddBody(b2_dynamicBody, place, circle);
    const b2MassData mass{1, b2Vec2_zero, 0};
    body->SetMassData(&mass);
    return body;
  }

  void AddWall(Vec2 place, Vec2 extents) {
    b2PolygonShape box;
    box.SetAsBox(extents.x, extents.y);
    AddBody(b2_staticBody, place, box);
  }

  b2World world_{b2Vec2_zero};
  std::array<std::vector<Runner>, 2> sides_;
  Random random_{1};
};

// Choosing goals is a rule of the game, so it is not timed.
void BarePhysicsFrame(benchmark::State& state) {
  Match match;
  match.LineUpImmortals(state.range());
  BareCrowd crowd(match.field.Service<UnitMM>());
  for ([[maybe_unused]] auto frame : state) {
    state.PauseTiming();
    crowd.ChooseGoals();
    state.ResumeTiming();
    crowd.Step();
  }
}

void ForEachCrowd(benchmark::internal::Benchmark* run) {
  run->Arg(200)->Arg(600)->Arg(2000)->Iterations(kFightFrames)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BattleFrame)->Apply(ForEachCrowd);
BENCHMARK(BarePhysicsFrame)->Apply(ForEachCrowd);

// Whole frames with their pictures. Reading a picture back is what makes the driver finish it.
void PlayAndDraw(benchmark::State& state, Match& match) {
  Renderer renderer;
  const DrawCounts first = renderer.Draw(match.runtime);
  for ([[maybe_unused]] auto frame : state) {
    match.platform.StepFrame(match.runtime);
    benchmark::DoNotOptimize(renderer.Screenshot(match.runtime));
  }
  const DrawCounts last = renderer.Draw(match.runtime);
  state.counters["draw_calls"] = std::max(first.drawCalls, last.drawCalls);
  state.counters["triangles"] = std::max(first.triangles, last.triangles);
  state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

// Mixed armies in the thick of the fight and with nobody fallen.
void DrawBattle(benchmark::State& state) {
  using enum TypeCard;
  constexpr std::array kKinds{Human_Unit_Soldier, Human_Unit_Knight, Human_Unit_Archer,
                              Elf_Unit_Elf,       Orc_Unit_Imp,      Greed_Unit_Thief};
  Match match;
  for (const bool side : {kMine, kTheirs}) {
    for (int i = 0; const TypeCard kind : kKinds) {
      match.field.PlaceUnits(side, {i % 3 - 1, i / 3}, kind, state.range() / 2 / kKinds.size(), 1e6f, 2);
      ++i;
    }
    for (int x = -1; const TypeCard kind : {Human_Build_Tower, Human_Base_Castle, Orc_Tower_Mangler})
      match.field.Place(side, {x++, -1}, kind, 3);
  }
  match.field.LineUp();
  match.field.Fight();
  match.platform.Step(match.runtime, 3);
  PlayAndDraw(state, match);
}

void DrawCardStage(benchmark::State& state) {
  Match match;
  match.field.FillBoards(2);
  match.platform.Step(match.runtime, 3);
  PlayAndDraw(state, match);
}

void AsPictures(benchmark::internal::Benchmark* run) {
  run->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}
BENCHMARK(DrawBattle)->Arg(600)->Apply(AsPictures);
BENCHMARK(DrawCardStage)->Apply(AsPictures);

}  // namespace
}  // namespace bench
