/*
 * Checks who is told during a pass over an observer list when observers leave, die, join or start
 * another pass in the middle of it. Each listener appends its letter to the string that Notify
 * carries, so the result shows both who was called and in which order.
 */
#include "framework/services/AbstractBehaviour.h"
#include "support/RuntimeTest.h"

namespace Kernova {
namespace {

struct IOnPing : Observer<IOnPing, std::string&> {};

struct Listener : Object, IOnPing {
  Listener(char letter, ObserverList<IOnPing>& list) : name(letter) { list.Add(handle, *this); }

  void Do(On<IOnPing>, std::string& heard) override {
    heard += name;
    // The action is taken out before it is called, so a nested Ping inside it reaches this
    // listener without running it again.
    if (once) std::exchange(once, nullptr)();
  }

  char name;
  ObserverHandlePtr handle;
  std::function<void()> once;
};

class Observers : public RuntimeTest {
 protected:
  std::string Ping() {
    std::string heard;
    list.Notify(heard);
    return heard;
  }

  ObserverList<IOnPing> list;
  Listener a{'a', list};
  std::optional<Listener> b{std::in_place, 'b', list};
  Listener c{'c', list};
};

TEST_F(Observers, APassTellsThoseWhoStoodInTheListWhenItBegan) {
  std::optional<Listener> d;
  a.once = [&] {
    b->handle->Dispose();
    d.emplace('d', list);
  };
  EXPECT_EQ(Ping(), "abc");
  EXPECT_EQ(Ping(), "acd");
  a.handle->Dispose();
  a.handle->Dispose();
  list.Add(b->handle, *b);
  // Removal moves the last entry into the gap: a, c, d without a becomes d, c, and b joins at the
  // end.
  EXPECT_EQ(Ping(), "dcb");
}

TEST_F(Observers, ADestroyedObserverIsNotCalledAndANestedPassDisturbsNothing) {
  std::string inner;
  a.once = [&] {
    b.reset();
    c.handle->Dispose();
    inner = Ping();
  };
  // b is destroyed and therefore skipped, while c has only left the list and is still told by the
  // outer pass.
  EXPECT_EQ(Ping(), "ac");
  EXPECT_EQ(inner, "a");
}

TEST_F(Observers, ABehaviourListensOnlyWhileEnabledAndOnlyToWhatItImplements) {
  struct Deaf : AbstractBehaviour {
    explicit Deaf(IObserverList& pings) : list(pings) {}
    void OnEnable() override { Observe(list); }
    IObserverList& list;
  };
  struct Hearing : Deaf, IOnPing {
    using Deaf::Deaf;
    void Do(On<IOnPing>, std::string& heard) override { heard += 'h'; }
  };
  Node& node = Spawn();
  node.Add<Deaf>(list);
  node.Add<Hearing>(list);
  // Three listeners and Hearing make four. Deaf calls Observe too, but does not implement IOnPing
  // and is not entered.
  EXPECT_EQ(list.ObserverCount(), 4);
  node.SetActive(false);
  EXPECT_EQ(Ping(), "abc");
  node.SetActive(true);
  EXPECT_EQ(Ping(), "abch");
}

}  // namespace
}  // namespace Kernova
