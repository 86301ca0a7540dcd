/*
 * Checks an event with two kinds of receiver: stored calls, made of a target, a method name and an
 * optional argument, and listeners added as functions. Raise runs the stored calls first, in the
 * order they were added, and the listeners after them. Tests that read the shared Journal clear it
 * after their setup, so that it holds just what Raise caused.
 */
#include "engine/assets/PersistentEvent.h"

#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

TEST(PersistentEventTest, AnEventNobodyWiredDoesNothing) {
  PersistentEvent<int> event;
  event.Raise(3);
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(PersistentEventTest, PersistentCallsRunInOrderBeforeListeners) {
  pelorin::testing::TestWorld world;
  Probe& probe = world.Create("P").AddComponent<Probe>();
  Journal().clear();
  PersistentEvent<int> event;
  event.AddPersistentCall({Ref<Object>(&probe), "Add", {}});                // passes the event's argument on
  event.AddPersistentCall({Ref<Object>(&probe), "Add", std::int32_t(10)});  // its own argument wins
  event.AddListener([](int v) { Journal().push_back("listener " + std::to_string(v)); });
  event.Raise(4);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Add 4 P", "Add 10 P", "listener 4"}));
}

TEST(PersistentEventTest, MissingTargetsAreSkippedAndUnknownMethodsLogged) {
  pelorin::testing::TestWorld world;
  Entity& gone = world.Create("Gone");
  Probe& probe = world.Create("P").AddComponent<Probe>();
  PersistentEvent<> event;
  event.AddPersistentCall({Ref<Object>(&gone.AddComponent<Probe>()), "Bump", {}});
  event.AddPersistentCall({Ref<Object>(&probe), "Fly", {}});
  event.AddPersistentCall({Ref<Object>(&probe), "Bump", {}});
  // The target goes away after the wiring, so the event still holds the call but its reference
  // leads nowhere. Raise has to pass over it.
  world.engine.DestroyNow(gone);
  Journal().clear();
  event.Raise();
  // Neither the dead target nor the unknown Fly stops the raise, so the third call still runs.
  EXPECT_EQ(Journal(), std::vector<std::string>{"Bump P"});
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "Persistent call to Fly on P: no such method"));
}

TEST(PersistentEventTest, CopiesTakeTheCallsButNotTheListeners) {
  PersistentEvent<> event;
  int heard = 0;
  event.AddListener([&heard] { ++heard; });
  // Without a target this call does nothing when raised; it is there to be counted in the copy.
  event.AddPersistentCall({Ref<Object>(), "Bump", {}});
  PersistentEvent<> copy = event;
  EXPECT_EQ(copy.PersistentCalls().size(), 1u);
  EXPECT_EQ(copy.ListenerCount(), 0u);
  copy.Raise();
  EXPECT_EQ(heard, 0);
}

}  // namespace
