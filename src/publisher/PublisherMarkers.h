#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::game {

/// Keeps its entity (its root) across scene loads, from before its first frame tick.
class DontDestroyScript : public engine::Behaviour {
 public:
  void OnStart() override;
  static void Reflect(engine::TypeBuilder<DontDestroyScript>&) {}
};

/// Hides its entity: whenever it is enabled, it deactivates its own entity.
class AndroidHide : public engine::Behaviour {
 public:
  void OnEnable() override;
  static void Reflect(engine::TypeBuilder<AndroidHide>&) {}
};

/// Marks entities the publisher's China build hides; no behaviour here.
class AndroidCNHide : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<AndroidCNHide>&) {}
};

/// Marks the publisher's demo entities; no behaviour.
class VantoroDemo : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<VantoroDemo>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DontDestroyScript, "DontDestroyScript");
PELORIN_CONTENT_NAME(pelorin::game::AndroidHide, "AndroidHide");
PELORIN_CONTENT_NAME(pelorin::game::AndroidCNHide, "AndroidCNHide");
PELORIN_CONTENT_NAME(pelorin::game::VantoroDemo, "VantoroDemo");
