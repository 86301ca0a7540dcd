/*
 * Runs the audio mixer against a backend that records instead of playing, so what would be heard
 * can be checked sample by sample. A test makes sources in a test world, steps whole frames and
 * counts the recorded samples near an expected level; clips of constant level turn volume, mixing
 * and length into plain arithmetic. Taking the recording also empties it, so the order of frames
 * and checks matters. Clip lookup by name is tested with small WAV files written to a scratch
 * folder, and the last two tests drive the backends directly, without a mixer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Failure.h"
#include "support/ScratchResources.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

/// A world whose mixer feeds a silent 48 kHz stereo backend; frames of 1/60 s mix 800 frames each.
class AudioMixerTest : public ::testing::Test {
 protected:
  AudioMixerTest() {
    auto owned = std::make_unique<SilentAudioBackend>(48000, 2);
    // Taken before the move below hands ownership to the mixer; the tests only borrow the backend
    // through this pointer.
    backend = owned.get();
    mixer = &world.engine.AddModule<AudioMixer>(std::move(owned));
  }

  /// A mono clip of constant level.
  static AudioClipPtr Constant(float level, float seconds, int rate = 48000) {
    return AudioClip::FromSamples("dc", std::vector<float>(static_cast<std::size_t>(seconds * rate), level), 1, rate);
  }
  AudioSource& Source(const AudioClipPtr& clip, bool playOnAwake = false) {
    Entity& e = world.Create("speaker");
    // Kept inactive while the clip and the play-on-awake flag are set: activating the entity is
    // what starts such a source, so both must be in place by then.
    e.SetActive(false);
    auto& s = e.AddComponent<AudioSource>();
    s.SetClip(clip);
    s.SetPlayOnAwake(playOnAwake);
    e.SetActive(true);
    return s;
  }
  /// The left channel of what was mixed since the last call.
  std::vector<float> TakeLeft() {
    std::vector<float> left;
    const auto& r = backend->Recorded();
    // The recording interleaves the two channels, so every second sample, from index 0, is the
    // left one.
    for (std::size_t i = 0; i < r.size(); i += 2) left.push_back(r[i]);
    backend->ClearRecorded();
    return left;
  }
  static int CountNear(const std::vector<float>& v, float level) {
    int n = 0;
    // Each comparison adds 0 or 1; the tolerance absorbs float rounding from the volume products.
    for (float s : v) n += std::abs(s - level) < 1e-4f;
    return n;
  }

  TestWorld world;
  SilentAudioBackend* backend = nullptr;
  AudioMixer* mixer = nullptr;
};

TEST_F(AudioMixerTest, AClipPlaysForItsLengthIntoBothChannelsThenStops) {
  AudioSource& s = Source(Constant(0.5f, 0.1f));
  s.Play();
  world.Frames(12);  // 0.2 s
  const auto& r = backend->Recorded();
  ASSERT_EQ(r.size(), 12u * 800 * 2);
  EXPECT_FLOAT_EQ(r[0], 0.5f);
  EXPECT_FLOAT_EQ(r[1], 0.5f);
  const std::vector<float> left = TakeLeft();
  // Twelve frames give 12 x 800 = 9600 samples: the 0.1 s clip fills the first 4800 and silence
  // the rest.
  EXPECT_EQ(CountNear(left, 0.5f), 4800);
  EXPECT_EQ(CountNear(left, 0.0f), 4800);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(mixer->VoiceCount(), 0u);
}

TEST_F(AudioMixerTest, ALoopingClipKeepsSoundingUntilStopped) {
  AudioSource& s = Source(Constant(0.5f, 0.05f));
  s.SetLooping(true);
  s.Play();
  world.Frames(30);  // 0.5 s: ten times the clip
  // All 24000 samples must be at the level, so a gap at any of the seams between the clip's
  // 2400-sample passes would fail this.
  EXPECT_EQ(CountNear(TakeLeft(), 0.5f), 30 * 800);
  EXPECT_TRUE(s.IsPlaying());
  s.Stop();
  world.Frames(3);
  EXPECT_EQ(CountNear(TakeLeft(), 0.0f), 3 * 800);
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioMixerTest, VolumesMultiplyAndSourcesAddUpToAClippedSum) {
  AudioSource& a = Source(Constant(0.5f, 1.0f));
  AudioSource& b = Source(Constant(0.5f, 1.0f));
  a.SetVolume(0.5f);
  a.Play();
  world.Frame();
  // Clip level times source volume: 0.5 x 0.5 = 0.25. Adding b at full volume gives 0.75, and the
  // master volume of 0.5 then halves the sum to 0.375.
  EXPECT_EQ(CountNear(TakeLeft(), 0.25f), 800);
  b.Play();
  world.Frame();
  EXPECT_EQ(CountNear(TakeLeft(), 0.75f), 800);
  mixer->SetMasterVolume(0.5f);
  world.Frame();
  EXPECT_EQ(CountNear(TakeLeft(), 0.375f), 800);
  mixer->SetMasterVolume(1.0f);
  a.SetVolume(1.0f);
  Source(Constant(0.5f, 1.0f)).Play();
  world.Frame();
  EXPECT_EQ(CountNear(TakeLeft(), 1.0f), 800) << "1.5 clips to full scale";
  b.SetMuted(true);
  a.SetVolume(3.0f);  // clamped to 1
  world.Frame();
  EXPECT_EQ(CountNear(TakeLeft(), 1.0f), 800);
}

TEST_F(AudioMixerTest, MutingSilencesEverySourceWhileTheirClipsMoveOnAndKeepsTheMasterVolume) {
  // A clip of two levels: the first 0.1 s at 0.5, the next 0.1 s at 0.25.
  std::vector<float> samples(4800, 0.5f);
  samples.resize(9600, 0.25f);
  AudioSource& s = Source(AudioClip::FromSamples("steps", samples, 1, 48000));
  mixer->SetMasterVolume(0.8f);
  s.Play();
  mixer->SetMuted(true);
  // Six frames use up exactly the 4800 samples at 0.5. The next frame must therefore sound at 0.25
  // x 0.8 = 0.2; a clip held back by muting would give 0.5 x 0.8 = 0.4.
  world.Frames(6);  // the first 0.1 s, unheard
  EXPECT_EQ(CountNear(TakeLeft(), 0.0f), 6 * 800);
  EXPECT_TRUE(s.IsPlaying());
  mixer->SetMuted(false);
  world.Frame();
  EXPECT_EQ(CountNear(TakeLeft(), 0.25f * 0.8f), 800) << "the clip went on while muted, at the same master volume";
  EXPECT_FLOAT_EQ(mixer->GetMasterVolume(), 0.8f);
}

TEST_F(AudioMixerTest, ClipsOfAnotherRateOrPitchLastTheirRealLength) {
  // Expected frames are the clip's 0.1 s at the output rate, 4800, divided by the pitch: 2400 at
  // pitch 2, 9600 at pitch 0.5. The clip's own rate must not change the length.
  const struct {
    int rate;
    float pitch;
    int expectedFrames;
  } cases[] = {{24000, 1.0f, 4800}, {96000, 1.0f, 4800}, {48000, 2.0f, 2400}, {48000, 0.5f, 9600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate * 10 + c.pitch);
    backend->ClearRecorded();
    AudioSource& s = Source(Constant(0.5f, 0.1f, c.rate));
    s.SetPitch(c.pitch);
    s.Play();
    // Fifteen frames record 12000 samples, enough for the longest case of 9600 to end inside the
    // window.
    world.Frames(15);
    const std::vector<float> left = TakeLeft();
    int sounding = 0;
    // Half the clip's level is the threshold, so a sample blended at the clip's end counts or not
    // by its size, and the tolerance of 2 covers the difference.
    for (float v : left) sounding += v > 0.25f;
    EXPECT_NEAR(sounding, c.expectedFrames, 2);
    world.engine.DestroyNow(s.GetEntity());
  }
}

TEST_F(AudioMixerTest, PlayOnAwakeStartsWhenEnabledAndDisablingOrDestroyingStops) {
  AudioSource& awake = Source(Constant(0.5f, 1.0f), true);
  EXPECT_TRUE(awake.IsPlaying());
  AudioSource& quiet = Source(Constant(0.5f, 1.0f), false);
  EXPECT_FALSE(quiet.IsPlaying());
  world.Frame();
  EXPECT_EQ(CountNear(TakeLeft(), 0.5f), 800);

  awake.GetEntity().SetActive(false);
  EXPECT_FALSE(awake.IsPlaying());
  quiet.Play();
  world.Frame();
  world.engine.DestroyNow(quiet.GetEntity());
  world.Frame();
  // Covers the two frames since the last take: one with only the second source sounding, one after
  // its entity was destroyed.
  const std::vector<float> left = TakeLeft();
  EXPECT_EQ(CountNear(left, 0.5f), 800);
  EXPECT_EQ(CountNear(left, 0.0f), 800);
  EXPECT_EQ(mixer->VoiceCount(), 0u);
}

TEST_F(AudioMixerTest, PlayRestartsAndTimeRunsInRealTime) {
  AudioSource& s = Source(Constant(0.5f, 1.0f));
  world.engine.GetTime().SetTimeScale(0.25f);  // slow motion leaves sound alone
  s.Play();
  world.Frames(30);
  // Thirty frames are 0.5 s of real time; had the time scale applied, this would read 0.125.
  EXPECT_NEAR(s.GetTime(), 0.5f, 1e-3f);
  s.Play();
  EXPECT_FLOAT_EQ(s.GetTime(), 0.0f);
  // Playing a source that already sounds rewinds it and must not leave the earlier voice running
  // beside the new one.
  EXPECT_EQ(mixer->VoiceCount(), 1u);
}

TEST_F(AudioMixerTest, ResourceClipsAreReadOnceByName) {
  const AudioClipPtr coin = mixer->GetClip("coin");
  // Compares the pointers, not the samples: the second request has to return the same clip object.
  EXPECT_EQ(mixer->GetClip("coin"), coin);
  EXPECT_GT(coin->Length(), 0.0f);
  EXPECT_THROW(mixer->GetClip("no_such_sound"), Failure);
  EXPECT_THROW(mixer->GetClip("../settings/CoreSettings"), Failure);
  EXPECT_EQ(mixer->CachedClipCount(), 1u) << "failed reads are not kept";
}

/// A mono 16-bit WAV file of `frames` frames at one level.
std::string WavBytes(int frames, std::int16_t level) {
  std::string b;
  // Shifting out the low byte first writes little-endian, as WAV requires, whatever the byte order
  // of the machine.
  const auto u32 = [&b](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const auto u16 = [&b](std::uint16_t v) {
    b.push_back(static_cast<char>(v & 0xff));
    b.push_back(static_cast<char>(v >> 8));
  };
  const auto data = static_cast<std::uint32_t>(frames * 2);
  b += "RIFF";
  // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
  // the data chunk's header, 36 in all, plus the samples. For 800 frames that is 36 + 1600 = 1636.
  u32(36 + data);
  b += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  // Bytes per second: 8000 frames of one 2-byte sample. It has to change along with the rate,
  // channels or sample width.
  u32(16000);
  u16(2);
  u16(16);
  b += "data";
  u32(data);
  for (int i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(level));
  return b;
}

TEST_F(AudioMixerTest, SourcesOfOneClipShareTheCopyReadFirst) {
  ScratchResources resources;
  resources.Write("audio/beep.wav", WavBytes(800, 8192));
  const auto source = [&](const char* name) -> AudioSource& {
    Entity& e = world.Create(name);
    auto& s = e.AddComponent<AudioSource>();
    // The entity is already active here, so play-on-awake is turned off before the clip is named.
    s.SetPlayOnAwake(false);
    s.SetClipName("beep");
    return s;
  };
  AudioSource& first = source("first");
  ASSERT_TRUE(first.GetClip());
  // With the file gone, only the kept copy can give the second source its clip.
  std::filesystem::remove(resources.Root() / "audio/beep.wav");
  AudioSource& second = source("second");
  EXPECT_EQ(second.GetClip(), first.GetClip());
  EXPECT_EQ(mixer->CachedClipCount(), 1u);
}

TEST_F(AudioMixerTest, TheSameNameUnderAnotherResourceFolderIsAnotherClip) {
  // Declared outside the blocks so both clips outlive their scratch folders and can be compared at
  // the end.
  AudioClipPtr loud, quiet;
  {
    ScratchResources resources;
    resources.Write("audio/beep.wav", WavBytes(80, 16384));
    loud = mixer->GetClip("beep");
  }
  {
    ScratchResources resources;
    resources.Write("audio/beep.wav", WavBytes(80, 4096));
    quiet = mixer->GetClip("beep");
  }
  EXPECT_NE(loud, quiet);
  // 16-bit samples are scaled by 32768: 16384 gives 0.5 and 4096 gives 0.125, which shows each
  // clip came from its own folder's file.
  EXPECT_FLOAT_EQ(loud->Sample(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(quiet->Sample(0, 0), 0.125f);
}

TEST(SilentAudioBackendTest, PacesFramesByRealTimeAndKeepsOnlyTheRecentPast) {
  SilentAudioBackend backend(44100, 1, 1.0f);
  int total = 0;
  // Each call asks for about 735 frames, and the sum over one second may be off by at most one
  // frame, so fractions must not be lost from call to call.
  for (int i = 0; i < 60; ++i) total += backend.FramesWanted(1.0f / 60.0f);
  EXPECT_NEAR(total, 44100, 1);
  std::vector<float> second(44100, 0.1f);
  for (int i = 0; i < 3; ++i) backend.Submit(second.data(), 44100);
  EXPECT_EQ(backend.FramesSubmitted(), 3 * 44100);
  // Three seconds go in, yet between one and one and a half seconds stay recorded, 44100 to 66150
  // samples, while the submitted count still covers all three.
  EXPECT_LE(backend.Recorded().size(), 44100u * 3 / 2);
  EXPECT_GE(backend.Recorded().size(), 44100u);
}

TEST(SdlAudioBackendTest, QueuesAheadOnTheDummyDriver) {
  // The dummy driver plays into nothing at the pace of a real device, so this runs without sound.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = SdlAudioBackend::Open(48000, 2);
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backend->Channels(), 2);
  const int wanted = backend->FramesWanted(1.0f / 60.0f);
  EXPECT_GT(wanted, 0);
  EXPECT_LE(wanted, backend->SampleRate());
  const std::vector<float> silence(static_cast<std::size_t>(wanted) * 2, 0.0f);
  backend->Submit(silence.data(), wanted);
  // What was just submitted is still queued, so the next request must be smaller than the first.
  EXPECT_LT(backend->FramesWanted(1.0f / 60.0f), wanted);
}

}  // namespace
}  // namespace pelorin::testing
