#include "engine/haptics/Haptics.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace pelorin::engine {

Haptics* Haptics::Of(Engine& engine) { return engine.GetModule<Haptics>(); }

bool Haptics::IsSupported() { return _backend && _backend->IsSupported(); }

void Haptics::Play(HapticType type) {
  if (_backend && type != HapticType::None) _backend->Play(type);
}

void Haptics::Vibrate(int milliseconds, int amplitude) {
  // Phones refuse amplitudes outside 1..255 outright; a designer's 0 or 300 should still buzz.
  if (_backend && milliseconds > 0) _backend->Vibrate(milliseconds, std::clamp(amplitude, 1, 255));
}

}  // namespace pelorin::engine
