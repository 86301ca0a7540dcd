/*
 * Shows the passed levels plus one, so 4 passed levels read "5"; without a progress database the
 * number is "1".
 */
#include "ui/LevelLabel.h"

#include <fmt/format.h>

#include "core/GameProgressionDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/CommonLazyFacade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::LevelLabel);

namespace pelorin::game {

std::string LevelLabel::GetText() {
  GameProgressionDatabase* db = CommonLazyFacade::_db();
  const std::int32_t passed = db ? db->PassedLevels.Value() : 0;
  return fmt::format("{0}", passed + 1);
}

}  // namespace pelorin::game
