/*
 * Opens and closes a panel by animating its size. openCollapseMenu and collapseMenu only set the
 * state and the targets; OnFrameTick then moves the size step by step through AnimatePanel, which
 * also starts the gear's turn. setCollapsed skips the animation and applies the closed state
 * directly. OnStart has to run first, because it derives the open and closed sizes from the panel.
 */
#include "publisher/DropDownMenu.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "publisher/AnimationHelper.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::DropDownMenu);

namespace pelorin::game {

namespace {

// Lands exactly on the target once it is within reach, so it does not overshoot. At 2000 units a
// second a 0.016 s frame covers 32 units, taking (300, 0) to (300, 32) on the way to (300, 400).
engine::Vector2 MoveTowards(engine::Vector2 current, engine::Vector2 target, float maxDistance) {
  const engine::Vector2 delta = target - current;
  const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta / distance * maxDistance;
}

}  // namespace

bool DropDownMenu::HasPanel() {
  if (dropDownRectTransform) return true;
  engine::LogError("DropDownMenu on " + GetEntity().GetName() + " has no panel (dropDownRectTransform)");
  return false;
}

// The panel must be stored at its open size. A vertical one of 300 by 400 with collapsedSize (0,
// 0) gets the closed size (300, 0), so only the height moves.
void DropDownMenu::OnStart() {
  if (!HasPanel()) return;
  const engine::Vector2 size = dropDownRectTransform->GetSizeDelta();
  if (openVertical) collapsedSize.x = size.x;
  else collapsedSize.y = size.y;
  openSize = size;
  setCollapsed();
}

void DropDownMenu::setCollapsed() {
  optionsMenuCollapsed = true;
  if (HasPanel()) dropDownRectTransform->SetSizeDelta(collapsedSize);
  targetSize = collapsedSize;
  targetRotation = collapsedRotation;
  if (settingsButton) settingsButton->GetTransform().SetEulerAngles({0.0f, 0.0f, targetRotation});
}

// A click during the animation just swaps the targets; the panel turns back from its current size.
void DropDownMenu::openCollapseMenu() {
  const bool wasClosed = optionsMenuCollapsed;
  optionsMenuCollapsed = !optionsMenuCollapsed;
  targetSize = wasClosed ? openSize : collapsedSize;
  targetRotation = wasClosed ? openRotation : collapsedRotation;
  isAnimating = true;
}

void DropDownMenu::collapseMenu() {
  if (optionsMenuCollapsed) return;
  optionsMenuCollapsed = true;
  targetSize = collapsedSize;
  targetRotation = collapsedRotation;
  isAnimating = true;
}

void DropDownMenu::OnFrameTick() {
  if (isAnimating) AnimatePanel();
  if (!autoCollapseOnScreenPress || optionsMenuCollapsed) return;
  for (const engine::Touch& touch : GetEngine().GetInput().Touches()) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    // An earlier touch in this frame may already have closed the panel.
    if (optionsMenuCollapsed) break;
    if (!IsOnMenu(touch.position)) collapseMenu();
  }
}

bool DropDownMenu::IsOnMenu(engine::Vector2 screenPoint) const {
  const engine::UiSystem* ui = engine::UiSystem::Of(GetEngine());
  if (!ui || !ui->Raycast(screenPoint)) return false;
  const engine::Ref<engine::Entity>& selected = ui->Events().GetSelected();
  return selected && selected->CompareTag(kMenuTag);
}

void DropDownMenu::AnimatePanel() {
  if (!HasPanel()) {
    // Ends the animation, or the missing panel would be logged again every frame.
    isAnimating = false;
    return;
  }
  const engine::Vector2 size =
      MoveTowards(dropDownRectTransform->GetSizeDelta(), targetSize, collapseTime * GetEngine().GetTime().DeltaTime());
  dropDownRectTransform->SetSizeDelta(size);
  engine::RoutineRunner::Run(RotateGear(), this);
  const engine::Vector2 left = size - targetSize;
  // Compares the squared distance, so the limit is 0.00001 units.
  if (left.x * left.x + left.y * left.y < 1e-10f) isAnimating = false;
}

// The target angle is fixed when the turn is made; a later change of targetRotation needs a new
// call.
engine::Routine DropDownMenu::RotateGear() {
  if (!settingsButton) co_return;
  engine::Transform& gear = settingsButton->GetTransform();
  // Made before it is awaited: GCC 12 destroys temporaries of a co_await expression twice.
  engine::Routine turn =
      AnimationHelper::AnimateLocalEulerAngles(0.2f, gear, gear.GetEulerAngles(), {0.0f, 0.0f, targetRotation},
                                               engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
  co_await turn;
}

}  // namespace pelorin::game
