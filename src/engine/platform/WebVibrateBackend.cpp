#include "engine/platform/WebVibrateBackend.h"

#include <emscripten.h>

namespace pelorin::engine {

// clang-format off
EM_JS(int, pelorin_can_vibrate, (), {
  return typeof navigator !== "undefined" && typeof navigator.vibrate === "function" ? 1 : 0;
});
EM_JS(void, pelorin_vibrate, (int milliseconds), {
  // A page that has not been touched yet may not vibrate; the browser then refuses quietly.
  try { navigator.vibrate(milliseconds); } catch (e) {}
});
// clang-format on

int WebVibrateBackend::MillisecondsFor(HapticType type) {
  switch (type) {
    case HapticType::Selection:
      return 10;
    case HapticType::Success:
      return 40;
    case HapticType::Warning:
      return 70;
    case HapticType::Failure:
      return 120;
    case HapticType::LightImpact:
    case HapticType::RigidImpact:
      return 15;
    case HapticType::MediumImpact:
      return 30;
    case HapticType::HeavyImpact:
    case HapticType::SoftImpact:
      return 50;
    case HapticType::None:
      break;
  }
  return 0;
}

bool WebVibrateBackend::IsSupported() { return pelorin_can_vibrate() != 0; }

void WebVibrateBackend::Play(HapticType type) {
  if (const int ms = MillisecondsFor(type); ms > 0 && IsSupported()) pelorin_vibrate(ms);
}

void WebVibrateBackend::Vibrate(int milliseconds, int amplitude) {
  if (milliseconds <= 0 || amplitude <= 0 || !IsSupported()) return;
  pelorin_vibrate(milliseconds);
}

}  // namespace pelorin::engine
