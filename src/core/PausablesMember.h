#pragma once
#include "engine/core/Component.h"

namespace pelorin::game {

/// Registers itself with the pausables hub when created.
class PausablesMember : public engine::Behaviour {
 public:
  void OnCreate() override;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PausablesMember, "Qorra.Core.PausablesMember");
