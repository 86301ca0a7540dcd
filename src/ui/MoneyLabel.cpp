/*
 * Follows the progress database's money and writes it rounded, so 12.6 reads "13$" with the
 * postfix on.
 */
#include "ui/MoneyLabel.h"

#include "core/GameProgressionDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/CommonLazyFacade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::MoneyLabel);

namespace pelorin::game {

TrackableValue<float>* MoneyLabel::FindTrackable() {
  GameProgressionDatabase* db = CommonLazyFacade::_db();
  if (!db) return nullptr;
  // Ties the value to the database's lifetime, which OnDisable checks before unsubscribing.
  Borrow(*db);
  return &db->Money;
}

std::string MoneyLabel::ValueToText(float value) {
  return fmt::format("{}{}", QMath::Round(value), _useDollarPostfix ? "$" : "");
}

}  // namespace pelorin::game
