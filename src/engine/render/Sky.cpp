/*
 * Exposes the sky's settings to reflection, pulls out-of-range values back into bounds on
 * validation, and registers the component.
 */
#include "engine/render/Sky.h"

#include <algorithm>

namespace pelorin::engine {

void Sky::Reflect(TypeBuilder<Sky>& t) {
  PELORIN_FIELD(t, _topColor);
  PELORIN_FIELD(t, _horizonColor);
  PELORIN_FIELD(t, _groundColor);
  PELORIN_FIELD(t, _ambient);
  PELORIN_FIELD(t, _fogStart);
  PELORIN_FIELD(t, _fogEnd);
  PELORIN_FIELD(t, _fogStrength);
  PELORIN_FIELD(t, _backdropLayers);
  PELORIN_FIELD(t, _backdropColor);
  PELORIN_FIELD(t, _backdropDistance);
  PELORIN_FIELD(t, _backdropHeight);
}

void Sky::OnValidate() {
  _ambient = std::clamp(_ambient, 0.0f, 1.0f);
  // `_fogEnd` keeps its value, as an end at or before the start means no fog: -5 and 0 become 0
  // and 0, fog off.
  _fogStart = std::max(_fogStart, 0.0f);
  _fogStrength = std::clamp(_fogStrength, 0.0f, 1.0f);
  _backdropLayers = std::clamp(_backdropLayers, 0, 3);
  _backdropDistance = std::max(_backdropDistance, 0.0f);
  _backdropHeight = std::max(_backdropHeight, 0.0f);
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Sky);
