/*
 * Joins the engine's UiSystem while enabled and computes how many pixels one canvas unit covers,
 * from a constant or from the screen's size against the reference resolution.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace pelorin::engine {

float Canvas::ScaleFactorFor(Vector2 screenSize) const {
  if (!_scaleWithScreenSize) return std::max(_constantScale, 1e-4f);
  // The logarithms below need positive ratios, so a zero or negative size falls back to one pixel
  // per unit.
  if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
    return 1.0f;
  // Blending the logarithms keeps a 2x wider and 2x shorter screen at scale 1 for match 0.5.
  const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
  const float match = std::clamp(_match, 0.0f, 1.0f);
  // With reference 1080x1920 and screen 2160x1920 the logarithms are 1 and 0: match 0 gives 2,
  // match 1 gives 1 and match 0.5 about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  PELORIN_FIELD(t, _renderMode);
  PELORIN_FIELD(t, _sortingOrder);
  PELORIN_FIELD(t, _scaleWithScreenSize);
  PELORIN_FIELD(t, _referenceResolution);
  PELORIN_FIELD(t, _match);
  PELORIN_FIELD(t, _constantScale);
}

void Canvas::OnCreate() {
  if (!GetEntity().HasComponent<RectTransform>()) GetEntity().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  if (UiSystem* ui = UiSystem::Of(GetEngine())) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
  if (UiSystem* ui = UiSystem::Of(GetEngine())) ui->RemoveCanvas(*this);
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Canvas);
