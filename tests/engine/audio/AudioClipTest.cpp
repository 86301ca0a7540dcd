/*
 * Checks the WAV reader against files assembled in memory, then checks the game's own sound
 * effects. WavBytes collects chunks and wraps them in a RIFF header; the fixture writes the bytes
 * to a temporary file, hands the path to the reader and deletes the file afterwards. Good files
 * are compared sample by sample, and broken ones must fail with a message holding both the path
 * and the reason. The effects are loaded by name and judged only by length and loudness.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Failure.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

namespace fs = std::filesystem;

/// Builds WAV files byte by byte, so the tests control every field the reader looks at.
class WavBytes {
 public:
  // The default declaredSize stands for the body's real size; another value is written as given,
  // which is how the tests make chunks that lie about their length. An odd body gets a zero pad
  // byte that its size doesn't count: {1, 2, 3} declares 3 but takes 4 bytes. The id must have at
  // least four characters, hence the space in "fmt ".
  WavBytes& Chunk(const char* id, const std::vector<std::uint8_t>& body, std::uint32_t declaredSize = 0xFFFFFFFF) {
    _body.insert(_body.end(), id, id + 4);
    Put32(_body, declaredSize == 0xFFFFFFFF ? static_cast<std::uint32_t>(body.size()) : declaredSize);
    _body.insert(_body.end(), body.begin(), body.end());
    if (body.size() & 1) _body.push_back(0);
    return *this;
  }
  // Writes a 16-byte body with the byte rate and frame size derived from the other fields: 2
  // channels at 8000 Hz and 16 bits give 32000 bytes per second and 4 bytes per frame.
  WavBytes& Format(int tag, int channels, int rate, int bits) {
    std::vector<std::uint8_t> f;
    Put16(f, tag);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * channels * bits / 8);
    Put16(f, channels * bits / 8);
    Put16(f, bits);
    return Chunk("fmt ", f);
  }
  // The RIFF size leaves out its own 8-byte header, so it is the chunks plus 4 for "WAVE".
  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
    Put32(out, static_cast<std::uint32_t>(_body.size() + 4));
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), _body.begin(), _body.end());
    return out;
  }
  // Low byte first, as WAV requires; a negative value keeps its two's complement bits, so -32768
  // becomes 00 80.
  static void Put16(std::vector<std::uint8_t>& v, int x) {
    v.push_back(x & 0xFF);
    v.push_back((x >> 8) & 0xFF);
  }
  static void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back((x >> (8 * i)) & 0xFF);
  }

 private:
  std::vector<std::uint8_t> _body;
};

class AudioClipTest : public ::testing::Test {
 protected:
  fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    fs::path path = fs::temp_directory_path() / ("pelorin_audio_" + std::to_string(::getpid()) + "_" + name);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a reader opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    written.push_back(path);
    return path;
  }
  // Cleans up in the destructor, which also runs when a fatal assertion ends the test early.
  ~AudioClipTest() override {
    for (const auto& p : written) fs::remove(p);
  }
  std::vector<fs::path> written;
};

TEST_F(AudioClipTest, ReadsEverySampleFormat) {
  // 8-bit samples are unsigned around 128: 0 reads as -1, 64 as (64 - 128) / 128 = -0.5. The wider
  // formats are signed.
  std::vector<std::uint8_t> pcm16, pcm8 = {0, 128, 255, 64}, pcm24, pcm32, f32;
  for (int v : {0, 16384, -32768, 32767}) WavBytes::Put16(pcm16, v);
  // Three bytes per sample, low byte first; 0x400000 is half of 0x800000, hence 0.5.
  for (int v : {0, 0x400000, -0x800000, 0x7FFFFF}) {
    pcm24.push_back(v & 0xFF);
    pcm24.push_back((v >> 8) & 0xFF);
    pcm24.push_back((v >> 16) & 0xFF);
  }
  // 64-bit arithmetic, because 1 << 31 doesn't fit a signed 32-bit integer.
  for (std::int64_t v : {0LL, 1LL << 30, -(1LL << 31), (1LL << 31) - 1})
    WavBytes::Put32(pcm32, static_cast<std::uint32_t>(v));
  for (float v : {0.0f, 0.5f, -1.0f, 0.25f}) {
    std::uint32_t bits;
    // Copies the float's bit pattern, which the file stores unchanged.
    std::memcpy(&bits, &v, 4);
    WavBytes::Put32(f32, bits);
  }
  const struct {
    const char* name;
    int tag, bits;
    std::vector<std::uint8_t> data;
    float expected[4];
  } cases[] = {
      {"pcm8", 1, 8, pcm8, {-1.0f, 0.0f, 127 / 128.0f, -0.5f}},
      {"pcm16", 1, 16, pcm16, {0.0f, 0.5f, -1.0f, 32767 / 32768.0f}},
      {"pcm24", 1, 24, pcm24, {0.0f, 0.5f, -1.0f, 0x7FFFFF / 8388608.0f}},
      {"pcm32", 1, 32, pcm32, {0.0f, 0.5f, -1.0f, 1.0f}},
      {"float", 3, 32, f32, {0.0f, 0.5f, -1.0f, 0.25f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A chunk the reader doesn't know comes first; it must be skipped by its size.
    const auto clip = AudioClip::LoadWav(
        Write(std::string(c.name) + ".wav",
              WavBytes().Chunk("LIST", {1, 2, 3}).Format(c.tag, 2, 8000, c.bits).Chunk("data", c.data).Bytes()));
    // Four samples in two channels make two frames, so index i below is frame i / 2, channel i %
    // 2.
    ASSERT_EQ(clip->Channels(), 2);
    ASSERT_EQ(clip->Frames(), 2u);
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 8000.0f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(clip->Sample(i / 2, i % 2), c.expected[i], 1e-6f) << i;
    EXPECT_EQ(clip->Sample(5, 0), 0.0f);  // past the end reads as silence
  }
}

TEST_F(AudioClipTest, RefusesBrokenFilesNamingThem) {
  std::vector<std::uint8_t> samples(8, 0);
  // The text file is 12 bytes, as long as a RIFF header, so its length alone doesn't give it away.
  // The two bad format chunks differ: one has just 4 bytes, the other holds 16 but declares 4000.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"text.wav", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a WAV file"},
      {"nofmt.wav", WavBytes().Chunk("data", samples).Bytes(), "no format chunk"},
      {"nodata.wav", WavBytes().Format(1, 1, 8000, 16).Bytes(), "no data chunk"},
      {"adpcm.wav", WavBytes().Format(2, 1, 8000, 4).Chunk("data", samples).Bytes(), "unsupported sample format"},
      {"shortfmt.wav", WavBytes().Chunk("fmt ", {1, 0, 1, 0}).Chunk("data", samples).Bytes(), "broken format chunk"},
      {"liarfmt.wav", WavBytes().Chunk("fmt ", std::vector<std::uint8_t>(16, 1), 4000).Bytes(), "broken format chunk"},
      {"norate.wav", WavBytes().Format(1, 1, 0, 16).Chunk("data", samples).Bytes(), "no channels or no sample rate"},
  };
  for (const auto& c : cases) {
    const fs::path path = Write(c.name, c.bytes);
    try {
      AudioClip::LoadWav(path);
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const Failure& f) {
      EXPECT_NE(std::string(f.what()).find(path.string()), std::string::npos) << f.what();
      EXPECT_NE(std::string(f.what()).find(c.reason), std::string::npos) << f.what();
    }
  }
  EXPECT_THROW(AudioClip::LoadWav("/nonexistent/clip.wav"), Failure);
  // Load takes a clip name, and one that climbs out of the folder must throw too.
  EXPECT_THROW(AudioClip::Load("../../etc/passwd"), Failure);
}

TEST_F(AudioClipTest, ADataChunkCutShortKeepsTheFramesItHas) {
  std::vector<std::uint8_t> data;
  for (int v : {1000, 2000, 3000}) WavBytes::Put16(data, v);
  // Declares 1000 bytes but holds 6, which is three mono 16-bit frames.
  auto bytes = WavBytes().Format(1, 1, 8000, 16).Chunk("data", data, 1000).Bytes();
  const auto clip = AudioClip::LoadWav(Write("cut.wav", bytes));
  EXPECT_EQ(clip->Frames(), 3u);
}

TEST(GameSoundsTest, EveryEffectLoadsAsAShortClip) {
  for (const char* name : {"whoosh", "hook_hit", "coin", "win", "lose"}) {
    SCOPED_TRACE(name);
    const auto clip = AudioClip::Load(name);
    EXPECT_EQ(clip->GetName(), name);
    EXPECT_GT(clip->Length(), 0.1f);
    EXPECT_LT(clip->Length(), 2.0f);
    // The largest absolute sample over all channels: above 0.5 rules out a near-silent file, and
    // at most 1 keeps it within full scale.
    float peak = 0.0f;
    for (float s : clip->Samples()) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.5f) << "audible";
    EXPECT_LE(peak, 1.0f);
  }
}

}  // namespace
}  // namespace pelorin::testing
