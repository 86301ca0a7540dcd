/*
 * Keeps the button's interactive state in step with the money: checked on enabling, on each change
 * of the money and when a price is set while enabled.
 */
#include "ui/PurchaseButton.h"

#include <string>

#include "core/GameProgressionDatabase.h"
#include "framework/CommonLazyFacade.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::PurchaseButton);

namespace pelorin::game {

void PurchaseButton::Cost(float cost) {
  // Only the shown price is rounded; the check uses the exact one, so a cost of 9.6 reads "10$"
  // and 9.6 is enough.
  if (engine::Text* label = priceLabel.Get()) label->SetText(std::to_string(QMath::Round(cost)) + "$");
  _cost = cost;
  // A new price counts against the money at once, not only at the next change of the money.
  if (GameProgressionDatabase* db = _db.Get()) UpdateInteractivity(db->Money.Value());
}

void PurchaseButton::UpdateInteractivity(float money) {
  IsInteractive(money >= _cost);
  // Set on every call, even when the interactive state did not change.
  const float alpha = IsInteractive() ? 1.0f : DisabledAlpha();
  for (const engine::Ref<engine::Text>& label : otherActivityAssociatedLabels)
    if (engine::Text* text = label.Get()) text->SetAlpha(alpha);
}

void PurchaseButton::OnEnable() {
  _db = CommonLazyFacade::_db();
  GameProgressionDatabase* db = _db.Get();
  if (!db) return;
  _moneyToken = db->Money.Changed.Add(this, &PurchaseButton::UpdateInteractivity);
  UpdateInteractivity(db->Money.Value());
}

void PurchaseButton::OnDisable() {
  if (GameProgressionDatabase* db = _db.Get()) db->Money.Changed.Remove(_moneyToken);
  _db = nullptr;
  _moneyToken = 0;
}

}  // namespace pelorin::game
