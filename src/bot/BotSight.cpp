#include "bot/BotSight.h"

#include "bot/BotFinger.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "player/HookTarget.h"
#include "player/MyHook.h"

namespace pelorin::game {

namespace {

/// Presses this close to the screen's edge are left alone: a finger there is off the picture on a phone.
constexpr float kEdgeMargin = 12.0f;
/// A target whose centre is this far past that margin may still show a part to press (pixels).
constexpr float kEdgeReach = 40.0f;

bool IsSelfOrBelow(const engine::Transform* hit, const engine::Entity& target) {
  return hit && (&hit->GetEntity() == &target || hit->IsChildOf(target.GetTransform()));
}

}  // namespace

BotSight::BotSight(engine::Engine& engine)
    : _engine(engine), _camera(engine::Camera::Main(engine)), _targets(engine.Finds<HookTarget>()) {}

std::optional<engine::Vector2> BotSight::OnScreen(const engine::Vector3& world) const {
  return BotFinger::OnScreen(_camera, world);
}

engine::Vector2 BotSight::ScreenSize() const { return _engine.GetInput().ScreenSize(); }

HookTarget* BotSight::UnderFinger(const MyHook& hand, engine::Vector2 screen) const {
  if (!_camera) return nullptr;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(_camera->ScreenPointToRay(screen), hit, hand._raycastLength, hand._layerMask))
    return nullptr;
  engine::Transform* at = hit.GetTransform();
  return at ? at->GetEntity().GetComponent<HookTarget>() : nullptr;
}

bool BotSight::ClearLine(const MyHook& hand, const engine::Entity& target) const {
  if (!hand._hook) return false;
  const engine::Vector3 from = hand._hook->GetPosition();
  const engine::Vector3 d = target.GetTransform().GetPosition() - from;
  const float length = glm::length(d);
  if (length <= 0.0f || length > hand._raycastLength) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(engine::Ray{from, d / length}, hit, hand._raycastLength, hand._layerMask)) return false;
  return IsSelfOrBelow(hit.GetTransform(), target);
}

std::optional<BotSight::Target> BotSight::Pressable(const MyHook& hand, HookTarget& target) const {
  const engine::Vector3 position = target.GetTransform().GetPosition();
  const auto screen = OnScreen(position);
  if (!screen) return std::nullopt;
  // A target at the screen's edge is pressed on the part of it that shows.
  const engine::Vector2 size = ScreenSize();
  const engine::Vector2 inside = glm::clamp(*screen, engine::Vector2(kEdgeMargin), size - engine::Vector2(kEdgeMargin));
  if (glm::distance(inside, *screen) > kEdgeReach) return std::nullopt;
  if (UnderFinger(hand, inside) != &target) return std::nullopt;
  return Target{engine::Ref<HookTarget>(&target), position, inside};
}

std::vector<BotSight::Target> BotSight::PressableTargets(const MyHook& hand) const {
  std::vector<Target> seen;
  for (HookTarget* target : _targets)
    if (const auto pressable = Pressable(hand, *target)) seen.push_back(*pressable);
  return seen;
}

}  // namespace pelorin::game
