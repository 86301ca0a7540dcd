// Budget of the interface system: laying out and building the draw list for 200 elements under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace pelorin::engine;

/// A menu-like screen of 200 elements: 40 panels, each with a rounded background, a filled bar, a
/// label of a dozen characters and a button; a world-space canvas would add nothing new to measure.
struct Screen {
  Engine engine;
  UiSystem& ui = engine.AddModule<UiSystem>();
  std::vector<Text*> labels;

  Screen() {
    engine.GetLog().SetEcho(false);
    engine.GetInput().SetScreenSize({1080, 1920});
    Entity& canvas = engine.CreateEntity("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 40; ++i) {
      Entity& panel = Element("panel", &canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -40.0f * i}, {900, 40});
      panel.AddComponent<CanvasGroup>();
      Image& background = panel.AddComponent<Image>();
      background.SetCornerRadius(12);
      Entity& bar = Element("bar", &panel, {0, 0}, {0.5f, 1}, {0, 0}, {-10, -10});
      Image& fill = bar.AddComponent<Image>();
      fill.SetFillMethod(ImageFillMethod::Horizontal);
      fill.SetFillAmount(0.01f * i);
      Entity& label = Element("label", &panel, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
      Text& text = label.AddComponent<Text>();
      text.SetText("Level " + std::to_string(i + 1) + " +100$");
      text.SetFontSize(28);
      text.SetAlignment(TextAnchor::MiddleCenter);
      labels.push_back(&text);
      Entity& button = Element("button", &panel, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {30, 30});
      button.AddComponent<Image>();
      button.AddComponent<Button>();
      Element("icon", &button, {0, 0}, {1, 1}, {0, 0}, {-6, -6});
    }
    engine.RunFrame(1.0f / 60.0f);  // fonts rasterised, layouts made
  }

  Entity& Element(const char* name, Entity* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                  Vector2 size) {
    Entity& e = engine.CreateEntity(name, &parent->GetTransform());
    auto& rt = e.AddComponent<RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return e;
  }
};

void BM_Layout200Elements(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) screen.ui.Layout(screen.engine);
  benchmark::DoNotOptimize(screen.ui.DrawnGraphicCount());
}
BENCHMARK(BM_Layout200Elements)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList200Elements(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) screen.ui.Build(screen.engine);
  state.counters["quads"] = static_cast<double>(screen.ui.GetDrawList().quads.size());
}
BENCHMARK(BM_BuildDrawList200Elements)->Unit(benchmark::kMicrosecond);

// A money counter ticking up relayouts its label every frame.
void BM_BuildDrawList200ElementsWithChangingLabels(benchmark::State& state) {
  Screen screen;
  int n = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < screen.labels.size(); i += 4) screen.labels[i]->SetText(std::to_string(++n) + "$");
    screen.ui.Build(screen.engine);
  }
}
BENCHMARK(BM_BuildDrawList200ElementsWithChangingLabels)->Unit(benchmark::kMicrosecond);

/// A finish window as the level shows it: a nine-sliced panel, a claim button on a sliced button image,
/// the coin, gear and replay icons from image files and the reward in the bold number font, counting up.
struct Window {
  Engine engine;
  UiSystem& ui = engine.AddModule<UiSystem>();
  Text* reward = nullptr;

  Window() {
    engine.GetLog().SetEcho(false);
    engine.GetInput().SetScreenSize({1080, 1920});
    Entity& canvas = engine.CreateEntity("Canvas");
    canvas.AddComponent<Canvas>();
    Entity& window = Element("window", canvas, {0, 0}, {800, 900});
    Sliced(window.AddComponent<Image>(), "panel", 24);
    for (int i = 0; i < 3; ++i) {
      static const char* const kIcons[] = {"coin", "gear", "replay"};
      Element(kIcons[i], window, {-250.0f + 250.0f * i, 250}, {160, 160})
          .AddComponent<Image>()
          .SetSprite(std::string(kIcons[i]));
    }
    Entity& amount = Element("reward", window, {0, 0}, {700, 200});
    reward = &amount.AddComponent<Text>();
    reward->SetFontName(std::string("DejaVuSans-Bold"));
    reward->SetFontSize(120);
    reward->SetAlignment(TextAnchor::MiddleCenter);
    reward->SetText("0");
    Entity& claim = Element("claim", window, {0, -300}, {500, 160});
    Sliced(claim.AddComponent<Image>(), "button", 20);
    claim.AddComponent<Button>();
    Element("label", claim, {0, 0}, {500, 160}).AddComponent<Text>().SetText("CLAIM");
    engine.RunFrame(1.0f / 60.0f);
  }

  static void Sliced(Image& image, const char* sprite, float border) {
    image.SetSprite(std::string(sprite));
    image.SetBorder({border, border, border, border});
    image.SetBorderScale(2);
  }

  Entity& Element(const char* name, Entity& parent, Vector2 position, Vector2 size) {
    Entity& e = engine.CreateEntity(name, &parent.GetTransform());
    auto& rt = e.AddComponent<RectTransform>();
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return e;
  }
};

// The reward counts up every frame, so its label is laid out anew each time.
void BM_BuildFinishWindowOfImageFiles(benchmark::State& state) {
  Window window;
  int n = 0;
  for (auto _ : state) {
    window.reward->SetText(std::to_string(n += 7));
    window.ui.Build(window.engine);
  }
  state.counters["quads"] = static_cast<double>(window.ui.GetDrawList().quads.size());
}
BENCHMARK(BM_BuildFinishWindowOfImageFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
