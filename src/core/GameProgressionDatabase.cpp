/*
 * Keeps the player's progress in two stores: counters and the list of won levels in the save file,
 * money in the preferences. On start the current level's number becomes the last scene number, and
 * a win raises both counters and adds that level to the list. Money follows its own path, through
 * a Changed subscription held between OnEnable and OnDisable, with one more write at quit. The
 * static methods work on the stores directly, except ResetLevelsPerSession, which goes through the
 * scene's database.
 */
#include "core/GameProgressionDatabase.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "core/Level.h"
#include "framework/CommonGameplayFacade.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/store/Stores.h"
#include "framework/LazySugar.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::GameProgressionDatabase);

namespace pelorin::game {

// Only whole amounts come back: 12.7 is stored as 13 and read as 13.0.
float GameProgressionDatabase::StoredMoney() {
  return static_cast<float>(engine::Stores::Current().GetPreferences().GetInt("Money", 0));
}

std::vector<std::int32_t> GameProgressionDatabase::WonLevels() {
  const std::string text = engine::Stores::Current().GetSaveFile().LoadString(kWonLevelsKey, "");
  std::vector<std::int32_t> levels;
  std::string_view rest(text);
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view piece = rest.substr(0, comma);
    std::int32_t level = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), level);
    // A piece must be a number to its last character, so "3,x,12,4a,3" leaves 3, 12 and 3, and
    // then 3 and 12 once sorted and stripped of repeats.
    if (error == std::errc() && end == piece.data() + piece.size() && level >= 1) levels.push_back(level);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  return levels;
}

// Relies on WonLevels returning a sorted list, for both the search and the insertion point. The
// whole text is rebuilt, so adding 7 to "2,10" stores "2,7,10", and unreadable pieces vanish with
// that write.
void GameProgressionDatabase::RecordWonLevel(std::int32_t level) {
  if (level < 1) return;
  std::vector<std::int32_t> levels = WonLevels();
  if (std::binary_search(levels.begin(), levels.end(), level)) return;
  levels.insert(std::upper_bound(levels.begin(), levels.end(), level), level);
  std::string text;
  for (const std::int32_t n : levels) text += (text.empty() ? "" : ",") + std::to_string(n);
  engine::Stores::Current().GetSaveFile().SaveString(kWonLevelsKey, text);
}

void GameProgressionDatabase::ResetLevelsPerSession() {
  if (auto* db = LazySugar::FindLazy<GameProgressionDatabase>()) db->CompletedLevelsPerSession.Value(0);
}

void GameProgressionDatabase::SaveMoney(float) {
  engine::Stores::Current().GetPreferences().SetInt("Money", QMath::Round(Money.Value()));
}

void GameProgressionDatabase::Clear() {
  const engine::SaveDatabase::Transaction reset(engine::Stores::Current().Database());
  engine::SaveFile& save = engine::Stores::Current().GetSaveFile();
  // Keys and values repeat those of the containers in the header, so a change there is needed here
  // too.
  save.SaveInt("ReloadsCount", 0);
  save.SaveInt("CompletedLevelsPerSession", 0);
  save.SaveInt("PassedLevels", 0);
  save.SaveInt("LastSceneNumber", 1);
  save.SaveString(kWonLevelsKey, "");
  engine::Stores::Current().GetPreferences().SetInt("Money", 0);
}

void GameProgressionDatabase::OnEnable() {
  GameStateMachineUser::OnEnable();
  Money.Changed.Add(this, &GameProgressionDatabase::SaveMoney);
}

void GameProgressionDatabase::OnDisable() {
  Money.Changed.Remove(this, &GameProgressionDatabase::SaveMoney);
  GameStateMachineUser::OnDisable();
}

void GameProgressionDatabase::OnStart() {
  GameStateMachineUser::OnStart();
  if (const auto number = FindLevelSceneNumber()) LastSceneNumber.Value(*number);
}

std::optional<std::int32_t> GameProgressionDatabase::FindLevelSceneNumber() {
  // The start scene has no level, and leaves the last scene number as stored.
  if (const auto* level = CommonGameplayFacade::_level()) return level->_sceneNumber;
  return std::nullopt;
}

void GameProgressionDatabase::OnGameWin() {
  // Both counters of a win reach the file together: a crash between them must not leave one.
  const engine::SaveDatabase::Transaction win(engine::Stores::Current().Database());
  CompletedLevelsPerSession.Value(CompletedLevelsPerSession.Value() + 1);
  PassedLevels.Value(PassedLevels.Value() + 1);
  // A repeated win of level 3 raises the counters again but lists 3 once; without a Level only the
  // counters move.
  if (const auto number = FindLevelSceneNumber()) RecordWonLevel(*number);
}

void GameProgressionDatabase::OnApplicationQuit() {
  GameStateMachineUser::OnApplicationQuit();
  // The zero is never stored, since SaveMoney reads Money itself.
  SaveMoney(0.0f);
}

}  // namespace pelorin::game
