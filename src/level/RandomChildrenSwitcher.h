#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Shows one of its direct children, drawn at start, and hides the others. With no children the draw
/// fails as GetRandomElement does and every child stays as it was.
class RandomChildrenSwitcher : public SmartScript {
 public:
  /// The child shown; empty before the start.
  engine::Entity* ActiveEntity() const { return _activeEntity.Get(); }

  void OnStart() override;

  static void Reflect(engine::TypeBuilder<RandomChildrenSwitcher>&) {}

 private:
  engine::Ref<engine::Entity> _activeEntity;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RandomChildrenSwitcher, "Qorra.RandomChildrenSwitcher");
