#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace pelorin::engine {

/// An animation controller: named float parameters that game code sets, and a procedural gait that
/// one of them drives. Each swing turns a bone of the skeleton about its own axis, back and forth on a
/// sine from its rest pose; the gait's cycle runs faster and its swings grow wider as the driving
/// parameter grows, so a walking character's legs step and its arms swing, and at 0 it stands at rest.
/// It poses once a frame after every frame tick, so parameters set in a frame tick show in that frame.
/// A disabled animator leaves the bones where they are.
class Animator final : public Behaviour {
 public:
  /// One bone of the gait.
  struct Swing {
    /// The bone turned; its local rotation when the animator is created is its rest pose.
    Ref<Transform> bone;
    /// The bone's own axis it turns about.
    Vector3 axis{1.0f, 0.0f, 0.0f};
    /// Widest turn away from the rest pose, degrees.
    float amplitude = 30.0f;
    /// Where in the cycle this bone is, degrees (180 for the opposite leg).
    float phase = 0.0f;
    static void Reflect(TypeBuilder<Swing>& t);
  };

  /// The parameter's value; 0 for one never set.
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value);

  /// Adds a bone to the gait; its current local rotation is its rest pose.
  void AddSwing(Transform& bone, const Vector3& axis, float amplitude, float phase);
  std::size_t SwingCount() const { return _swings.size(); }
  /// Where the gait is, in cycles since the animator was created.
  float GetCycle() const { return _cycle; }

  /// The parameter that drives the gait.
  std::string _speedParameter = "Forward";
  /// Gait cycles per second per unit of the driving parameter.
  float _cyclesPerUnit = 1.0f;
  /// Value of the driving parameter at which the swings reach their full amplitude.
  float _fullSwingAt = 1.0f;
  /// How fast the swings' width follows the parameter, in full widths per second.
  float _blendSpeed = 4.0f;

  void OnCreate() override;
  void OnLateFrameTick() override;

  static void Reflect(TypeBuilder<Animator>& t);

 private:
  struct Posed {
    Ref<Transform> bone;
    Quaternion rest;
  };
  void Pose();

  std::vector<Swing> _swings;
  std::vector<Posed> _rest;
  std::vector<std::pair<std::string, float>> _floats;
  float _cycle = 0.0f;
  float _width = 0.0f;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::Animator, "Pelorin.Animator");
