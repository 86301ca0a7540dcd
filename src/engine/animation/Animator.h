#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/IKGoal.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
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
///
/// With its layer's IK pass on, each pose is followed by an IK pass: the goals are cleared (every
/// weight 0), `OnAnimatorIK` lets listeners write this frame's goals, then each limb of two bones turns
/// to reach its goal (TwoBoneIK) and the head turns to look at the look position, each by its weight.
/// The limbs and the head start every pass from their rest pose, so nothing accumulates across frames.
class Animator final : public Behaviour {
 public:
  /// An arm or a leg: three joints of the skeleton, each a bone's transform at the joint.
  struct Limb {
    IKGoal goal = IKGoal::LeftHand;
    /// The shoulder or the hip; turned so the elbow or knee sits where the solver puts it.
    Ref<Transform> upper;
    /// The elbow or the knee.
    Ref<Transform> lower;
    /// The hand or the foot; turned only by a rotation goal.
    Ref<Transform> end;
    /// Which way the elbow or knee bends, a direction in the animator's own space.
    Vector3 hint{0.0f, 0.0f, -1.0f};
    static void Reflect(TypeBuilder<Limb>& t);
  };

  /// One bone of the gait.
  struct Swing {
    /// The bone turned; its local rotation when the animator is created is its rest pose.
    /// A bone of a limb is posed by the gait before the IK pass turns it.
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

  /// Adds a limb the IK pass can move; its bones' current local rotations are its rest pose.
  void AddLimb(IKGoal goal, Transform& upper, Transform& lower, Transform& end, const Vector3& hint);
  /// Switches the IK pass of a layer; the animator has one layer, 0 (another fails).
  void SetLayerIKPass(int layer, bool enabled);
  bool IsLayerIKPass(int layer) const;

  // This frame's goals, written from OnAnimatorIK. A goal's world position and rotation are reached by
  // its weights (0..1, clamped).
  void SetIKPosition(IKGoal goal, const Vector3& position) { Goal(goal).position = position; }
  void SetIKRotation(IKGoal goal, const Quaternion& rotation) { Goal(goal).rotation = rotation; }
  void SetIKPositionWeight(IKGoal goal, float weight) { Goal(goal).positionWeight = weight; }
  void SetIKRotationWeight(IKGoal goal, float weight) { Goal(goal).rotationWeight = weight; }
  Vector3 GetIKPosition(IKGoal goal) const { return Goal(goal).position; }
  float GetIKPositionWeight(IKGoal goal) const { return Goal(goal).positionWeight; }
  float GetIKRotationWeight(IKGoal goal) const { return Goal(goal).rotationWeight; }
  /// Where the head looks, world, and how far (0..1) it turns from its rest pose to face it.
  void SetLookAtPosition(const Vector3& position) { _lookPosition = position; }
  void SetLookAtWeight(float weight) { _lookWeight = weight; }
  float GetLookAtWeight() const { return _lookWeight; }

  /// Raised in each IK pass with the layer, after the goals are cleared and before the limbs move.
  Event<int> OnAnimatorIK;

  /// Runs this frame's pose and IK pass now; the late frame tick calls it.
  void Evaluate(float dt);

  /// The parameter that drives the gait.
  std::string _speedParameter = "Forward";
  /// Gait cycles per second per unit of the driving parameter.
  float _cyclesPerUnit = 1.0f;
  /// Value of the driving parameter at which the swings reach their full amplitude.
  float _fullSwingAt = 1.0f;
  /// How fast the swings' width follows the parameter, in full widths per second.
  float _blendSpeed = 4.0f;

  /// The limbs the IK pass moves.
  std::vector<Limb> _limbs;
  /// The head the look turns; none for a body that does not look.
  Ref<Transform> _head;
  /// The head's facing in its own space at rest.
  Vector3 _headForward{0.0f, 0.0f, 1.0f};
  /// Widest look turn from the rest pose, degrees.
  float _lookClamp = 60.0f;

  void OnCreate() override;
  void OnLateFrameTick() override;

  static void Reflect(TypeBuilder<Animator>& t);

 private:
  struct Posed {
    Ref<Transform> bone;
    Quaternion rest;
  };
  struct GoalState {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  struct LimbRest {
    Quaternion upper, lower, end;
  };
  void Pose();
  void RunIKPass();
  void SolveLimb(const Limb& limb);
  void Look();
  GoalState& Goal(IKGoal goal) { return _goals[static_cast<std::size_t>(goal) & 3u]; }
  const GoalState& Goal(IKGoal goal) const { return _goals[static_cast<std::size_t>(goal) & 3u]; }

  std::vector<Swing> _swings;
  std::vector<LimbRest> _limbRest;
  Quaternion _headRest{1.0f, 0.0f, 0.0f, 0.0f};
  std::array<GoalState, 4> _goals{};
  Vector3 _lookPosition{0.0f};
  float _lookWeight = 0.0f;
  bool _ikPass = false;
  std::vector<Posed> _rest;
  std::vector<std::pair<std::string, float>> _floats;
  float _cycle = 0.0f;
  float _width = 0.0f;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::Animator, "Pelorin.Animator");
