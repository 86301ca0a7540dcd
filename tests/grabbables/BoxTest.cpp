#include "grabbables/Box.h"

#include "GrabbableScene.h"
#include "grabbables/WallIgnoreMarker.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A box flying along +z at a wall two units ahead; the wall is reached well after the drop phase unless
// the box is thrown late.
class BoxTest : public GrabbableScene {
 protected:
  Box& Crate(bool breakIntoPieces = true) {
    Box& box = MakeWeapon<Box>("Crate", {0, 0, 0});
    box._breakIntoPieces = breakIntoPieces;
    box._dust = Ref<Entity>(&MakeDust(box.GetEntity(), 2));
    return box;
  }
  void Fly(Box& box, float speed) { box.Body()->SetVelocity({0, 0, speed}); }
};

struct BoxCase {
  const char* what;
  bool taken, thrown, ignoreMarker, breakIntoPieces;
  float speed;  // toward the wall at z = 2
  bool shatters;
};

TEST_F(BoxTest, ShattersOnlyOnItsFirstContactAfterTheDropPhase) {
  const BoxCase cases[] = {
      {"never taken", false, false, false, true, 4, false},
      {"carried", true, false, false, true, 4, false},
      {"still in the drop phase", true, true, false, true, 40, false},
      {"after the drop phase", true, true, false, true, 2, true},
      {"against a marked wall", true, true, true, true, 2, false},
      {"without _breakIntoPieces", true, true, false, false, 2, false},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.what);
    Entity& wall = MakeWall("Wall", {0, 0, 2});
    if (c.ignoreMarker) wall.AddComponent<WallIgnoreMarker>();
    Box& box = Crate(c.breakIntoPieces);
    Ref<Entity> crate(&box.GetEntity());
    if (c.taken) box.Take();
    if (c.thrown) box.Drop();
    Fly(box, c.speed);
    world.RunFor(1.5);
    EXPECT_EQ(!crate, c.shatters);
    if (crate) world.GetEngine().DestroyNow(*crate);
    world.GetEngine().DestroyNow(wall);
    world.Frame();
  }
}

TEST_F(BoxTest, AMarkedWallLeavesTheBoxWholeForTheNextHit) {
  Entity& marked = MakeWall("Marked", {0, 0, 2});
  marked.AddComponent<WallIgnoreMarker>();
  Box& box = Crate();
  Ref<Entity> crate(&box.GetEntity());
  box.Take();
  box.Drop();
  world.RunFor(kOffCollisionTime + 0.1);
  Fly(box, 4);
  world.RunFor(1.0);
  ASSERT_TRUE(crate) << "bounced off the marked wall";
  // It bounced back toward -z; a plain wall waits there.
  MakeWall("Plain", {0, 0, box.GetTransform().GetPosition().z - 1.0f});
  Fly(box, -4);
  world.RunFor(1.0);
  EXPECT_FALSE(crate);
}

}  // namespace
}  // namespace pelorin::testing
