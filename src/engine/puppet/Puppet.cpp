/*
 * Moves a ragdoll between following an animated pose and lying limp. Each physics step
 * OnPhysicsTick acts on `_state`: Drive sets the bodies' velocities while pinned or getting up,
 * and IsStill feeds the timer while unpinned. Hits arrive separately through OnMuscleContact,
 * which can unpin the puppet between steps. Both paths change state through SetState, which
 * restarts the two timers.
 */
#include "engine/puppet/Puppet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/PuppetMuscle.h"

namespace pelorin::engine {

void Puppet::Muscle::Reflect(TypeBuilder<Muscle>& t) {
  PELORIN_FIELD(t, body);
  PELORIN_FIELD(t, target);
}

void Puppet::Reflect(TypeBuilder<Puppet>& t) {
  PELORIN_FIELD(t, _muscles);
  PELORIN_FIELD(t, _animatedRoot);
  PELORIN_FIELD(t, _canGetUp);
  PELORIN_FIELD(t, knockOutImpulse);
  PELORIN_FIELD(t, getUpDelay);
  PELORIN_FIELD(t, getUpDuration);
  PELORIN_FIELD(t, stillSpeed);
}

void Puppet::AddMuscle(Rigidbody& body, Transform& target) {
  _muscles.push_back({&body, &target});
  ForwardContacts(body);
}

// Looks for a forwarder to this same puppet first, so running it again for a body adds no second
// one and hits are not reported twice. Forwarders of other puppets do not count.
void Puppet::ForwardContacts(Rigidbody& body) {
  Entity& entity = body.GetEntity();
  bool forwarded = false;
  for (PuppetMuscle* m : entity.GetComponents<PuppetMuscle>()) forwarded |= m->GetPuppet() == this;
  if (!forwarded) entity.AddComponent<PuppetMuscle>(*this);
}

void Puppet::OnCreate() {
  // A copied puppet brings its muscles' forwarders along; a file may leave them out.
  for (const Muscle& m : std::vector<Muscle>(_muscles))
    if (Rigidbody* body = m.body.Get()) ForwardContacts(*body);
}

void Puppet::SetAnimatedRoot(Transform* root) { _animatedRoot = root; }

// The timers are cleared before the event is raised, so a listener that changes the state again
// starts from clean values.
void Puppet::SetState(PuppetState state) {
  if (state == _state) return;
  _state = state;
  _stillTime = 0.0f;
  _getUpTime = 0.0f;
  OnStateChanged.Raise(state);
}

void Puppet::OnStart() { OnStateChanged.Raise(_state); }

bool Puppet::IsMuscle(const Rigidbody* body) const {
  return body && std::any_of(_muscles.begin(), _muscles.end(), [&](const Muscle& m) { return m.body.Get() == body; });
}

// The puppet's own limbs knocking together are ignored. A contact without a rigidbody is no muscle
// and still counts, and a hit during GetUp unpins again.
void Puppet::OnMuscleContact(const Contact& contact) {
  if (_state == PuppetState::Unpinned || IsMuscle(contact.rigidbody.Get())) return;
  if (contact.impulse >= knockOutImpulse) SetState(PuppetState::Unpinned);
}

void Puppet::OnPhysicsTick() {
  const float dt = GetEngine().GetTime().FixedDeltaTime();
  switch (_state) {
    case PuppetState::Puppet:
      Drive(1.0f, dt);
      break;
    case PuppetState::Unpinned:
      // One fast step sets the time back to zero, so the rest must be unbroken: at 0.02 s a step,
      // a 2 s delay takes about 100 still steps in a row.
      _stillTime = IsStill() ? _stillTime + dt : 0.0f;
      if (_canGetUp && _stillTime >= getUpDelay) {
        // Stand the animated body up where the ragdoll lies, then pin back in from there.
        Rigidbody* hips = _muscles.empty() ? nullptr : _muscles.front().body.Get();
        Transform* root = _animatedRoot.Get();
        Transform* hipsTarget = _muscles.empty() ? nullptr : _muscles.front().target.Get();
        if (hips && root && hipsTarget) {
          // Only x and z are used, so the root's height is kept: hips at (3, 0.2, 1) with their
          // target at (1, 1, 1) give a shift of (2, 0, 0). If a reference is missing, the puppet
          // gets up without the shift.
          const Vector3 offset = hips->GetPosition() - hipsTarget->GetPosition();
          root->Translate(Vector3(offset.x, 0.0f, offset.z));
        }
        SetState(PuppetState::GetUp);
      }
      break;
    case PuppetState::GetUp: {
      _getUpTime += dt;
      // Half a second into a 1 s duration gives 0.5. A duration of zero skips the division and
      // pins fully at once.
      const float weight = getUpDuration > 0.0f ? std::min(_getUpTime / getUpDuration, 1.0f) : 1.0f;
      Drive(weight, dt);
      if (weight >= 1.0f) SetState(PuppetState::Puppet);
      break;
    }
  }
}

// `weight` blends from the body's own velocity at 0 to the full correction at 1. `dt` must be
// above zero, as the distances are divided by it.
void Puppet::Drive(float weight, float dt) {
  const Vector3 gravity = PhysicsWorld::Of(GetEngine()).GetGravity();
  for (const Muscle& m : _muscles) {
    Rigidbody* body = m.body.Get();
    const Transform* target = m.target.Get();
    if (!body || !target || body->IsKinematic()) continue;
    // The velocities that would land the body on its target at the end of this step.
    const Vector3 linear = (target->GetPosition() - body->GetPosition()) / dt;
    Quaternion turn = target->GetRotation() * glm::inverse(body->GetRotation());
    // A quaternion and its negative are the same rotation; a positive w picks the short way, 90
    // degrees instead of 270.
    if (turn.w < 0.0f) turn = -turn;
    const float angle = 2.0f * std::acos(std::clamp(turn.w, -1.0f, 1.0f));
    const float s = std::sqrt(std::max(1.0f - turn.w * turn.w, 0.0f));
    // `s` is the sine of half the angle, and dividing by it gives a unit axis. Near zero there is
    // no usable axis, so the target spin is zero.
    const Vector3 angular = s > 1e-5f ? Vector3(turn.x, turn.y, turn.z) / s * (angle / dt) : Vector3(0.0f);
    // Gravity acts during the step too; cancel what it will add so a pinned limb does not sag.
    const Vector3 gravityStep = body->GetUseGravity() ? gravity * dt : Vector3(0.0f);
    body->SetVelocity(glm::mix(body->GetVelocity(), linear - gravityStep, weight));
    body->SetAngularVelocity(glm::mix(body->GetAngularVelocity(), angular, weight));
  }
}

// Checks linear speed only, so a body spinning in place counts as still. Missing bodies are
// skipped, and a puppet without muscles is still.
bool Puppet::IsStill() const {
  for (const Muscle& m : _muscles)
    if (const Rigidbody* body = m.body.Get(); body && glm::length(body->GetVelocity()) >= stillSpeed) return false;
  return true;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Puppet);
