/*
 * Merges the friction and bounce of two touching surfaces into one value each for the pair.
 * Combine uses the numbers as given, so out-of-range fields reach the result unless Clamp ran
 * first.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/DataAssetRegistry.h"

namespace pelorin::engine {

namespace {
// A mode outside 0 to 3 becomes Multiply, so a stray 7 can't outrank Maximum in Combine.
PhysicsMaterialCombine KnownMode(PhysicsMaterialCombine mode) {
  const int value = static_cast<int>(mode);
  return value >= 0 && value <= 3 ? mode : PhysicsMaterialCombine::Multiply;
}
}  // namespace

float PhysicsMaterial::Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB) {
  // The enum's numeric order decides the winner: 0.5 with Average against 0.8 with Minimum takes
  // Minimum and gives 0.5.
  switch (std::max(KnownMode(modeA), KnownMode(modeB))) {
    case PhysicsMaterialCombine::Average:
      return 0.5f * (a + b);
    case PhysicsMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicsMaterialCombine::Multiply:
      return a * b;
    case PhysicsMaterialCombine::Maximum:
      return std::max(a, b);
  }
  return a * b;
}

float PhysicsMaterial::CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
  return Combine(a.friction, a.frictionCombine, b.friction, b.frictionCombine);
}

float PhysicsMaterial::CombinedRestitution(const PhysicsMaterial& a, const PhysicsMaterial& b) {
  return Combine(a.restitution, a.restitutionCombine, b.restitution, b.restitutionCombine);
}

void PhysicsMaterial::Clamp() {
  // Tested for finiteness first because std::max would pass a NaN through; NaN or infinity becomes
  // 0.5, while -2 becomes 0.
  friction = std::isfinite(friction) ? std::max(friction, 0.0f) : 0.5f;
  restitution = std::isfinite(restitution) ? std::clamp(restitution, 0.0f, 1.0f) : 0.0f;
  frictionCombine = KnownMode(frictionCombine);
  restitutionCombine = KnownMode(restitutionCombine);
}

void PhysicsMaterial::Reflect(TypeBuilder<PhysicsMaterial>& t) {
  PELORIN_FIELD(t, friction);
  PELORIN_FIELD(t, restitution);
  PELORIN_FIELD(t, frictionCombine);
  PELORIN_FIELD(t, restitutionCombine);
}

}  // namespace pelorin::engine

PELORIN_REGISTER_DATA_ASSET(pelorin::engine::PhysicsMaterial);
