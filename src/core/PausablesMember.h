#pragma once
#include "engine/core/Component.h"

namespace Qorra::Core {

/// Registers itself with the pausables hub when created.
class PausablesMember : public Pelorin::Behaviour {
 public:
  void OnCreate() override;
};

}  // namespace Qorra::Core
