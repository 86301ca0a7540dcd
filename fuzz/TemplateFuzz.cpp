// A template read by name from the template folder and built as a prototype, as scenes that place it do.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace pelorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing::FuzzResources& resources = testing::FuzzResources::Instance();
  static engine::Engine& engineRef = []() -> engine::Engine& {
    static engine::Engine engine;
    engine.GetLog().SetEcho(false);
    return engine;
  }();
  resources.Write("templates/Fuzz.json", data, size);
  engine::TemplateLibrary& library = engine::TemplateLibrary::Of(engineRef);
  testing::ExpectReadOrFailure([&] { library.Prototype("Fuzz"); });
  library.Clear();
  return 0;
}
