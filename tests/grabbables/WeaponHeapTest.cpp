/*
 * Checks how a heap holds its weapons frozen and lets them go together once one is taken. The
 * fixture builds a pile of weapons with the heap on their parent, and the tests run a frame before
 * they look at body state and OnTake listener counts. Those counts show whether the heap is still
 * subscribed.
 */
#include "grabbables/WeaponHeap.h"

#include <fmt/format.h>

#include "GrabbableScene.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class WeaponHeapTest : public GrabbableScene {
 protected:
  WeaponHeap& Heap(int count, std::vector<Weapon*>& weapons) {
    Entity& pile = world.Create("Pile");
    pile.SetActive(false);
    // Weapons are stacked 0.6 apart in y: three of them stand at 0, 0.6 and 1.2. They are parented
    // before the pile wakes, so the heap can find them.
    for (int i = 0; i < count; ++i)
      weapons.push_back(&MakeWeapon(fmt::format("W{}", i), {0, 0.6f * static_cast<float>(i), 0}, &pile));
    WeaponHeap& heap = pile.AddComponent<WeaponHeap>();
    pile.SetActive(true);
    return heap;
  }
};

TEST_F(WeaponHeapTest, KeepsThePileFrozenUntilOneIsTakenThenWakesItAllOnce) {
  std::vector<Weapon*> weapons;
  WeaponHeap& heap = Heap(3, weapons);
  // Set beforehand, otherwise the Block check below would pass without any freezing.
  weapons[1]->_block = true;
  world.Frame();
  for (Weapon* w : weapons) {
    EXPECT_TRUE(w->Body()->IsKinematic());
    EXPECT_FALSE(w->Block());  // freezing clears Block: heap weapons don't stop the hook
    EXPECT_EQ(w->OnTake.Count(), 1u);
  }

  weapons[2]->Take();
  for (Weapon* w : weapons) {
    EXPECT_FALSE(w->Body()->IsKinematic());
    EXPECT_EQ(w->OnTake.Count(), 0u);  // it left every event, the one being raised included
  }
  EXPECT_FALSE(heap.Weapons().has_value());

  // A second take changes nothing more.
  weapons[0]->Body()->SetKinematic(true);
  weapons[0]->Take();
  EXPECT_TRUE(weapons[0]->Body()->IsKinematic());
}

TEST_F(WeaponHeapTest, OthersListeningToTheTakenWeaponStillHearIt) {
  std::vector<Weapon*> weapons;
  Heap(2, weapons);
  world.Frame();
  int heard = 0;
  // Added after the heap's own listener, which removes itself while OnTake is being raised; that
  // removal must not skip this one.
  weapons[0]->OnTake.Add([&] { ++heard; });
  weapons[0]->Take();
  EXPECT_EQ(heard, 1);
}

TEST_F(WeaponHeapTest, AHeapWithoutWeaponsSaysSo) {
  Entity& pile = world.Create("EmptyPile");
  pile.AddComponent<WeaponHeap>();
  world.Frame();
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Can`t find weapons for heap EmptyPile"));
}

TEST_F(WeaponHeapTest, ADestroyedHeapLeavesItsWeapons) {
  std::vector<Weapon*> weapons;
  WeaponHeap& heap = Heap(2, weapons);
  world.Frame();
  // The weapons outlive the heap component.
  world.GetEngine().DestroyNow(heap);
  for (Weapon* w : weapons) EXPECT_EQ(w->OnTake.Count(), 0u);
  // With the heap gone, nothing reacts to this take, so the other weapon stays frozen.
  weapons[0]->Take();
  EXPECT_TRUE(weapons[1]->Body()->IsKinematic());
}

}  // namespace
}  // namespace pelorin::testing
