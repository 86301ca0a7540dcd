#include "ui/PlayerToFinishFillBar.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::PlayerToFinishFillBar);

namespace pelorin::game {

namespace {
// Closer than this the start counts as the finish: no way to cover.
constexpr float kNoWay = 1e-4f;
}  // namespace

void PlayerToFinishFillBar::OnStart() {
  _player = engine::Ref<Player>(Find<Player>());
  _finish = engine::Ref<Finish>(Find<Finish>());
  if (!_player || !_finish) {
    // A scene with neither is no level (the interface on its own, a menu): the bar just stays empty.
    if (_player || _finish) engine::LogError(kNoPlayerOrFinish + GetEntity().GetName() + "!");
    return;
  }
  _startZ = _player->GetTransform().GetPosition().z;
}

float PlayerToFinishFillBar::Calculate() {
  if (!_player || !_finish) return 0.0f;
  const float way = _finish->GetTransform().GetPosition().z - _startZ;
  if (std::abs(way) < kNoWay) return 1.0f;
  const float covered = _player->GetTransform().GetPosition().z - _startZ;
  return std::clamp(covered / way, 0.0f, 1.0f);
}

}  // namespace pelorin::game
