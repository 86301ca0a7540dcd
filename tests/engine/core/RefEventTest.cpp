/*
 * Exercises the parts that must cope with things changing or dying under them: references to
 * destroyed entities, events whose listeners come and go, delayed calls on two clocks, component
 * queries and per-frame input. Most tests build their own TestWorld, act on its engine and advance
 * it by frames, so no state passes from one test to the next. Marker serves as the component to
 * find, cast to and call, and its counter shows whether a listener ran.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

class Marker : public Behaviour {
 public:
  int calls = 0;
  void Hit(int by) { calls += by; }
};

TEST(RefTest, EmptyAndDestroyedReadAsMissingButStayComparable) {
  TestWorld world;
  Ref<Entity> empty;
  EXPECT_FALSE(empty);
  EXPECT_FALSE(empty.IsSet());

  Entity& e = world.Create("e");
  Ref<Entity> a(e), b(e);
  Ref<Object> asObject = a;
  EXPECT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(asObject, a);
  world.engine.DestroyNow(e);
  world.Frame();
  EXPECT_FALSE(a);
  EXPECT_EQ(a.Get(), nullptr);
  // Equality survives the target's death: both references still match each other although each now
  // also equals nullptr.
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a == nullptr);
}

TEST(RefTest, CastsFollowTheObjectsClass) {
  TestWorld world;
  Entity& e = world.Create("e");
  // The reference is typed by the base class, so the casts below have to go by the object's real
  // class.
  Ref<Component> c(&e.AddComponent<Marker>());
  EXPECT_TRUE(RefCast<Marker>(c));
  EXPECT_FALSE(RefCast<Transform>(c));
}

TEST(EventTest, RaisesOverASnapshotAndAHandlerMayRemoveItselfOrOthers) {
  Event<int> event;
  std::vector<std::string> calls;
  EventToken second = 0;
  // The handler captures both tokens by reference and reads them only when raised, by which time
  // both are filled in. Raise(1) runs it alone: it removes the second listener before its turn,
  // and the listener it adds waits for the next round. Raise(2) then reaches only the added one.
  EventToken first = event.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Remove(first);
    event.Remove(second);
    event.Add([&](int) { calls.push_back("added"); });
  });
  second = event.Add([&](int) { calls.push_back("second"); });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "added"}));
}

TEST(EventTest, OwnedListenersFallSilentWhenTheOwnerDies) {
  TestWorld world;
  Event<int> event;
  Entity& e = world.Create("e");
  Marker& m = e.AddComponent<Marker>();
  event.Add(&m, &Marker::Hit);
  event.Raise(2);
  EXPECT_EQ(m.calls, 2);
  // A method listener is removed by the same owner and method it was added with, so no token has
  // to be kept.
  EXPECT_TRUE(event.Remove(&m, &Marker::Hit));
  event.Raise(2);
  EXPECT_EQ(m.calls, 2);

  int heard = 0;
  // The lambda never touches the Marker; the Ref passed beside it is what ties the listener's life
  // to that component. After DestroyNow the raise skips it, and it no longer counts.
  event.Add([&](int) { ++heard; }, Ref<Object>(&m));
  world.engine.DestroyNow(e);
  event.Raise(1);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(event.Count(), 0u);
}

TEST(DelayedCallsTest, RealAndScaledClocksUnderATimeScale) {
  TestWorld world;
  // At a scale of 0.2 the first 0.55 s amount to 0.11 s of scaled time, so only the real call is
  // due. Two seconds more bring the scaled clock to 0.51 s, just past its 0.5.
  world.engine.GetTime().SetTimeScale(0.2f);
  bool real = false, scaled = false;
  world.engine.Delayed().After(
      0.5, [&] { real = true; }, Clock::Real);
  world.engine.Delayed().After(
      0.5, [&] { scaled = true; }, Clock::Scaled);
  world.RunFor(0.55);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
  world.RunFor(2.0);
  EXPECT_TRUE(scaled);
}

TEST(DelayedCallsTest, ACallMayCancelAnotherDueInTheSameFrame) {
  TestWorld world;
  bool second = false;
  DelayedCallId later = 0;
  // The id is captured by reference because it is assigned on the next line, before any frame
  // runs. Captured by value it would still be 0 and cancel nothing of use.
  world.engine.Delayed().After(0.01, [&] { world.engine.Delayed().Cancel(later); });
  later = world.engine.Delayed().After(0.012, [&] { second = true; });
  world.Frames(3);
  EXPECT_FALSE(second);
}

TEST(QueryTest, FindAndFindsSeeActiveEntitiesInCreationOrderIncludingSubclasses) {
  TestWorld world;
  Entity& a = world.Create("a");
  Entity& off = world.Create("off");
  Entity& b = world.Create("b");
  auto& ma = a.AddComponent<Marker>();
  off.AddComponent<Marker>();
  off.SetActive(false);
  auto& mb = b.AddComponent<Marker>();
  EXPECT_EQ(world.engine.Find<Marker>(), &ma);
  EXPECT_EQ(world.engine.Finds<Marker>(), (std::vector<Marker*>{&ma, &mb}));
  // Asking for the base class finds the two active Markers; the one on the inactive entity is left
  // out here too.
  EXPECT_EQ(world.engine.Finds<Behaviour>().size(), 2u);
}

TEST(InputTest, DownAndUpLastOneFrameAndThePointerIsTouchZero) {
  TestWorld world;
  Input& input = world.engine.GetInput();
  world.KeyDown(Key::Space);
  world.PointerDown({10, 20});
  world.Frame();
  EXPECT_TRUE(input.GetKeyDown(Key::Space));
  EXPECT_TRUE(input.GetKey(Key::Space));
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  world.PointerMove({15, 20});
  world.Frame();
  EXPECT_FALSE(input.GetKeyDown(Key::Space));
  EXPECT_TRUE(input.GetKey(Key::Space));
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(input.PointerPosition(), Vector2(15, 20));
  world.KeyUp(Key::Space);
  world.PointerUp({15, 20});
  world.Frame();
  EXPECT_TRUE(input.GetKeyUp(Key::Space));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  // The ended touch is still listed in the frame of its release and is gone one frame later.
  world.Frame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_FALSE(input.AnyKey());
}

}  // namespace
}  // namespace pelorin::testing
