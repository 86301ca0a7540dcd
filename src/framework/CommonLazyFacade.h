#pragma once
#include "engine/core/Ref.h"
#include "framework/ComponentQueries.h"
#include "framework/LazySugar.h"

namespace pelorin::game {
class RoutineResolver;
class Samples;
class GameStateMachine;
class SceneLoader;
class GameProgressionDatabase;
}  // namespace pelorin::game

namespace pelorin::game {

/// The scene-wide singletons most code needs, each found once per scene and kept. A kept result that
/// has been destroyed (its scene unloaded) counts as missing, so the first read in a new scene finds
/// that scene's singleton. The machine, loader, database and resolver are created when missing (as
/// LazySugar.FindLazy does); `_samples` only found.
///
/// Each property is a function template whose class argument defaults to the singleton's class, so this
/// header needs only their names; the lookup compiles where the property is read.
class CommonLazyFacade {
 public:
  template <class T = GameStateMachine>
  static T* _stateMachine() {
    return Lazy<T>();
  }
  template <class T = SceneLoader>
  static T* _sceneLoader() {
    return Lazy<T>();
  }
  template <class T = GameProgressionDatabase>
  static T* _db() {
    return Lazy<T>();
  }
  template <class T = RoutineResolver>
  static T* _routineResolver() {
    return Lazy<T>();
  }
  template <class T = Samples>
  static T* _samples() {
    return ComponentQueries::Kept<T, Found_<T>>([] { return ComponentQueries::Find<T>(); });
  }

 private:
  template <class T>
  struct Found_ {};
  template <class T>
  struct Lazy_ {};
  template <class T>
  static T* Lazy() {
    return ComponentQueries::Kept<T, Lazy_<T>>([] { return LazySugar::FindLazy<T>(); });
  }
};

}  // namespace pelorin::game
