#include "level/Platform.h"

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Platform);

namespace pelorin::game {

void Platform::NextPoint() {
  ++_pathPointsId;
  if (_pathPointsId >= static_cast<std::int32_t>(_pathPoints.size())) _pathPointsId = 0;
}

void Platform::OnFrameTick() {
  const auto count = static_cast<std::int32_t>(_pathPoints.size());
  if (count == 0) return;
  // A goal index from the file outside the list starts the loop over.
  if (_pathPointsId < 0 || _pathPointsId >= count) _pathPointsId = 0;
  // A point that is gone is passed over; one lap with none left leaves the platform where it is.
  for (std::int32_t tried = 0; !_pathPoints[static_cast<std::size_t>(_pathPointsId)]; ++tried) {
    if (tried == count) return;
    NextPoint();
  }
  const engine::Vector3 goal = _pathPoints[static_cast<std::size_t>(_pathPointsId)]->GetPosition();
  const auto* settings = SettingsFacade::gameData();
  const float speed = settings ? settings->PlatformSpeed : 0.0f;
  engine::Transform& self = GetTransform();
  const engine::Vector3 position = self.GetPosition();
  const engine::Vector3 toGoal = goal - position;
  const float distance = glm::length(toGoal);
  const float step = speed * GetEngine().GetTime().DeltaTime();
  self.SetPosition(distance <= step || distance <= 0.0f ? goal : position + toGoal / distance * step);
  const engine::Vector3 left = goal - self.GetPosition();
  if (glm::dot(left, left) < kReachedSqrDistance) NextPoint();
}

}  // namespace pelorin::game
