#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "ui/LoadLevelOnClick.h"

namespace pelorin::game {

/// The start screen's row of level buttons: one button per level won so far (the progress database's
/// record of won levels), cloned from `_buttonTemplate` under this element before the first frame tick,
/// in order, laid out in centred rows of as many buttons as the element's width holds (at most `_columns`),
/// arranged again when the screen turns or changes size. Each clone's LoadLevelOnClick gets
/// the level's number, and its text (the first one in its hierarchy) shows it. Levels that the build no
/// longer has get no button.
class WonLevelButtons : public SmartScript {
 public:
  void OnStart() override;
  void OnLateFrameTick() override;

  /// The buttons made, in level order.
  const std::vector<engine::Ref<LoadLevelOnClick>>& Buttons() const { return _buttons; }

  static void Reflect(engine::TypeBuilder<WonLevelButtons>& t) {
    PELORIN_FIELD(t, _buttonTemplate);
    PELORIN_FIELD(t, _columns);
    PELORIN_FIELD(t, _cellSize);
    PELORIN_FIELD(t, _spacing);
    PELORIN_FIELD(t, _caption);
  }

  /// A button with a QButton, a LoadLevelOnClick and a text.
  engine::TemplateRef _buttonTemplate;
  /// The most buttons in a row.
  std::int32_t _columns = 4;
  /// Size of each button, in the canvas's reference units.
  engine::Vector2 _cellSize{180.0f, 180.0f};
  /// Gaps between the buttons (x between columns, y between rows).
  engine::Vector2 _spacing{40.0f, 40.0f};
  /// Shown only while there is a button (a heading over them); none leaves nothing to hide.
  engine::Ref<engine::Entity> _caption;

 private:
  int ColumnsThatFit() const;
  void Arrange(int columns);

  std::vector<engine::Ref<LoadLevelOnClick>> _buttons;
  int _arrangedColumns = 0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::WonLevelButtons, "Qorra.UI.WonLevelButtons");
