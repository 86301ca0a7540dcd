/*
 * Finds or makes the pool of a type and passes the spawn on to it. A spawn by asset first resolves
 * the name to one shared type through `_typesByName`; both overloads then look the pool up in
 * `_pools` by the type's address. OnCreate enters the hand-placed pools in these maps, so it has
 * to run before the first spawn for those pools to be used.
 */
#include "level/PoolHub.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::PoolHub);

namespace pelorin::game {

void PoolHub::OnCreate() {
  for (const engine::Ref<Pool>& ref : _manualSetupPools) {
    Pool* pool = ref.Get();
    if (!pool) continue;
    const std::string& name = pool->_poolType.name;
    if (!name.empty() && _typesByName.contains(name)) {
      // One type, one pool: the first pool placed for it keeps it.
      engine::LogError("The hub " + GetEntity().GetName() + " has two pools of the type " + name + "; " +
                       pool->GetEntity().GetName() + " is left out");
      continue;
    }
    pool->Init();
    const std::shared_ptr<const PoolType>& type = pool->TypeShared();
    // Init has already logged the missing type; such a pool is not registered.
    if (!type) continue;
    if (!name.empty()) _typesByName.emplace(name, type);
    Register(type, *pool);
  }
}

void PoolHub::Register(const std::shared_ptr<const PoolType>& type, Pool& pool) {
  // Assigns instead of inserting, so a pool made again replaces the empty Ref its destroyed
  // predecessor left under the same key.
  _pools[type.get()] = engine::Ref<Pool>(&pool);
}

Pool* PoolHub::CreatePool(const std::shared_ptr<const PoolType>& type) {
  engine::Entity& entity = GetScene().CreateEntity(type->poolName);
  // Made at the world origin, then put under the hub where it stays at the origin.
  entity.GetTransform().SetParent(&GetTransform(), true);
  Pool& pool = entity.AddComponent<Pool>();
  pool.Init(type);
  Register(type, pool);
  return &pool;
}

engine::Entity* PoolHub::Spawn(const engine::AssetRef<PoolType>& type, const engine::Vector3& position) {
  auto found = _typesByName.find(type.name);
  if (found == _typesByName.end()) {
    std::shared_ptr<const PoolType> loaded = engine::Load(type);
    // A failed load is not remembered, so each spawn of a missing type tries and logs again.
    if (!loaded) {
      engine::LogError("The hub " + GetEntity().GetName() + " cannot spawn the pool type '" + type.name +
                       "': it does not exist");
      return nullptr;
    }
    found = _typesByName.emplace(type.name, std::move(loaded)).first;
  }
  return Spawn(found->second, position);
}

engine::Entity* PoolHub::Spawn(const std::shared_ptr<const PoolType>& type, const engine::Vector3& position) {
  if (!type) {
    engine::LogError("The hub " + GetEntity().GetName() + " was asked to spawn no pool type");
    return nullptr;
  }
  Pool* pool = PoolOf(type.get());
  // A pool that was destroyed is made again.
  if (!pool) {
    // The hub keeps a share of the type, so the raw pointer that keys `_pools` stays valid. When a
    // pool is made again, its type is already listed and is not added twice.
    if (std::find(_poolTypes.begin(), _poolTypes.end(), type) == _poolTypes.end()) _poolTypes.push_back(type);
    pool = CreatePool(type);
  }
  return pool->Spawn(position);
}

Pool* PoolHub::PoolOf(const PoolType* type) const {
  const auto it = _pools.find(type);
  // The Ref of a destroyed pool gives null, the same answer as for a type never registered.
  return it == _pools.end() ? nullptr : it->second.Get();
}

// Does not load anything: a name that was neither placed nor spawned yet gives none, even if its
// asset exists.
Pool* PoolHub::PoolOf(const engine::AssetRef<PoolType>& type) const {
  const auto it = _typesByName.find(type.name);
  return it == _typesByName.end() ? nullptr : PoolOf(it->second.get());
}

}  // namespace pelorin::game
