#pragma once
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/SmartScript.h"
#include "level/KillTask.h"

namespace pelorin::game {

/// Shows a kill task's running count as "<pre>count/target<after>" in the text label on its entity, every
/// frame tick (also after the door has opened). Without a task of its own it takes the scene's.
class KillTaskLabel : public SmartScript {
 public:
  static constexpr const char* kNoKillTask = "KillTaskLabel: no kill task for ";
  static constexpr const char* kNoLabel = "KillTaskLabel: no text label on ";

  /// Finds the label and, when none is set, the scene's task.
  void OnStart() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<KillTaskLabel>& t) {
    PELORIN_FIELD(t, _preText);
    PELORIN_FIELD(t, _afterText);
    PELORIN_FIELD(t, _killTask);
  }

  /// Written right before the count.
  std::string _preText;
  /// Written right after the target.
  std::string _afterText;
  /// The task counted; the scene's when left empty.
  engine::Ref<KillTask> _killTask;

 private:
  engine::Ref<engine::Text> _label;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::KillTaskLabel, "Qorra.KillTaskLabel");
