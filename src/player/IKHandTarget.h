#pragma once
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/IKGoal.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/IKTarget.h"

namespace pelorin::game {

/// Runs the hand and look IK of the agent's animated body. At creation it switches on the IK pass of
/// the animator's first layer; in each pass the look target writes the look, then every target in the
/// update list, in order, writes its goal. A target left out of the list lets its limb fall back to the
/// animated pose.
class IKHandTarget : public engine::Behaviour {
 public:
  /// Message of the failure when AdIKTarget names a goal that no target of `_IKTargets` has.
  static constexpr const char* kNoTargetForGoal = "No IK target for the goal {0}";

  /// Appends the first target of `_IKTargets` with `goal` to the update list; fails with
  /// kNoTargetForGoal when there is none.
  void AdIKTarget(engine::IKGoal goal);
  /// Removes the first target with `goal` from the update list, if there is one.
  void RemoveIKTarget(engine::IKGoal goal);
  /// The targets driven now, in order.
  const std::vector<engine::Ref<IKTarget>>& UpdateList() const { return _updateList; }

  void OnCreate() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<IKHandTarget>& t);

  /// The body's animator; the one on this entity when left empty.
  engine::Ref<engine::Animator> _animator;
  /// Where the head looks; none for no look.
  engine::Ref<IKTarget> _LookTarget;
  /// Every hand and foot target of the body.
  std::vector<engine::Ref<IKTarget>> _IKTargets;

 private:
  void OnAnimatorIK(int layer);

  std::vector<engine::Ref<IKTarget>> _updateList;
  engine::EventToken _pass{};
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::IKHandTarget, "IKHandTarget");
