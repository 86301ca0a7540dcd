/*
 * Drives a sine gait from one float parameter, then lets IK bend limbs and turn the head on top of
 * it. Evaluate, called by the late frame tick, puts limbs and head back to their stored rest
 * rotations, advances the cycle and the swing width, poses the swings and last runs the IK pass if
 * it is on. Stored rest rotations match swings and limbs by index, so OnCreate, AddSwing and
 * AddLimb fill both sides together. Goals are shared state: listeners write them while
 * OnAnimatorIK is raised, and SolveLimb and Look read them straight after.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/TwoBoneIK.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Failure.h"

namespace pelorin::engine {

void Animator::Swing::Reflect(TypeBuilder<Swing>& t) {
  PELORIN_FIELD(t, bone);
  PELORIN_FIELD(t, axis);
  PELORIN_FIELD(t, amplitude);
  PELORIN_FIELD(t, phase);
}

void Animator::Limb::Reflect(TypeBuilder<Limb>& t) {
  PELORIN_FIELD(t, goal);
  PELORIN_FIELD(t, upper);
  PELORIN_FIELD(t, lower);
  PELORIN_FIELD(t, end);
  PELORIN_FIELD(t, hint);
}

// The IK switch, goals, cycle and width are not reflected, so the IK pass stays off until code
// calls SetLayerIKPass.
void Animator::Reflect(TypeBuilder<Animator>& t) {
  PELORIN_FIELD(t, _swings);
  PELORIN_FIELD(t, _limbs);
  PELORIN_FIELD(t, _head);
  PELORIN_FIELD(t, _headForward);
  PELORIN_FIELD(t, _lookClamp);
  PELORIN_FIELD(t, _speedParameter);
  PELORIN_FIELD(t, _cyclesPerUnit);
  PELORIN_FIELD(t, _fullSwingAt);
  PELORIN_FIELD(t, _blendSpeed);
}

float Animator::GetFloat(const std::string& name) const {
  for (const auto& [key, value] : _floats)
    if (key == name) return value;
  return 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
  for (auto& [key, current] : _floats)
    if (key == name) {
      current = value;
      return;
    }
  _floats.emplace_back(name, value);
}

void Animator::AddSwing(Transform& bone, const Vector3& axis, float amplitude, float phase) {
  _swings.push_back({&bone, axis, amplitude, phase});
  _rest.push_back({&bone, bone.GetLocalRotation()});
}

void Animator::AddLimb(IKGoal goal, Transform& upper, Transform& lower, Transform& end, const Vector3& hint) {
  _limbs.push_back({goal, &upper, &lower, &end, hint});
  _limbRest.push_back({upper.GetLocalRotation(), lower.GetLocalRotation(), end.GetLocalRotation()});
}

void Animator::SetLayerIKPass(int layer, bool enabled) {
  if (layer != 0) throw Failure(fmt::format("Animator has one layer, 0; there is no layer {}", layer));
  _ikPass = enabled;
}

// Asking about another layer gives false, where setting one throws.
bool Animator::IsLayerIKPass(int layer) const { return layer == 0 && _ikPass; }

void Animator::OnCreate() {
  // Starting from empty lists keeps bones added before creation from being stored twice. An unset
  // bone still gets an identity entry, because skipping it would shift every later index.
  _rest.clear();
  for (const Swing& s : _swings) _rest.push_back({s.bone, s.bone ? s.bone->GetLocalRotation() : IdentityRotation()});
  _limbRest.clear();
  const auto rest = [](const Ref<Transform>& bone) { return bone ? bone->GetLocalRotation() : IdentityRotation(); };
  for (const Limb& limb : _limbs) _limbRest.push_back({rest(limb.upper), rest(limb.lower), rest(limb.end)});
  if (_head) _headRest = _head->GetLocalRotation();
}

void Animator::OnLateFrameTick() { Evaluate(GetEngine().GetTime().DeltaTime()); }

void Animator::Evaluate(float dt) {
  // The limbs go back to rest first, so the gait may pose a limb's bone and the IK pass then starts from
  // that pose, never from last frame's reach.
  for (std::size_t i = 0; i < _limbs.size() && i < _limbRest.size(); ++i) {
    const Limb& limb = _limbs[i];
    if (limb.upper) limb.upper->SetLocalRotation(_limbRest[i].upper);
    if (limb.lower) limb.lower->SetLocalRotation(_limbRest[i].lower);
    if (limb.end) limb.end->SetLocalRotation(_limbRest[i].end);
  }
  if (_head) _head->SetLocalRotation(_headRest);
  const float drive = GetFloat(_speedParameter);
  // With drive 2, 1 cycle per unit and dt 0.25 the gait advances half a cycle. A negative drive
  // runs it backwards, while the width uses the absolute value.
  _cycle += drive * _cyclesPerUnit * dt;
  // The width eases towards its target so a stop or a start does not snap the limbs.
  const float target = _fullSwingAt > 0.0f ? std::min(std::abs(drive) / _fullSwingAt, 1.0f) : 1.0f;
  // At blend speed 4 and dt 0.05 the step is 0.2, so going from 0 to full width takes five frames;
  // min and max stop it from overshooting the target.
  const float step = _blendSpeed * dt;
  _width = _width < target ? std::min(_width + step, target) : std::max(_width - step, target);
  Pose();
  if (_ikPass) RunIKPass();
}

void Animator::RunIKPass() {
  // Only weights are cleared. Positions and rotations persist, so a listener that sets just a
  // weight reaches for the last position given.
  for (GoalState& goal : _goals) goal.positionWeight = goal.rotationWeight = 0.0f;
  _lookWeight = 0.0f;
  OnAnimatorIK.Raise(0);
  for (std::size_t i = 0; i < _limbs.size(); ++i) SolveLimb(_limbs[i]);
  Look();
}

void Animator::SolveLimb(const Limb& limb) {
  Transform* upper = limb.upper.Get();
  Transform* lower = limb.lower.Get();
  Transform* end = limb.end.Get();
  if (!upper || !lower || !end) return;
  const GoalState& goal = Goal(limb.goal);
  if (goal.positionWeight > 0.0f) {
    // The solver takes the hint as a world point, so the direction is turned out of the animator's
    // space and added to the shoulder or hip position.
    const Vector3 hint = upper->GetPosition() + GetTransform().TransformDirection(limb.hint);
    TwoBoneIK::Apply(*upper, *lower, *end, goal.position, hint, goal.positionWeight);
  }
  // Comes after the position solve, because turning the bones above the end would carry its world
  // rotation away again.
  if (goal.rotationWeight > 0.0f)
    end->SetRotation(glm::slerp(end->GetRotation(), goal.rotation, std::clamp(goal.rotationWeight, 0.0f, 1.0f)));
}

void Animator::Look() {
  Transform* head = _head.Get();
  if (!head || _lookWeight <= 0.0f || glm::dot(_headForward, _headForward) == 0.0f) return;
  const Vector3 facing = head->TransformDirection(glm::normalize(_headForward));
  const Vector3 toTarget = _lookPosition - head->GetPosition();
  const float distance = glm::length(toTarget);
  if (distance < 1e-5f) return;
  const Vector3 wanted = toTarget / distance;
  const float cosine = std::clamp(glm::dot(facing, wanted), -1.0f, 1.0f);
  const Vector3 axis = glm::cross(facing, wanted);
  if (glm::length(axis) < 1e-6f) return;  // already facing it, or straight behind: no way to pick
  // The clamp applies before the weight: a target 90 degrees away with clamp 60 and weight 0.5
  // turns the head 30 degrees.
  const float angle = std::min(std::acos(cosine), glm::radians(std::max(_lookClamp, 0.0f)));
  const float turn = angle * std::clamp(_lookWeight, 0.0f, 1.0f);
  // The axis is in world space, so the turn multiplies from the left; Pose multiplies from the
  // right because its axis is the bone's own.
  head->SetRotation(glm::angleAxis(turn, glm::normalize(axis)) * head->GetRotation());
}

void Animator::Pose() {
  constexpr float kTwoPi = 6.28318530718f;
  for (std::size_t i = 0; i < _swings.size() && i < _rest.size(); ++i) {
    const Swing& s = _swings[i];
    Transform* bone = s.bone.Get();
    if (!bone || glm::dot(s.axis, s.axis) == 0.0f) continue;
    // With amplitude 30, full width and cycle 0.25, phase 0 gives +30 degrees and phase 180 gives
    // -30.
    const float degrees = s.amplitude * _width * std::sin(kTwoPi * _cycle + glm::radians(s.phase));
    bone->SetLocalRotation(_rest[i].rest * glm::angleAxis(glm::radians(degrees), glm::normalize(s.axis)));
  }
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Animator);
