#pragma once
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "framework/SmartScript.h"
#include "level/InteractionType.h"

namespace pelorin::game {

/// Something that reacts once in its life to what touches it or enters its trigger: the physics
/// callbacks its InteractionType admits hand the other entity to CheckInteraction, which decides.
class OnceObjectInteractorBase : public SmartScript {
 public:
  /// The interaction has happened; it is never undone.
  bool IsObjectInside() const { return isObjectInside; }

  void OnContact(const engine::Contact& contact) override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  /// The callbacks listened to; Both unless a subclass says otherwise.
  virtual game::InteractionType InteractionType() const { return game::InteractionType::Both; }
  /// Decides whether `other` sets off the interaction, and carries it out.
  virtual void CheckInteraction(engine::Entity& other) = 0;

  bool isObjectInside = false;
};

}  // namespace pelorin::game
