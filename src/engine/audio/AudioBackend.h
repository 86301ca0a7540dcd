#pragma once

namespace pelorin::engine {

/// Where mixed sound goes: a sound device or a buffer. The mixer asks how many frames are wanted and
/// hands them over, interleaved floats at the backend's rate and channel count.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual int SampleRate() const = 0;
  virtual int Channels() const = 0;
  /// How many frames to mix now, given that `realDelta` seconds of real time passed since the last call.
  virtual int FramesWanted(float realDelta) = 0;
  /// Takes `frames` frames of mixed sound.
  virtual void Submit(const float* samples, int frames) = 0;
};

}  // namespace pelorin::engine
