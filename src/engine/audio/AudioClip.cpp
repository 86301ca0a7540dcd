/*
 * Turns WAV files and ready-made samples into in-memory float clips. Load gets a path from PathOf
 * and passes it to LoadWav, which walks the file's chunks, checks the sample format and converts
 * each sample through Decode. FromSamples skips the decoding and takes its floats as they are.
 * Both ways trim the data to whole frames, and input they can't use ends in a Failure instead of
 * an empty clip.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Failure.h"
#include "engine/core/Resources.h"

namespace pelorin::engine {

namespace {

// Little-endian bytes are put together by hand, so the host's byte order and alignment don't
// matter. The top byte is widened first because shifting it as an int could run into the sign bit.
std::uint32_t U32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Relies on LoadWav having checked the format and bit depth: the default case takes whatever is
// left as 32-bit integers.
float Decode(const unsigned char* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::memcpy(&f, p, 4);
    return f;
  }
  switch (bits) {
    case 8:
      // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255
      // about 0.99.
      return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16:
      return static_cast<std::int16_t>(U16(p)) / 32768.0f;
    case 24: {
      std::int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
      // Extends the sign of the 24-bit value: 0xFFFFFF is 16777215, less 16777216 gives -1.
      if (v & 0x800000) v -= 0x1000000;
      return v / 8388608.0f;
    }
    default:
      return static_cast<float>(static_cast<std::int32_t>(U32(p)) / 2147483648.0);
  }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
  const std::string where = "Can't read audio clip " + path.string() + ": ";
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Failure(where + "no such file");
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    throw Failure(where + "not a WAV file");

  int format = 0, channels = 0, rate = 0, bits = 0;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  // Chunks are walked by their declared sizes, each checked against what the file really holds.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + at;
    const std::size_t size = U32(chunk + 4);
    // The loop condition guarantees a full 8-byte chunk header here, so this can't wrap below
    // zero.
    const std::size_t available = bytes.size() - at - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The last field read below, the bit depth, ends at byte 16 of the chunk's body.
      if (size < 16 || size > available) throw Failure(where + "broken format chunk");
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = static_cast<int>(U32(chunk + 12));
      bits = U16(chunk + 22);
      if (format == 0xFFFE && size >= 26) format = U16(chunk + 32);  // extensible: the sub-format's tag
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = std::min(size, available);  // a truncated file keeps what it has
    }
    // Chunks are padded to an even length that the size leaves out: a size of 5 moves on by 8 + 5
    // + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  if (format == 0) throw Failure(where + "no format chunk");
  if (!data) throw Failure(where + "no data chunk");
  const bool isFloat = format == 3;
  if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !(isFloat && bits == 32))
    throw Failure(where + "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) +
                  " bits");
  if (channels <= 0 || rate <= 0) throw Failure(where + "no channels or no sample rate");

  const std::size_t bytesPerSample = static_cast<std::size_t>(bits / 8);
  // Rounding down drops an incomplete last frame: 1027 bytes of 16-bit stereo, 4 bytes a frame,
  // give 256 frames.
  const std::size_t frames = dataSize / (bytesPerSample * static_cast<std::size_t>(channels));
  std::vector<float> samples(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = Decode(data + i * bytesPerSample, bits, isFloat);
  return std::shared_ptr<AudioClip>(new AudioClip(path.stem().string(), std::move(samples), channels, rate));
}

std::filesystem::path AudioClip::PathOf(const std::string& name) {
  // Two dots are refused anywhere in the name, so "a..b" fails too, while a subfolder as in
  // "ui/click" passes.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/')
    throw Failure("Can't read audio clip \"" + name + "\": not a resource name");
  return ResourcePath("audio/" + name + ".wav");
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) { return LoadWav(PathOf(name)); }

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                  int sampleRate) {
  if (channels <= 0 || sampleRate <= 0) throw Failure("An audio clip needs channels and a sample rate");
  // Cuts an incomplete last frame: 7 samples in stereo become 6.
  interleaved.resize(interleaved.size() - interleaved.size() % static_cast<std::size_t>(channels));
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(interleaved), channels, sampleRate));
}

}  // namespace pelorin::engine
