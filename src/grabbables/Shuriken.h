#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/physics/Contact.h"
#include "grabbables/Weapon.h"

namespace pelorin::game {

/// A throwing star. It hangs frozen in the air until the hook takes it; once thrown it is never attached
/// to the cable again, and it sticks into the first enemy body part it strikes: it rides along with that
/// part, its body frozen and its collider a trigger, and strikes nothing more.
///
/// An enemy body part is a part that carries the puppet enemies' CollisionDetector, or a part of a
/// throwable enemy's body.
class Shuriken : public Weapon {
 public:
  /// Physics on, then the weapon's Take.
  void Take() override;
  /// Marks the shuriken as dropping for good, then the weapon's Drop.
  void Drop() override;
  void OnContact(const engine::Contact& contact) override;

  bool HasEnemy() const { return _hasEnemy; }
  /// Whether a shuriken sticks into this entity.
  static bool IsEnemyPart(const engine::Entity& entity);

  static void Reflect(engine::TypeBuilder<Shuriken>& t) {
    t.Base<Weapon>();
    PELORIN_FIELD(t, _hasEnemy);
  }

  /// Set once it has struck an enemy.
  bool _hasEnemy = false;

 protected:
  /// Hangs in place: the body is kinematic until taken.
  void Init() override;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Shuriken, "Shuriken");
