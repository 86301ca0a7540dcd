// Input scripts in the line form: "<frame> key <Name> down|up", "<frame> pointer down|up|move <x> <y>".
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/platform/ScriptedInput.h"

using namespace pelorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing::ExpectReadOrFailure([&] { engine::ScriptedInput::Parse(testing::AsText(data, size), "run.txt"); });
  return 0;
}
