#pragma once
#include "engine/assets/Reflection.h"

namespace pelorin::engine {

/// How two touching surfaces' values become the pair's. When the two materials ask for different
/// modes, the later one in this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicsMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

/// How a collider's surface rubs and bounces: a data asset (a settings file with
/// "$type": "Pelorin.PhysicsMaterial") that colliders name in their `_material` field. A collider
/// without one has these defaults, which multiply as Bullet's own surfaces do (0.5 · 0.5 friction, no
/// bounce).
class PhysicsMaterial {
 public:
  /// Coulomb friction coefficient, 0 and up.
  float friction = 0.5f;
  /// Share of the speed into the surface that comes back out of it, 0 to 1.
  float restitution = 0.0f;
  PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Multiply;
  PhysicsMaterialCombine restitutionCombine = PhysicsMaterialCombine::Multiply;

  /// The pair's value of a and b under the winning mode of the two.
  static float Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB);
  static float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b);
  static float CombinedRestitution(const PhysicsMaterial& a, const PhysicsMaterial& b);
  /// Values brought into range: friction not below 0, restitution within 0 and 1, known modes.
  void Clamp();

  bool operator==(const PhysicsMaterial&) const = default;

  static void Reflect(TypeBuilder<PhysicsMaterial>& t);
};

}  // namespace pelorin::engine

PELORIN_ENUM_NAMES(pelorin::engine::PhysicsMaterialCombine, "Pelorin.PhysicsMaterialCombine",
                   {{"Average", 0}, {"Minimum", 1}, {"Multiply", 2}, {"Maximum", 3}});

PELORIN_CONTENT_NAME(pelorin::engine::PhysicsMaterial, "Pelorin.PhysicsMaterial");
