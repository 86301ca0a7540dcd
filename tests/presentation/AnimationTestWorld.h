#pragma once
#include <string>

#include "core/SingletonData.h"
#include "engine/core/Entity.h"
#include "engine/routine/RoutineRunner.h"
#include "presentation/TweenSettings.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// A headless world for animation tests. Animations are put together on an inactive entity and come
/// alive when it is switched on, as a scene loader would do it.
class AnimationTestWorld : public pelorin::testing::TestWorld {
 public:
  AnimationTestWorld() {
    // Settings come from each test's own resources (or the defaults), never from a previous test.
    SingletonData<TweenSettings>::Forget();
    RoutineRunner::Of(engine);
  }
  ~AnimationTestWorld() { SingletonData<TweenSettings>::Forget(); }

  /// An inactive entity to put an animation on.
  Entity& Dormant(const std::string& name, Entity* parent = nullptr) {
    Entity& e = parent ? Create(name, *parent) : Create(name);
    e.SetActive(false);
    return e;
  }
  float X(const Entity& e) const { return e.GetTransform().GetPosition().x; }
};

}  // namespace pelorin::testing
