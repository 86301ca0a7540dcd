/*
 * Plays a clip by stepping a fractional read position through its frames, resampling to the
 * mixer's rate on the way. Play rewinds and registers the source with the mixer, which then calls
 * MixInto until _playing is cleared by Stop or by the clip's end. The clip is held both as a
 * pointer for playback and as a name for files, and LoadNamedClip gets the first from the second.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"

namespace pelorin::engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Field("_clip", &AudioSource::_clipName);  // files name the clip, the member keeps its name
  PELORIN_FIELD(t, _volume);
  PELORIN_FIELD(t, _pitch);
  PELORIN_FIELD(t, _loop);
  PELORIN_FIELD(t, _playOnAwake);
  PELORIN_FIELD(t, _mute);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == _clip) return;
  Stop();
  _clip = std::move(clip);
  // Kept by name too, so a saved or copied source plays the same clip.
  _clipName.name = _clip ? _clip->GetName() : std::string();
}

void AudioSource::SetClipName(std::string name) {
  // Without a loaded clip the same name goes through again, so setting it retries a failed read.
  if (_clip && name == _clipName.name) return;
  _clipName.name = std::move(name);
  LoadNamedClip();
}

void AudioSource::LoadNamedClip() {
  Stop();
  _clip.reset();
  if (!_clipName.IsSet()) return;
  try {
    // Through the mixer every source of a clip shares one copy, read from disk once.
    AudioMixer* mixer = AudioMixer::Of(GetEngine());
    _clip = mixer ? mixer->GetClip(_clipName.name) : AudioClip::Load(_clipName.name);
  } catch (const Failure& failure) {
    // The source stays without a clip but keeps the name, so saving it doesn't lose the reference.
    LogError("AudioSource " + GetName() + ": " + failure.what());
  }
}

void AudioSource::OnValidate() {
  // Reading a file writes the members directly, so they pass through the setters here to be
  // brought into range.
  SetVolume(_volume);
  SetPitch(_pitch);
  LoadNamedClip();
}

void AudioSource::OnCreate() {
  if (!_clip && _clipName.IsSet()) LoadNamedClip();
}

void AudioSource::Play() {
  if (!_clip || !IsActiveAndEnabled()) return;
  _position = 0.0;
  // A source that is already playing is only rewound; the mixer has it.
  if (!_playing) {
    _playing = true;
    if (AudioMixer* mixer = AudioMixer::Of(GetEngine())) mixer->Add(*this);
  }
}

void AudioSource::Stop() {
  // Only the flag changes here; the mixer removes the source at its next mix.
  _playing = false;
  _position = 0.0;
}

float AudioSource::GetTime() const { return _clip ? static_cast<float>(_position / _clip->SampleRate()) : 0.0f; }

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { _pitch = std::max(pitch, 0.01f); }

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::MixInto(float* out, int frames, int channels, int rate, float gain) {
  if (!_playing || !_clip || _clip->Frames() == 0) {
    _playing = false;
    return;
  }
  const AudioClip& clip = *_clip;
  const std::size_t length = clip.Frames();
  const int clipChannels = clip.Channels();
  // Clip frames per output frame: a 44100 Hz clip on a 48000 Hz device moves 0.91875 at pitch 1
  // and 1.8375 at pitch 2.
  const double step = static_cast<double>(clip.SampleRate()) / rate * _pitch;
  // A muted source still advances, so unmuting picks up where the clip would have been.
  const float g = _mute ? 0.0f : gain * _volume;
  for (int f = 0; f < frames; ++f) {
    if (_position >= static_cast<double>(length)) {
      if (!_loop) {
        _playing = false;
        _position = 0.0;
        return;
      }
      // Keeps the overshoot so the loop stays in time: in a clip of 100 frames, position 100.5
      // goes on at 0.5.
      _position = std::fmod(_position, static_cast<double>(length));
    }
    // Linear interpolation between neighbouring frames; a looping clip blends its end into its start.
    const auto i = static_cast<std::size_t>(_position);
    const float t = static_cast<float>(_position - static_cast<double>(i));
    // Without looping, the frame after the last is past the end and reads as silence.
    const std::size_t next = i + 1 < length ? i + 1 : (_loop ? 0 : length);
    for (int c = 0; c < channels; ++c) {
      // A mono clip goes to every output channel. Otherwise missing channels repeat the clip's
      // last one, and clip channels beyond the output's are left out.
      const int source = clipChannels == 1 ? 0 : std::min(c, clipChannels - 1);
      const float a = clip.Sample(i, source), b = clip.Sample(next, source);
      out[f * channels + c] += (a + (b - a) * t) * g;
    }
    _position += step;
  }
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::AudioSource);
