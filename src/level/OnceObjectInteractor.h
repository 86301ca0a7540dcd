#pragma once
#include "level/OnceObjectInteractorBase.h"

namespace pelorin::game {

/// A one-shot interactor that answers the first entity carrying a T (and passing CanInteract).
template <class T>
class OnceObjectInteractor : public OnceObjectInteractorBase {
 public:
  /// A further condition on the other entity; none by default.
  virtual bool CanInteract(engine::Entity&) { return true; }

 protected:
  /// Runs once, with the T of the entity that set the interaction off.
  virtual void OnInteract(T& component) = 0;

  void CheckInteraction(engine::Entity& other) final {
    T* component = other.GetComponent<T>();
    if (!component || isObjectInside || !CanInteract(other)) return;
    isObjectInside = true;
    OnInteract(*component);
  }
};

}  // namespace pelorin::game
