/*
 * Turns the game's start, win and loss callbacks into "Stage" design events, all carrying the
 * level number worked out in OnStart.
 */
#include "publisher/VantoroAnalytics.h"

#include "core/GameProgressionDatabase.h"
#include "framework/CommonLazyFacade.h"
#include "publisher/VantoroAnalyticsManager.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::VantoroAnalytics);

namespace pelorin::game {

namespace {
void StageEvent(const char* type, const std::string& levelNumber) {
  // onlyFirst is false, so replaying a level records its events again.
  VantoroAnalyticsManager::DesignEvent("Stage", type, levelNumber, false, "");
}
}  // namespace

void VantoroAnalytics::OnStart() {
  GameProgressionDatabase* db = CommonLazyFacade::_db();
  // With 4 passed levels this gives "5"; without a database it gives "1".
  _levelNumber = std::to_string((db ? db->PassedLevels.Value() : 0) + 1);
  StageEvent("Enter", _levelNumber);
}

void VantoroAnalytics::OnGameWin() {
  StageEvent("Finish", _levelNumber);
  StageEvent("Success", _levelNumber);
}

void VantoroAnalytics::OnGameLose() { StageEvent("Fail", _levelNumber); }

}  // namespace pelorin::game
