/*
 * Turns a world or screen point into pooled coins, each scattered around that point and driven by
 * a scale tween and a move tween that are handed to the coin itself. Both spawns by count loop
 * over the single spawn, and only one of them schedules money. The camera and the icon are looked
 * up on creation and again when a spawn needs one that is not there. Pool, camera and icon are
 * checked before a coin is taken, so a failed check takes none from the pool.
 */
#include "ui/FlyingUISpawner.h"

#include "core/CoreSettingsAccess.h"
#include "core/GameProgressionDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/CommonLazyFacade.h"
#include "framework/ComponentQueries.h"
#include "framework/GameplaySugar.h"
#include "framework/QInput.h"
#include "framework/QMath.h"
#include "ui/FlyingUIIcon.h"
#include "ui/FlyingUIPoolMember.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FlyingUISpawner);

namespace pelorin::game {

namespace {

// The main camera comes first; without one, whichever camera the scene query finds is used.
engine::Camera* SceneCamera() {
  if (engine::Camera* main = engine::Camera::Main()) return main;
  return ComponentQueries::Find<engine::Camera>();
}

}  // namespace

void FlyingUISpawner::OnCreate() {
  _camera = engine::Ref<engine::Camera>(SceneCamera());
  _coinIcon = engine::Ref<FlyingUIIcon>(ComponentQueries::Find<FlyingUIIcon>());
  // Filled up front, the pool allocates nothing while coins fly; a pool that a hub filled is left as is.
  if (Pool* pool = _flyingUIPool.Get(); pool && pool->ClonesMade() == 0) pool->Init();
}

// The first call settles the result for the spawner's lifetime: a named asset that fails to load
// is logged once and the class defaults stay in use. A reference that is not set gives the
// defaults without a log line.
const std::shared_ptr<const FlyingUISpawnSettings>& FlyingUISpawner::DefaultSpawnSettings() {
  if (!_defaults) {
    std::shared_ptr<const FlyingUISpawnSettings> loaded = engine::Load(_defaultSpawnSettings);
    if (!loaded && _defaultSpawnSettings.IsSet())
      engine::LogError("The flying-coin spawner " + GetEntity().GetName() + " names the spawn settings '" +
                       _defaultSpawnSettings.name + "', which do not exist");
    _defaults = loaded ? std::move(loaded) : std::make_shared<const FlyingUISpawnSettings>();
  }
  return _defaults;
}

void FlyingUISpawner::Spawn(const engine::Vector3& from, int count, bool isPositionUI,
                            const std::shared_ptr<const FlyingUISpawnSettings>& settings) {
  for (int i = 0; i < count; ++i) Spawn(from, isPositionUI, settings);
  // The money is one sum, not tied to the landings: 5 coins add 5 after the delay, even if some
  // could not be sent. With needMoneyChange and a moneyAddPerEach of 2, their 5 landings add
  // another 10. The callback captures only the count and looks the database up when it fires, so
  // it does not depend on this spawner.
  GameplaySugar::AfterCall(CoreSettingsAccess::Get().flyingUISettings.updateMoneyDbDelay, [count] {
    if (GameProgressionDatabase* db = CommonLazyFacade::_db())
      db->Money.Value(db->Money.Value() + static_cast<float>(count));
  });
}

void FlyingUISpawner::SpawnFromPointer(int count) {
  const engine::Vector3 from(QInput::MousePosition(), 0.0f);
  for (int i = 0; i < count; ++i) Spawn(from, true);
}

FlyingUIPoolMember* FlyingUISpawner::Spawn(const engine::Vector3& from, bool isPositionUI,
                                           std::shared_ptr<const FlyingUISpawnSettings> settings) {
  if (!settings) settings = DefaultSpawnSettings();
  Pool* pool = _flyingUIPool.Get();
  if (!pool) {
    engine::LogError("The flying-coin spawner " + GetEntity().GetName() + " has no pool");
    return nullptr;
  }
  // Each is looked up only where it is used: a screen point needs no camera, and rain needs no
  // icon.
  if (!isPositionUI && !_camera) _camera = engine::Ref<engine::Camera>(SceneCamera());
  if (!settings->isRainAnimation && !_coinIcon)
    _coinIcon = engine::Ref<FlyingUIIcon>(ComponentQueries::Find<FlyingUIIcon>());
  if (!isPositionUI && !_camera) {
    engine::LogError("The flying-coin spawner " + GetEntity().GetName() + " finds no camera for a world position");
    return nullptr;
  }
  if (!settings->isRainAnimation && !_coinIcon) {
    engine::LogError("The flying-coin spawner " + GetEntity().GetName() + " finds no FlyingUIIcon to fly to");
    return nullptr;
  }

  engine::Entity* coin = pool->Spawn(engine::Vector3(0.0f));
  if (!coin) return nullptr;
  auto* member = coin->GetComponent<FlyingUIPoolMember>();
  if (!member) {
    engine::LogError("The flying-coin pool " + pool->GetEntity().GetName() + " hands out " + coin->GetName() +
                     ", which has no FlyingUIPoolMember");
    return nullptr;
  }

  // A screen point keeps only its pixels: the camera's depth means nothing on a screen canvas.
  const engine::Vector3 start =
      isPositionUI ? from : engine::Vector3(engine::Vector2(_camera->WorldToScreenPoint(from)), 0.0f);
  // Each axis draws its own distance and sign: with a start x of 100, a swift.x of 10, a distance
  // of 20 and a sign of -1, the coin starts at x = 90. Separate statements fix the order of the
  // draws, which C++ leaves open between the arguments of one call.
  const float a = QMath::RandomFloat(settings->amplitude);
  const auto s1 = static_cast<float>(QMath::RandomSign());
  const float b = QMath::RandomFloat(settings->amplitude);
  const auto s2 = static_cast<float>(QMath::RandomSign());
  const engine::Vector3& swift = settings->swift;
  engine::Transform& t = coin->GetTransform();
  t.SetPosition(start + engine::Vector3(swift.x + a * s1, swift.y + b * s2, swift.z));

  const FlyingUISettings& look = CoreSettingsAccess::Get().flyingUISettings;
  t.SetLocalScale(engine::Vector3(look.startScale));
  engine::TweenRef scale = engine::Tweens::Scale(t, look.endScale, look.animationsDuration);
  scale->SetEase(look.animationEase);
  engine::TweenRef move;
  if (settings->isRainAnimation) {
    const float rise = QMath::RandomFloat(look.rainAmplitude);
    move = engine::Tweens::Move(t, engine::Vector3(0.0f, rise, 0.0f), look.animationsDuration);
    // Makes the end value an offset from the coin's scattered start, so only y changes, by the
    // drawn rise.
    move->SetRelative();
  } else {
    // Where the icon is now: an icon that moves during the flight is not followed.
    move = engine::Tweens::Move(t, _coinIcon->GetTransform().GetPosition(), look.animationsDuration);
  }
  move->SetEase(look.animationEase);
  // The coin takes over both tweens, so it can kill them if it is reused in mid-flight. For rain
  // the icon may be null, and the flight then ends without a punch.
  member->OnStartMove(std::move(scale), std::move(move), look.animationsDuration, _coinIcon.Get(), std::move(settings));
  return member;
}

}  // namespace pelorin::game
