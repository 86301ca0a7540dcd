#include "app/SettingsCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CoreSettings.h"
#include "core/GameplaySettings.h"
#include "core/HapticSettings.h"
#include "core/UISettings.h"
#include "engine/assets/BuildFile.h"
#include "engine/assets/ContentDocument.h"
#include "engine/assets/ContentFailure.h"
#include "engine/assets/DataAsset.h"
#include "presentation/TweenSettings.h"

namespace pelorin::app {
using namespace pelorin::engine;
using namespace pelorin::game;

namespace {

// Rewards are followed level by level up to the last chunk's start, and no further than this.
constexpr int kRewardLevelsFollowed = 100000;

bool HasProblemIn(const std::vector<ContentProblem>& problems, const std::filesystem::path& file) {
  const std::string name = file.string();
  return std::any_of(problems.begin(), problems.end(), [&name](const ContentProblem& p) { return p.file == name; });
}

// The game loads each of these classes from the asset of its own name and has nothing without it.
bool HasAsset(const std::string& name, std::vector<ContentProblem>& problems) {
  const std::filesystem::path file = DataAssetPath(name);
  std::error_code error;
  if (std::filesystem::is_regular_file(file, error)) return true;
  problems.push_back({file.string(), 0, "", "missing: the game loads its " + name + " from this file"});
  return false;
}

// Reads a settings asset as its class for the rules below; false when it is missing or already reported.
template <class T>
bool ReadAsset(T& asset, std::vector<ContentProblem>& problems) {
  const std::string& name = SimpleTypeName<T>();
  if (!HasAsset(name, problems) || HasProblemIn(problems, DataAssetPath(name))) return false;
  std::vector<ContentProblem> found;
  ReadDataAssetFile(DataAssetPath(name), &asset, TypeInfoOf<T>(), found);
  return found.empty();
}

std::string Levels(int count) { return count == 0 ? "no levels" : fmt::format("levels 1 to {}", count); }

void CheckLevelScenes(const CoreSettings& core, const std::vector<std::string>& build, int levels,
                      ContentDocument& doc) {
  for (int n = 1; n <= levels; ++n) {
    const std::string scene = core.levelScenePrefix + std::to_string(n);
    if (std::find(build.begin(), build.end(), scene) == build.end())
      doc.Report("/levelScenePrefix",
                 fmt::format("level {} is the scene '{}', which build.json does not list", n, scene));
  }
}

// After the last level the next one is drawn from the range, its ends truncated toward zero.
void CheckLoopRange(const CoreSettings& core, int levels, ContentDocument& doc) {
  const double first = std::trunc(std::min(core.loopRangeLevel.x, core.loopRangeLevel.y));
  const double last = std::trunc(std::max(core.loopRangeLevel.x, core.loopRangeLevel.y));
  if (first >= 1 && last <= levels) return;
  doc.Report("/loopRangeLevel", fmt::format("levels {} to {} are replayed after the last one, and build.json has {}",
                                            first, last, Levels(levels)));
}

void CheckWinReward(const CoreSettings::WinReward& reward, ContentDocument& doc) {
  const auto& chunks = reward._chunks;
  // Of the chunks that have started, the last in the list counts: one followed by a chunk that starts no
  // later never counts at all.
  for (std::size_t j = 0; j < chunks.size(); ++j)
    for (std::size_t k = j + 1; k < chunks.size(); ++k)
      if (chunks[k].fromLevelNumber <= chunks[j].fromLevelNumber) {
        doc.Report("/winReward/_chunks/" + std::to_string(j),
                   fmt::format("never counts: chunk {} after it starts at level {}, not later than this one's {} "
                               "(chunks go in ascending fromLevelNumber)",
                               k, chunks[k].fromLevelNumber, chunks[j].fromLevelNumber));
        break;
      }

  // A claim pays the reward of the levels passed, one at the first win; past the last chunk's start every
  // level adds the same increase.
  int followed = 1;
  for (const auto& chunk : chunks) followed = std::max(followed, chunk.fromLevelNumber);
  followed = std::min(followed, kRewardLevelsFollowed);
  float total = reward._startOffset;
  for (int level = 1; level <= followed; ++level) {
    std::int32_t increase = 0;
    for (const auto& chunk : chunks)
      if (chunk.fromLevelNumber <= level) increase = chunk.rewardIncrease;
    total += static_cast<float>(increase);
    if (total <= 0.0f) {
      doc.Report("/winReward",
                 fmt::format("a win with {} passed pays {}: every win must pay (_startOffset plus the "
                             "rewardIncrease of each level passed)",
                             level == 1 ? std::string("1 level") : fmt::format("{} levels", level), total));
      return;
    }
  }
  if (!chunks.empty() && chunks.back().rewardIncrease < 0)
    doc.Report(fmt::format("/winReward/_chunks/{}/rewardIncrease", chunks.size() - 1),
               fmt::format("every level from {} on takes {} off the reward, so wins come to pay nothing",
                           chunks.back().fromLevelNumber, -chunks.back().rewardIncrease));
}

void CheckFlyingCoins(const FlyingUISettings& coins, ContentDocument& doc) {
  if (coins.animationsDuration <= 0.0f)
    doc.Report("/flyingUISettings/animationsDuration",
               fmt::format("expected the coins' flight time, above 0 seconds, got {}", coins.animationsDuration));
  if (coins.startScale <= 0.0f && coins.endScale <= 0.0f)
    doc.Report("/flyingUISettings/startScale", fmt::format("coins grow from scale {} to scale {}: they are never seen",
                                                           coins.startScale, coins.endScale));
}

void CheckCore(const std::vector<std::string>& build, std::vector<ContentProblem>& problems) {
  CoreSettings core;
  if (!ReadAsset(core, problems)) return;
  ContentDocument doc(DataAssetPath(SimpleTypeName<CoreSettings>()), problems);
  if (!doc.Parse()) return;
  // A broken build.json is reported by itself; the levels are then unknown.
  if (!build.empty()) {
    const int levels = static_cast<int>(build.size()) - 1;
    CheckLevelScenes(core, build, levels, doc);
    if (core.scenesLooped) CheckLoopRange(core, levels, doc);
  }
  CheckWinReward(core.winReward, doc);
  CheckFlyingCoins(core.flyingUISettings, doc);
}

void CheckHaptics(std::vector<ContentProblem>& problems) {
  HapticSettings haptics;
  if (!ReadAsset(haptics, problems)) return;
  ContentDocument doc(DataAssetPath(SimpleTypeName<HapticSettings>()), problems);
  if (!doc.Parse()) return;
  struct Strength {
    const char* name;
    std::int32_t amplitude;
    std::int32_t duration;
  };
  const Strength strengths[] = {{"light", haptics.lightAmplitude, haptics.lightDuration},
                                {"medium", haptics.mediumAmplitude, haptics.mediumDuration},
                                {"heavy", haptics.heavyAmplitude, haptics.heavyDuration}};
  for (const Strength& s : strengths) {
    if (s.amplitude < 1 || s.amplitude > 255)
      doc.Report(fmt::format("/{}Amplitude", s.name),
                 fmt::format("expected a vibration strength from 1 to 255, got {}", s.amplitude));
    if (s.duration <= 0)
      doc.Report(fmt::format("/{}Duration", s.name),
                 fmt::format("expected a vibration time above 0 milliseconds, got {}", s.duration));
  }
}

}  // namespace

void SettingsCheck::Run(std::vector<ContentProblem>& problems) {
  std::vector<std::string> build;
  try {
    build = BuildFile::Read();
  } catch (const ContentFailure&) {
    // Reported with the files.
  }
  CheckCore(build, problems);
  CheckHaptics(problems);
  for (const std::string& name :
       {SimpleTypeName<GameplaySettings>(), SimpleTypeName<UISettings>(), SimpleTypeName<TweenSettings>()})
    HasAsset(name, problems);
}

}  // namespace pelorin::app
