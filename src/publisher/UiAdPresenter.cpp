#include "publisher/UiAdPresenter.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace pelorin::game {

namespace {

using namespace pelorin::engine;

/// Above every game canvas.
constexpr int kOverlayOrder = 1000;

Entity& MakeOverlay(Engine& engine, const std::string& name) {
  Entity& root = engine.Scenes().Persistent().CreateEntity(name);
  auto& canvas = root.AddComponent<Canvas>();
  canvas.SetSortingOrder(kOverlayOrder);
  canvas.SetScaleWithScreenSize(true);
  canvas.SetReferenceResolution({1080, 1920});
  return root;
}

Entity& AddPanel(Entity& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Color color) {
  Entity& e = parent.GetScene().CreateEntity(name, &parent.GetTransform());
  auto& rect = e.AddComponent<RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta({0, 0});
  e.AddComponent<Image>().SetColor(color);
  return e;
}

Text& AddLabel(Entity& parent, const std::string& text, float size) {
  Entity& e = parent.GetScene().CreateEntity("Label", &parent.GetTransform());
  auto& rect = e.AddComponent<RectTransform>();
  rect.SetAnchors({0.05f, 0.3f}, {0.95f, 0.95f});
  rect.SetSizeDelta({0, 0});
  auto& label = e.AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetWrapping(true);
  label.SetAlignment(TextAnchor::MiddleCenter);
  label.SetColor({1, 1, 1, 1});
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace

void UiAdPresenter::ShowFullScreen(const std::string& label, float seconds, std::function<void()> done) {
  Engine* engine = Engine::Current();
  if (!engine) return AdPresenter::ShowFullScreen(label, seconds, std::move(done));
  Entity& overlay = MakeOverlay(*engine, "Ad placeholder");
  Entity& card = AddPanel(overlay, "Card", {0, 0}, {1, 1}, {0.08f, 0.09f, 0.12f, 0.96f});
  AddLabel(card, label + "\n(placeholder)", 72);
  // The engine's own delayed call, not a tween: the scene loader kills every tween on its way out, and the
  // card must still close and call back when the game leaves the scene while the ad shows. Real time: an
  // ad is not slowed by the game's slow motion.
  engine->Delayed().After(
      seconds,
      [overlay = Ref<Entity>(overlay), done = std::move(done)] {
        if (overlay) overlay->GetEngine().Destroy(*overlay);
        if (done) done();
      },
      Clock::Real);
}

void UiAdPresenter::ShowPopup(const std::string& text, bool, std::function<void()> closed) {
  Engine* engine = Engine::Current();
  if (!engine) return AdPresenter::ShowPopup(text, false, std::move(closed));
  Entity& overlay = MakeOverlay(*engine, "Popup");
  AddPanel(overlay, "Shade", {0, 0}, {1, 1}, {0, 0, 0, 0.5f});
  Entity& panel = AddPanel(overlay, "Panel", {0.1f, 0.35f}, {0.9f, 0.65f}, {0.16f, 0.18f, 0.24f, 1});
  panel.GetComponent<Image>()->SetCornerRadius(36);
  AddLabel(panel, text, 56);
  Entity& ok = AddPanel(panel, "OK", {0.3f, 0.06f}, {0.7f, 0.28f}, {1.0f, 0.62f, 0.2f, 1});
  ok.GetComponent<Image>()->SetCornerRadius(28);
  AddLabel(ok, "OK", 56).GetEntity().GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
  auto& button = ok.AddComponent<Button>();
  // The panel goes at the end of the frame; a second click before then must not close it twice.
  auto pending = std::make_shared<std::function<void()>>(std::move(closed));
  auto shown = std::make_shared<bool>(true);
  button.Clicked().Add([overlay = Ref<Entity>(overlay), pending, shown] {
    if (!*shown) return;
    *shown = false;
    if (overlay) overlay->GetEngine().Destroy(*overlay);
    if (*pending) (*pending)();
  });
}

}  // namespace pelorin::game
