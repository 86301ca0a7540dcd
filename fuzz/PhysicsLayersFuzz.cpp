// The physics layer names and their collision table (settings/PhysicsLayers.json).
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/physics/PhysicsLayers.h"

using namespace pelorin;

// Loads the input as the layer table, replacing the copied settings file, then exercises lookups
// in both directions.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing::FuzzResources& resources = testing::FuzzResources::Instance();
  const auto file = resources.Write("settings/PhysicsLayers.json", data, size);
  testing::ExpectReadOrFailure([&] {
    const engine::PhysicsLayers layers = engine::PhysicsLayers::Load(file);
    // Feeding each layer's name back covers whatever names the file gave, such as repeated or
    // blank ones.
    for (int layer = 0; layer < engine::PhysicsLayers::kCount; ++layer) layers.NameToLayer(layers.LayerToName(layer));
  });
  return 0;
}
