#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::game {

/// Creates the SDK's root manager when the application starts.
class VantoroInitializeSettings : public engine::Component {
 public:
  /// Where the root manager's template lies among the resources, and the name its instance gets.
  static constexpr const char* kManagerTemplate = "Vantoro/VantoroManager";
  static constexpr const char* kManagerName = "VantoroManager";

  /// Clones the root manager's template, names it and keeps it across scene loads. Runs once at start-up;
  /// a later call while the manager lives creates nothing, so there is one manager per run.
  static void Initialize();

  static void Reflect(engine::TypeBuilder<VantoroInitializeSettings>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::VantoroInitializeSettings, "VantoroInitializeSettings");
