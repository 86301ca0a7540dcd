/*
 * Keeps the player's progress in step with the stores. Level counters go to the save file, while
 * money lives in the preferences and is written whenever its Changed event fires, and once more on
 * quitting. A win raises the counters, and starting in a scene with a level records that scene's
 * number.
 */
#include "core/GameProgressionDatabase.h"

#include "core/Level.h"
#include "framework/CommonGameplayFacade.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/store/Stores.h"
#include "framework/LazySugar.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::GameProgressionDatabase);

namespace pelorin::game {

float GameProgressionDatabase::StoredMoney() {
  return static_cast<float>(engine::Stores::Current().GetPreferences().GetInt("Money", 0));
}

void GameProgressionDatabase::ResetLevelsPerSession() {
  // Without a database to be found, the stored counter is left as it is.
  if (auto* db = LazySugar::FindLazy<GameProgressionDatabase>()) db->CompletedLevelsPerSession.Value(0);
}

// The argument is ignored: the amount comes from Money itself, which lets the quit handler pass a
// dummy 0. Preferences hold it as an integer, so fractions are rounded.
void GameProgressionDatabase::SaveMoney(float) {
  engine::Stores::Current().GetPreferences().SetInt("Money", QMath::Round(Money.Value()));
}

void GameProgressionDatabase::Clear() {
  // One transaction spans both the save file and the preferences, so a reset can't be left half
  // done.
  const engine::SaveDatabase::Transaction reset(engine::Stores::Current().Database());
  engine::SaveFile& save = engine::Stores::Current().GetSaveFile();
  save.SaveInt("ReloadsCount", 0);
  save.SaveInt("CompletedLevelsPerSession", 0);
  save.SaveInt("PassedLevels", 0);
  save.SaveInt("LastSceneNumber", 1);
  engine::Stores::Current().GetPreferences().SetInt("Money", 0);
}

void GameProgressionDatabase::OnEnable() {
  GameStateMachineUser::OnEnable();
  Money.Changed.Add(this, &GameProgressionDatabase::SaveMoney);
}

void GameProgressionDatabase::OnDisable() {
  // Must mirror the Add in OnEnable, or the event would keep a handler for a disabled component.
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
  // Read, then written back plus one: 4 passed levels become 5.
  CompletedLevelsPerSession.Value(CompletedLevelsPerSession.Value() + 1);
  PassedLevels.Value(PassedLevels.Value() + 1);
}

void GameProgressionDatabase::OnApplicationQuit() {
  GameStateMachineUser::OnApplicationQuit();
  SaveMoney(0.0f);
}

}  // namespace pelorin::game
