#pragma once
#include <string>

#include "engine/assets/Reflection.h"
#include "ui/TrackableValueUI.h"

namespace pelorin::game {

/// The player's money, as it changes: whole numbers, with "$" after them unless counting up or told not
/// to.
class MoneyLabel : public TrackableValueUI<float> {
 public:
  static void Reflect(engine::TypeBuilder<MoneyLabel>& t) {
    t.Base<TrackableValueUI<float>>();
    PELORIN_FIELD(t, _useDollarPostfix);
  }

  /// Write "$" after the amount (not during or after a count-up, which shows digits only).
  bool _useDollarPostfix = true;

 protected:
  /// The progress database's money (the database is created when the scene has none).
  TrackableValue<float>* FindTrackable() override;
  std::string ValueToText(float value) override;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::MoneyLabel, "Qorra.UI.MoneyLabel");
