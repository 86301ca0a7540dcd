#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"
#include "engine/camera/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "framework/SmartScript.h"
#include "player/HookState.h"
#include "player/IKTarget.h"

namespace pelorin::game {

/// A self-contained single hook head: a tap on an object of one layer sends the head flying from the
/// hand to the point where the line from the hand to the object's pivot meets that layer; once there,
/// `_movedPoint` is reeled to that point along the drawn rope.
///
///   Idle --tap on a reachable object of the layer--> Move --head arrived--> DropProp
///   DropProp --moved point (or this component) arrived--> Idle
/// "Arrived" is within the square root of 0.1 world units. A tap while not Idle is ignored.
class Hook : public SmartScript {
 public:
  /// The only way the phase changes; each phase sets up the head, the rope and the hand's reach.
  void SetState(HookState state);
  HookState GetState() const { return _state; }
  /// The target point of the last successful shot.
  const engine::RaycastHit& GetHit() const { return _hit; }

  void OnStart() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<Hook>& t);

  /// The hand's reach goal; its weight blends to 1 when the hook fires and back to 0 when it is idle.
  engine::Ref<IKTarget> _target;
  /// Kept for the rig's editors; not read.
  engine::Ref<engine::Component> _handTarget;
  /// Seconds of the reach blend.
  float _handMoveTime = 0.2f;
  /// What is reeled to the target point.
  engine::Ref<engine::Transform> _movedPoint;
  /// A layer number (not a mask): only objects on this layer can be hooked.
  std::int32_t _layerMask = 0;
  /// The drawn rope, two points.
  engine::Ref<engine::LineRenderer> _ropeRenderer;
  /// Length of the reach test from the hand, world units.
  std::int32_t _maximumReach = 20;
  /// Reel-in speed of `_movedPoint`, world units per second.
  std::int32_t _playerSpeed = 10;
  /// The hand: where the rope and the reach test start.
  engine::Ref<engine::Entity> _lineStartPoint;
  /// Where the flying head starts.
  engine::Ref<engine::Transform> _hookSpawnPoint;
  /// The flying head.
  engine::Ref<engine::Entity> _theHook;
  /// Flight speed of the head, world units per second.
  float _hookTravelSpeed = 15.0f;
  /// The hook drawn in the hand while idle.
  engine::Ref<engine::MeshRenderer> _fakeHookRenderer;

 private:
  void Shoot();
  void Fly(float dt);
  void ReelIn(float dt);
  void SetRope(const engine::Vector3& start, const engine::Vector3& end);

  engine::RaycastHit _hit;
  engine::Ref<engine::Camera> _camera;
  HookState _state = HookState::None;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Hook, "Player.Hook");
