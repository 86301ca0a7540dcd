#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"

namespace pelorin::engine {

/// A sound held in memory as float samples (-1..1), channels interleaved.
class AudioClip {
 public:
  /// Files name clips by their name in resources/audio.
  static constexpr const char* kAssetFolder = "audio";

  /// Reads a WAV file: PCM of 8, 16, 24 or 32 bits or 32-bit float, any number of channels. Fails
  /// (pelorin::engine::Failure) naming the file and the problem.
  static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path);
  /// A clip of the game's resources by name: "coin" reads resources/audio/coin.wav.
  static std::shared_ptr<AudioClip> Load(const std::string& name);
  /// The file a clip name stands for. Fails for a name that could reach outside resources/audio.
  static std::filesystem::path PathOf(const std::string& name);
  /// A clip made in code (tests, generated tones).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                int sampleRate);

  const std::string& GetName() const { return _name; }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  /// Sample frames (one sample per channel each).
  std::size_t Frames() const { return _channels > 0 ? _samples.size() / static_cast<std::size_t>(_channels) : 0; }
  /// Length in seconds.
  float Length() const {
    return _sampleRate > 0 ? static_cast<float>(Frames()) / static_cast<float>(_sampleRate) : 0.0f;
  }
  /// One sample; frames past the end read as silence.
  float Sample(std::size_t frame, int channel) const {
    const std::size_t i = frame * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(channel);
    return i < _samples.size() ? _samples[i] : 0.0f;
  }
  const std::vector<float>& Samples() const { return _samples; }

 private:
  AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
      : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {}

  std::string _name;
  std::vector<float> _samples;
  int _channels;
  int _sampleRate;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::AudioClip, "Pelorin.AudioClip");
