/*
 * Feeds a sound device through SDL's audio queue. Open starts the audio subsystem and the device,
 * FramesWanted compares what is still queued with the wanted lead, and Submit appends the mixed
 * frames. A successful Open holds one use of the subsystem, which the destructor gives back after
 * closing the device.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace pelorin::engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(int sampleRate, int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogError(std::string("No sound: ") + SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(channels);
  want.samples = 1024;
  want.callback = nullptr;  // queue mode
  // Only the rate may differ from the request, so the backend takes its rate from `have` and keeps
  // the requested channel count.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    LogError(std::string("No sound device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens devices paused; without this the queue would never drain.
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device, have.freq, channels));
}

SdlAudioBackend::~SdlAudioBackend() {
  SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::FramesWanted(float) {
  const auto queued =
      static_cast<int>(SDL_GetQueuedAudioSize(_device) / (sizeof(float) * static_cast<unsigned>(_channels)));
  // At 48000 Hz the lead is about 2880 frames, so with 2000 queued about 880 are wanted. A queue
  // longer than the lead asks for none.
  return std::max(0, static_cast<int>(kLead * static_cast<float>(_rate)) - queued);
}

void SdlAudioBackend::Submit(const float* samples, int frames) {
  if (frames <= 0) return;
  if (SDL_QueueAudio(_device, samples,
                     static_cast<Uint32>(static_cast<std::size_t>(frames) * static_cast<std::size_t>(_channels) *
                                         sizeof(float))) != 0)
    LogError(std::string("Sound queue failed: ") + SDL_GetError());
}

}  // namespace pelorin::engine
