#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Shows one of its direct children chosen by a factor: with n children, child floor(factor x n),
/// clamped to the first and the last, is kept active and the others are hidden, every frame tick. The
/// children are those it had at start; one destroyed since is passed over.
class FactorEntitySwitcher : public SmartScript {
 public:
  void OnStart() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<FactorEntitySwitcher>& t) { PELORIN_FIELD(t, factor); }

  /// 0..1 from the first child to the last; beyond either end, the end child.
  float factor = 0.0f;

 private:
  std::vector<engine::Ref<engine::Entity>> _children;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FactorEntitySwitcher, "Qorra.FactorEntitySwitcher");
