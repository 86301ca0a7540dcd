#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "level/KillTask.h"

namespace pelorin::game {

/// The door of a kill task: in the first frame tick in which its task is complete it raises Opened, plays
/// every animation on its entity and its active descendants, and switches itself off. It opens once, also
/// when it is switched on again afterwards. A door without its task logs that once and stays closed.
class KillTaskDoor : public SmartScript {
 public:
  static constexpr const char* kNoKillTask = "KillTaskDoor: no kill task is set on ";

  /// Raised once, when the door opens.
  engine::Event<> Opened;
  bool IsOpened() const { return _opened; }

  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<KillTaskDoor>& t) { PELORIN_FIELD(t, _killTask); }

  /// The task whose completion opens the door.
  engine::Ref<KillTask> _killTask;

 private:
  void Open();

  bool _opened = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::KillTaskDoor, "Qorra.KillTaskDoor");
