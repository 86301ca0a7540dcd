#pragma once
#include <string>

#include "engine/assets/Reflection.h"
#include "ui/LabelBase.h"

namespace pelorin::game {

/// The number of the level being played: the passed levels plus 1.
class LevelLabel : public LabelBase {
 public:
  float UpdateRate() const override { return 999.0f; }
  float StartRate() const override { return 0.1f; }

  static void Reflect(engine::TypeBuilder<LevelLabel>& t) { t.Base<LabelBase>(); }

 protected:
  std::string GetText() override;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::LevelLabel, "Qorra.UI.LevelLabel");
