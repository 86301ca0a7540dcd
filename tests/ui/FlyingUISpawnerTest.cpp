#include "ui/FlyingUISpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/CoreSettings.h"
#include "core/GameProgressionDatabase.h"
#include "core/SingletonData.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFixture.h"
#include "framework/CommonLazyFacade.h"
#include "level/Pool.h"
#include "level/PoolType.h"
#include "presentation/TweenSettings.h"
#include "support/ExpectVector.h"
#include "support/Testing.h"
#include "ui/FlyingUIIcon.h"
#include "ui/FlyingUIPoolMember.h"

namespace pelorin::testing {
namespace {

constexpr float kFlight = 0.8f;
const Vector3 kIconAt(300, 1500, 0);

/// A 1080 x 1920 screen with the money icon near its top and a spawner whose pool of flying coins covers
/// the screen. Coins shrink from 1.3 to 0.7 over a linear flight of 0.8 s; the spawner's money comes
/// 0.8 s of real time after a spawn.
class FlyingCoinsTest : public UiFixture {
 protected:
  FlyingCoinsTest() {
    SingletonData<TweenSettings>::Forget();
    saved = *CoreSettings::Instance();
    FlyingUISettings& look = CoreSettings::Instance()->flyingUISettings;
    look.updateMoneyDbDelay = 0.8f;
    look.startScale = 1.3f;
    look.endScale = 0.7f;
    look.animationsDuration = kFlight;
    look.animationEase = Ease::Linear;
    look.rainAmplitude = {300.0f, 600.0f};
    Entity& iconEntity = Element("MoneyIcon", {0, 0}, {0, 0}, {0.5f, 0.5f}, Vector2(kIconAt), {100, 100});
    iconEntity.AddComponent<Image>();
    icon = &iconEntity.AddComponent<FlyingUIIcon>();
    world.Frame();
  }
  ~FlyingCoinsTest() override {
    *CoreSettings::Instance() = saved;
    SingletonData<TweenSettings>::Forget();
  }

  /// A spawner over a pool of the shipped flying coin, `size` clones that stay out `lifetime` seconds.
  void MakeSpawner(int size, int lifetime) {
    Entity& e = Element("Coins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    e.SetActive(false);
    auto type = std::make_shared<PoolType>();
    type->poolName = "Coins";
    type->prefab = TemplateRef("FlyingCoin");
    type->size = size;
    type->lifetime = lifetime;
    pool = &e.AddComponent<Pool>();
    pool->Init(type);
    spawner = &e.AddComponent<FlyingUISpawner>();
    spawner->_flyingUIPool = pool;
    e.SetActive(true);
  }
  static std::shared_ptr<FlyingUISpawnSettings> Settings(bool rain = false, bool needMoneyChange = false,
                                                         int perEach = 1) {
    auto s = std::make_shared<FlyingUISpawnSettings>();
    s->swift = {10, 20, 0};
    s->isRainAnimation = rain;
    s->needMoneyChange = needMoneyChange;
    s->moneyAddPerEach = perEach;
    return s;
  }
  float Money() { return CommonLazyFacade::_db()->Money.Value(); }
  /// Whether the icon stands at its rest scale.
  bool IconAtRest() const {
    const Vector3 d = icon->GetTransform().GetLocalScale() - icon->OriginalScale();
    return glm::length(d) < 1e-4f;
  }
  /// Whether the icon is punched within a few frames.
  bool IconPunchedSoon() {
    for (int i = 0; i < 6; ++i) {
      world.Frame();
      if (!IconAtRest()) return true;
    }
    return false;
  }

  CoreSettings saved;
  FlyingUIIcon* icon = nullptr;
  Pool* pool = nullptr;
  FlyingUISpawner* spawner = nullptr;
};

TEST_F(FlyingCoinsTest, TheShippedSpawnerSendsCoinsThatShrinkOnTheirWayToWhereTheIconWasAndPunchIt) {
  Entity& root = Instantiate("FlyingCoinSpawner", &canvasEntity->GetTransform());
  spawner = root.GetComponent<FlyingUISpawner>();
  ASSERT_NE(spawner, nullptr);
  pool = spawner->_flyingUIPool.Get();
  ASSERT_NE(pool, nullptr);
  const std::size_t filled = pool->QueuedCount();
  EXPECT_GE(filled, 3u);
  EXPECT_EQ(spawner->CoinIcon(), icon);

  std::vector<FlyingUIPoolMember*> coins;
  coins.reserve(3);
  for (int i = 0; i < 3; ++i) coins.push_back(spawner->Spawn({100, 200, 0}, true, Settings()));
  for (FlyingUIPoolMember* coin : coins) {
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->IsMoving());
    ExpectNear(coin->GetTransform().GetPosition(), {110, 220, 0}, 1e-3f);
    ExpectNear(coin->GetTransform().GetLocalScale(), Vector3(1.3f), 1e-4f);
  }
  EXPECT_EQ(pool->QueuedCount(), filled - 3);
  // The icon moves away once the coins are on their way: they are not told.
  icon->GetTransform().SetPosition({900, 100, 0});

  world.RunFor(kFlight / 2);
  ExpectNear(coins[0]->GetTransform().GetPosition(), glm::mix(Vector3(110, 220, 0), kIconAt, 0.5f), 12.0f);
  EXPECT_TRUE(IconAtRest());
  world.RunFor(kFlight / 2 + 0.02);
  for (FlyingUIPoolMember* coin : coins) {
    EXPECT_FALSE(coin->IsMoving());
    ExpectNear(coin->GetTransform().GetPosition(), kIconAt, 1e-2f);
    ExpectNear(coin->GetTransform().GetLocalScale(), Vector3(0.7f), 1e-4f);
  }
  EXPECT_TRUE(IconPunchedSoon());
}

TEST_F(FlyingCoinsTest, ASpawnOfNCoinsAddsNAfterTheDelayInRealTime) {
  MakeSpawner(4, 3);
  // At half speed the coins are still flying when the money comes.
  world.engine.GetTime().SetTimeScale(0.5f);
  for (const int count : {0, 3}) {
    const float before = Money();
    const std::size_t queued = pool->QueuedCount();
    const std::size_t made = pool->ClonesMade();
    spawner->Spawn({540, 300, 0}, count, true, Settings());
    EXPECT_EQ(queued - pool->QueuedCount(), static_cast<std::size_t>(count));
    EXPECT_EQ(pool->ClonesMade(), made);
    world.RunFor(0.75);
    EXPECT_FLOAT_EQ(Money(), before) << count;
    world.RunFor(0.1);
    EXPECT_FLOAT_EQ(Money(), before + static_cast<float>(count)) << count;
    world.RunFor(3.0);
    EXPECT_FLOAT_EQ(Money(), before + static_cast<float>(count)) << count;
  }
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, ""));
}

// The claim button's coins: sent from where the finger is, for show only (the claim pays the reward).
TEST_F(FlyingCoinsTest, CoinsFromThePointerFlyFromTheTouchAndCarryNoMoney) {
  MakeSpawner(8, 3);
  world.PointerMove({300, 700});
  world.Frame();
  const float before = Money();
  const std::size_t queued = pool->QueuedCount();
  spawner->SpawnFromPointer(5);
  EXPECT_EQ(queued - pool->QueuedCount(), 5u);
  // The spawner's own settings scatter nothing: every coin starts under the finger.
  int flying = 0;
  for (const Transform* coin : pool->GetTransform().Children()) {
    const auto* member = coin->GetEntity().GetComponent<FlyingUIPoolMember>();
    if (!member || !member->IsMoving()) continue;
    ++flying;
    ExpectNear(coin->GetPosition(), {300, 700, 0}, 1e-3f);
  }
  EXPECT_EQ(flying, 5);
  world.RunFor(3.0);
  EXPECT_FLOAT_EQ(Money(), before);
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, ""));
}

TEST_F(FlyingCoinsTest, ARainCoinRisesAndStillPunchesTheIconAndCreditsWhenItsFlightIsOver) {
  MakeSpawner(2, 3);
  const float before = Money();
  FlyingUIPoolMember* coin = spawner->Spawn({500, 300, 0}, true, Settings(/*rain=*/true, true, 5));
  ASSERT_NE(coin, nullptr);
  world.RunFor(kFlight - 0.05);
  EXPECT_FLOAT_EQ(Money(), before);
  EXPECT_TRUE(IconAtRest());
  world.RunFor(0.07);
  const Vector3 at = coin->GetTransform().GetPosition();
  EXPECT_NEAR(at.x, 510.0f, 1e-3f);
  EXPECT_GE(at.y - 320.0f, 300.0f - 1e-3f);
  EXPECT_LE(at.y - 320.0f, 600.0f + 1e-3f);
  EXPECT_GT(glm::distance(at, kIconAt), 200.0f);
  // One coin, no spawner money: only the coin's own credit.
  EXPECT_FLOAT_EQ(Money(), before + 5.0f);
  EXPECT_TRUE(IconPunchedSoon());
}

TEST_F(FlyingCoinsTest, ACoinHandedOutAgainMidFlightCreditsTheCutFlightAndSaysThePoolIsTooSmall) {
  CoreSettings::Instance()->flyingUISettings.animationsDuration = 2.0f;
  MakeSpawner(1, 1);  // the pool takes its coin back after 1 s, before it lands
  const float before = Money();
  FlyingUIPoolMember* first = spawner->Spawn({100, 100, 0}, true, Settings(/*rain=*/true, true, 5));
  world.RunFor(1.1);
  ASSERT_FALSE(first->GetEntity().IsActiveSelf());
  EXPECT_TRUE(first->IsMoving());
  EXPECT_FLOAT_EQ(Money(), before);

  FlyingUIPoolMember* second = spawner->Spawn({700, 100, 0}, true, Settings(false, true, 5));
  ASSERT_EQ(second, first);
  EXPECT_EQ(world.LogCount(LogLevel::Info, FlyingUIPoolMember::kPoolTooSmall), 1);
  EXPECT_FLOAT_EQ(Money(), before + 5.0f);
  // Only the new flight moves the coin: the rise of the cut one was killed with it.
  world.RunFor(0.5);
  ExpectNear(second->GetTransform().GetPosition(), glm::mix(Vector3(710, 120, 0), kIconAt, 0.5f / 2.0f), 12.0f);
}

TEST_F(FlyingCoinsTest, APunchStartsOverFromTheRestScale) {
  icon->Punch();
  world.Frames(3);
  ASSERT_FALSE(IconAtRest());
  icon->Punch();
  EXPECT_TRUE(IconAtRest());
  world.RunFor(0.5);
  EXPECT_TRUE(IconAtRest());
}

TEST_F(FlyingCoinsTest, ASpawnerWithoutIconOrPoolLogsAndSendsNothing) {
  MakeSpawner(1, 1);
  world.engine.DestroyNow(icon->GetEntity());
  EXPECT_EQ(spawner->Spawn({100, 100, 0}, true, Settings()), nullptr);
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "finds no FlyingUIIcon"));
  EXPECT_EQ(pool->QueuedCount(), 1u);
  // A rain coin needs no icon.
  EXPECT_NE(spawner->Spawn({100, 100, 0}, true, Settings(/*rain=*/true)), nullptr);
  spawner->_flyingUIPool = {};
  EXPECT_EQ(spawner->Spawn({100, 100, 0}, true, Settings(true)), nullptr);
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "has no pool"));
}

}  // namespace
}  // namespace pelorin::testing
