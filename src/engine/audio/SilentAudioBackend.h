#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace pelorin::engine {

/// No device: sound is mixed at the pace of real time and kept in a buffer that tests can read.
/// Only the last `keepSeconds` are kept, so a long headless run does not grow without end.
class SilentAudioBackend final : public AudioBackend {
 public:
  explicit SilentAudioBackend(int sampleRate = 48000, int channels = 2, float keepSeconds = 30.0f)
      : _rate(sampleRate),
        _channels(channels),
        _keepFrames(static_cast<std::size_t>(keepSeconds * static_cast<float>(sampleRate))) {}

  int SampleRate() const override { return _rate; }
  int Channels() const override { return _channels; }
  int FramesWanted(float realDelta) override;
  void Submit(const float* samples, int frames) override;

  /// The mixed sound kept so far, interleaved.
  const std::vector<float>& Recorded() const { return _recorded; }
  void ClearRecorded() { _recorded.clear(); }
  /// Every frame ever submitted.
  std::int64_t FramesSubmitted() const { return _submitted; }

 private:
  int _rate;
  int _channels;
  std::size_t _keepFrames;
  double _owed = 0.0;
  std::int64_t _submitted = 0;
  std::vector<float> _recorded;
};

}  // namespace pelorin::engine
