#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/store/SaveDatabase.h"
#include "engine/store/StoredValue.h"

namespace pelorin::engine {

/// One frame of a recorded run: how long it lasted, the input it applied, and the state it ended in.
struct RecordedFrame {
  /// Real seconds the frame lasted (what the loop gave Engine::RunFrame).
  float frameTime = 0.0f;
  /// The screen's size in pixels, when it changed in this frame.
  std::optional<Vector2> screen;
  /// The input events the frame applied, in order.
  std::vector<InputEvent> events;
  /// The state hash at the end of the frame, one per part of Recording::parts.
  std::vector<std::uint64_t> hashes;
};

/// A value the stores held when the run began.
struct RecordedValue {
  SaveDatabase::Table table = SaveDatabase::Table::SaveFile;
  std::string key;
  StoredValue value;
};

/// A run of the game as a file: what it started from (content, seed, scene, screen, the saved progress),
/// and frame by frame its input and its state hashes. A replay starts the same way, feeds the same input
/// at the same frames with the same frame times, and must end every frame in the same state.
///
/// The file is JSON: a header, then "frames" with one frame a line, so two recordings diff by frame:
///   {"format": "pelorin-replay", "version": 1, "content": "<16 hex>", "seed": 5489, "scene": "Level_1",
///    "window": false, "screen": [540, 960], "parts": ["time", ...],
///    "stores": [["saveFile", "PassedLevels", "int", 2], ["preferences", "Money", "int", 150]],
///    "frames": [
///     {"frame": 0, "dt": 0.016666668, "hash": ["<16 hex>", ...]},
///     {"frame": 1, "dt": 0.016666668, "events": [["button", 0, true, 270, 480]], "hash": [...]},
///    ...]}
/// Events: ["key", "<Name>", down], ["move", x, y], ["button", b, down, x, y], ["touch", finger, down, x, y],
/// ["touchMove", finger, x, y]; positions in pixels from the bottom-left corner.
struct Recording {
  static constexpr const char* kFormat = "pelorin-replay";
  static constexpr int kVersion = 1;

  /// HashContent of the resources the run was made with.
  std::string content;
  std::uint32_t seed = 0;
  /// The scene the run started in.
  std::string scene;
  /// Made in a window (real frame times, the window's publisher popups) rather than headless.
  bool window = false;
  /// The screen's size in pixels when the run began (its first scene loaded on it).
  Vector2 screen{0.0f};
  /// The names of the state hash's parts, in the order of every frame's hashes.
  std::vector<std::string> parts;
  std::vector<RecordedValue> stores;
  std::vector<RecordedFrame> frames;

  /// Every value of the save file and the preferences, as `stores` keeps them.
  static std::vector<RecordedValue> ReadStores(SaveDatabase& database);
  /// Puts `stores` into a database (a fresh one in memory, for a replay).
  void RestoreStores(SaveDatabase& database) const;

  std::string ToJson() const;
  /// Reads a recording; a engine::Failure names `file`, the place (the frame, the event) and what was
  /// expected. Nothing in the text is trusted: every number, name and count is checked.
  static Recording Parse(std::string_view text, const std::string& file = "recording");
  static Recording Load(const std::filesystem::path& file);
  /// Writes the file whole or not at all (a temporary file renamed over it); a engine::Failure says why not.
  void Save(const std::filesystem::path& file) const;
};

}  // namespace pelorin::engine
