#pragma once
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A polled label: its text is `_preText` followed by GetText(), rebuilt before the first frame tick and
/// then every frame tick (UpdateRate below 0), never again (0), or first StartRate seconds after the start
/// and then every UpdateRate seconds (above 0), in game time. The label is written only when its text
/// changed, so an unchanged value costs no allocation.
class LabelBase : public SmartScript {
 public:
  static constexpr const char* kNoLabel = "LabelBase: no text label on ";

  /// Seconds of game time between redraws; below 0 every frame tick, 0 only at the start.
  virtual float UpdateRate() const { return -1.0f; }
  /// Seconds of game time from the start to the first repeated redraw.
  virtual float StartRate() const { return 0.0f; }

  /// Writes `_preText` followed by GetText() into the label.
  void Redraw();

  void OnStart() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<LabelBase>& t) {
    PELORIN_FIELD(t, _label);
    PELORIN_FIELD(t, _preText);
  }

  /// The text written.
  engine::Ref<engine::Text> _label;
  /// Written before GetText().
  std::string _preText;

 protected:
  virtual std::string GetText() = 0;

 private:
  /// Reused for every redraw so that building the text does not allocate once it has grown.
  std::string _text;
  double _nextRedraw = 0.0;
};

}  // namespace pelorin::game
