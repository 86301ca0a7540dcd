#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace pelorin::engine {

/// The sound device through SDL, fed from the main thread: each frame the mixer tops the device's
/// queue up to a short lead, so no mixing happens on SDL's audio thread.
class SdlAudioBackend final : public AudioBackend {
 public:
  /// Opens the default device; nullptr (with the reason logged) when there is none.
  static std::unique_ptr<SdlAudioBackend> Open(int sampleRate = 48000, int channels = 2);
  ~SdlAudioBackend() override;

  int SampleRate() const override { return _rate; }
  int Channels() const override { return _channels; }
  int FramesWanted(float realDelta) override;
  void Submit(const float* samples, int frames) override;

 private:
  SdlAudioBackend(std::uint32_t device, int rate, int channels) : _device(device), _rate(rate), _channels(channels) {}

  /// Seconds of sound kept queued ahead: enough to ride out a slow frame, short enough to feel instant.
  static constexpr float kLead = 0.06f;
  std::uint32_t _device;
  int _rate;
  int _channels;
};

}  // namespace pelorin::engine
