/*
 * Runs a single hook shot as a small state machine driven by the frame tick. A tap casts one ray
 * from the camera to pick an object and a second from the hand to find the point to fly to. That
 * point, kept in _hit, steers both the flight and the reel-in after it. SetState arranges the
 * visuals when a phase begins, while the tick does the phase's work. Because the tick handles
 * reel-in before flight, a reel-in begins its work one tick after the head arrives.
 */
#include "player/Hook.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "framework/CommonGameplayFacade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Hook);

namespace pelorin::game {

using engine::Vector3;

namespace {

// A distance of 0.3 squares to 0.09 and counts as arrived; 0.32 squares to 0.1024 and does not.
constexpr float kArrived = 0.1f;  // squared world units
constexpr float kPointerReach = 1000.0f;

float SquaredDistance(const Vector3& a, const Vector3& b) {
  const Vector3 d = a - b;
  return glm::dot(d, d);
}

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
  const Vector3 d = to - from;
  const float length = glm::length(d);
  // Landing exactly on the goal when the step covers the rest prevents overshoot, and the zero
  // test keeps coincident points out of the division below.
  if (length <= maxStep || length == 0.0f) return to;
  return from + d / length * maxStep;
}

}  // namespace

void Hook::Reflect(engine::TypeBuilder<Hook>& t) {
  PELORIN_FIELD(t, _target);
  PELORIN_FIELD(t, _handTarget);
  PELORIN_FIELD(t, _handMoveTime);
  PELORIN_FIELD(t, _movedPoint);
  PELORIN_FIELD(t, _layerMask);
  PELORIN_FIELD(t, _ropeRenderer);
  PELORIN_FIELD(t, _maximumReach);
  PELORIN_FIELD(t, _playerSpeed);
  PELORIN_FIELD(t, _lineStartPoint);
  PELORIN_FIELD(t, _hookSpawnPoint);
  PELORIN_FIELD(t, _theHook);
  PELORIN_FIELD(t, _hookTravelSpeed);
  PELORIN_FIELD(t, _fakeHookRenderer);
}

void Hook::OnStart() {
  // Fetched once; while it is empty, Shoot returns without doing anything.
  _camera = engine::Ref<engine::Camera>(CommonGameplayFacade::_mainCamera());
  SetState(HookState::Idle);
}

void Hook::OnFrameTick() {
  const float dt = GetEngine().GetTime().DeltaTime();
  // Must come before ReelIn, which replaces the rope's far end with the hit point once the head
  // has stopped flying.
  if (_lineStartPoint && _theHook)
    SetRope(_lineStartPoint->GetTransform().GetPosition(), _theHook->GetTransform().GetPosition());

  if (_state == HookState::DropProp) {
    ReelIn(dt);
    // Checks this component's own position, so the phase can end even without a _movedPoint. If
    // ReelIn has already gone idle, Idle is simply entered again.
    if (SquaredDistance(GetTransform().GetPosition(), _hit.point) < kArrived) SetState(HookState::Idle);
  }
  if (_state == HookState::Move) Fly(dt);
  // Tested last, so a tap in the very tick that ends a reel-in can already fire the next shot.
  if (_state == HookState::Idle && GetEngine().GetInput().GetMouseButtonDown(0)) Shoot();
}

void Hook::Shoot() {
  if (!_camera || !_lineStartPoint) return;
  const engine::Ray pointer = _camera->ScreenPointToRay(GetEngine().GetInput().PointerPosition());
  const Vector3 start = _lineStartPoint->GetTransform().GetPosition();
  for (const engine::RaycastHit& tapped :
       engine::Physics::RaycastAll(pointer, kPointerReach, engine::Physics::kAllLayers)) {
    engine::Transform* tappedTransform = tapped.GetTransform();
    // The layer is compared as a number, which is why both casts ask for all layers and filter
    // here. Objects on other layers are skipped and do not block the shot.
    if (!tappedTransform || tappedTransform->GetEntity().GetLayer() != _layerMask) continue;

    // The reach test: the first thing of the layer on the line from the hand to the tapped object's
    // pivot is where the head goes, which need not be the tapped object itself.
    const Vector3 toPivot = tappedTransform->GetPosition() - start;
    // A hand exactly on the pivot has no direction to it, so the ray falls back to +Z instead of
    // dividing by zero.
    const float length = glm::length(toPivot);
    const engine::Ray reach{start, length > 0.0f ? toPivot / length : Vector3(0, 0, 1)};
    for (const engine::RaycastHit& met :
         engine::Physics::RaycastAll(reach, static_cast<float>(_maximumReach), engine::Physics::kAllLayers)) {
      engine::Transform* metTransform = met.GetTransform();
      if (!metTransform || metTransform->GetEntity().GetLayer() != _layerMask) continue;
      // Stored before the state changes, because entering Move places the hand's target at this
      // point.
      _hit = met;
      if (engine::IsPresent(&metTransform->GetEntity())) SetState(HookState::Move);
      // One shot per tap. If the line to a tapped object's pivot meets nothing of the layer within
      // reach, the outer loop goes on to the next object under the pointer.
      return;
    }
  }
}

void Hook::Fly(float dt) {
  if (!_theHook) return;
  engine::Transform& head = _theHook->GetTransform();
  // At the default speed of 15 and a frame of 1/60 second, the head advances 0.25 world units.
  head.SetPosition(MoveTowards(head.GetPosition(), _hit.point, _hookTravelSpeed * dt));
  if (SquaredDistance(head.GetPosition(), _hit.point) < kArrived) SetState(HookState::DropProp);
}

void Hook::ReelIn(float dt) {
  if (_lineStartPoint) SetRope(_lineStartPoint->GetTransform().GetPosition(), _hit.point);
  if (!_movedPoint) return;
  _movedPoint->SetPosition(MoveTowards(_movedPoint->GetPosition(), _hit.point, dt * static_cast<float>(_playerSpeed)));
  if (SquaredDistance(_movedPoint->GetPosition(), _hit.point) < kArrived) SetState(HookState::Idle);
}

void Hook::SetRope(const Vector3& start, const Vector3& end) {
  if (!_ropeRenderer) return;
  // Index 1 can only be written once the line has two points.
  if (_ropeRenderer->GetPositionCount() < 2) _ropeRenderer->SetPositionCount(2);
  _ropeRenderer->SetPosition(0, start);
  _ropeRenderer->SetPosition(1, end);
}

void Hook::SetState(HookState state) {
  _state = state;
  switch (state) {
    case HookState::Move:
      if (_target) _target->TweenPositionWeight(1.0f, _handMoveTime);
      if (_theHook && !_theHook->IsActiveInHierarchy()) _theHook->SetActive(true);
      if (_fakeHookRenderer) _fakeHookRenderer->SetEnabled(false);
      if (_ropeRenderer) _ropeRenderer->SetEnabled(true);
      // Puts the head back at the hand, since the last flight left it near the previous target.
      if (_theHook && _hookSpawnPoint) _theHook->GetTransform().SetPosition(_hookSpawnPoint->GetPosition());
      // The hand reaches toward the target.
      if (_target) _target->GetTransform().SetPosition(_hit.point);
      break;
    case HookState::Idle:
      // Only the weight falls; the target keeps its place, so the arm eases from the reached point
      // back to the animated pose.
      if (_target) _target->TweenPositionWeight(0.0f, _handMoveTime);
      if (_ropeRenderer) _ropeRenderer->SetEnabled(false);
      if (_fakeHookRenderer) _fakeHookRenderer->SetEnabled(true);
      if (_theHook) _theHook->SetActive(false);
      break;
    case HookState::DropProp:
      // From here the rope ends at the target point, drawn by the reel-in.
      if (_theHook) _theHook->SetActive(false);
      break;
    default:
      break;
  }
}

}  // namespace pelorin::game
