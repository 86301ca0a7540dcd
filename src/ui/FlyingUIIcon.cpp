#include "ui/FlyingUIIcon.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "presentation/TweenSugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FlyingUIIcon);

namespace pelorin::game {

void FlyingUIIcon::OnCreate() { _originalScale = GetTransform().GetLocalScale(); }

void FlyingUIIcon::Punch() {
  // Coins land in quick succession: each punch starts over from the rest scale instead of piling up on
  // the one before.
  if (_punch) {
    _punch->Pause();
    _punch->Kill();
  }
  GetTransform().SetLocalScale(_originalScale);
  _punch = TweenSugar::PunchUI(GetTransform());
}

}  // namespace pelorin::game
