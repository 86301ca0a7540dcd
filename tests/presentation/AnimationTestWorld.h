#pragma once
#include <string>

#include "core/SingletonData.h"
#include "engine/core/Entity.h"
#include "engine/routine/RoutineRunner.h"
#include "presentation/TweenSettings.h"
#include "support/TestWorld.h"

namespace Tests {

/// A headless world for animation tests. Animations are put together on an inactive entity and come
/// alive when it is switched on, as a scene loader would do it.
class AnimationTestWorld : public Pelorin::Testing::TestWorld {
 public:
  AnimationTestWorld() {
    // Settings come from each test's own resources (or the defaults), never from a previous test.
    Qorra::Utilities::SingletonData<Qorra::Animations::TweenSettings>::Forget();
    Pelorin::RoutineRunner::Of(engine);
  }
  ~AnimationTestWorld() { Qorra::Utilities::SingletonData<Qorra::Animations::TweenSettings>::Forget(); }

  /// An inactive entity to put an animation on.
  Pelorin::Entity& Dormant(const std::string& name, Pelorin::Entity* parent = nullptr) {
    Pelorin::Entity& e = parent ? Create(name, *parent) : Create(name);
    e.SetActive(false);
    return e;
  }
  float X(const Pelorin::Entity& e) const { return e.GetTransform().GetPosition().x; }
};

}  // namespace Tests
