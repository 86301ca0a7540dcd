/*
 * Plays haptics on a game controller through SDL. Play looks up a pattern and Vibrate scales an
 * amplitude; both end in Rumble, which first asks Controller for a device. Controller keeps the
 * opened handle between requests and searches again once that device is detached.
 */
#include "engine/haptics/SdlRumbleBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace pelorin::engine {

namespace {

/// How each kind feels on a controller: the two motors' strengths (0..1) and how long they run.
struct Pattern {
  float low, high;
  int milliseconds;
};

Pattern PatternFor(HapticType type) {
  switch (type) {
    case HapticType::Selection:
      return {0.0f, 0.3f, 15};
    case HapticType::Success:
      return {0.3f, 0.6f, 60};
    case HapticType::Warning:
      return {0.5f, 0.5f, 90};
    case HapticType::Failure:
      return {0.9f, 0.6f, 140};
    case HapticType::LightImpact:
      return {0.2f, 0.35f, 25};
    case HapticType::MediumImpact:
      return {0.45f, 0.55f, 40};
    case HapticType::HeavyImpact:
      return {0.9f, 0.8f, 60};
    case HapticType::RigidImpact:
      return {0.2f, 1.0f, 25};
    case HapticType::SoftImpact:
      return {0.6f, 0.1f, 50};
    case HapticType::None:
      break;
  }
  // Zero milliseconds makes Rumble return before it calls SDL's rumble.
  return {0.0f, 0.0f, 0};
}

}  // namespace

SdlRumbleBackend::SdlRumbleBackend() { _initialised = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

SdlRumbleBackend::~SdlRumbleBackend() {
  // The handle belongs to the subsystem, so it is closed first. SDL counts subsystem starts, so
  // only a successful one is balanced by a quit.
  if (_controller) SDL_GameControllerClose(_controller);
  if (_initialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

_SDL_GameController* SdlRumbleBackend::Controller() {
  if (!_initialised) return nullptr;
  if (_controller && SDL_GameControllerGetAttached(_controller)) return _controller;
  // Clearing the pointer here means a search that finds nothing leaves null, not a closed handle.
  if (_controller) {
    SDL_GameControllerClose(_controller);
    _controller = nullptr;
  }
  SDL_GameControllerUpdate();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* c = SDL_GameControllerOpen(i);
    // Only a controller that can rumble is kept; others are closed again to balance their open.
    if (c && SDL_GameControllerHasRumble(c)) return _controller = c;
    if (c) SDL_GameControllerClose(c);
  }
  return nullptr;
}

bool SdlRumbleBackend::IsSupported() { return Controller() != nullptr; }

void SdlRumbleBackend::Rumble(float low, float high, int milliseconds) {
  SDL_GameController* c = Controller();
  if (!c || milliseconds <= 0) return;
  // Clamping first keeps the product within 16 bits: 0.5 gives 32767, and 1.0 or more gives 65535.
  const auto strength = [](float s) { return static_cast<Uint16>(std::clamp(s, 0.0f, 1.0f) * 65535.0f); };
  // A new rumble replaces the one still running, so durations don't add up.
  SDL_GameControllerRumble(c, strength(low), strength(high), static_cast<Uint32>(milliseconds));
}

void SdlRumbleBackend::Play(HapticType type) {
  const Pattern p = PatternFor(type);
  Rumble(p.low, p.high, p.milliseconds);
}

void SdlRumbleBackend::Vibrate(int milliseconds, int amplitude) {
  // Both motors get the same strength: 255 gives 1.0, 51 gives 0.2.
  const float s = static_cast<float>(amplitude) / 255.0f;
  Rumble(s, s, milliseconds);
}

}  // namespace pelorin::engine
