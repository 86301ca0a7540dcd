/*
 * Appends haptic requests to a list in arrival order, to be read back and compared. Recording goes
 * on whatever IsSupported answers, and arguments are stored as given, without clamping.
 */
#pragma once
#include <vector>

#include "engine/haptics/HapticsBackend.h"

namespace pelorin::engine {

/// Keeps every request instead of vibrating, for tests; whether it claims support is settable.
class RecordingHapticsBackend final : public HapticsBackend {
 public:
  struct Call {
    enum Kind { Play, Vibrate } kind;
    HapticType type = HapticType::None;
    int milliseconds = 0;
    int amplitude = 0;
    // Compares all four fields, so a Play entry matches only with both numbers 0, and a Vibrate
    // entry only with type None.
    friend bool operator==(const Call&, const Call&) = default;
  };

  explicit RecordingHapticsBackend(bool supported = true) : _supported(supported) {}

  bool IsSupported() override { return _supported; }
  void SetSupported(bool supported) { _supported = supported; }
  void Play(HapticType type) override { _calls.push_back({Call::Play, type, 0, 0}); }
  void Vibrate(int milliseconds, int amplitude) override {
    _calls.push_back({Call::Vibrate, HapticType::None, milliseconds, amplitude});
  }

  // Refers to the live list: later requests show up in it and Clear empties it.
  const std::vector<Call>& Calls() const { return _calls; }
  void Clear() { _calls.clear(); }

 private:
  bool _supported;
  std::vector<Call> _calls;
};

}  // namespace pelorin::engine
