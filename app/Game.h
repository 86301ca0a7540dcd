#pragma once
#include <functional>
#include <string>

namespace pelorin::engine {
class Engine;
}  // namespace pelorin::engine

namespace pelorin::app {
using namespace pelorin::engine;

/// What a run of the game is set up with.
struct GameOptions {
  /// The first scene; empty means the build's start scene.
  std::string scene;
  /// The folder of the save database; empty means the default one.
  std::string dataDirectory;
  /// Keep progress in memory only (nothing read from or written to disk).
  bool inMemoryProgress = false;
  /// Real sound and rumble (a window run) or the silent backends (headless).
  bool devices = false;
  /// Nothing of the log on the terminal (headless runs otherwise print errors to stderr).
  bool quiet = false;
  /// Print where targets and buttons are drawn, and the scene's states, for a driver outside the program.
  bool printScreenPositions = false;
  /// A file that keeps every log line of the run, every level; empty keeps none.
  std::string logFile;
  /// Runs once the stores are open and the systems are added, just before the first scene loads
  /// (recordings read the stores there, replays fill them).
  std::function<void(Engine&)> beforeFirstScene;
};

/// Makes an engine ready to play: the stores on the user's save database, the build's scenes, the
/// interface, sound and haptics systems, and the first scene loaded. Content problems are reported in the
/// log and fail with a engine::Failure naming the file.
void SetUpGame(Engine& engine, const GameOptions& options);

/// Points the resource folder at the source tree's resources unless $PELORIN_RESOURCES says otherwise.
void UseDefaultResources();

}  // namespace pelorin::app
