#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/Reflection.h"
#include "ui/LabelBase.h"

namespace pelorin::game {

/// Frames per second of game time: 1 over the last frame's scaled duration, as a whole number, four
/// times a second. A frame of no game time (the game paused) keeps the last figure.
class FPSLabel : public LabelBase {
 public:
  float UpdateRate() const override { return 0.25f; }

  static void Reflect(engine::TypeBuilder<FPSLabel>& t) { t.Base<LabelBase>(); }

 protected:
  std::string GetText() override;

 private:
  std::int32_t _shown = 0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FPSLabel, "Qorra.UI.FPSLabel");
