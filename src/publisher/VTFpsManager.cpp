#include "publisher/VTFpsManager.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::VTFpsManager);

namespace pelorin::game {

namespace {

/// Above the game's canvases and the publisher's ad placeholders.
constexpr int kOverlayOrder = 1100;
constexpr float kLeftOfCentre = 40.0f;
constexpr float kBoxSize = 200.0f;
constexpr float kFontSize = 40.0f;
constexpr engine::Color kColor{1.0f, 0.5f, 0.0f, 1.0f};

/// The shortest text that reads back as the same float ("60", "59.99167").
std::string FloatText(float value) {
  // fmt writes the shortest round-trip form, as std::to_chars does (which not every standard library has
  // for floats).
  return fmt::format("{}", value);
}

}  // namespace

std::string VTFpsManager::LabelText() const { return kLabelPrefix + FloatText(m_FPS); }

void VTFpsManager::OnStart() { timePassed = 0.0f; }

void VTFpsManager::OnFrameTick() {
  m_FrameCount += 1;
  timePassed += GetEngine().GetTime().DeltaTime();
  // The test is strict and the rate uses the time really gathered: with frames of 0.5 s and a
  // window of 2, four frames reach 2.0 and wait, the fifth gives 5 / 2.5 = 2.
  if (timePassed > fpsMeasuringDelta) {
    m_FPS = static_cast<float>(m_FrameCount) / timePassed;
    m_FrameCount = 0;
    timePassed = 0.0f;
  }
}

void VTFpsManager::MakeLabel() {
  // A canvas of its own, one unit a pixel, so the box is placed in screen pixels whatever the screen.
  engine::Entity& overlay = GetScene().CreateEntity("FPS overlay", &GetTransform());
  auto& canvas = overlay.AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(kOverlayOrder);
  canvas.SetScaleWithScreenSize(false);
  canvas.SetConstantScaleFactor(1.0f);
  engine::Entity& box = GetScene().CreateEntity("FPS", &overlay.GetTransform());
  auto& rect = box.AddComponent<engine::RectTransform>();
  rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rect.SetPivot({0.0f, 1.0f});
  rect.SetSizeDelta({kBoxSize, kBoxSize});
  auto& label = box.AddComponent<engine::Text>();
  label.SetFontSize(kFontSize);
  label.SetColor(kColor);
  label.SetAlignment(engine::TextAnchor::UpperLeft);
  label.SetWrapping(false);
  label.SetRaycastTarget(false);
  _overlay = overlay;
  _label = label;
}

void VTFpsManager::OnLateFrameTick() {
  if (!_label) MakeLabel();
  const float screenWidth = GetEngine().GetInput().ScreenSize().x;
  // Rounded down to a whole pixel: widths 1080 and 1081 both give 540 - 40 = 500.
  const float left = std::floor(screenWidth / 2.0f) - kLeftOfCentre;
  _label->GetEntity().GetComponent<engine::RectTransform>()->SetAnchoredPosition({left, 0.0f});
  std::string text = LabelText();
  if (_label->GetText() != text) _label->SetText(std::move(text));
}

void VTFpsManager::OnDestroy() {
  // Empty when the component goes before its first late tick.
  if (_overlay) GetEngine().Destroy(*_overlay);
}

}  // namespace pelorin::game
