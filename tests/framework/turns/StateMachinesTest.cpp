/*
 * Follows three services through their life: the turn manager, the game state machine and the
 * product of time scale requests. Turns and their listener write to one string, whose order proves
 * the order of the calls. The other two tests read the state and the clock after each request.
 */
#include "framework/gamestate/GameStateMachine.h"
#include "framework/time/TimeScaleDebug.h"
#include "framework/turns/HodManager.h"
#include "support/StageTest.h"

namespace Kernova {
namespace {

// The letter makes each instance a type of its own, which is needed because the manager finds
// turns by type.
template <char kName>
struct Turn : Hod {
  explicit Turn(std::string& log) : calls(log) {}

  void Note(const char* what) { (calls += kName) += what; }
  // Both b and c call themselves first; the manager enters b, which comes earlier in the scene.
  bool isFirst() const override { return kName != 'a'; }
  bool isPlayGame() const override { return false; }
  void Init(HodManager& manager) override { Hod::Init(manager), Note("init "); }
  void Enter() override { Note("enter "); }
  void Exit() override { Note("exit "); }
  void Dispose() override { Note("dispose "); }
  void TrySwichHod(const std::type_info&) override { Note("asked "); }

  std::string& calls;
};

// Listens from before the first entry.
struct Teller : AbstractBehaviour, IOnChangeHod {
  explicit Teller(std::string& log) : calls(log) {}
  void OnEnable() override { Observe(turns->OnChangeHod); }
  void Do(On<IOnChangeHod>, Hod&) override { calls += "told "; }

  Inject<IHodManager> turns{this};
  std::string& calls;
};

using StateMachines = StageTest;

TEST_F(StateMachines, TurnsAreInitialisedEnteredSwitchedAndDisposed) {
  std::string calls;
  auto& turns = LoadScene([&](Node& node) {
                  node.Add<HodManager>();
                  node.Add<Teller>(calls);
                  node.Add<Turn<'a'>>(calls);
                  node.AddChild("b").Add<Turn<'b'>>(calls);
                  node.AddChild("c").Add<Turn<'c'>>(calls);
                }).Get<HodManager>();
  // Every turn is initialised before one is entered. The listener is already there, yet the first
  // entry is not told.
  EXPECT_EQ(std::exchange(calls, {}), "ainit binit cinit benter ");
  // A try only asks the current turn, here b, and does not switch by itself.
  turns.TrySwichHod<Turn<'c'>>();
  // Switching to the turn that is already current still leaves it and enters it again, and tells
  // the listeners.
  turns.SwitchHod<Turn<'b'>>();
  turns.SwitchHod<Turn<'a'>>();
  EXPECT_TRUE(turns.IsCurrentHod<Turn<'a'>>());
  // Replacing the scene ends the manager: the current turn exits first, then all turns are
  // disposed in the order of their initialising.
  LoadScene([](Node&) {});
  EXPECT_EQ(calls, "basked bexit benter told bexit aenter told aexit adispose bdispose cdispose ");
}

TEST_F(StateMachines, AGameIsBegunOnceAndEndedOnce) {
  struct Teller : Object, IOnChangeGameState {
    void Do(On<IOnChangeGameState>, IGameState&) override { ++told; }
    int told = 0;
  } teller;
  IGameStateMachine& machine = Spawn().Add<GameStateMachine>();
  ObserverHandleManager handles;
  handles.Observe(machine.OnChangeGameState, teller);
  // A game that has not begun cannot be won: the initial state throws.
  EXPECT_THROW(machine.CurrentGameState().WinGame(), NotImplementedError);
  machine.CurrentGameState().StartGame();
  EXPECT_TRUE(machine.data().isGame);
  machine.CurrentGameState().LostGame();
  // After a loss another start is ignored. isGame stays false and no third change is told.
  machine.CurrentGameState().StartGame();
  EXPECT_FALSE(machine.data().isGame);
  EXPECT_TRUE(dynamic_cast<Lost_GameState*>(&machine.CurrentGameState()));
  EXPECT_EQ(teller.told, 2);
}

TEST_F(StateMachines, TimeScaleRequestsMultiply) {
  Node& node = Spawn();
  node.Add<TimeScaleManager>();
  auto &first = node.Add<TimeScaleDebug>(), &second = node.Add<TimeScaleDebug>();
  const Text& label = node.Add<Text>();
  node.Add<TimeScaleDebugIndicator>();
  // Requests count only once enabled, so adding both components leaves the scale at 1.
  EXPECT_EQ(runtime->clock().timeScale, 1);
  first.SetEnabled(true);
  second.SetEnabled(true);
  Frames();
  // Each request halves the time: 0.5 * 0.5 = 0.25. The label needs a frame to follow, while the
  // clock below changes at once.
  EXPECT_EQ(label.GetText(), "TimeScale: 0.25");
  first.SetEnabled(false);
  EXPECT_EQ(runtime->clock().timeScale, 0.5f);
}

}  // namespace
}  // namespace Kernova
