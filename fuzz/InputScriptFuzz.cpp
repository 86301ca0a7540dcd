// Input scripts that aim at entities by name (resources/input/*.json).
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "player/InputScript.h"

using namespace pelorin;

// Stores the input as a script file and hands InputScript::Load its path. The fixed name means
// each input overwrites the one before.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing::FuzzResources& resources = testing::FuzzResources::Instance();
  const auto file = resources.Write("input/FuzzRun.json", data, size);
  testing::ExpectReadOrFailure([&] { game::InputScript::Load(file); });
  return 0;
}
