#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace pelorin::engine {

/// What a Move ran into; flags to combine.
namespace CollisionFlags {
constexpr std::uint32_t None = 0, Sides = 1, Above = 2, Below = 4;
}

/// A walking capsule that is moved by code, not by forces: Move sweeps it through the world, sliding
/// along what it meets; SimpleMove walks at a velocity and falls under gravity. It stands upright along
/// world y and is a collider other things meet (rays, triggers, bodies).
class CharacterController final : public Collider {
 public:
  float GetRadius() const { return _radius; }
  void SetRadius(float radius);
  /// Full height, caps included, local units.
  float GetHeight() const { return _height; }
  void SetHeight(float height);
  /// Steepest ground it still stands on, degrees.
  float GetSlopeLimit() const { return _slopeLimit; }
  void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
  /// Gap kept between the capsule and what it touches, world units.
  float GetSkinWidth() const { return _skinWidth; }
  void SetSkinWidth(float width) { _skinWidth = width; }

  /// Moves by a world displacement now, stopping at and sliding along solid colliders (triggers are
  /// passed through). Returns CollisionFlags.
  std::uint32_t Move(const Vector3& motion);
  /// Walks at `velocity` (its y ignored) for this tick's delta time, with gravity pulling while it is
  /// off the ground. Returns whether it stands on ground afterwards.
  bool SimpleMove(const Vector3& velocity);

  /// Whether the last move ended on ground.
  bool IsGrounded() const { return _grounded; }
  /// Velocity of the last move, world units per second.
  const Vector3& GetVelocity() const { return _velocity; }
  std::uint32_t GetCollisionFlags() const { return _flags; }

  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

  /// Keeps file values usable, as the setters do.
  void OnValidate() override;
  static void Reflect(TypeBuilder<CharacterController>& t);
  bool CanJoinBody() const override { return false; }
  bool IsMovedByCode() const override { return true; }

 private:
  /// Local units.
  float _radius = 0.5f;
  /// Full height, caps included, local units.
  float _height = 2.0f;
  /// Degrees.
  float _slopeLimit = 45.0f;
  /// World units.
  float _skinWidth = 0.02f;
  bool _grounded = false;
  float _fallSpeed = 0.0f;
  std::uint32_t _flags = CollisionFlags::None;
  Vector3 _velocity{0.0f};
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::CharacterController, "Pelorin.CharacterController");
