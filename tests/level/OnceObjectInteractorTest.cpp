/*
 * Checks interactors that answer a single time. A trigger or contact callback passes the other
 * entity on, CanInteract may refuse it, and the first one accepted reaches OnInteract and marks
 * the object as inside. OnceObjectInteractor also requires a given component on the entity, while
 * OnceMultiObjectInteractor goes by CanInteract alone. The tests call the callbacks directly and
 * count the answers.
 */
#include "level/OnceObjectInteractor.h"

#include <gtest/gtest.h>

#include "PlayerScene.h"
#include "level/OnceMultiObjectInteractor.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Answers the player's colliders through the callbacks its type admits, counting the answers.
class MarkCounter : public OnceObjectInteractor<PlayerColliderMark> {
 public:
  game::InteractionType type = game::InteractionType::Both;
  // Lets a test refuse an entity that does carry the mark, apart from the component check.
  bool allowed = true;
  int answers = 0;
  bool CanInteract(Entity&) override { return allowed; }

 protected:
  game::InteractionType InteractionType() const override { return type; }
  void OnInteract(PlayerColliderMark&) override { ++answers; }
};

// Answers whatever is named "Key".
class KeyCounter : public OnceMultiObjectInteractor {
 public:
  int answers = 0;
  // The name is the only filter, so the test needs no special component on the key.
  bool CanInteract(Entity& other) override { return other.GetName() == "Key"; }

 protected:
  void OnInteract(Entity&) override { ++answers; }
};

class OnceObjectInteractorTest : public PlayerScene {
 protected:
  OnceObjectInteractorTest() {
    agent = &Agent({0, 5, 0});
    touch.entity = agent;
  }
  // The other entity must have a SphereCollider, which is dereferenced unchecked.
  void Trigger(OnceObjectInteractorBase& interactor, Entity& other) {
    interactor.OnTriggerEnter(*other.GetComponent<SphereCollider>());
  }

  Entity* agent = nullptr;
  Contact touch;
};

TEST_F(OnceObjectInteractorTest, ListensToTheCallbacksOfItsTypeAndAnswersOnce) {
  using IT = game::InteractionType;
  struct Case {
    IT type;
    bool byTrigger;
    int answers;
  };
  // Every type meets both callbacks: Trigger, for instance, answers a trigger once and a contact
  // not at all.
  const Case cases[] = {{IT::Trigger, true, 1},    {IT::Trigger, false, 0}, {IT::Collision, true, 0},
                        {IT::Collision, false, 1}, {IT::Both, true, 1},     {IT::Both, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type)
                                      << (c.byTrigger ? ", trigger" : ", contact"));
    auto& counter = world.Create("Counter").AddComponent<MarkCounter>();
    counter.type = c.type;
    // Three calls in a row must still give at most one answer.
    for (int i = 0; i < 3; ++i) {
      if (c.byTrigger) Trigger(counter, *agent);
      else counter.OnContact(touch);
    }
    EXPECT_EQ(counter.answers, c.answers);
    EXPECT_EQ(counter.IsObjectInside(), c.answers > 0);
  }
}

TEST_F(OnceObjectInteractorTest, WaitsForAnEntityWithItsComponentThatItMayAnswer) {
  auto& counter = world.Create("Counter").AddComponent<MarkCounter>();
  Entity& rock = world.Create("Rock");
  rock.AddComponent<SphereCollider>();
  // The rock lacks the player's mark and the agent is then refused by CanInteract. Neither attempt
  // may use up the one answer.
  Trigger(counter, rock);
  counter.allowed = false;
  Trigger(counter, *agent);
  EXPECT_EQ(counter.answers, 0);
  EXPECT_FALSE(counter.IsObjectInside());
  counter.allowed = true;
  // The contact takes the answer, and the trigger after it gets none: both callbacks share the
  // same single use.
  counter.OnContact(touch);
  Trigger(counter, *agent);
  EXPECT_EQ(counter.answers, 1);
}

TEST_F(OnceObjectInteractorTest, AMultiObjectInteractorAnswersTheFirstEntityItAccepts) {
  auto& counter = world.Create("Counter").AddComponent<KeyCounter>();
  Entity& key = world.Create("Key");
  key.AddComponent<SphereCollider>();
  // A refused entity leaves the interactor waiting, so the key that comes next is still answered;
  // the key's later contact adds nothing.
  Trigger(counter, *agent);
  EXPECT_EQ(counter.answers, 0);
  Trigger(counter, key);
  Contact keyTouch;
  keyTouch.entity = &key;
  counter.OnContact(keyTouch);
  EXPECT_EQ(counter.answers, 1);
}

}  // namespace
}  // namespace pelorin::testing
