#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/DataContainer.h"
#include "core/GameStateMachineUser.h"
#include "core/TrackableValue.h"

namespace pelorin::game {

/// The player's progress: win counters, the last level played and the money, kept in the stores so
/// that they survive restarts. Each scene has its own; the counters read the save file on every
/// access, so all of them agree. Money lives in memory as a float and is stored rounded (ties to
/// even) in the preferences under "Money" at every change and when the program quits.
class GameProgressionDatabase : public GameStateMachineUser {
 public:
  DataContainer<std::int32_t> Reloads{"ReloadsCount", 0};
  DataContainer<std::int32_t> CompletedLevelsPerSession{"CompletedLevelsPerSession", 0};
  DataContainer<std::int32_t> PassedLevels{"PassedLevels", 0};
  /// First read from the preferences' "Money" (0 when absent).
  TrackableValue<float> Money{0.0f, &GameProgressionDatabase::StoredMoney};
  DataContainer<std::int32_t> LastSceneNumber{"LastSceneNumber", 1};

  /// The save-file key of the levels won at least once: their numbers, ascending, separated by commas.
  static constexpr const char* kWonLevelsKey = "WonLevels";
  /// The levels won at least once, ascending. Pieces of the stored text that are not level numbers
  /// (a hand-edited or damaged save) are left out.
  static std::vector<std::int32_t> WonLevels();

  /// Sets CompletedLevelsPerSession of the scene's database (found or created) to 0.
  static void ResetLevelsPerSession();
  /// Writes "Money" = QMath.Round(Money) into the preferences; the argument is not used.
  void SaveMoney(float val);
  /// Resets the stored progress straight in the stores; no database in memory is touched.
  static void Clear();

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnGameWin() override;
  void OnApplicationQuit() override;

  static void Reflect(engine::TypeBuilder<GameProgressionDatabase>&) {}

 protected:
  /// The `_sceneNumber` of the scene's Level, or none when the scene has no Level.
  virtual std::optional<std::int32_t> FindLevelSceneNumber();

 private:
  static float StoredMoney();
  /// Adds a level to "WonLevels"; a level already there, or a number below 1, changes nothing.
  static void RecordWonLevel(std::int32_t level);
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::GameProgressionDatabase, "Qorra.Databases.GameProgressionDatabase");
