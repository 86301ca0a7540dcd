// Budget share of the value labels: a level's interface as a whole must be laid out and drawn in under
// 0.3 ms a frame, so its labels must cost next to nothing while their values stand still (no text
// rebuilt, no layout redone). The same screen with plain texts in place of the labels is the reference.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/GameProgressionDatabase.h"
#include "core/Level.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/CommonLazyFacade.h"
#include "ui/FPSLabel.h"
#include "ui/LevelLabel.h"
#include "ui/LevelMultiplierLabel.h"
#include "ui/LevelRewardLabel.h"
#include "ui/MoneyLabel.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

/// The top of a level's screen: money with its coin icon, the level number, the reward and its
/// multiplier, and a frame-rate label, on a 1080 x 1920 canvas.
struct Hud {
  Engine engine;
  UiSystem& ui = engine.AddModule<UiSystem>();
  MoneyLabel* money = nullptr;

  /// Without labels the texts are written once and left alone.
  explicit Hud(bool labels = true) : withLabels(labels) {
    engine.GetLog().SetEcho(false);
    engine.GetInput().SetScreenSize({1080, 1920});
    engine.CreateEntity("Level").AddComponent<Level>();
    Entity& canvas = engine.CreateEntity("Canvas");
    canvas.AddComponent<Canvas>();
    Entity& coin = Element("Coin", canvas, {-400, -80});
    money = Label<MoneyLabel>("Money", canvas, {-250, -80});
    if (money) {
      money->_icon = &coin.GetTransform();
      money->_punchMode = PunchMode::Both;
    }
    // The texts are moved in rather than assigned from literals: GCC 12 sees an overlapping copy in that
    // assignment once it is inlined here.
    if (auto* level = Label<LevelLabel>("Level", canvas, {0, -80})) level->_preText = std::string("LEVEL ");
    if (auto* reward = Label<LevelRewardLabel>("Reward", canvas, {0, -300})) reward->_preText = std::string("+");
    Label<LevelMultiplierLabel>("Multiplier", canvas, {200, -300});
    Label<FPSLabel>("Fps", canvas, {400, -80});
    for (Entity* e : pending) e->SetActive(true);
    for (int i = 0; i < 10; ++i) engine.RunFrame(1.0f / 60.0f);  // past the start and the first redraws
  }

  Entity& Element(const char* name, Entity& parent, Vector2 position) {
    Entity& e = engine.CreateEntity(name, &parent.GetTransform());
    e.SetActive(false);
    pending.push_back(&e);
    auto& rt = e.AddComponent<RectTransform>();
    rt.SetAnchorMin({0.5f, 1.0f});
    rt.SetAnchorMax({0.5f, 1.0f});
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta({300, 100});
    return e;
  }
  template <class L>
  L* Label(const char* name, Entity& parent, Vector2 position) {
    Entity& e = Element(name, parent, position);
    auto& text = e.AddComponent<Text>();
    text.SetFontSize(64);
    text.SetText("LEVEL 12");
    if (!withLabels) return nullptr;
    auto& label = e.AddComponent<L>();
    label._label = &text;
    return &label;
  }

  bool withLabels;
  std::vector<Entity*> pending;
};

// The frame of a level where nothing on the interface changes: labels polled, nothing rebuilt.
void BM_HudLabelsStill(benchmark::State& state) {
  Hud hud;
  for (auto _ : state) hud.engine.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_HudLabelsStill)->Unit(benchmark::kMicrosecond);

void BM_HudPlainTexts(benchmark::State& state) {
  Hud hud(/*labels=*/false);
  for (auto _ : state) hud.engine.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_HudPlainTexts)->Unit(benchmark::kMicrosecond);

// The frame of a claim: the money changes every frame, is redrawn and punches.
void BM_HudMoneyChangingEachFrame(benchmark::State& state) {
  Hud hud;
  float money = 0.0f;
  auto& value = CommonLazyFacade::_db()->Money;
  for (auto _ : state) {
    value.Value(money += 7.0f);
    hud.engine.RunFrame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_HudMoneyChangingEachFrame)->Unit(benchmark::kMicrosecond);

// The money counting up to a new amount over half a second, restarted as it ends.
void BM_HudMoneyCountingUp(benchmark::State& state) {
  Hud hud;
  hud.money->_numericAnimationDuration = 0.5f;
  float money = 0.0f;
  auto& value = CommonLazyFacade::_db()->Money;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 30 == 0) value.Value(money += 100.0f);
    hud.engine.RunFrame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_HudMoneyCountingUp)->Unit(benchmark::kMicrosecond);

}  // namespace
