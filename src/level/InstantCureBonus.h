#pragma once
#include "level/Collectable.h"

namespace pelorin::game {

/// A collectable that heals whoever picks it, when the picker has a Health.
class InstantCureBonus : public Collectable {
 public:
  static void Reflect(engine::TypeBuilder<InstantCureBonus>& t) {
    t.Base<Collectable>();
    PELORIN_FIELD(t, _healPoints);
  }

  /// Hit points given to the picker's Health; above 0.
  float _healPoints = 1.0f;

 protected:
  void OnPick(engine::Entity* owner) override;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::InstantCureBonus, "Qorra.InstantCureBonus");
