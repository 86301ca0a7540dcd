#pragma once
#include <string>

#include "core/CoreSettings.h"
#include "core/SingletonData.h"
#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "presentation/TweenSettings.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// A headless world for the interface labels. Labels are put together on an inactive entity with a
/// text of their own and come alive when it is switched on, as a scene does it.
class UiTestWorld : public TestWorld {
 public:
  UiTestWorld() {
    // Tween presets come from the defaults, never from a previous test.
    SingletonData<TweenSettings>::Forget();
  }
  ~UiTestWorld() { SingletonData<TweenSettings>::Forget(); }

  /// An inactive entity holding a text.
  Entity& Dormant(const std::string& name) {
    Entity& e = Create(name);
    e.SetActive(false);
    e.AddComponent<Text>();
    return e;
  }
  static Text& TextOf(Entity& e) { return *e.GetComponent<Text>(); }
  double Now() { return engine.GetTime().Now(true); }
};

}  // namespace pelorin::testing
