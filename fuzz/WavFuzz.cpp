// WAV files of the sounds, read whole and sampled as the mixer does.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"

using namespace pelorin;

// Stores the input as a WAV file, loads it, and reads its length and its outermost samples.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing::FuzzResources& resources = testing::FuzzResources::Instance();
  const auto file = resources.Write("audio/fuzz.wav", data, size);
  testing::ExpectReadOrFailure([&] {
    const auto clip = engine::AudioClip::LoadWav(file);
    // A clip without frames has no last index: Frames() - 1 would be -1. The first and last
    // samples cover both ends of the data.
    if (clip->Frames() > 0) {
      volatile float sum = clip->Sample(0, 0) + clip->Sample(clip->Frames() - 1, clip->Channels() - 1);
      (void)sum;
    }
    volatile float length = clip->Length();
    (void)length;
  });
  return 0;
}
