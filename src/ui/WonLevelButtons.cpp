/*
 * Makes one button per won level at start and afterwards only moves them. OnStart filters the
 * levels, clones the template for each and passes the column count from ColumnsThatFit to Arrange.
 * Every late tick works that count out again and calls Arrange only when it differs from the one
 * last used. The count is at least 1, which Arrange relies on when it divides by it.
 */
#include "ui/WonLevelButtons.h"

#include <algorithm>
#include <string>

#include "core/GameProgressionDatabase.h"
#include "core/SceneLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ComponentQueries.h"
#include "ui/LoadLevelOnClick.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::WonLevelButtons);

namespace pelorin::game {

void WonLevelButtons::OnStart() {
  if (!_buttonTemplate) {
    engine::LogError("WonLevelButtons on " + GetEntity().GetName() + " has no button template");
    return;
  }
  std::vector<std::int32_t> levels = GameProgressionDatabase::WonLevels();
  const int count = SceneLoader::CountOfLevelsInGame();
  // Dropped before the caption is set, so a list holding only levels past the count hides it too.
  std::erase_if(levels, [count](std::int32_t level) { return level > count; });
  if (engine::Entity* caption = _caption.Get()) caption->SetActive(!levels.empty());
  for (const std::int32_t level : levels) {
    engine::Entity& button = engine::Instantiate(_buttonTemplate, &GetEntity().GetTransform());
    button.SetName("Level_" + std::to_string(level));
    if (auto* rect = button.GetComponent<engine::RectTransform>()) {
      // Anchored at the parent's centre because Arrange gives positions as offsets around zero.
      rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      rect->SetSizeDelta(_cellSize);
    }
    if (auto* text = ComponentQueries::ChildrenGet<engine::Text>(button)) text->SetText(std::to_string(level));
    auto* load = button.GetComponent<LoadLevelOnClick>();
    if (!load) {
      engine::LogError("The level button template " + _buttonTemplate.name + " has no Qorra.UI.LoadLevelOnClick");
      return;
    }
    load->levelNumber = level;
    _buttons.emplace_back(load);
  }
  Arrange(ColumnsThatFit());
}

void WonLevelButtons::OnLateFrameTick() {
  // Before the interface lays itself out for the picture: a turned or resized screen rearranges the rows.
  const int columns = ColumnsThatFit();
  if (columns != _arrangedColumns) Arrange(columns);
}

int WonLevelButtons::ColumnsThatFit() const {
  // A field value of 0 or less becomes 1, since std::clamp below needs an upper bound no lower
  // than 1.
  const int most = std::max(1, _columns);
  const auto* rect = GetEntity().GetComponent<engine::RectTransform>();
  const float width = rect ? rect->GetRect().Width() : 0.0f;
  // Not laid out yet: the most columns, until the first layout tells the width.
  if (width <= 0.0f) return most;
  const float step = _cellSize.x + _spacing.x;
  // n buttons have n - 1 gaps, so one more gap makes whole steps: by default 840 wide gives 880 /
  // 220 = 4, and 839 gives 3.
  return std::clamp(static_cast<int>((width + _spacing.x) / step), 1, most);
}

void WonLevelButtons::Arrange(int columns) {
  _arrangedColumns = columns;
  const int total = static_cast<int>(_buttons.size());
  // Rounds up: 5 buttons in 4 columns make 8 / 4 = 2 rows.
  const int rows = (total + columns - 1) / columns;
  const engine::Vector2 step = _cellSize + _spacing;
  for (int i = 0; i < total; ++i) {
    const int row = i / columns;
    const int column = i % columns;
    // Each row is centred on its own: a short last row sits in the middle, not on the left.
    const int inRow = std::min(columns, total - row * columns);
    // With a step of 220, four in a row sit at x -330, -110, 110 and 330, and a lone one at 0; two
    // rows sit at y 110 and -110.
    const engine::Vector2 at{(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * step.x,
                             (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * step.y};
    // A null button is skipped but keeps its slot, so the others don't close up.
    const LoadLevelOnClick* button = _buttons[static_cast<std::size_t>(i)].Get();
    if (auto* rect = button ? button->GetEntity().GetComponent<engine::RectTransform>() : nullptr)
      rect->SetAnchoredPosition(at);
  }
}

}  // namespace pelorin::game
