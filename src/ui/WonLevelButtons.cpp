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
  std::erase_if(levels, [count](std::int32_t level) { return level > count; });
  if (engine::Entity* caption = _caption.Get()) caption->SetActive(!levels.empty());
  const int columns = std::max(1, _columns);
  const int rows = (static_cast<int>(levels.size()) + columns - 1) / columns;
  const engine::Vector2 step = _cellSize + _spacing;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int row = static_cast<int>(i) / columns;
    const int column = static_cast<int>(i) % columns;
    // Each row is centred on its own: a short last row sits in the middle, not on the left.
    const int inRow = std::min(columns, static_cast<int>(levels.size()) - row * columns);
    const engine::Vector2 at{(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * step.x,
                             (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * step.y};
    engine::Entity& button = engine::Instantiate(_buttonTemplate, &GetEntity().GetTransform());
    button.SetName("Level_" + std::to_string(levels[i]));
    if (auto* rect = button.GetComponent<engine::RectTransform>()) {
      rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      rect->SetSizeDelta(_cellSize);
      rect->SetAnchoredPosition(at);
    }
    if (auto* text = ComponentQueries::ChildrenGet<engine::Text>(button)) text->SetText(std::to_string(levels[i]));
    auto* load = button.GetComponent<LoadLevelOnClick>();
    if (!load) {
      engine::LogError("The level button template " + _buttonTemplate.name + " has no Qorra.UI.LoadLevelOnClick");
      return;
    }
    load->levelNumber = levels[i];
    _buttons.push_back(load);
  }
}

}  // namespace pelorin::game
