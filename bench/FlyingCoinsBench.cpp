// Budget: 30 flying coins in flight cost under 0.1 ms a frame (their tweens, flight routines and the
// interface's layout and draw list). The same screen without coins is the reference; the coins' share is
// the difference.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/CoreSettings.h"
#include "core/GameplaySettings.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "level/Pool.h"
#include "level/PoolType.h"
#include "ui/FlyingUIIcon.h"
#include "ui/FlyingUISpawner.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

constexpr int kCoins = 30;
constexpr int kFlightFrames = 48;  // 0.8 s at 60 frames a second

/// A 1080 x 1920 canvas with the money icon at the top and a spawner over a pool of the shipped coin.
struct CoinScreen {
  Engine engine;
  UiSystem& ui = engine.AddModule<UiSystem>();
  FlyingUISpawner* spawner = nullptr;
  std::shared_ptr<FlyingUISpawnSettings> settings = std::make_shared<FlyingUISpawnSettings>();

  CoinScreen() {
    engine.GetLog().SetEcho(false);
    engine.GetInput().SetScreenSize({1080, 1920});
    FlyingUISettings& look = CoreSettings::Instance()->flyingUISettings;
    look.startScale = 1.3f;
    look.endScale = 0.7f;
    look.animationsDuration = kFlightFrames / 60.0f;
    look.animationEase = Ease::InOutQuad;
    look.updateMoneyDbDelay = 0.8f;
    settings->amplitude = {0.0f, 60.0f};
    settings->needMoneyChange = true;

    Entity& canvas = engine.CreateEntity("Canvas");
    canvas.AddComponent<Canvas>();
    Entity& icon = Element("MoneyIcon", canvas, {0.8f, 0.95f});
    icon.AddComponent<Image>();
    icon.AddComponent<FlyingUIIcon>();
    Entity& coins = Element("Coins", canvas, {0.5f, 0.5f});
    coins.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    coins.GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    auto type = std::make_shared<PoolType>();
    type->prefab = TemplateRef("FlyingCoin");
    // A landed coin stays out until its lifetime is over, while the next volley is on its way.
    type->size = 2 * kCoins;
    type->lifetime = 1;
    auto& pool = coins.AddComponent<Pool>();
    pool.Init(type);
    spawner = &coins.AddComponent<FlyingUISpawner>();
    spawner->_flyingUIPool = &pool;
    for (int i = 0; i < 10; ++i) engine.RunFrame(1.0f / 60.0f);
  }

  Entity& Element(const char* name, Entity& parent, Vector2 anchor) {
    Entity& e = engine.CreateEntity(name, &parent.GetTransform());
    auto& rt = e.AddComponent<RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta({120, 120});
    return e;
  }
  void SendCoins() {
    for (int i = 0; i < kCoins; ++i) spawner->Spawn({540, 700, 0}, true, settings);
  }
};

// Thirty coins always in the air: a new volley leaves as the last one lands.
void BM_FlyingCoinsInFlight(benchmark::State& state) {
  CoinScreen screen;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kFlightFrames == 0) screen.SendCoins();
    screen.engine.RunFrame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_FlyingCoinsInFlight)->Unit(benchmark::kMicrosecond);

void BM_FlyingCoinsNoneFlying(benchmark::State& state) {
  CoinScreen screen;
  for (auto _ : state) screen.engine.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_FlyingCoinsNoneFlying)->Unit(benchmark::kMicrosecond);

}  // namespace
