#include "core/GameProgressionDatabase.h"

#include "core/Level.h"
#include "framework/CommonGameplayFacade.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/store/Stores.h"
#include "framework/LazySugar.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(Qorra::Databases::GameProgressionDatabase);

namespace Qorra::Databases {

float GameProgressionDatabase::StoredMoney() {
  return static_cast<float>(Pelorin::Stores::Current().GetPreferences().GetInt("Money", 0));
}

void GameProgressionDatabase::ResetLevelsPerSession() {
  if (auto* db = Utilities::LazySugar::FindLazy<GameProgressionDatabase>()) db->CompletedLevelsPerSession.Value(0);
}

void GameProgressionDatabase::SaveMoney(float) {
  Pelorin::Stores::Current().GetPreferences().SetInt("Money", Utilities::QMath::Round(Money.Value()));
}

void GameProgressionDatabase::Clear() {
  Pelorin::SaveFile& save = Pelorin::Stores::Current().GetSaveFile();
  save.SaveInt("ReloadsCount", 0);
  save.SaveInt("CompletedLevelsPerSession", 0);
  save.SaveInt("PassedLevels", 0);
  save.SaveInt("LastSceneNumber", 1);
  Pelorin::Stores::Current().GetPreferences().SetInt("Money", 0);
}

void GameProgressionDatabase::OnEnable() {
  Core::GameStateMachineUser::OnEnable();
  Money.Changed.Add(this, &GameProgressionDatabase::SaveMoney);
}

void GameProgressionDatabase::OnDisable() {
  Money.Changed.Remove(this, &GameProgressionDatabase::SaveMoney);
  Core::GameStateMachineUser::OnDisable();
}

void GameProgressionDatabase::OnStart() {
  Core::GameStateMachineUser::OnStart();
  if (const auto number = FindLevelSceneNumber()) LastSceneNumber.Value(*number);
}

std::optional<std::int32_t> GameProgressionDatabase::FindLevelSceneNumber() {
  // The start scene has no level, and leaves the last scene number as stored.
  if (const auto* level = CommonGameplayFacade::_level()) return level->_sceneNumber;
  return std::nullopt;
}

void GameProgressionDatabase::OnGameWin() {
  CompletedLevelsPerSession.Value(CompletedLevelsPerSession.Value() + 1);
  PassedLevels.Value(PassedLevels.Value() + 1);
}

void GameProgressionDatabase::OnApplicationQuit() {
  Core::GameStateMachineUser::OnApplicationQuit();
  SaveMoney(0.0f);
}

}  // namespace Qorra::Databases
