/*
 * Lists the sky's colours and ambient amount for reflection and registers it as a component.
 */
#include "engine/render/Sky.h"

namespace pelorin::engine {

void Sky::Reflect(TypeBuilder<Sky>& t) {
  PELORIN_FIELD(t, _topColor);
  PELORIN_FIELD(t, _horizonColor);
  PELORIN_FIELD(t, _groundColor);
  PELORIN_FIELD(t, _ambient);
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Sky);
