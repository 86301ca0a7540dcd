/*
 * Keeps the points of a ribbon and hands them out in world space. Edits go straight into the
 * stored points without any conversion, and `_useWorldSpace` decides only in WorldPositions()
 * whether the transform is applied.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Engine.h"

namespace pelorin::engine {

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
  PELORIN_FIELD(t, _enabled);
  PELORIN_FIELD(t, _positions);
  PELORIN_FIELD(t, _useWorldSpace);
  PELORIN_FIELD(t, _startWidth);
  PELORIN_FIELD(t, _endWidth);
  PELORIN_FIELD(t, _startColor);
  PELORIN_FIELD(t, _endColor);
}

void LineRenderer::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Reached only on a real change, as the check above returns first when the state stays the same.
  GetEngine().RefreshComponent(*this);
}

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) count = 0;
  // Read before the resize, while the old last point still exists; back() on an empty vector would
  // be undefined. Growing {A, B} to 4 gives {A, B, B, B}.
  const Vector3 fill = _positions.empty() ? Vector3(0.0f) : _positions.back();
  _positions.resize(static_cast<std::size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= GetPositionCount()) {
    LogError("LineRenderer " + GetName() + ": no point " + std::to_string(index) + " of " +
             std::to_string(GetPositionCount()));
    return;
  }
  _positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= GetPositionCount()) return Vector3(0.0f);
  return _positions[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (_useWorldSpace) return _positions;
  std::vector<Vector3> world;
  world.reserve(_positions.size());
  const Matrix4& m = GetTransform().LocalToWorld();
  // The w of 1 makes the matrix's translation count; with 0 the points would only turn and scale.
  for (const Vector3& p : _positions) world.emplace_back(m * Vector4(p, 1.0f));
  return world;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::LineRenderer);
