#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/Math.h"

namespace pelorin::engine {

/// A 64-bit hash built up from values: numbers by their exact bits, so two states hash alike only when
/// every bit of what was added is alike (a run that drifts by one ulp is told apart). Values are mixed in
/// eight bytes at a time (a multiply and a shift each), cheap enough to hash a level's every entity each
/// frame. Not for anything an adversary chooses: it tells states apart, it does not guard them.
class StateHasher {
 public:
  void AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (; size >= 8; bytes += 8, size -= 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes, 8);
      Mix(word);
    }
    if (size > 0) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes, size);
      // The length of the tail in the top byte: a tail of zeros still counts.
      Mix(word ^ (static_cast<std::uint64_t>(size) << 56));
    }
  }
  void Add(std::uint64_t value) { Mix(value); }
  void Add(std::int64_t value) { Mix(static_cast<std::uint64_t>(value)); }
  void Add(std::uint32_t value) { Mix(value); }
  void Add(std::int32_t value) { Mix(static_cast<std::uint32_t>(value)); }
  void Add(bool value) { Mix(value ? 1u : 0u); }
  void Add(float value) { Mix(std::bit_cast<std::uint32_t>(value)); }
  void Add(double value) { Mix(std::bit_cast<std::uint64_t>(value)); }
  void Add(const Vector2& v) { Mix(Pair(v.x, v.y)); }
  void Add(const Vector3& v) { Mix(Pair(v.x, v.y)), Add(v.z); }
  void Add(const Quaternion& q) { Mix(Pair(q.x, q.y)), Mix(Pair(q.z, q.w)); }
  /// The length first, so "ab" + "c" and "a" + "bc" differ.
  void Add(std::string_view text) {
    Mix(static_cast<std::uint64_t>(text.size()));
    AddBytes(text.data(), text.size());
  }
  void Add(const char* text) { Add(std::string_view(text)); }

  std::uint64_t Value() const { return _hash; }

 private:
  static std::uint64_t Pair(float a, float b) {
    return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(a)) |
           static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(b)) << 32;
  }
  void Mix(std::uint64_t word) {
    // The multiply carries every bit of the word into the high bits, the shift brings them back down, so
    // the next word meets all of it.
    _hash = (_hash ^ word) * 0x9E3779B97F4A7C15ull;
    _hash ^= _hash >> 31;
  }

  std::uint64_t _hash = 0x243F6A8885A308D3ull;
};

}  // namespace pelorin::engine
