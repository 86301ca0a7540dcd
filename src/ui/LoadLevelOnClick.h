#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"
#include "ui/ButtonListener.h"

namespace pelorin::game {

/// A click loads a fixed level; the scene loader turns numbers out of range into level 1.
class LoadLevelOnClick : public ButtonListener {
 public:
  static void Reflect(engine::TypeBuilder<LoadLevelOnClick>& t) {
    t.Base<ButtonListener>();
    PELORIN_FIELD(t, levelNumber);
  }

  std::int32_t levelNumber = 0;

 protected:
  void OnClick() override;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::LoadLevelOnClick, "Qorra.UI.LoadLevelOnClick");
