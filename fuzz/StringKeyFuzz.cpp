// The SDK's string-key resource and its build-settings file, both in the string-key encoding.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/core/TextFile.h"
#include "publisher/StringKeyManger.h"

using namespace pelorin;

// Writes the same text to both files of one long-lived manager, then reads each back through its
// own reader. The manager is built once, so later inputs replace only file contents.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing::FuzzResources& resources = testing::FuzzResources::Instance();
  static game::StringKeyManger& manager = []() -> game::StringKeyManger& {
    static game::StringKeyManger made(resources.Root() / "data");
    made.CreatFile();
    return made;
  }();
  const std::string text = testing::AsText(data, size);
  engine::TextFile::Replace(manager.JsonPath, text);
  engine::TextFile::Replace(manager.BuildJsonPath, text);
  // Guarded separately, so a Failure from the first reader doesn't skip the second.
  testing::ExpectReadOrFailure([&] { manager.StringsKey(); });
  testing::ExpectReadOrFailure([&] { manager.SettingKey(); });
  return 0;
}
