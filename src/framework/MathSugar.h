#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/CommonGameplayFacade.h"

namespace pelorin::game {

/// Geometry and clamping helpers.
class MathSugar {
 public:
  static bool Between(float i, float a, float b) { return a <= i && i <= b; }
  /// Counter-clockwise angle from (p1 - o) to (p2 - o), degrees in [0, 360).
  static float Angle360(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 o = engine::Vector2(0.0f));
  static float Clamp(float value, float min, float max);
  static std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max);
  static float Clamp(float value, const engine::Vector2& v) { return Clamp(value, v.x, v.y); }
  /// Each component limited to [-limit, limit] of the same axis.
  static engine::Vector3 SignedClamp(const engine::Vector3& v, const engine::Vector3& limits);
  static float SignedClamp(float value, float range) { return Clamp(value, -range, range); }
  static float LimitMax(float value, float max) { return value < max ? value : max; }
  static float LimitMin(float value, float min) { return value > min ? value : min; }
  static float Abs(float value) { return value < 0.0f ? -value : value; }
  /// hi + (hi - lo) x factor, hi and lo the larger and smaller bound: factor 0 gives the larger bound.
  static float FactorRange(float factor, float min, float max);
  /// Turns origin about the vertical only, to face the target's position taken at origin's height.
  static void LookAtOnlyY(engine::Transform& origin, const engine::Transform& target);
  /// The same towards a point; `axis`, when given, is the up direction of the look rotation.
  static void LookAtOnlyY(engine::Transform& origin, const engine::Vector3& point,
                          std::optional<engine::Vector3> axis = std::nullopt);
  static engine::Vector3 SetY(engine::Vector3 v, float value) {
    v.y = value;
    return v;
  }
  static float DistanceTo(const engine::Vector3& from, const engine::Vector3& to) { return glm::length(to - from); }
  static float DistanceTo(const engine::Transform& from, const engine::Transform& to) {
    return DistanceTo(from.GetPosition(), to.GetPosition());
  }
  /// Squared distance below d squared.
  static bool InRange(const engine::Transform& from, const engine::Transform& to, float d);
  /// The transform of the element nearest to `from` (squared distance; the earlier wins ties), or
  /// nullptr for an empty collection. Elements are transforms or components, as pointers.
  template <class T>
  static engine::Transform* Closest(const engine::Transform& from, const std::vector<T*>& to) {
    engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const engine::Vector3 origin = from.GetPosition();
    for (T* element : to) {
      if (!element) continue;
      engine::Transform* t = TransformOf(*element);
      const engine::Vector3 d = t->GetPosition() - origin;
      const float squared = glm::dot(d, d);
      if (squared < bestDistance) {
        bestDistance = squared;
        best = t;
      }
    }
    return best;
  }
  /// The mean world position, axis by axis; the set must not be empty.
  static engine::Vector3 AveragePosition(const std::vector<engine::Transform*>& transforms);
  /// Distance from t to the player unit (CommonGameplayFacade::_player); infinity without a player.
  template <class P = Player>
  static float DistanceToPlayer(const engine::Transform& t) {
    P* player = CommonGameplayFacade::_player<P>();
    return player ? DistanceTo(t, player->GetTransform()) : std::numeric_limits<float>::infinity();
  }

 private:
  static engine::Transform* TransformOf(engine::Transform& t) { return &t; }
  static engine::Transform* TransformOf(const engine::Component& c) { return &c.GetTransform(); }
};

}  // namespace pelorin::game
