/*
 * Forwards static physics calls to the PhysicsWorld of the current engine. World() finds that
 * world anew on each call, so nothing is cached here and a change of engine takes effect at once.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/physics/PhysicsWorld.h"

namespace pelorin::engine {

namespace {
// Of() adds the world to the engine when it has none, so even a getter such as GetGravity can
// create it.
PhysicsWorld& World() {
  Engine* engine = Engine::Current();
  PELORIN_ASSERT(engine, "physics queries need a running engine");
  return PhysicsWorld::Of(*engine);
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
  return World().Raycast(ray, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
  return World().RaycastAll(ray, maxDistance, mask, triggers);
}

// Names resolve against the world's current layer table, so answers can change after
// PhysicsWorld::SetLayers.
int Physics::NameToLayer(std::string_view name) { return World().Layers().NameToLayer(name); }
std::string Physics::LayerToName(int layer) { return World().Layers().LayerToName(layer); }
LayerMask Physics::GetMask(std::initializer_list<std::string_view> names) { return World().Layers().GetMask(names); }
Vector3 Physics::GetGravity() { return World().GetGravity(); }
void Physics::SetGravity(const Vector3& gravity) { World().SetGravity(gravity); }

}  // namespace pelorin::engine
