#pragma once
#include "engine/core/Ref.h"
#include "framework/ComponentQueries.h"
#include "framework/MainCameraMark.h"

namespace Pelorin {
class Camera;
}
namespace Qorra {
class Player;
class FlyingUISpawner;
namespace Gameplay {
class Level;
}
}  // namespace Qorra

namespace Qorra {

/// Scene-wide objects found with Find (never created), each kept until it is destroyed. Like
/// CommonLazyFacade, each property is a template whose class argument defaults to the object's class.
class CommonGameplayFacade {
 public:
  template <class T = Player>
  static T* _player() { return Found<T>(); }
  template <class T = Gameplay::Level>
  static T* _level() { return Found<T>(); }
  template <class T = FlyingUISpawner>
  static T* _flyingSpawner() { return Found<T>(); }
  /// The camera on the entity marked as the main camera; none when there is no such mark.
  template <class T = Pelorin::Camera>
  static T* _mainCamera() {
    static Pelorin::Ref<T> cached;
    if (!cached) {
      MainCameraMark* mark = Utilities::ComponentQueries::Find<MainCameraMark>();
      cached = Pelorin::Ref<T>(mark ? mark->GetEntity().template GetComponent<T>() : nullptr);
    }
    return cached.Get();
  }

 private:
  template <class T>
  static T* Found() {
    static Pelorin::Ref<T> cached;
    if (!cached) cached = Pelorin::Ref<T>(Utilities::ComponentQueries::Find<T>());
    return cached.Get();
  }
};

}  // namespace Qorra
