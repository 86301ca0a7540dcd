/*
 * Feeds the body's IK targets to its animator from within the animator's IK callback. Creation
 * subscribes to that callback and copies the full target list into the update list. Adding and
 * removing goals touches only the update list, so a released limb can be taken up again later.
 * Destruction ends the subscription with the token kept from creation.
 */
#include "player/IKHandTarget.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Entity.h"
#include "engine/core/Failure.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::IKHandTarget);

namespace pelorin::game {

namespace {

std::string GoalName(engine::IKGoal goal) {
  // A value missing from the name table is shown as its number, so the failure message can still
  // be built.
  const std::string* name = engine::EnumNames<engine::IKGoal>::Table()->NameOf(static_cast<std::int64_t>(goal));
  return name ? *name : std::to_string(static_cast<int>(goal));
}

}  // namespace

void IKHandTarget::Reflect(engine::TypeBuilder<IKHandTarget>& t) {
  PELORIN_FIELD(t, _animator);
  PELORIN_FIELD(t, _LookTarget);
  PELORIN_FIELD(t, _IKTargets);
}

void IKHandTarget::OnCreate() {
  if (!_animator) _animator = engine::Ref<engine::Animator>(GetEntity().GetComponent<engine::Animator>());
  if (_animator) {
    _animator->SetLayerIKPass(0, true);
    _pass = _animator->OnAnimatorIK.Add([this](int layer) { OnAnimatorIK(layer); }, engine::Ref<engine::Object>(this));
  }
  _updateList = _IKTargets;
}

void IKHandTarget::OnDestroy() {
  if (_animator) _animator->OnAnimatorIK.Remove(_pass);
}

void IKHandTarget::AdIKTarget(engine::IKGoal goal) {
  // Searches the full list, not the update list, because a removed goal is found only here; empty
  // entries are skipped.
  const auto found = std::find_if(_IKTargets.begin(), _IKTargets.end(),
                                  [goal](const engine::Ref<IKTarget>& t) { return t && t->goal == goal; });
  if (found == _IKTargets.end()) throw engine::Failure(fmt::format(fmt::runtime(kNoTargetForGoal), GoalName(goal)));
  // Duplicates are not filtered: a goal added twice is written twice per pass and takes two
  // removals to drop.
  _updateList.push_back(*found);
}

void IKHandTarget::RemoveIKTarget(engine::IKGoal goal) {
  const auto found = std::find_if(_updateList.begin(), _updateList.end(),
                                  [goal](const engine::Ref<IKTarget>& t) { return t && t->goal == goal; });
  if (found != _updateList.end()) _updateList.erase(found);
}

void IKHandTarget::OnAnimatorIK(int) {
  engine::Animator* animator = _animator.Get();
  // While this component is inactive or disabled, nothing is written to the animator.
  if (!animator || !IsActiveAndEnabled()) return;
  if (_LookTarget) _LookTarget->UpdateLook(*animator);
  for (const engine::Ref<IKTarget>& target : _updateList)
    if (target) target->UpdateGoal(*animator);
}

}  // namespace pelorin::game
