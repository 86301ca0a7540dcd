#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace pelorin::engine {

void Animator::Swing::Reflect(TypeBuilder<Swing>& t) {
  PELORIN_FIELD(t, bone);
  PELORIN_FIELD(t, axis);
  PELORIN_FIELD(t, amplitude);
  PELORIN_FIELD(t, phase);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
  PELORIN_FIELD(t, _swings);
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

void Animator::OnCreate() {
  _rest.clear();
  for (const Swing& s : _swings) _rest.push_back({s.bone, s.bone ? s.bone->GetLocalRotation() : IdentityRotation()});
}

void Animator::OnLateFrameTick() {
  const float dt = GetEngine().GetTime().DeltaTime();
  const float drive = GetFloat(_speedParameter);
  _cycle += drive * _cyclesPerUnit * dt;
  // The width eases towards its target so a stop or a start does not snap the limbs.
  const float target = _fullSwingAt > 0.0f ? std::min(std::abs(drive) / _fullSwingAt, 1.0f) : 1.0f;
  const float step = _blendSpeed * dt;
  _width = _width < target ? std::min(_width + step, target) : std::max(_width - step, target);
  Pose();
}

void Animator::Pose() {
  constexpr float kTwoPi = 6.28318530718f;
  for (std::size_t i = 0; i < _swings.size() && i < _rest.size(); ++i) {
    const Swing& s = _swings[i];
    Transform* bone = s.bone.Get();
    if (!bone || glm::dot(s.axis, s.axis) == 0.0f) continue;
    const float degrees = s.amplitude * _width * std::sin(kTwoPi * _cycle + glm::radians(s.phase));
    bone->SetLocalRotation(_rest[i].rest * glm::angleAxis(glm::radians(degrees), glm::normalize(s.axis)));
  }
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Animator);
