/*
 * Each frame tick reads the last two links of the hook's cable and works out a grip point on the
 * line between them. The IK targets are placed from that, and the tick's result is compared with
 * the previous one to decide whether a weight blend has to start.
 */
#include "player/HandReach.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/cable/Cable.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::HandReach);

namespace pelorin::game {

using engine::Vector3;

namespace {

/// The cable's last link's hold and the one before it, when both hold now.
bool HeldEnds(const engine::Cable& cable, Vector3& held, Vector3& toward) {
  // A true result fills both out parameters. On false one of them may still be untouched, so
  // callers must test the result before they read either.
  const auto& links = cable.Links();
  if (links.size() < 2) return false;
  const engine::CableBody* end = links.back().body.Get();
  const engine::CableBody* next = links[links.size() - 2].body.Get();
  engine::Rigidbody* body = nullptr;
  return end && next && end->GetAttachment(body, held) && next->GetAttachment(body, toward);
}

}  // namespace

void HandReach::Reflect(engine::TypeBuilder<HandReach>& t) {
  PELORIN_FIELD(t, _hook);
  PELORIN_FIELD(t, _target);
  PELORIN_FIELD(t, _look);
  PELORIN_FIELD(t, _shoulder);
  PELORIN_FIELD(t, _reach);
  PELORIN_FIELD(t, _reachTime);
}

Vector3 HandReach::GripPoint(const Vector3& held, const Vector3& toward, const Vector3& shoulder, float reach) {
  const Vector3 line = toward - held;
  const float length = glm::length(line);
  if (length < 1e-6f) return held;
  const Vector3 u = line / length;
  // Where the ray from `held` along the cable leaves the sphere of radius `reach` round the shoulder.
  const Vector3 w = held - shoulder;
  // Solves |w + k u| = reach for k; u has unit length, so k = -b ± sqrt(discriminant). With the
  // shoulder at the origin, held at x = 0.3, toward at x = 5 and reach 0.5, b is 0.3, the
  // discriminant 0.25 and k 0.2, which puts the grip at x = 0.5.
  const float b = glm::dot(u, w);
  const float discriminant = b * b - glm::dot(w, w) + reach * reach;
  if (discriminant < 0.0f) return held;
  const float k = std::clamp(-b + std::sqrt(discriminant), 0.0f, length);
  return held + u * k;
}

void HandReach::OnFrameTick() {
  Vector3 held, toward;
  const engine::Cable* cable = _hook ? _hook->_cable.Get() : nullptr;
  const bool holding = cable && HeldEnds(*cable, held, toward);
  if (holding && _target)
    _target->GetTransform().SetPosition(_shoulder ? GripPoint(held, toward, _shoulder->GetPosition(), _reach) : held);
  if (holding && _look) _look->GetTransform().SetPosition(toward);
  // Only a change starts a blend; starting one every tick would keep restarting it from the
  // current weight.
  if (holding != _holding && _target) _target->TweenPositionWeight(holding ? 1.0f : 0.0f, _reachTime);
  _holding = holding;
}

}  // namespace pelorin::game
