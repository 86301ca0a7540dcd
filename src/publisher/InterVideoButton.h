#pragma once
#include "engine/assets/Reflection.h"
#include "publisher/IVNumber.h"
#include "publisher/VTButton.h"

namespace pelorin::game {

/// A test button for interstitials: an Inter1 button asks for one at "test1" (no callback); an Inter2
/// button hides its own entity as soon as it is enabled.
class InterVideoButton : public VTButton {
 public:
  void OnEnable() override;
  void OnClick() override;

  static void Reflect(engine::TypeBuilder<InterVideoButton>& t) {
    t.Base<VTButton>();
    PELORIN_FIELD(t, iVNumber);
  }

  IVNumber iVNumber = IVNumber::Inter1;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::InterVideoButton, "InterVideoButton");
