#include "player/CableLine.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Entity.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::CableLine);

namespace pelorin::game {

void CableLine::Reflect(engine::TypeBuilder<CableLine>& t) {
  PELORIN_FIELD(t, _cable);
  PELORIN_FIELD(t, _pointsPerSegment);
}

void CableLine::OnLateFrameTick() {
  engine::LineRenderer* line = GetEntity().GetComponent<engine::LineRenderer>();
  if (!line) return;
  if (!_cable) _cable = engine::Ref<engine::Cable>(GetEntity().GetComponent<engine::Cable>());
  if (!_cable) return;
  line->SetPositions(_cable->GetPoints(std::max(2, _pointsPerSegment)));
}

}  // namespace pelorin::game
