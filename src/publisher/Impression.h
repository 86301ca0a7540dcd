#pragma once
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::game {

/// Sends one impression event (its `sort`, "Impression", its `position`) each time it is enabled.
class Impression : public engine::Component {
 public:
  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<Impression>& t) {
    PELORIN_FIELD(t, sort);
    PELORIN_FIELD(t, position);
  }

  /// The event's sort, set by the designer.
  std::string sort;
  /// The event's position: where the impression happened.
  std::string position;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Impression, "Impression");
