#include "grabbables/Shuriken.h"

#include <typeindex>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "framework/ComponentQueries.h"
#include "grabbables/ThrowableEnemy.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Shuriken);

namespace pelorin::game {

namespace {

// The puppet enemies mark their body parts with a CollisionDetector. They sit above the grabbables, so
// the marker is known here by the name content files give it.
bool HasCollisionDetector(const engine::Entity& entity) {
  const engine::ComponentType* marker = engine::ComponentRegistry::Instance().Find("CollisionDetector");
  if (!marker) return false;
  for (const auto& component : entity.Components())
    if (component && std::type_index(typeid(*component)) == marker->type) return true;
  return false;
}

}  // namespace

bool Shuriken::IsEnemyPart(const engine::Entity& entity) {
  return HasCollisionDetector(entity) || ComponentQueries::ParentGet<ThrowableEnemy>(entity) != nullptr;
}

void Shuriken::Init() {
  if (_rb) _rb->SetKinematic(true);
}

void Shuriken::Take() {
  SetPhysic(true);
  Weapon::Take();
}

void Shuriken::Drop() {
  SetIsDropping(true);
  Weapon::Drop();
}

void Shuriken::OnContact(const engine::Contact& contact) {
  if (_hasEnemy) return;
  // The part is the collider's entity or the body it belongs to, whichever carries the marker.
  engine::Entity* part = nullptr;
  if (engine::Collider* collider = contact.collider.Get(); collider && IsEnemyPart(collider->GetEntity()))
    part = &collider->GetEntity();
  else if (engine::Entity* body = contact.entity.Get(); body && IsEnemyPart(*body)) part = body;
  if (!part) return;

  if (engine::ParticleSystem* blood = _bloodEffect.Get()) {
    blood->GetTransform().SetPosition(contact.points.empty() ? GetTransform().GetPosition()
                                                             : contact.points.front().point);
    blood->Play();
  }
  _hasEnemy = true;
  GetTransform().SetParent(&part->GetTransform(), true);
  if (_rb) _rb->SetKinematic(true);
  if (auto* box = Get<engine::BoxCollider>()) box->SetTrigger(true);
}

}  // namespace pelorin::game
