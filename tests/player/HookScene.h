#pragma once
// A small side-on hook scene built in code for the hook tests: a camera looking along +x at the y-z
// plane, a weightless agent with two hands (each a MyHook with its cable, cable point, aim marker and
// error effect), a HookSwitcher, a state machine, and helpers that make hook targets and aim the pointer.
#include <gtest/gtest.h>

#include <string>

#include "core/GameStateMachine.h"
#include "core/GameplaySettings.h"
#include "core/HookProp.h"
#include "core/UnhookProp.h"
#include "engine/cable/Cable.h"
#include "engine/cable/CablePoint.h"
#include "engine/cable/CableShape.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "grabbables/BrokenProp.h"
#include "grabbables/Weapon.h"
#include "player/HookSwitcher.h"
#include "player/HookTarget.h"
#include "player/LookAtZ.h"
#include "player/MyHook.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

using pelorin::engine::Vector2;
using pelorin::engine::Vector3;

constexpr int kHookLayer = 13;
constexpr int kTempLayer = 14;
constexpr int kPlayerLayer = 8;

/// One hand of the agent, with everything MyHook is wired to.
struct Hand {
  MyHook* hook = nullptr;
  Cable* cable = nullptr;
  CablePoint* point = nullptr;
  Entity* marker = nullptr;
  ParticleSystem* error = nullptr;
};

class HookScene : public ::testing::Test {
 protected:
  HookScene() {
    settings = GameplaySettings::Instance();
    if (!settings) throw std::runtime_error("the tests need the shipped GameplaySettings asset");
    settings->HookTargetLayerID = kHookLayer;
    settings->TempLayerID = kTempLayer;
    settings->PlayerLayerID = kPlayerLayer;
    settings->velocitySlowDownOnCabel = 1.0f;
    // Flat anchors are backdrops behind the play plane; the obstruction ray ends this far toward the
    // camera from the tapped point so that it does not graze the backdrop itself.
    settings->CheckOffset = -0.3f;
    settings->WeaponParams = {WeaponParam{WeaponType::Box, 1, 0, 400, 0.25f}};

    world.GetEngine().GetInput().SetScreenSize({540, 960});
    Physics::SetGravity({0, 0, 0});
    machine = &world.Create("Machine").AddComponent<GameStateMachine>();

    Entity& cam = world.Create("Camera");
    cam.SetTag(Camera::kMainCameraTag);
    cam.GetTransform().SetPosition({-30, 0, 8});
    cam.GetTransform().LookAt({0, 0, 8});
    camera = &cam.AddComponent<Camera>();

    agent = &world.Create("Agent");
    agent->SetLayer(kPlayerLayer);
    body = &agent->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    agent->AddComponent<SphereCollider>().SetRadius(0.5f);
    left = MakeHand("Left", {0, 0.3f, 0.4f});
    right = MakeHand("Right", {0, 0.3f, -0.4f});

    switcherEntity = &world.Create("Switcher", *agent);
    // Wired before it comes alive, as a loaded template would be.
    switcherEntity->SetActive(false);
    switcher = &switcherEntity->AddComponent<HookSwitcher>();
    switcher->_leftHook = Ref<MyHook>(left.hook);
    switcher->_rightHook = Ref<MyHook>(right.hook);
    switcherEntity->SetActive(true);
  }
  ~HookScene() override { GameplaySettings::Forget(); }

  Hand MakeHand(const std::string& side, const Vector3& local) {
    Hand h;
    Entity& hand = world.Create(side + "Hand", *agent);
    hand.GetTransform().SetLocalPosition(local);
    hand.SetLayer(kPlayerLayer);
    // The hand's own end of the cable rides on the agent's body.
    auto& grip = hand.AddComponent<CablePoint>();
    h.cable = &hand.AddComponent<Cable>();
    Entity& point = world.Create(side + "Point");
    h.point = &point.AddComponent<CablePoint>();
    h.cable->SetLinks({CableLink{}, CableLink{Ref<CableBody>(&grip), 0, 0}});
    h.cable->Rebuild();
    h.marker = &world.Create(side + "Marker");
    auto& look = h.marker->AddComponent<LookAtZ>();
    h.marker->SetActive(false);
    Entity& error = world.Create(side + "Error");
    error.SetActive(false);
    h.error = &error.AddComponent<ParticleSystem>();
    h.error->_playOnAwake = false;
    error.SetActive(true);

    h.hook = &hand.AddComponent<MyHook>();
    h.hook->_point = Ref<CablePoint>(h.point);
    h.hook->_cable = Ref<Cable>(h.cable);
    h.hook->_endPointModel = Ref<LookAtZ>(&look);
    h.hook->_errorHook = Ref<ParticleSystem>(h.error);
    h.hook->_hook = Ref<Transform>(&hand.GetTransform());
    h.hook->_layerMask = ~(1u << kPlayerLayer);
    h.hook->_slack = 0.5f;
    return h;
  }

  /// A fixed hook target: a box on the hook-target layer.
  Entity& Target(const std::string& name, HookTargetType type, const Vector3& position,
                 const Vector3& size = {1, 1, 1}) {
    Entity& e = world.Create(name);
    e.GetTransform().SetPosition(position);
    e.AddComponent<BoxCollider>().SetSize(size);
    e.AddComponent<HookTarget>()._type = type;
    if (type == HookTargetType::BrokenProp) e.AddComponent<BrokenProp>();
    return e;
  }

  /// A loose weapon: a weightless box body the cable can hold.
  template <class W = Weapon>
  W& Prop(const std::string& name, const Vector3& position) {
    Entity& e = world.Create(name);
    e.GetTransform().SetPosition(position);
    // Put together switched off, so the weapon finds its tuning record for the type set here.
    e.SetActive(false);
    e.AddComponent<Rigidbody>().SetUseGravity(false);
    e.AddComponent<BoxCollider>().SetSize({0.6f, 0.6f, 0.6f});
    e.AddComponent<CableShape>();
    W& weapon = e.AddComponent<W>();
    weapon._type = WeaponType::Box;
    e.AddComponent<HookTarget>()._type = HookTargetType::Prop;
    e.SetActive(true);
    return weapon;
  }

  Vector2 ScreenOf(const Vector3& p) const {
    const Vector3 s = camera->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  /// Puts the pointer over a world point for the next Input call.
  void PointAt(const Vector3& p) {
    world.PointerMove(ScreenOf(p));
    world.Frame();
  }
  /// What HookSwitcher sends in a press frame, a hold frame and a release frame, straight to one hand.
  void Press(MyHook& hook, const Vector3& p) {
    PointAt(p);
    hook.Input(InputType::SetPoint);
    hook.Input(InputType::Aim);
  }
  void Release(MyHook& hook, const Vector3& p) {
    PointAt(p);
    hook.Input(InputType::Hook);
  }
  void Shoot(MyHook& hook, const Vector3& p) {
    Press(hook, p);
    Release(hook, p);
  }

  static CableLink Link0(const Hand& h) { return h.cable->GetLink(0); }
  static bool Holds(const Hand& h, const Component* body) {
    return Link0(h).body.Get() == static_cast<const CableBody*>(dynamic_cast<const CableBody*>(body));
  }

  pelorin::testing::TestWorld world;
  GameplaySettings* settings = nullptr;
  GameStateMachine* machine = nullptr;
  Camera* camera = nullptr;
  Entity* agent = nullptr;
  Rigidbody* body = nullptr;
  Hand left, right;
  Entity* switcherEntity = nullptr;
  HookSwitcher* switcher = nullptr;
};

}  // namespace pelorin::testing
