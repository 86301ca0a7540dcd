/*
 * Holds the win and lose window delays in one shared settings asset, loaded on first use.
 * Instance() gives null for a missing or broken asset, so callers check it before reading a delay.
 */
#pragma once
#include "core/SingletonData.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// Finish-window timings. One asset, "UISettings".
class UISettings : public SingletonData<UISettings> {
 public:
  float winWindowOpenDelay = 1.0f;   ///< seconds
  float loseWindowOpenDelay = 1.0f;  ///< seconds

  static void Reflect(engine::TypeBuilder<UISettings>& t) {
    PELORIN_FIELD(t, winWindowOpenDelay);
    PELORIN_FIELD(t, loseWindowOpenDelay);
  }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::UISettings, "Qorra.UI.UISettings");
