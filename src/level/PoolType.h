#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// What one hub pool holds (resources/settings/<name>.json, "$type": "Qorra.PoolType"): the template it
/// clones, how many clones it makes up front and how long a spawned clone stays out.
class PoolType {
 public:
  /// The name of the pool's entity under the hub.
  std::string poolName;
  /// Cloned by the pool; its root carries a PoolMember.
  engine::TemplateRef prefab;
  /// Clones made when the pool is created; the pool grows past it when it runs dry.
  std::int32_t size = 0;
  /// Seconds of scaled time a spawned clone stays out before it goes back to the pool.
  std::int32_t lifetime = 1;

  static void Reflect(engine::TypeBuilder<PoolType>& t) {
    PELORIN_FIELD(t, poolName);
    t.Field("template", &PoolType::prefab);
    PELORIN_FIELD(t, size);
    PELORIN_FIELD(t, lifetime);
  }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PoolType, "Qorra.PoolType");
