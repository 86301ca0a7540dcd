#pragma once
#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/haptics/HapticsBackend.h"

namespace pelorin::engine {

/// The engine's haptics: what the game asks of the vibration motor, handed to a backend. Without a
/// backend nothing is supported and every request is dropped. Requests out of range are brought into
/// range here (amplitude 1..255), and empty ones (no time, None) never reach the backend.
class Haptics : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Haptics; }
  explicit Haptics(std::unique_ptr<HapticsBackend> backend = nullptr) : _backend(std::move(backend)) {}

  /// The engine's haptics, or nullptr when it runs without.
  static Haptics* Of(Engine& engine);

  void OnStage(FrameStage, Engine&) override {}

  bool IsSupported();
  void Play(HapticType type);
  void Vibrate(int milliseconds, int amplitude);

  void SetBackend(std::unique_ptr<HapticsBackend> backend) { _backend = std::move(backend); }
  HapticsBackend* Backend() const { return _backend.get(); }

 private:
  std::unique_ptr<HapticsBackend> _backend;
};

}  // namespace pelorin::engine
