#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pelorin::engine {

/// A polyline drawn as a flat ribbon that always faces the camera: cables and ropes.
class LineRenderer : public Component {
 public:
  bool IsEnabled() const override { return _enabled; }
  void SetEnabled(bool enabled);

  int GetPositionCount() const { return static_cast<int>(_positions.size()); }
  /// Grows with copies of the last point (or the origin) and shrinks from the end.
  void SetPositionCount(int count);
  /// Out-of-range indices are refused (logged).
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
  const std::vector<Vector3>& Positions() const { return _positions; }

  /// The points in world space, whichever space they are kept in.
  std::vector<Vector3> WorldPositions() const;

  static void Reflect(TypeBuilder<LineRenderer>& t);

  /// Points are world positions; otherwise they are local to the entity's transform.
  bool _useWorldSpace = true;
  /// Ribbon width at the first and the last point, world units.
  float _startWidth = 0.05f;
  float _endWidth = 0.05f;
  /// Colour at the first and the last point, 0..1 per channel.
  Color _startColor{0.12f, 0.12f, 0.16f, 1.0f};
  Color _endColor{0.12f, 0.12f, 0.16f, 1.0f};

 private:
  bool _enabled = true;
  /// The points, world or local units as `_useWorldSpace` says.
  std::vector<Vector3> _positions;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::LineRenderer, "Pelorin.LineRenderer");
