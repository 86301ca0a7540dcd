// Recordings of runs, which players hand each other: the header, the stored values, the frames and their
// events and hashes.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/replay/Recording.h"

using namespace pelorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing::ExpectReadOrFailure([&] { engine::Recording::Parse(testing::AsText(data, size), "run.json"); });
  return 0;
}
