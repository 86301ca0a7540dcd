/*
 * Works out what a level is worth and which one follows it, from its own number, the count of
 * levels in the build and the core settings. The static helpers start from the active scene's name
 * instead.
 */
#include "core/Level.h"

#include <charconv>

#include "core/CoreSettingsAccess.h"
#include "core/SceneLoader.h"
#include "engine/core/Engine.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Level);

namespace pelorin::game {

bool Level::IsLast() const { return _sceneNumber == SceneLoader::CountOfLevelsInGame(); }

float Level::Reward() {
  return CoreSettingsAccess::Get().winReward.GetRewardForCurrentLevel() * RewardMultiplier.Value();
}

int Level::GetNextSceneNumber() const {
  // With 5 levels, number 4 gives 5, while number 5 goes on to the loop settings.
  if (_sceneNumber != SceneLoader::CountOfLevelsInGame()) return _sceneNumber + 1;
  const auto& settings = CoreSettingsAccess::Get();
  if (!settings.scenesLooped) return _sceneNumber;
  return QMath::RandomInt(settings.loopRangeLevel);
}

int Level::ActiveSceneNumber() {
  const std::string name = SceneLoader::CurrentSceneName();
  const std::string last = name.substr(name.rfind('_') == std::string::npos ? 0 : name.rfind('_') + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), number);
  // The whole tail must be digits: "Level_12b" stops at the b and gives -1, as does "Level_" with
  // its empty tail.
  if (error != std::errc() || end != last.data() + last.size() || last.empty()) return -1;
  return number;
}

std::string Level::ActiveScenePath() { return "resources/scenes/" + SceneLoader::CurrentSceneName() + ".json"; }

}  // namespace pelorin::game
