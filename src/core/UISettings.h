#pragma once
#include "core/SingletonData.h"
#include "engine/assets/Reflection.h"

namespace Qorra::UI {

/// Finish-window timings. One asset, "UISettings".
class UISettings : public Utilities::SingletonData<UISettings> {
 public:
  float winWindowOpenDelay = 1.0f;   ///< seconds
  float loseWindowOpenDelay = 1.0f;  ///< seconds

  static void Reflect(Pelorin::TypeBuilder<UISettings>& t) {
    t.Field("winWindowOpenDelay", &UISettings::winWindowOpenDelay);
    t.Field("loseWindowOpenDelay", &UISettings::loseWindowOpenDelay);
  }
};

}  // namespace Qorra::UI
