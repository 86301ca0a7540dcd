#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"
#include "engine/cable/Cable.h"
#include "engine/cable/CableLink.h"
#include "engine/cable/CablePoint.h"
#include "engine/camera/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "framework/SmartScript.h"
#include "player/DrawLineState.h"
#include "player/HookState.h"
#include "player/HookTarget.h"
#include "player/HookTargetType.h"
#include "player/InputType.h"
#include "player/LookAtZ.h"

namespace pelorin::game {

/// One hand's grappling cable. HookSwitcher feeds it the pointer's press (SetPoint), hold (Aim) and
/// release (Hook); what a shot does depends on the kind of hook target under the finger:
///   anchors (Object3D, Object2D)  the cable reels the agent in at `_hookSpeed`, then holds (Move -> Idle);
///   Prop                          the cable reels the prop to the hand at `_dragSpeed` (DragProp ->
///                                 DropProp) and the next press on any hook target throws it; a
///                                 release over no hook target lets go of a prop only pressed on;
///   BrokenProp                    the prop shatters, the cable is let go.
/// A release acts only on a target of the kind chosen by the press.
class MyHook : public SmartScript {
 public:
  /// Which pointer phase this call reports; the whole shot logic. Called by HookSwitcher only.
  void Input(InputType inputType);
  /// Stops reeling (spawn speed 0); with destroyRope also lets go of the cable's end and of the prop.
  /// Nothing happens on a cable without links.
  void StopRope(bool destroyRope);
  /// Shows the aim marker and plays its scale-in.
  void ShowModel();
  void HideModel();
  /// Back to Idle with the cable let go.
  void Reset();
  /// Switches the aim marker's facing on or off.
  void SetIsEndPointFacing(bool facing);

  HookState GetState() const { return _state; }
  DrawLineState GetDrawLineState() const { return _drawLineState; }
  HookTargetType GetCurrentTarget() const { return _currentTarget; }
  /// The prop being pulled or held, or none.
  engine::Transform* GetProp() const { return _prop.Get(); }
  /// The hook target under the finger at the last Input, or none.
  HookTarget* GetHookTarget() const { return hookTarget.Get(); }

  void OnCreate() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<MyHook>& t);

  /// Raised after a shot takes effect: the sender and whether the other hand takes over (anchor shots).
  engine::Event<MyHook*, bool> OnHook;
  /// Raised when the held prop is thrown, after it was pushed: the sender and the prop (none when the
  /// weapon's drop removed it).
  engine::Event<MyHook*, engine::Transform*> OnThrow;
  /// When false the per-frame arrival tests do nothing (the cable keeps reeling).
  bool isMouseInputEnabledd = true;

  // Set in the templates.
  /// Reel-in speed when anchoring, world units per second.
  float _hookSpeed = 20.0f;
  /// Reel-in speed when pulling a prop, world units per second.
  float _dragSpeed = 25.0f;
  /// Length of every ray the hand casts, world units.
  float _raycastLength = 100.0f;
  /// Anchoring ends when the squared distance from the hand to the cable point falls below this.
  float _minLengthRope = 4.0f;
  /// Pulling ends when the squared distance from the hand to the prop falls below this.
  float _minLenghPropRope = 1.0f;
  /// Cable given to the first link when its end is attached at a press, world units.
  float _slack = 1.0f;
  /// Played at the cable point for a refused shot and for a struck breakable.
  engine::Ref<engine::ParticleSystem> _errorHook;
  /// The free end of this hand's cable.
  engine::Ref<engine::CablePoint> _point;
  /// This hand's cable; its link 0 is the one rewritten here.
  engine::Ref<engine::Cable> _cable;
  /// The aim marker at the cable point.
  engine::Ref<LookAtZ> _endPointModel;
  /// The hand: where the aiming rays start and the distances are measured from.
  engine::Ref<engine::Transform> _hook;
  /// Layers the pointer ray can hit.
  std::uint32_t _layerMask = 0xffffffffu;

 private:
  bool Raycast(const engine::Ray& ray, engine::RaycastHit& hit) const;
  bool Raycast(const engine::Ray& ray, engine::RaycastHit& hit, std::uint32_t mask) const;
  /// A ray from `from` toward `to`.
  static engine::Ray Toward(const engine::Vector3& from, const engine::Vector3& to);
  void SetCableSpeed(float speed);
  void SetRopeEndPoint(const engine::CableLink& link);
  void CheckDistanceInMove();
  void CheckDistanceInDrag();
  void SetState(HookState state) { _state = state; }

  // The shared steps of the shots.
  void PlayErrorEffect();
  void AttachEndToPoint(HookTargetType kind);
  void Fire(float speed, HookState state, bool switchHook);
  void PlacePoint(const engine::Vector3& position);

  void Throw(const engine::Ray& ray);
  /// Sends the thrown prop's body, and what is jointed to it, toward `aimPoint` with `force` newtons.
  void PushThrown(engine::Rigidbody& body, const engine::Vector3& aimPoint, float force) const;
  /// Where a throw aims when its ray meets nothing.
  engine::Vector3 ThrowFallback(const engine::Ray& ray) const;
  void InputObject3D(InputType inputType, const engine::Vector3& origin);
  void InputObject2D(InputType inputType, const engine::RaycastHit& hit, const engine::Vector3& origin);
  void InputProp(InputType inputType, const engine::RaycastHit& hit, const engine::Vector3& origin);
  void InputBrokenProp(InputType inputType, const engine::RaycastHit& hit);

  engine::Ref<engine::Camera> _camera;
  HookState _state = HookState::Idle;
  DrawLineState _drawLineState = DrawLineState::None;
  engine::Ref<engine::Transform> _prop;
  /// Whether a release pulled `_prop` toward the hand; only such a prop is thrown by the next press.
  bool _propPulled = false;
  HookTargetType _currentTarget = HookTargetType::None;
  engine::CableLink cableLink;
  engine::Ref<HookTarget> hookTarget;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::MyHook, "Player.MyHook");
