/*
 * Each strength picks its own duration and amplitude pair from the settings and hands it to
 * Haptic, which looks up the running engine and its haptics again on every call, so no pointer is
 * kept between vibrations.
 */
#include "presentation/QHaptic.h"

#include "core/SettingsFacade.h"
#include "engine/core/Engine.h"
#include "engine/haptics/Haptics.h"

namespace pelorin::game {

void QHaptic::HapticLight() {
  if (const HapticSettings* s = SettingsFacade::hapticData()) Haptic(s->lightDuration, s->lightAmplitude);
}

void QHaptic::HapticMedium() {
  if (const HapticSettings* s = SettingsFacade::hapticData()) Haptic(s->mediumDuration, s->mediumAmplitude);
}

void QHaptic::HapticHard() {
  if (const HapticSettings* s = SettingsFacade::hapticData()) Haptic(s->heavyDuration, s->heavyAmplitude);
}

void QHaptic::Haptic(std::int32_t d, std::int32_t a) {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  if (engine::Haptics* haptics = engine::Haptics::Of(*engine)) haptics->Vibrate(d, a);
}

}  // namespace pelorin::game
