#pragma once
#include "engine/assets/Reflection.h"
#include "ui/ButtonListener.h"

namespace pelorin::game {

/// A click loads the level played last (the progress database's LastSceneNumber).
class GoRecentLevelOnClick : public ButtonListener {
 public:
  static void Reflect(engine::TypeBuilder<GoRecentLevelOnClick>& t) { t.Base<ButtonListener>(); }

 protected:
  void OnClick() override;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::GoRecentLevelOnClick, "Qorra.UI.GoRecentLevelOnClick");
