#include "presentation/CrossSceneAudio.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::CrossSceneAudio);

namespace pelorin::game {

void CrossSceneAudio::OnCreate() {
  for (const CrossSceneAudio* other : GetEngine().Finds<CrossSceneAudio>()) {
    if (other == this || other->_duplicate) continue;
    _duplicate = true;
    GetEngine().Destroy(GetEntity());
    return;
  }
  AudioPlayer::OnCreate();
  GetEngine().DontDestroyOnLoad(GetEntity());
}

void CrossSceneAudio::OnStart() {
  // Gone at the end of this frame: it must not sound over the one that stays.
  if (_duplicate) return;
  AudioPlayer::OnStart();
}

}  // namespace pelorin::game
