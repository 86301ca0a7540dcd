#pragma once
#include "core/SingletonData.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// Switches shared by every AI. One asset, "GeneralAISettings".
class GeneralAISettings : public SingletonData<GeneralAISettings> {
 public:
  /// Master switch: off, no AI ticks its machine or thinks.
  bool isAIEnabled = true;
  /// Shows the current state's name over each AI created while it is on.
  bool fsmDebugEnabled = false;
  /// The label cloned over each AI when fsmDebugEnabled: a template with a text somewhere inside.
  engine::TemplateRef debugCanvasPrefab;
  /// Min speed from which we understand that the bot is got stuck (units per second); not read by the game.
  float stuckSpeed = 0.5f;
  /// Used for periodically know that the bot is out of the map bounds => he need to return back to the map
  /// center (seconds); not read by the game.
  float farAwayCheckDelay = 2.0f;

  static void Reflect(engine::TypeBuilder<GeneralAISettings>& t) {
    PELORIN_FIELD(t, isAIEnabled);
    PELORIN_FIELD(t, fsmDebugEnabled);
    PELORIN_FIELD(t, debugCanvasPrefab);
    PELORIN_FIELD(t, stuckSpeed);
    PELORIN_FIELD(t, farAwayCheckDelay);
  }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::GeneralAISettings, "AI.GeneralAISettings");
