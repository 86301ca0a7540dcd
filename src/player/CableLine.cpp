/*
 * Rebuilds the line from the cable's points on each late frame tick, bends the last segment if a
 * held end is set, and hands the points to the line renderer. Without a renderer or a cable it
 * returns early and leaves the line untouched.
 */
#include "player/CableLine.h"

#include <algorithm>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Entity.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::CableLine);

namespace pelorin::game {

void CableLine::Reflect(engine::TypeBuilder<CableLine>& t) {
  PELORIN_FIELD(t, _cable);
  PELORIN_FIELD(t, _pointsPerSegment);
  PELORIN_FIELD(t, _heldEnd);
}

void CableLine::OnLateFrameTick() {
  engine::LineRenderer* line = GetEntity().GetComponent<engine::LineRenderer>();
  if (!line) return;
  if (!_cable) _cable = engine::Ref<engine::Cable>(GetEntity().GetComponent<engine::Cable>());
  if (!_cable) return;
  // The floor of 2 keeps the divisor `perSegment - 1` below from reaching zero.
  const int perSegment = std::max(2, _pointsPerSegment);
  std::vector<engine::Vector3> points = _cable->GetPoints(perSegment);
  // The size test also keeps back() off an empty list.
  if (_heldEnd && points.size() >= static_cast<std::size_t>(perSegment)) {
    // The last segment bends to the hand by a share that grows along it, so its far end stays put.
    const engine::Vector3 shift = _heldEnd->GetPosition() - points.back();
    const std::size_t first = points.size() - static_cast<std::size_t>(perSegment);
    // With 3 points per segment the shares are 0, 0.5 and 1, so the last point lands exactly on
    // the held end.
    for (int i = 0; i < perSegment; ++i)
      points[first + static_cast<std::size_t>(i)] +=
          shift * (static_cast<float>(i) / static_cast<float>(perSegment - 1));
  }
  line->SetPositions(std::move(points));
}

}  // namespace pelorin::game
