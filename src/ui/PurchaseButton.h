#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/QButton.h"

namespace pelorin::game {

class GameProgressionDatabase;

/// A button with a price in the game's money, interactive only while the money covers it. It follows
/// the money while enabled and dims its associated labels with itself; what a purchase does is wired
/// to its events.
class PurchaseButton : public QButton {
 public:
  float Cost() const { return _cost; }
  /// Shows the price, rounded to a whole number, as "<price>$" and, while enabled, checks it against
  /// the money at once.
  void Cost(float cost);
  /// Interactive when money >= the cost; the associated labels go to alpha 1, or to the disabled alpha.
  void UpdateInteractivity(float money);

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(engine::TypeBuilder<PurchaseButton>& t) {
    t.Base<QButton>();
    PELORIN_FIELD(t, priceLabel);
    PELORIN_FIELD(t, otherActivityAssociatedLabels);
    PELORIN_FIELD(t, _cost);
    t.Method("Cost", static_cast<void (PurchaseButton::*)(float)>(&PurchaseButton::Cost));
  }

  engine::Ref<engine::Text> priceLabel;
  std::vector<engine::Ref<engine::Text>> otherActivityAssociatedLabels;

 private:
  float _cost = 0.0f;
  engine::Ref<GameProgressionDatabase> _db;
  engine::EventToken _moneyToken = 0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PurchaseButton, "Qorra.UI.PurchaseButton");
