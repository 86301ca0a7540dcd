#pragma once
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A marker on texts for the tool that sets the game's default font; the game does nothing with it.
class DefaultFontInjection : public SmartScript {
 public:
  static void Reflect(engine::TypeBuilder<DefaultFontInjection>& t) { PELORIN_FIELD(t, _isOn); }

  /// Whether the tool may change this text's font.
  bool _isOn = true;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DefaultFontInjection, "Qorra.UI.DefaultFontInjection");
