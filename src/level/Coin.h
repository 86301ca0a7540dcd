#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/physics/Contact.h"
#include "level/Collectable.h"

namespace pelorin::game {

/// A coin: picking it adds `_cost` to the saved money and shows its pick effect. The player can also
/// take it by touching it, which adds the money, leaves the effect playing where the coin was and
/// removes the coin at once. Either way a coin pays once.
class Coin : public Collectable {
 public:
  void OnContact(const engine::Contact& contact) override;

  static void Reflect(engine::TypeBuilder<Coin>& t) {
    t.Base<Collectable>();
    PELORIN_FIELD(t, _cost);
    PELORIN_FIELD(t, _pickEffect);
  }

  /// Money the coin pays.
  std::int32_t _cost = 1;
  /// Normally inactive, under the coin; switched on by the pick.
  engine::Ref<engine::Entity> _pickEffect;

 protected:
  void OnPick(engine::Entity* owner) override;

 private:
  void AddMoney() const;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Coin, "Coin");
