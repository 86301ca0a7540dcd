#include "level/Coin.h"

#include "core/GameProgressionDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/CommonLazyFacade.h"
#include "framework/GameplaySugar.h"
#include "framework/PlayerColliderMark.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Coin);

namespace pelorin::game {

void Coin::AddMoney() const {
  GameProgressionDatabase* db = CommonLazyFacade::_db();
  if (!db) {
    engine::LogError("The coin " + GetEntity().GetName() + " found no GameProgressionDatabase: its money is lost");
    return;
  }
  db->Money.Value(db->Money.Value() + static_cast<float>(_cost));
}

void Coin::OnPick(engine::Entity*) {
  AddMoney();
  GameplaySugar::On(_pickEffect);
}

void Coin::OnContact(const engine::Contact& contact) {
  if (!GameplaySugar::Is<PlayerColliderMark>(contact)) return;
  // Several colliders of the player may touch it in one step, or a picker may have taken it a moment
  // ago and left it to its lifetime: it pays only once.
  if (IsPicked()) return;
  MarkPicked();
  AddMoney();
  if (_pickEffect) GameplaySugar::DeattachOn(*_pickEffect);
  GetEngine().Destroy(GetEntity());
}

}  // namespace pelorin::game
