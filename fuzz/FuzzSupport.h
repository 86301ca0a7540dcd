#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace pelorin::testing {

/// A resource folder of its own for one fuzzing process, made on first use below the system's temporary
/// folder as a copy of the shipped one and pointed at by $PELORIN_RESOURCES, so the readers that find files by name
/// read what a fuzz target writes there. It goes away when the process ends normally.
class FuzzResources {
 public:
  static FuzzResources& Instance();

  const std::filesystem::path& Root() const { return _root; }
  /// Writes `bytes` to a file below the folder ("scenes/Fuzz.json"), making folders on the way, and returns
  /// its path.
  std::filesystem::path Write(std::string_view relative, const std::uint8_t* data, std::size_t size) const;

  FuzzResources(const FuzzResources&) = delete;
  FuzzResources& operator=(const FuzzResources&) = delete;

 private:
  FuzzResources();
  ~FuzzResources();
  std::filesystem::path _root;
};

/// The fuzzer's bytes as text.
inline std::string AsText(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

/// Runs `read`; the reader's own refusal of a bad file (engine::Failure and what derives from it) is the
/// expected answer. Anything else that escapes, another exception included, ends the run as a finding:
/// a reader reports bad content only through Failure.
template <class F>
void ExpectReadOrFailure(F&& read);

}  // namespace pelorin::testing

#include "engine/core/Failure.h"

template <class F>
void pelorin::testing::ExpectReadOrFailure(F&& read) {
  try {
    read();
  } catch (const engine::Failure&) {}
}
