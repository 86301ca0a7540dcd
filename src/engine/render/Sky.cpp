#include "engine/render/Sky.h"

namespace Pelorin {

void Sky::Reflect(TypeBuilder<Sky>& t) {
  t.Field("_topColor", &Sky::_topColor).Field("_horizonColor", &Sky::_horizonColor);
  t.Field("_groundColor", &Sky::_groundColor).Field("_ambient", &Sky::_ambient);
}

}  // namespace Pelorin

PELORIN_REGISTER_COMPONENT(Pelorin::Sky);
