/*
 * Checks that a spawner clones its bullet template once per delay for as long as it exists, and
 * that one lacking a template or a positive delay reports it and clones nothing. Spawners are set
 * up while switched off and then switched on, after which the world runs for a while. SpawnedCount
 * gives the number cloned so far, and Bullets() finds those still in the scene.
 */
#include "enemies/BulletSpawner.h"

#include <gtest/gtest.h>

#include "EnemyScene.h"
#include "enemies/Bullet.h"
#include "framework/ComponentQueries.h"
#include "support/ExpectVector.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class BulletSpawnerTest : public EnemyScene {
 protected:
  BulletSpawner& MakeSpawner(const std::string& name, const std::string& bullet, float delay) {
    Entity& e = world.Create(name);
    // Kept off until the template and delay are filled in, so that the component doesn't start
    // with its defaults.
    e.SetActive(false);
    e.GetTransform().SetPosition({0, 3, 20});
    e.GetTransform().SetEulerAngles({0, 90, 30});
    auto& spawner = e.AddComponent<BulletSpawner>();
    spawner.bullet = engine::TemplateRef(bullet);
    spawner.delay = delay;
    e.SetActive(true);
    return spawner;
  }
  std::vector<Bullet*> Bullets() { return ComponentQueries::Finds<Bullet>(); }
};

// With a delay of 0.5 s the clones fall at 0.5, 1.0 and 1.5 s: none by 0.45 s, one by 0.55 s and
// three by 1.55 s.
TEST_F(BulletSpawnerTest, ClonesABulletEveryDelayFromTheFirstDelayOn) {
  BulletSpawner& spawner = MakeSpawner("Turret", "Bullet", 0.5f);
  RunSeconds(0.45f);
  EXPECT_EQ(spawner.SpawnedCount(), 0) << "nothing before the first delay";
  RunSeconds(0.1f);
  ASSERT_EQ(spawner.SpawnedCount(), 1);
  const Entity& first = Bullets().front()->GetEntity();
  EXPECT_EQ(first.GetTransform().GetParent(), nullptr);
  EXPECT_EQ(first.GetTransform().GetRotation(), IdentityRotation()) << "unturned, whatever the spawner's turn";
  // Cloned at the spawner a moment ago, flying off along the template's velocity.
  const Vector3 at = first.GetTransform().GetPosition();
  EXPECT_NEAR(at.x, 0.0f, 1e-4f);
  EXPECT_NEAR(at.y, 3.0f, 1e-4f);
  EXPECT_GT(at.z, 19.5f);
  EXPECT_LE(at.z, 20.0f);
  RunSeconds(1.0f);
  EXPECT_EQ(spawner.SpawnedCount(), 3) << "it never stops by itself";
}

TEST_F(BulletSpawnerTest, ASpawnerWithoutATemplateOrADelayClonesNothing) {
  struct Case {
    const char* bullet;
    float delay;
    const char* message;
  };
  const Case cases[] = {{"", 0.5f, "BulletSpawner NoTemplate has no bullet template"},
                        {"Bullet", 0.0f, "BulletSpawner NoDelay needs a positive delay"}};
  std::vector<BulletSpawner*> spawners;
  for (const Case& c : cases)
    spawners.push_back(&MakeSpawner(c.delay > 0 ? "NoTemplate" : "NoDelay", c.bullet, c.delay));
  // Long enough for two periods of 0.5 s, so the single error per spawner shows that it isn't
  // repeated.
  RunSeconds(1.0f);
  for (std::size_t i = 0; i < spawners.size(); ++i) {
    EXPECT_EQ(spawners[i]->SpawnedCount(), 0);
    EXPECT_EQ(world.LogCount(LogLevel::Error, cases[i].message), 1);
  }
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletSpawnerTest, ADestroyedSpawnerStops) {
  BulletSpawner& spawner = MakeSpawner("Turret", "Bullet", 0.2f);
  RunSeconds(0.3f);
  ASSERT_EQ(Bullets().size(), 1u);
  // The reference is not used after this, so bullets in the scene are counted instead. Another
  // second would have added five, at 0.4 to 1.2 s; the one already fired stays.
  world.GetEngine().Destroy(spawner.GetEntity());
  RunSeconds(1.0f);
  EXPECT_EQ(Bullets().size(), 1u);
}

}  // namespace
}  // namespace pelorin::testing
