/*
 * Imitates the SDK's asynchronous start by queuing the completion on the engine's delayed calls,
 * and keeps the visibility callback for SetGameShown to invoke.
 */
#include "engine/core/SocialSdk.h"

#include "engine/core/Engine.h"

namespace pelorin::engine {

SocialSdk& SocialSdk::Of(Engine& engine) {
  if (auto* sdk = engine.GetModule<SocialSdk>()) return *sdk;
  return engine.AddModule<SocialSdk>(engine);
}

void SocialSdk::Init(std::function<void()> completed, std::function<void(bool)> visibility) {
  _visibility = std::move(visibility);
  // Real SDKs finish on a later frame; so does this one.
  _engine.Delayed().After(
      0.0,
      [this, completed = std::move(completed)] {
        // Read when the delayed call runs, so SetInitSucceeds still counts after Init. The
        // completion runs either way and must check IsInitialized().
        if (_initSucceeds) _initialized = true;
        if (completed) completed();
      },
      Clock::Real);
}

void SocialSdk::ActivateApp() {
  ++_activations;
  _engine.GetLog().Info("Social SDK: app activated");
}

void SocialSdk::SetGameShown(bool shown) {
  if (_visibility) _visibility(shown);
}

}  // namespace pelorin::engine
