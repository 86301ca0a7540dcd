#pragma once
#include "engine/core/Ref.h"
#include "framework/ComponentQueries.h"
#include "framework/MainCameraMark.h"

namespace pelorin::engine {
class Camera;
}  // namespace pelorin::engine
namespace pelorin::game {
class Player;
class FlyingUISpawner;
class Level;
}  // namespace pelorin::game

namespace pelorin::game {

/// Scene-wide objects found with Find (never created), each kept until it is destroyed. Like
/// CommonLazyFacade, each property is a template whose class argument defaults to the object's class.
class CommonGameplayFacade {
 public:
  template <class T = Player>
  static T* _player() {
    return Found<T>();
  }
  template <class T = Level>
  static T* _level() {
    return Found<T>();
  }
  template <class T = FlyingUISpawner>
  static T* _flyingSpawner() {
    return Found<T>();
  }
  /// The camera on the entity marked as the main camera; none when there is no such mark.
  template <class T = engine::Camera>
  static T* _mainCamera() {
    return ComponentQueries::Kept<T, MainCameraKey>([]() -> T* {
      MainCameraMark* mark = ComponentQueries::Find<MainCameraMark>();
      return mark ? mark->GetEntity().template GetComponent<T>() : nullptr;
    });
  }

 private:
  struct MainCameraKey {};
  template <class T>
  static T* Found() {
    return ComponentQueries::Kept<T, Found_<T>>([] { return ComponentQueries::Find<T>(); });
  }
  template <class T>
  struct Found_ {};
};

}  // namespace pelorin::game
