#include "publisher/VantoroFBManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SocialSdk.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::VantoroFBManager);

namespace pelorin::game {

namespace {
// The remembered manager lives in one of the engine's lookup slots, so it ends with its engine.
std::size_t InstanceSlot() {
  static const std::size_t slot = engine::Engine::NewLookupSlot();
  return slot;
}
}  // namespace

VantoroFBManager& VantoroFBManager::Instance() {
  engine::Engine& engine = *engine::Engine::Current();
  engine::Ref<engine::Object>& s_instance = engine.LookupCache(InstanceSlot());
  if (s_instance) return *static_cast<VantoroFBManager*>(s_instance.Get());
  VantoroFBManager* found = engine.Find<VantoroFBManager>();
  if (found) {
    engine.GetLog().Info(kAlreadyExists);
  } else {
    engine::Entity& entity = engine.Scenes().Persistent().CreateEntity("VantoroFBManager");
    found = &entity.AddComponent<VantoroFBManager>();
  }
  // Taken again: a new entity's callbacks may have looked things up and grown the slots.
  engine.LookupCache(InstanceSlot()) = engine::Ref<engine::Object>(static_cast<engine::Object*>(found));
  return *found;
}

void VantoroFBManager::Init() {
  engine::SocialSdk& sdk = engine::SocialSdk::Of(GetEngine());
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init(
      [self = engine::Ref<VantoroFBManager>(this)] {
        if (self) self->InitCallback();
      },
      [self = engine::Ref<VantoroFBManager>(this)](bool isGameShown) {
        if (self) self->OnHideUnity(isGameShown);
      });
}

void VantoroFBManager::InitCallback() {
  engine::SocialSdk& sdk = engine::SocialSdk::Of(GetEngine());
  if (sdk.IsInitialized()) sdk.ActivateApp();
  else GetEngine().GetLog().Error(kInitFailed);
}

void VantoroFBManager::OnHideUnity(bool isGameShown) { GetEngine().GetTime().SetTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace pelorin::game
