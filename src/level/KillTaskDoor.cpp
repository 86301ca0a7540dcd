#include "level/KillTaskDoor.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "presentation/PlayAll.h"
#include "presentation/QAnimation.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::KillTaskDoor);

namespace pelorin::game {

void KillTaskDoor::OnFrameTick() {
  if (_opened) {
    SetEnabled(false);
    return;
  }
  if (!_killTask) {
    // Nothing can open this door any more; say so once rather than every frame.
    engine::LogError(kNoKillTask + GetEntity().GetName() + "!");
    SetEnabled(false);
    return;
  }
  if (_killTask->IsCompleted()) Open();
}

void KillTaskDoor::Open() {
  _opened = true;
  const engine::Ref<KillTaskDoor> self(this);
  Opened.Raise();
  // A handler may have destroyed the door at once; its animations are then gone with it.
  if (!self) return;
  PlayAll(ChildrenGets<QAnimation>());
  SetEnabled(false);
}

}  // namespace pelorin::game
