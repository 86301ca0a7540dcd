#include "ui/FlyingUIPoolMember.h"

#include "core/GameProgressionDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/ui/RectTransform.h"
#include "framework/CommonLazyFacade.h"
#include "ui/FlyingUIIcon.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FlyingUIPoolMember);

namespace pelorin::game {

void FlyingUIPoolMember::OnCreate() {
  // A clone that has never been laid out would be put back at its anchored position by its first layout,
  // undoing where the spawner placed it; written once, its rect follows moves made on the Transform.
  if (auto* rect = GetEntity().GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition(rect->GetAnchoredPosition());
}

void FlyingUIPoolMember::OnStartMove(engine::TweenRef scale, engine::TweenRef move, float duration,
                                     FlyingUIIcon* coinIcon, std::shared_ptr<const FlyingUISpawnSettings> settings) {
  if (_isMoving) {
    engine::LogInfo(kPoolTooSmall);
    _cycle.Stop();
    if (_scale) _scale->Kill();
    if (_move) _move->Kill();
    _isMoving = false;
    Credit(settings.get());
  }
  _scale = std::move(scale);
  _move = std::move(move);
  _isMoving = true;
  _cycle = engine::RoutineRunner::Run(Flight(duration, engine::Ref<FlyingUIIcon>(coinIcon), std::move(settings)), this);
}

engine::Routine FlyingUIPoolMember::Flight(float duration, engine::Ref<FlyingUIIcon> coinIcon,
                                           std::shared_ptr<const FlyingUISpawnSettings> settings) {
  co_await engine::Routine::Seconds(duration);
  _isMoving = false;
  if (FlyingUIIcon* icon = coinIcon.Get()) icon->Punch();
  Credit(settings.get());
}

void FlyingUIPoolMember::Credit(const FlyingUISpawnSettings* settings) {
  if (!settings || !settings->needMoneyChange) return;
  if (GameProgressionDatabase* db = CommonLazyFacade::_db())
    db->Money.Value(db->Money.Value() + static_cast<float>(settings->moneyAddPerEach));
}

}  // namespace pelorin::game
