#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "level/Pool.h"
#include "level/PoolType.h"

namespace pelorin::game {

/// The scene's pools, one per pool type: the pools placed by hand under the hub, and pools it makes on
/// the first spawn of a type it has none for. A type is known by its asset name; a type built in code by
/// the object itself.
class PoolHub : public SmartScript {
 public:
  /// The shown clone of the type's pool at `position` (see Pool::Spawn), making the pool first when the
  /// type has none. None, with an error in the log, when the type's asset does not exist.
  engine::Entity* Spawn(const engine::AssetRef<PoolType>& type, const engine::Vector3& position);
  engine::Entity* Spawn(const std::shared_ptr<const PoolType>& type, const engine::Vector3& position);

  /// The pool of a type, or none.
  Pool* PoolOf(const engine::AssetRef<PoolType>& type) const;
  Pool* PoolOf(const PoolType* type) const;
  /// The types the hub has made pools for.
  const std::vector<std::shared_ptr<const PoolType>>& PoolTypes() const { return _poolTypes; }

  /// Initialises and registers the hand-placed pools, each keeping its own type.
  void OnCreate() override;

  static void Reflect(engine::TypeBuilder<PoolHub>& t) { PELORIN_FIELD(t, _manualSetupPools); }

  /// Pools placed by hand under the hub.
  std::vector<engine::Ref<Pool>> _manualSetupPools;

 private:
  Pool* CreatePool(const std::shared_ptr<const PoolType>& type);
  void Register(const std::shared_ptr<const PoolType>& type, Pool& pool);

  std::vector<std::shared_ptr<const PoolType>> _poolTypes;
  std::unordered_map<const PoolType*, engine::Ref<Pool>> _pools;
  // Asset name to the type loaded for it, so every spawn by name reaches the same pool.
  std::map<std::string, std::shared_ptr<const PoolType>, std::less<>> _typesByName;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PoolHub, "PoolHub");
