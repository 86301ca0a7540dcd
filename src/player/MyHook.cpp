#include "player/MyHook.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/GameStateMachine.h"
#include "core/GameplaySettings.h"
#include "core/HookProp.h"
#include "core/SettingsFacade.h"
#include "core/UnhookProp.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/cable/CableShape.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "framework/CommonLazyFacade.h"
#include "grabbables/BrokenProp.h"
#include "grabbables/Weapon.h"
#include "player/HookTarget.h"
#include "player/LookAtZ.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::MyHook);

namespace pelorin::game {

using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

namespace {

// The throw aims at everything but layer 13.
constexpr std::uint32_t kThrowMask = static_cast<std::uint32_t>(-8193);
// The obstruction ray of a flat anchor stops this far short of the tapped point.
constexpr float kObstructionShortening = 0.2f;

GameplaySettings* Settings() { return SettingsFacade::gameData(); }

Weapon* WeaponOn(const engine::Transform* t) { return t ? t->GetEntity().GetComponent<Weapon>() : nullptr; }

// `body` and every body tied to it by joints, directly or through others: a ragdoll's parts.
std::vector<engine::Rigidbody*> JointedBodies(engine::Rigidbody& body) {
  std::vector<engine::Joint*> joints;
  body.GetEntity().GetScene().AppendFinds(joints);
  std::vector<engine::Rigidbody*> found{&body};
  for (std::size_t i = 0; i < found.size(); ++i)
    for (const engine::Joint* joint : joints) {
      engine::Rigidbody* own = joint->GetEntity().GetComponent<engine::Rigidbody>();
      engine::Rigidbody* other = joint->GetConnectedBody();
      engine::Rigidbody* next = own == found[i] ? other : other == found[i] ? own : nullptr;
      if (next && std::find(found.begin(), found.end(), next) == found.end()) found.push_back(next);
    }
  return found;
}

}  // namespace

void MyHook::Reflect(engine::TypeBuilder<MyHook>& t) {
  PELORIN_FIELD(t, _hookSpeed);
  PELORIN_FIELD(t, _dragSpeed);
  PELORIN_FIELD(t, _raycastLength);
  PELORIN_FIELD(t, _minLengthRope);
  PELORIN_FIELD(t, _minLenghPropRope);
  PELORIN_FIELD(t, _slack);
  PELORIN_FIELD(t, _errorHook);
  PELORIN_FIELD(t, _point);
  PELORIN_FIELD(t, _cable);
  PELORIN_FIELD(t, _endPointModel);
  PELORIN_FIELD(t, _hook);
  PELORIN_FIELD(t, _layerMask);
  PELORIN_FIELD(t, isMouseInputEnabledd);
  t.Method("ShowModel", &MyHook::ShowModel);
  t.Method("HideModel", &MyHook::HideModel);
  t.Method("Reset", &MyHook::Reset);
}

void MyHook::OnCreate() { _camera = engine::Ref<engine::Camera>(engine::Camera::Main()); }

void MyHook::OnFrameTick() {
  if (_state == HookState::Move) CheckDistanceInMove();
  else if (_state == HookState::DragProp) CheckDistanceInDrag();
}

bool MyHook::Raycast(const Ray& ray, RaycastHit& hit) const { return Raycast(ray, hit, _layerMask); }

bool MyHook::Raycast(const Ray& ray, RaycastHit& hit, std::uint32_t mask) const {
  return engine::Physics::Raycast(ray, hit, _raycastLength, mask);
}

Ray MyHook::Toward(const Vector3& from, const Vector3& to) {
  const Vector3 d = to - from;
  const float length = glm::length(d);
  return Ray{from, length > 0.0f ? d / length : Vector3(0, 0, 1)};
}

void MyHook::Input(InputType inputType) {
  // A scene without a main camera (or a camera made after this hand) is found here instead.
  if (!_camera) _camera = engine::Ref<engine::Camera>(engine::Camera::Main());
  if (!_camera || !_cable || !_point || !_hook) {
    engine::LogError("The hook " + GetEntity().GetName() + " misses its camera, cable, cable point or hand");
    return;
  }

  const Ray ray = _camera->ScreenPointToRay(GetEngine().GetInput().PointerPosition());
  RaycastHit hit;
  const bool hitSomething = Raycast(ray, hit);
  engine::Transform* hitTransform = hitSomething ? hit.GetTransform() : nullptr;
  hookTarget = engine::Ref<HookTarget>(hitTransform ? hitTransform->GetEntity().GetComponent<HookTarget>() : nullptr);
  if (!hookTarget) {
    // A prop pressed on and let go of over no hook target is not pulled: the cable lets go of it too,
    // rather than staying tied to it for the next press to "throw" what never came to the hand.
    if (inputType == InputType::Hook && _prop && !_propPulled) {
      StopRope(true);
      HideModel();
    }
    return;
  }
  const Vector3 origin = _hook->GetPosition();
  // An empty link list is a fault of the level: GetLink fails with std::out_of_range.
  cableLink = _cable->GetLink(0);

  if (inputType == InputType::SetPoint && _prop) {
    if (_propPulled) {
      Throw(ray);
      return;
    }
    // The last press chose a prop that was never pulled: this press starts over.
    StopRope(true);
    HideModel();
  }

  switch (hookTarget->Type()) {
    case HookTargetType::Object3D:
      InputObject3D(inputType, origin);
      break;
    case HookTargetType::Object2D:
      InputObject2D(inputType, hit, origin);
      break;
    case HookTargetType::Prop:
      InputProp(inputType, hit, origin);
      break;
    case HookTargetType::BrokenProp:
      InputBrokenProp(inputType, hit);
      break;
    default:
      break;
  }
}

void MyHook::Throw(const Ray& ray) {
  _state = HookState::DropProp;
  if (auto* machine = CommonLazyFacade::_stateMachine()) machine->Push<UnhookProp>();

  RaycastHit aim;
  const Vector3 aimPoint = Raycast(ray, aim, kThrowMask) ? aim.point : ThrowFallback(ray);

  if (const engine::Ref<Weapon> weapon(WeaponOn(_prop.Get())); weapon) {
    const std::string name = weapon->GetEntity().GetName();
    weapon->Drop();
    // Only what is still there after Drop's callbacks is pushed.
    engine::Rigidbody* body = _prop ? _prop->GetEntity().GetComponent<engine::Rigidbody>() : nullptr;
    const WeaponParam* param = weapon ? weapon->Param() : nullptr;
    if (!param) {
      engine::LogError("The weapon " + name + " has no tuning record to be thrown with");
    } else if (body) {
      PushThrown(*body, aimPoint, param->DropForce * weapon->throwForceFactor);
    }
  }
  OnThrow.Raise(this, _prop.Get());
  StopRope(true);
}

void MyHook::PushThrown(engine::Rigidbody& body, const Vector3& aimPoint, float force) const {
  // Across the screen as the player sees it, never into it or out of it: the prop stays in the play
  // plane whatever the aim ray met in front of it or behind it.
  Vector3 d = aimPoint - _prop->GetPosition();
  const Vector3 depth = _camera->Forward();
  d -= glm::dot(d, depth) * depth;
  const float length = glm::length(d);
  if (length <= 0.0f) return;
  // The prop leaves the hand with the throw's speed alone, not the swing it was carried at, and what is
  // jointed to it (the rest of a ragdoll) goes along: the force is shared out by mass, so the whole body
  // flies at the speed the force gives its whole mass instead of the grabbed limb whipping it along.
  const std::vector<engine::Rigidbody*> thrown = JointedBodies(body);
  float mass = 0.0f;
  for (const engine::Rigidbody* b : thrown)
    if (!b->IsKinematic()) mass += b->GetMass();
  for (engine::Rigidbody* b : thrown) {
    if (b->IsKinematic()) continue;
    b->SetVelocity(Vector3(0.0f));
    b->SetAngularVelocity(Vector3(0.0f));
    b->AddForce(d / length * (force * b->GetMass() / mass));
  }
}

Vector3 MyHook::ThrowFallback(const Ray& ray) const {
  // Nothing solid under the finger (the sky, or only hook targets, which the aim looks through): the
  // prop flies at the finger's point in its own depth, where the player sees it, rather than at the
  // world's origin or off into the screen.
  const Vector3 prop = _prop->GetPosition();
  const Vector3 normal = _camera->Forward();
  const float facing = glm::dot(ray.direction, normal);
  if (std::abs(facing) > 1e-4f) {
    const float along = glm::dot(prop - ray.origin, normal) / facing;
    if (along > 0.0f) return ray.GetPoint(along);
  }
  return ray.GetPoint(_raycastLength);
}

void MyHook::InputObject3D(InputType inputType, const Vector3& origin) {
  switch (inputType) {
    case InputType::Hook: {
      SetIsEndPointFacing(false);
      RaycastHit anchor;
      if (Raycast(Toward(origin, hookTarget->GetTransform().GetPosition()), anchor))
        if (engine::Transform* at = anchor.GetTransform()) _point->GetTransform().SetParent(at, true);
      if (_currentTarget != HookTargetType::Object3D) {
        StopRope(true);
        return;
      }
      Fire(_hookSpeed, HookState::Move, true);
      break;
    }
    case InputType::Aim: {
      if (_currentTarget == HookTargetType::Prop) return;
      RaycastHit anchor;
      if (Raycast(Toward(origin, hookTarget->GetTransform().GetPosition()), anchor)) PlacePoint(anchor.point);
      break;
    }
    case InputType::SetPoint:
      // The Aim of the same frame places the point.
      AttachEndToPoint(HookTargetType::Object3D);
      break;
    default:
      break;
  }
}

void MyHook::InputObject2D(InputType inputType, const RaycastHit& hit, const Vector3& origin) {
  switch (inputType) {
    case InputType::SetPoint:
      AttachEndToPoint(HookTargetType::Object2D);
      PlacePoint(hit.point);
      ShowModel();
      if (_endPointModel) _endPointModel->UpdateLookAt();
      break;
    case InputType::Aim:
      if (_currentTarget == HookTargetType::Prop) return;
      PlacePoint(hit.point);
      break;
    case InputType::Hook: {
      if (_currentTarget != HookTargetType::Object2D) {
        PlayErrorEffect();
        StopRope(true);
        return;
      }
      // Anything on the hook-target layer between the hand and the tapped point refuses the shot, except
      // a weapon lying there that does not block. Only that layer counts, so only that layer is cast
      // against. The other input types never read these hits, so only the release pays for the cast.
      const int hookLayer = Settings() ? Settings()->HookTargetLayerID : 0;
      const Vector3 p = hit.point + Vector3(Settings() ? Settings()->CheckOffset : 0.0f, 0.0f, 0.0f);
      const float d = glm::distance(p, origin);
      const std::vector<RaycastHit> between = engine::Physics::RaycastAll(Toward(origin, p), d - kObstructionShortening,
                                                                          engine::LayerMask{1} << (hookLayer & 31));
      for (const RaycastHit& h : between) {
        engine::Transform* t = h.GetTransform();
        if (!t || t->GetEntity().GetLayer() != hookLayer) continue;
        const Weapon* weapon = WeaponOn(t);
        if (!weapon || weapon->Block()) {
          PlayErrorEffect();
          StopRope(true);
          HideModel();
          return;
        }
      }
      Fire(_hookSpeed, HookState::Move, true);
      break;
    }
    default:
      break;
  }
}

void MyHook::InputProp(InputType inputType, const RaycastHit& hit, const Vector3& origin) {
  engine::Transform* hitTransform = hit.GetTransform();
  if (!hitTransform) return;
  // The first thing on the line of sight is what gets pulled, but an anchor is not a thing to pull: the
  // sight looks past anchors, the one the hand hangs from included (a hand reeled in to its anchor starts
  // the line inside it).
  engine::Transform* seen = nullptr;
  for (const RaycastHit& los :
       engine::Physics::RaycastAll(Toward(origin, hitTransform->GetPosition()), _raycastLength, _layerMask)) {
    engine::Transform* t = los.GetTransform();
    if (!t) continue;
    const HookTarget* target = t->GetEntity().GetComponent<HookTarget>();
    if (target && (target->Type() == HookTargetType::Object3D || target->Type() == HookTargetType::Object2D)) continue;
    seen = t;
    break;
  }
  if (!seen) return;

  switch (inputType) {
    case InputType::Hook: {
      if (_currentTarget != HookTargetType::Prop) {
        StopRope(true);
        HideModel();
        return;
      }
      HideModel();
      if (!_prop) return;
      if (Weapon* weapon = WeaponOn(_prop.Get())) weapon->Take();
      _propPulled = true;
      Fire(_dragSpeed, HookState::DragProp, false);
      break;
    }
    case InputType::SetPoint: {
      ShowModel();
      _currentTarget = HookTargetType::Prop;
      if (auto* machine = CommonLazyFacade::_stateMachine()) machine->Push<HookProp>();
      // The first thing on the line of sight is what gets pulled, which need not be what was tapped.
      _prop = engine::Ref<engine::Transform>(seen);
      _propPulled = false;
      PlacePoint(_prop->GetPosition());
      if (const Weapon* weapon = WeaponOn(_prop.Get()); weapon && weapon->IsDropping()) return;
      cableLink = _cable->GetLink(0);
      cableLink.body = engine::Ref<engine::CableBody>(seen->GetEntity().GetComponent<engine::CableShape>());
      cableLink.slack = _slack;
      SetRopeEndPoint(cableLink);
      break;
    }
    default:
      break;
  }
}

void MyHook::InputBrokenProp(InputType inputType, const RaycastHit& hit) {
  switch (inputType) {
    case InputType::Hook: {
      engine::Transform* t = hit.GetTransform();
      BrokenProp* prop = t ? t->GetEntity().GetComponent<BrokenProp>() : nullptr;
      if (_currentTarget != HookTargetType::BrokenProp || !prop) {
        PlayErrorEffect();
        StopRope(true);
        return;
      }
      prop->Broke();
      PlayErrorEffect();
      StopRope(true);
      OnHook.Raise(this, false);
      break;
    }
    case InputType::SetPoint:
      AttachEndToPoint(HookTargetType::BrokenProp);
      PlacePoint(hit.point);
      break;
    case InputType::Aim:
      PlacePoint(hit.point);
      break;
    default:
      break;
  }
}

void MyHook::PlayErrorEffect() {
  if (!_errorHook) return;
  _errorHook->GetTransform().SetPosition(_point->GetTransform().GetPosition());
  _errorHook->Play();
}

void MyHook::AttachEndToPoint(HookTargetType kind) {
  _currentTarget = kind;
  cableLink.body = engine::Ref<engine::CableBody>(_point.Get());
  cableLink.slack = _slack;
  SetRopeEndPoint(cableLink);
}

void MyHook::Fire(float speed, HookState state, bool switchHook) {
  cableLink.slack = 0.0f;
  SetCableSpeed(-speed);
  SetRopeEndPoint(cableLink);
  _state = state;
  OnHook.Raise(this, switchHook);
}

void MyHook::PlacePoint(const Vector3& position) {
  _point->GetTransform().SetPosition(position);
  // A cable keeps the length it was built with, so an end attached at the press (before the aim placed
  // the point) would yank the agent toward wherever the finger slides before anything was fired. While
  // the end waits on the point without reeling, the cable is rebuilt to the new place instead.
  const engine::CableLink& held = _cable->Links().front();
  if (held.body.Get() == _point.Get() && held.cableSpawnSpeed == 0.0f) _cable->Rebuild();
}

void MyHook::SetRopeEndPoint(const engine::CableLink& link) {
  _cable->SetLink(0, link);
  _cable->Rebuild();
}

void MyHook::SetCableSpeed(float speed) {
  cableLink.cableSpawnSpeed = speed;
  _cable->Rebuild();
  _cable->Solve();

  // Every shot takes some of the body's speed away, so a new cable does not fling the agent.
  const float slowDown = Settings() ? Settings()->velocitySlowDownOnCabel : 0.0f;
  if (slowDown == 0.0f) {
    engine::LogError("GameplaySettings.velocitySlowDownOnCabel is 0: the body keeps its speed on a new cable");
    return;
  }
  engine::Transform* parent = GetTransform().GetParent();
  if (!parent) return;
  for (engine::Rigidbody* body : ComponentQueries::ChildrenGets<engine::Rigidbody>(parent->GetEntity()))
    body->SetVelocity(body->GetVelocity() / slowDown);
}

void MyHook::StopRope(bool destroyRope) {
  // A cable without links holds nothing, so there is nothing to let go of.
  if (!_cable || _cable->Links().empty()) return;
  engine::CableLink link = _cable->GetLink(0);
  link.cableSpawnSpeed = 0.0f;
  if (destroyRope) {
    link.body = {};
    if (_point) _point->GetTransform().SetParent(nullptr, true);
    _prop.Reset();
    _propPulled = false;
  }
  _cable->SetLink(0, link);
  _cable->Rebuild();
}

void MyHook::ShowModel() {
  if (!_endPointModel) return;
  _endPointModel->GetEntity().SetActive(true);
  _endPointModel->PlayAnimation();
}

void MyHook::HideModel() {
  if (_endPointModel) _endPointModel->GetEntity().SetActive(false);
}

void MyHook::Reset() {
  _state = HookState::Idle;
  _drawLineState = DrawLineState::None;
  StopRope(true);
}

void MyHook::SetIsEndPointFacing(bool facing) {
  if (_endPointModel) _endPointModel->SetEnabled(facing);
}

void MyHook::CheckDistanceInMove() {
  if (!isMouseInputEnabledd || !_hook || !_point) return;
  const Vector3 d = _hook->GetPosition() - _point->GetTransform().GetPosition();
  if (glm::dot(d, d) < _minLengthRope) {
    StopRope(false);
    _state = HookState::Idle;
  }
}

void MyHook::CheckDistanceInDrag() {
  if (!isMouseInputEnabledd || !_hook || !_prop) return;
  const Vector3 d = _hook->GetPosition() - _prop->GetPosition();
  if (glm::dot(d, d) < _minLenghPropRope) {
    StopRope(false);
    _state = HookState::DropProp;
    if (Weapon* weapon = WeaponOn(_prop.Get())) weapon->OnHooked();
  }
}

}  // namespace pelorin::game
