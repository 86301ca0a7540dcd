#pragma once
#include "core/GameState.h"

namespace Qorra::Core {

class UnhookProp final : public GameState {
 public:
  /// May follow itself.
  bool CanRepeat() const override { return true; }
};

}  // namespace Qorra::Core
