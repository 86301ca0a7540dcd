/*
 * Looks up its text and task once at start, then rewrites the text from the task on each frame
 * tick. If either is missing, it logs that at start and the ticks do nothing.
 */
#include "level/KillTaskLabel.h"

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::KillTaskLabel);

namespace pelorin::game {

void KillTaskLabel::OnStart() {
  _label = engine::Ref<engine::Text>(Get<engine::Text>());
  if (!_killTask) _killTask = engine::Ref<KillTask>(Find<KillTask>());
  if (!_label) engine::LogError(kNoLabel + GetEntity().GetName() + "!");
  if (!_killTask) engine::LogError(kNoKillTask + GetEntity().GetName() + "!");
}

void KillTaskLabel::OnFrameTick() {
  if (!_label || !_killTask) return;
  // With 2 killed of 5 and both texts empty, this shows 2/5.
  _label->SetText(
      fmt::format("{0}{1}/{2}{3}", _preText, _killTask->EnemiesKilled(), _killTask->killDesiredCount, _afterText));
}

}  // namespace pelorin::game
