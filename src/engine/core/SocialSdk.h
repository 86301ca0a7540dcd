#pragma once
#include <functional>

#include "engine/core/EngineModule.h"

namespace pelorin::engine {

class Engine;

/// The social network's SDK as the game sees it: initialised once with a completion and a visibility
/// callback, then asked to log the app's activation. This build carries a local one that reaches no
/// network: initialisation completes from the frame loop (never inside Init), and succeeds unless told
/// to fail; it records the activations.
class SocialSdk final : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Services; }
  explicit SocialSdk(Engine& engine) : _engine(engine) {}
  /// The engine's SDK, added on first use.
  static SocialSdk& Of(Engine& engine);

  bool IsInitialized() const { return _initialized; }
  /// Starts the SDK; `completed` runs once it is done (initialised or not). `visibility` hears false when
  /// the SDK covers the game with its own screens and true when it gives it back.
  void Init(std::function<void()> completed, std::function<void(bool)> visibility);
  /// Tells the network that the app was opened.
  void ActivateApp();
  int Activations() const { return _activations; }

  /// Whether the next Init succeeds (it does unless told otherwise).
  void SetInitSucceeds(bool succeeds) { _initSucceeds = succeeds; }
  /// The SDK covers (false) or uncovers (true) the game.
  void SetGameShown(bool shown);

  void OnStage(FrameStage, Engine&) override {}

 private:
  Engine& _engine;
  std::function<void(bool)> _visibility;
  bool _initialized = false;
  bool _initSucceeds = true;
  int _activations = 0;
};

}  // namespace pelorin::engine
