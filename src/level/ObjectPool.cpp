/*
 * Init fills a ring with switched-off clones under the pool's own transform, and Spawn hands them
 * out in turn, moving a shared index along. There is no return step: a clone is reused when the
 * index comes round to it, even if it is still active. Init has to run before Spawn, which
 * otherwise throws.
 */
#include "level/ObjectPool.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/physics/Rigidbody.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::ObjectPool);

namespace pelorin::game {

void ObjectPool::Init(const engine::TemplateRef& prefab, std::int32_t size) {
  _prefab = prefab;
  _size = size;
  // A repeated Init destroys the earlier clones, including those already handed out.
  for (const engine::Ref<engine::Entity>& clone : _reservedObjects)
    if (clone) GetEngine().Destroy(*clone);
  _reservedObjects.clear();
  _next = 0;
  _initialized = true;
  // With a prefab but a size of 0 or less the ring stays empty, and Spawn returns null instead of
  // throwing.
  if (!_prefab.IsSet() || _size <= 0) return;

  engine::Vector3 position{0.0f};
  engine::Quaternion rotation = engine::IdentityRotation();
  if (const engine::Entity* prototype = engine::TemplateLibrary::Of(GetEngine()).Prototype(_prefab.name)) {
    position = prototype->GetTransform().GetLocalPosition();
    rotation = prototype->GetTransform().GetLocalRotation();
  }
  _reservedObjects.reserve(static_cast<std::size_t>(_size));
  for (std::int32_t i = 0; i < _size; ++i) {
    engine::Entity& clone = engine::Instantiate(_prefab, position, rotation, &GetTransform());
    clone.SetActive(false);
    _reservedObjects.emplace_back(&clone);
  }
}

engine::Entity* ObjectPool::Spawn() {
  if (!_initialized || !_prefab.IsSet()) throw engine::Failure(kNotInitialized);
  while (!_reservedObjects.empty()) {
    // The index equals the size after the last clone: in a ring of 3 the fourth Spawn wraps to
    // index 0.
    if (_next >= _reservedObjects.size()) _next = 0;
    engine::Entity* clone = _reservedObjects[_next].Get();
    if (!clone) {
      // Destroyed by something else: it leaves the ring.
      _reservedObjects.erase(_reservedObjects.begin() + static_cast<std::ptrdiff_t>(_next));
      // The index stays put, since the erase moved the following clone into this place; the list
      // shrinks each time, so the loop ends.
      continue;
    }
    ++_next;
    clone->SetActive(true);
    if (auto* body = clone->GetComponent<engine::Rigidbody>()) {
      // A reused body may still carry the motion of its previous use.
      body->SetVelocity(engine::Vector3(0.0f));
      body->SetAngularVelocity(engine::Vector3(0.0f));
    }
    return clone;
  }
  return nullptr;
}

}  // namespace pelorin::game
