#include "player/CableLine.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Entity.h"

PELORIN_REGISTER_COMPONENT(Player::CableLine);

namespace Player {

void CableLine::Reflect(Pelorin::TypeBuilder<CableLine>& t) {
  t.Field("_cable", &CableLine::_cable);
  t.Field("_pointsPerSegment", &CableLine::_pointsPerSegment);
}

void CableLine::OnLateFrameTick() {
  Pelorin::LineRenderer* line = GetEntity().GetComponent<Pelorin::LineRenderer>();
  if (!line) return;
  if (!_cable) _cable = Pelorin::Ref<Pelorin::Cable>(GetEntity().GetComponent<Pelorin::Cable>());
  if (!_cable) return;
  line->SetPositions(_cable->GetPoints(std::max(2, _pointsPerSegment)));
}

}  // namespace Player
