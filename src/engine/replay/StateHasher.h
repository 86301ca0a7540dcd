#pragma once
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace pelorin::engine {

/// A 64-bit FNV-1a hash built up from values: numbers by their exact bits, so two states hash alike only
/// when every bit of what was added is alike (a run that drifts by one ulp is told apart).
class StateHasher {
 public:
  void AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      _hash ^= bytes[i];
      _hash *= kPrime;
    }
  }
  void Add(std::uint64_t value) { AddBytes(&value, sizeof value); }
  void Add(std::int64_t value) { Add(static_cast<std::uint64_t>(value)); }
  void Add(std::uint32_t value) { AddBytes(&value, sizeof value); }
  void Add(std::int32_t value) { Add(static_cast<std::uint32_t>(value)); }
  void Add(bool value) { Add(static_cast<std::uint32_t>(value ? 1 : 0)); }
  void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
  void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
  void Add(const Vector2& v) { Add(v.x), Add(v.y); }
  void Add(const Vector3& v) { Add(v.x), Add(v.y), Add(v.z); }
  void Add(const Quaternion& q) { Add(q.x), Add(q.y), Add(q.z), Add(q.w); }
  /// The length first, so "ab" + "c" and "a" + "bc" differ.
  void Add(std::string_view text) {
    Add(static_cast<std::uint64_t>(text.size()));
    AddBytes(text.data(), text.size());
  }
  void Add(const char* text) { Add(std::string_view(text)); }

  std::uint64_t Value() const { return _hash; }

 private:
  static constexpr std::uint64_t kOffset = 14695981039346656037ull;
  static constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t _hash = kOffset;
};

}  // namespace pelorin::engine
