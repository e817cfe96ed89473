/*
 * Exercises the node tree in a running runtime: hook order, destruction, references, poses,
 * injection, scene loading, search, templates, pools and input. Many tests add a Probe, which
 * writes node and hook names into the fixture's log, then step frames and compare the text.
 * Destroy takes effect at the end of a frame, so tests call Frames before they look at the result.
 */
#include "engine/scene/PooledFactory.h"
#include "support/Near.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Nodes : public RuntimeTest {
 protected:
  // The runtime belongs to the base class and would outlive calls, but probes still write to calls
  // when they are destroyed. It has to go first.
  ~Nodes() override { runtime.reset(); }

  std::string TakeCalls() { return std::exchange(calls, {}); }

  std::string calls;
};

// Holds the log by reference, so the string must outlive the component.
struct Probe : Component {
  explicit Probe(std::string& log) : calls(log) {}

  void Note(const char* hook) { calls += node().name + '.' + hook + ' '; }
  void InstallBindings() override { Note("bind"); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::string& calls;
};

// The lower order puts its start and frame hooks before those of a plain Probe, even one higher up
// in the tree.
struct EarlyProbe : Probe {
  using Probe::Probe;
  static constexpr int kHookOrder = -1;
};

TEST_F(Nodes, RunTheirHooksInOrder) {
  Node& a = Spawn([&](Node& node) {
    node.name = "a";
    node.Add<Probe>(calls);
    node.AddChild("b").Add<EarlyProbe>(calls);
    node.AddChild("off").Add<Probe>(calls).node().SetActive(false);
  });
  // Bindings are installed on inactive nodes too, while create and enable wait for activity. These
  // three go down the tree: b's lower order doesn't bring it before a.
  EXPECT_EQ(TakeCalls(), "a.bind b.bind off.bind a.create b.create a.enable b.enable ");
  Frames();
  // From start on, the hook order decides, so b comes before a.
  EXPECT_EQ(TakeCalls(), "a.start b.start b.step a.step b.frame a.frame b.late a.late ");

  a.Child(0).SetActive(false);
  a.Child(0).SetActive(true);
  // Switching off and on takes effect at once, without waiting for a frame, and start doesn't run
  // again.
  EXPECT_EQ(TakeCalls(), "b.disable b.enable ");

  a.Destroy();
  Frames();
  // The destroyed nodes still live through the whole frame; then they are all disabled before the
  // first is destroyed.
  EXPECT_EQ(TakeCalls(),
            "b.step a.step b.frame a.frame b.late a.late a.disable b.disable a.destroy b.destroy ");
}

TEST_F(Nodes, AChildThatIsTakenOutOfADyingParentLivesOn) {
  struct Rescuer : Component {
    // Runs while the parent is being destroyed, so the tree must cope with losing a child in the
    // middle of that.
    void OnDestroy() override { node().Child(0).SetParent(*node().Parent()); }
  };
  Node& parent = Spawn().Add<Rescuer>().node();
  const Ref<Probe> child = parent.AddChild("child").Add<Probe>(calls);
  parent.Destroy();
  Frames();
  EXPECT_TRUE(child->IsRunning());
}

TEST_F(Nodes, AStaleRefThrowsEvenWhenItsPlaceIsUsedAgain) {
  const Ref<Node> node = Spawn();
  const Ref<Probe> probe = node->Add<Probe>(calls);
  probe->Destroy();
  // Destroy only marks the component, so the reference holds until the frame ends.
  EXPECT_TRUE(probe);
  Frames();
  EXPECT_FALSE(probe);

  node->Destroy();
  Frames();
  // A new node and probe may take the places just freed; the old references must not mistake them
  // for their own.
  Spawn().Add<Probe>(calls);
  EXPECT_EQ(node.Get(), nullptr);
  EXPECT_THROW(node->SetActive(false), MissingObjectError);
  EXPECT_THROW(probe->Destroy(), MissingObjectError);
}

TEST_F(Nodes, AnErrorInAHookIsLoggedWithItsPathAndTheFrameGoesOn) {
  struct Faulty : Component {
    void OnFrame() override { throw InvalidOperationError("broken"); }
  };
  Spawn([&](Node& node) { node.AddChild("Arm").Add<Faulty>().node().Add<Probe>(calls); });
  Frames();
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Thing/Arm"), HasSubstr("broken"))));
  // The probe sits on the same node behind the faulty component and still gets its hooks.
  EXPECT_THAT(calls, HasSubstr("Arm.frame Arm.late"));
  // Taking the errors doesn't reset the count.
  EXPECT_EQ(runtime->ErrorCount(), 1);
}

TEST_F(Nodes, KeepTheirWorldPoseUnderANewParent) {
  Node& parent = Spawn().SetLocalPose({{1, 0, 0}, Euler(0, 90, 0), Vec3(2)});
  Node& child = Spawn().SetPosition({1, 0, -4});
  child.SetParent(parent);
  // The child is 4 behind the parent in the world. The turn by 90 degrees makes that the parent's
  // right, and the scale of 2 halves it to 2.
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 0, 0)));
  EXPECT_THAT(child.Forward(), IsNear(kForward));
  parent.SetPosition(kUp);
  // The parent moves by (-1, 1, 0) and takes the child along.
  EXPECT_THAT(child.Position(), IsNear(Vec3(0, 1, -4)));
  // A node can't go below its own child, which would close a loop.
  EXPECT_THROW(parent.SetParent(child), InvalidOperationError);

  // A scale of zero can't be divided out again, so passing through such a parent must not leave
  // infinite or undefined numbers in the pose.
  Node& flat = Spawn().SetLocalScale(kZero);
  child.SetParent(flat);
  child.SetParent(parent);
  EXPECT_TRUE(std::isfinite(Length(child.Position()) + Length(child.Scale())));
}

TEST(Rotations, EulerAnglesApplyZThenXThenYAndReadBack) {
  // Z turns right to up, X turns up to forward, and Y turns forward back to right; another order
  // would end elsewhere.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
  // At x = 90 the y and z angles turn about the same axis, so many pairs fit; the one with z = 0
  // is expected back.
  for (const Vec3& angles : {Vec3(10, 200, 330), Vec3(290, 0, 146.78f), Vec3(90, 30, 0)}) {
    EXPECT_THAT(ToEuler(Euler(angles)), IsWithin(0.05f, angles));
  }
}

struct Service : Component {
  void InstallBindings() override { node().OwnContainer().Bind<Service>(*this); }
};

struct Client : Component {
  Inject<Service> service{this};
  InjectOptional<Service> named{this, "other"};
};

TEST_F(Nodes, AreInjectedFromTheNearestContainer) {
  Node& root = Spawn([](Node& node) {
    // Added before the Service on the same node, yet it finds it, because the bindings of the
    // whole tree are installed before anything is injected.
    node.Add<Client>();
    node.Add<Service>();
    node.AddChild("Inner").Add<Service>();
  });
  EXPECT_EQ(&root.Get<Client>().service->node(), &root);
  // A component added to a running tree is injected on the spot, from Inner rather than from the
  // root further up.
  const Client& late = root.Child(0).AddChild("Late").Add<Client>();
  EXPECT_EQ(late.service->node().name, "Inner");
  EXPECT_FALSE(late.named);
}

TEST_F(Nodes, AMissingBindingFailsTheSceneLoadAndNamesBothEnds) {
  runtime->tree().AddScene(
      {"Broken", [&](Node& scene) { scene.Add<Probe>(calls).node().AddChild("Needy").Add<Client>(); }});
  // An unknown name fails at the call, whereas a scene that can't be wired fails while it loads.
  EXPECT_THROW(runtime->tree().LoadScene("Other"), KeyNotFoundError);
  const auto load = runtime->tree().LoadScene("Broken");
  Frames();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(runtime->tree().CurrentScene(), nullptr);
  // Loading stops after the bindings, so the probe sees neither create nor destroy.
  EXPECT_EQ(calls, "Broken.bind ");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(HasSubstr("Broken/Needy"), HasSubstr("Client"), HasSubstr("Service"))));
}

TEST_F(Nodes, AreFoundByPathTagAndComponentAndCopiedFromTheirTemplate) {
  const Template crate{"Crate", [](Node& node) {
                         node.tag = "Cube";
                         node.AddChild("Lid").Add<Service>().node().AddChild("Hinge");
                       }};
  Node& shelf = Spawn([&](Node& node) {
    Instantiate(crate, node);
    Instantiate(crate, node).SetActive(false);
  });
  Node& lid = shelf.Child(0).Child(0);
  EXPECT_EQ(shelf.FindChild("Crate/Lid/Hinge"), &lid.Child(0));
  // A path must name each step; Hinge lies below Lid, not directly below Crate.
  EXPECT_EQ(shelf.FindChild("Crate/Hinge"), nullptr);
  // The second crate is inactive and is left out, as it is from the searches below unless they ask
  // for Reach::All.
  EXPECT_THAT(shelf.FindTagged("Cube"), ElementsAre(&shelf.Child(0)));
  EXPECT_EQ(shelf.FindAllBelow<Service>().size(), 1u);
  EXPECT_EQ(shelf.FindAllBelow<Service>(Reach::All).size(), 2u);
  EXPECT_EQ(&lid.Child(0).GetAbove<Service>(), &lid.Get<Service>());
  // Get looks at the node itself only, not below it.
  EXPECT_THROW(shelf.Get<Service>(), MissingObjectError);

  // Builds a new node from the template that the crate came from.
  const Node& copy = Instantiate(shelf.Child(0).Origin(), shelf);
  EXPECT_EQ(copy.tag, "Cube");
  ASSERT_NE(copy.FindChild("Lid/Hinge"), nullptr);
  EXPECT_TRUE(copy.FindChild("Lid")->Get<Service>().IsRunning());
}

struct Spark : Component {
  struct Factory : PooledFactory<Spark, int> {};

  // A heat of -1 would show that the item was handed its value before it was running.
  void OnSpawned(int newHeat, Pool& lender) { heat = IsRunning() ? newHeat : -1, pool = lender; }
  // Gives itself back while it is being given back; the pool must ignore that or the two would
  // call each other without end.
  void OnDespawned() { ++returns, pool->GiveBack(*this); }

  int heat = 0, returns = 0;
  Ref<Pool> pool;
};

TEST_F(Nodes, APooledFactoryLendsGrowsAndTakesBackOnce) {
  Node& scene = LoadScene([](Node& node) {
    auto& installer = node.AddChild("Pool").Add<FactoryInstaller<Spark::Factory>>(1);
    installer.itemTemplate = {"Spark", [](Node& spark) { spark.Add<Spark>(); }};
    installer.id = "hot";
  });
  auto& factory = *scene.Resolve<Spark::Factory>("hot");
  Spark& first = factory.Create(7);
  factory.Create(8);
  EXPECT_EQ(first.heat, 7);
  EXPECT_EQ(scene.Child(0).ChildCount(), 2);

  // Carried off to another parent, the item must still find its way back below the pool's node.
  first.node().SetParent(scene);
  first.pool->GiveBack(first);
  first.pool->GiveBack(first);
  EXPECT_EQ(first.returns, 1);
  EXPECT_EQ(first.node().Describe(), "Scene/Pool/Spark");
  // If the second return had counted, the pool would now lend the same item twice.
  EXPECT_EQ(&factory.Create(0), &first);
  EXPECT_NE(&factory.Create(0), &first);
}

TEST_F(Nodes, APressAndItsReleaseNeverShareAFrame) {
  Input& input = runtime->input();
  // The three events arrive before one frame. The release, and the move before it, must wait for
  // the next frame, or a quick tap would never be seen as held.
  input.PostPress({1, 2});
  input.PostMove({3, 4});
  input.PostRelease();
  Frames();
  EXPECT_TRUE(input.WasPressed() && input.IsHeld() && !input.WasReleased());
  EXPECT_EQ(input.Position(), Vec2(1, 2));
  Frames();
  EXPECT_TRUE(!input.WasPressed() && !input.IsHeld() && input.WasReleased());
  EXPECT_EQ(input.Position(), Vec2(3, 4));
}

}  // namespace
}  // namespace engine
