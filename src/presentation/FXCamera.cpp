/*
 * Prepares an effect camera's particles and interface images at start, then plays them in pairs by
 * type. OnStart gathers the particle types first, because the search for images filters on them.
 * PlayFX switches a pair on, records the start time under the type's name and runs SwitchOffAfter,
 * which reads that record to see whether a later start has taken over. Until OnStart has run no
 * type is known, so playing fails.
 */
#include "presentation/FXCamera.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAsset.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "framework/EnumerableSugar.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FXCamera);

namespace pelorin::game {

namespace {

// Every T on the entity and below it, inactive entities included: the pieces of an effect may be
// switched off in the file already.
template <class T>
void CollectBelow(engine::Entity& entity, std::vector<T*>& out) {
  // Appends a parent's components before those of its children, and this order decides which piece
  // counts as the first of its type.
  for (T* c : entity.GetComponents<T>()) out.push_back(c);
  engine::Transform& t = entity.GetTransform();
  for (std::size_t i = 0; i < t.ChildCount(); ++i) CollectBelow(t.GetChild(i).GetEntity(), out);
}

}  // namespace

void FXCamera::OnStart() {
  std::vector<FXRenderTextureParticle*> particles;
  engine::Transform& own = GetTransform();
  // Starting at the children leaves out a particle component on this entity itself, so the loop
  // below doesn't switch the camera's own entity off.
  for (std::size_t i = 0; i < own.ChildCount(); ++i) CollectBelow(own.GetChild(i).GetEntity(), particles);
  _particles.clear();
  _supportedTypes.clear();
  for (FXRenderTextureParticle* particle : particles) {
    _particles.emplace_back(particle);
    _supportedTypes.push_back(particle->type);
    GameplaySugar::Off(&particle->GetEntity());
  }

  auto* camera = GetEntity().GetComponent<engine::Camera>();
  const engine::TexturePtr texture = camera ? camera->GetTargetTexture() : nullptr;
  // Not fatal: the matching images still get the null texture and are switched off, and their
  // effects can still be started.
  if (!texture) engine::LogError("FXCamera " + GetName() + ": its camera draws into no render texture");

  // Only the images of its own types: with several effect cameras each keeps the others' images.
  std::vector<FXRenderTexture*> images;
  for (engine::Scene* scene : GetEngine().Scenes().Loaded())
    for (engine::Entity* root : scene->Roots()) CollectBelow(*root, images);
  _textures.clear();
  for (FXRenderTexture* image : images) {
    if (!engine::IsPresent(image) || !HasType(image->type)) continue;
    _textures.emplace_back(image);
    image->SetRenderTexture(texture);
    GameplaySugar::Off(&image->GetEntity());
  }
}

bool FXCamera::HasType(const FXRenderTextureTypeRef& type) const {
  // An unset type is never supported, even though a particle without a type puts one in the list.
  return type.IsSet() && std::find(_supportedTypes.begin(), _supportedTypes.end(), type) != _supportedTypes.end();
}

engine::Routine FXCamera::PlayFX(const FXRenderTextureTypeRef& type) {
  engine::LogInfo("Start");
  if (!HasType(type)) throw engine::Failure(kUnsupportedType + type.name);
  // Takes the first match in collection order; the null check passes over images destroyed since
  // OnStart.
  const auto image = std::find_if(_textures.begin(), _textures.end(),
                                  [&](const engine::Ref<FXRenderTexture>& t) { return t && t->type == type; });
  const auto particle =
      std::find_if(_particles.begin(), _particles.end(),
                   [&](const engine::Ref<FXRenderTextureParticle>& p) { return p && p->type == type; });
  if (image == _textures.end() || particle == _particles.end()) throw engine::Failure(kNotPrepared);

  const engine::Ref<engine::Entity> imageEntity(&(*image)->GetEntity());
  const engine::Ref<engine::Entity> particleEntity(&(*particle)->GetEntity());
  GameplaySugar::Reactivate(imageEntity.Get());
  GameplaySugar::Reactivate(particleEntity.Get());
  // Renewed on each start, so an earlier wait that is still pending finds the newer time and
  // leaves the effect on.
  _lastTimeUsages[type.name] = GetEngine().GetTime().TimeSinceStart();
  return engine::RoutineRunner::Run(SwitchOffAfter(type, imageEntity, particleEntity, LifetimeOf(type)), this);
}

engine::Routine FXCamera::PlayRandom() { return PlayFX(EnumerableSugar::GetRandomElement(_supportedTypes)); }

// The parameters are taken by value because the coroutine is suspended past the end of PlayFX,
// whose locals and type reference may be gone by then.
engine::Routine FXCamera::SwitchOffAfter(FXRenderTextureTypeRef type, engine::Ref<engine::Entity> image,
                                         engine::Ref<engine::Entity> particle, float lifetime) {
  co_await engine::Routine::Seconds(lifetime);
  // Started again meanwhile: the later start's own wait switches it off.
  const double sinceLastStart = GetEngine().GetTime().TimeSinceStart() - _lastTimeUsages[type.name];
  // With lifetime 2 and starts at 0 and 1.5, the first wait ends at 2, sees only 0.5 since the
  // latest start and leaves; the second ends at 3.5 and switches the pair off.
  if (sinceLastStart < static_cast<double>(lifetime)) co_return;
  GameplaySugar::Off(image.Get());
  GameplaySugar::Off(particle.Get());
}

float FXCamera::LifetimeOf(const FXRenderTextureTypeRef& type) {
  if (const auto known = _lifetimes.find(type.name); known != _lifetimes.end()) return known->second;
  float lifetime = 0.0f;
  try {
    if (const auto asset = engine::Load(type)) lifetime = asset->lifetime;
    else engine::LogError("FXCamera " + GetName() + ": no effect type asset " + type.name + "; it shows one frame");
  } catch (const std::exception& failure) {
    engine::LogError("FXCamera " + GetName() + ": the effect type " + type.name + " can't be read: " + failure.what());
  }
  // A failed load is stored as 0 too, so its error is logged once per type name and this camera
  // doesn't try the asset again.
  _lifetimes[type.name] = lifetime;
  return lifetime;
}

}  // namespace pelorin::game
