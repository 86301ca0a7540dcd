#pragma once
#include "level/OnceObjectInteractorBase.h"

namespace pelorin::game {

/// A one-shot interactor that answers the first entity CanInteract accepts, whatever it carries.
class OnceMultiObjectInteractor : public OnceObjectInteractorBase {
 public:
  virtual bool CanInteract(engine::Entity& other) = 0;

 protected:
  /// Runs once, with the entity that set the interaction off.
  virtual void OnInteract(engine::Entity& other) = 0;

  void CheckInteraction(engine::Entity& other) final {
    if (isObjectInside || !CanInteract(other)) return;
    isObjectInside = true;
    OnInteract(other);
  }
};

}  // namespace pelorin::game
