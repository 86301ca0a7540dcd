#include "app/PlayCheck.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/Game.h"
#include "app/LevelObjectsCheck.h"
#include "core/CoreSettings.h"
#include "core/GameplaySettings.h"
#include "core/HapticSettings.h"
#include "core/Level.h"
#include "core/UISettings.h"
#include "engine/assets/BuildFile.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentDocument.h"
#include "engine/assets/ContentFailure.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonLocator.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "level/Finish.h"
#include "presentation/TweenSettings.h"

namespace pelorin::app {
using namespace pelorin::engine;
using namespace pelorin::game;

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// The scene a template is tried in: empty, made by code, so it names no file.
constexpr const char* kTemplateStage = "[template trial]";

// The settings assets are kept once loaded; a trial reads the files as they are now, and leaves nothing
// of them behind for whoever runs next in this program.
void ForgetSettings() {
  CoreSettings::Forget();
  GameplaySettings::Forget();
  UISettings::Forget();
  HapticSettings::Forget();
  TweenSettings::Forget();
}

// Error lines of one trial engine, each a problem of the file `where` names when it is written.
class ErrorLines {
 public:
  ErrorLines(Engine& engine, std::vector<ContentProblem>& problems, std::function<std::string()> where)
      : _log(engine.GetLog()), _problems(problems), _where(std::move(where)) {
    _token = _log.AddSink([this](const LogLine& line) {
      if (line.level != LogLevel::Error) return;
      _problems.push_back({_where(), 0, "", line.text});
      ++_count;
    });
  }
  ~ErrorLines() { _log.RemoveSink(_token); }
  ErrorLines(const ErrorLines&) = delete;
  ErrorLines& operator=(const ErrorLines&) = delete;

  int Count() const { return _count; }

 private:
  Log& _log;
  std::vector<ContentProblem>& _problems;
  std::function<std::string()> _where;
  std::uint64_t _token = 0;
  int _count = 0;
};

// The JSON pointer of the first component of this class in a scene file's own entities.
std::optional<std::string> FindComponent(const Json& entities, const std::string& pointer, const std::string& type) {
  if (!entities.is_array()) return std::nullopt;
  for (std::size_t i = 0; i < entities.size(); ++i) {
    const Json& node = entities[i];
    const std::string at = PointerChild(pointer, i);
    if (!node.is_object()) continue;
    if (const auto components = node.find("components"); components != node.end() && components->is_array())
      for (std::size_t c = 0; c < components->size(); ++c) {
        const Json& component = (*components)[c];
        if (component.is_object() && component.value("type", std::string()) == type)
          return PointerChild(PointerChild(at, "components"), c);
      }
    if (const auto children = node.find("children"); children != node.end())
      if (auto found = FindComponent(*children, PointerChild(at, "children"), type)) return found;
  }
  return std::nullopt;
}

// Level n of the build is the scene of that number, and says so.
void CheckLevel(Engine& engine, int number, std::vector<ContentProblem>& problems) {
  const std::string name = engine.ActiveScene().GetName();
  const std::filesystem::path file = SceneFile::PathOf(name);
  auto* level = engine.Find<Level>();
  const std::string& levelClass = FullTypeName<Level>();
  if (!level) {
    problems.push_back({file.string(), 0, "",
                        "level " + std::to_string(number) + " of the build has no " + levelClass +
                            ": it would be left like the start scene, and its progress and reward are lost"});
    return;
  }
  if (level->SceneNumber() == number) return;
  ContentDocument doc(file, problems);
  if (!doc.Parse()) return;
  std::string pointer;
  if (doc.Root().is_object() && doc.Root().contains("entities"))
    if (auto found = FindComponent(doc.Root()["entities"], "/entities", levelClass))
      pointer = *found + "/fields/_sceneNumber";
  doc.Report(pointer, "_sceneNumber is " + std::to_string(level->SceneNumber()) + ", and this scene is level " +
                          std::to_string(number) + " of the build ('" + name + "')");
}

// A kill task only opens the door; the finish behind it is what wins the level. The task is known by its
// content name, so this check holds whatever the task's class looks like.
void CheckFinish(Engine& engine, std::vector<ContentProblem>& problems) {
  constexpr const char* kKillTask = "Qorra.KillTask";
  bool hasTask = false;
  bool hasFinish = false;
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (const auto& entity : engine.ActiveScene().Entities()) {
    if (!entity) continue;
    for (const auto& component : entity->Components()) {
      if (!component) continue;
      const ComponentType* type = registry.Of(*component);
      hasTask = hasTask || (type && type->name == kKillTask);
      hasFinish = hasFinish || dynamic_cast<const Finish*>(component.get()) != nullptr;
    }
  }
  if (!hasTask || hasFinish) return;
  const std::filesystem::path file = SceneFile::PathOf(engine.ActiveScene().GetName());
  ContentDocument doc(file, problems);
  if (!doc.Parse()) return;
  std::string pointer;
  if (doc.Root().is_object() && doc.Root().contains("entities"))
    if (auto found = FindComponent(doc.Root()["entities"], "/entities", kKillTask)) pointer = *found;
  doc.Report(pointer, std::string("the level has a ") + kKillTask + " and no " + FullTypeName<Finish>() +
                          ": the door opens onto nothing that wins the level");
}

// Runs one trial: sets an engine up as for a game on `scene`, lets `activate` add to it, and plays a few
// frames. Failures that escape are problems of `file`.
void Play(const std::string& scene, const std::string& file, std::function<std::string(Engine&)> where,
          const std::function<void(Engine&)>& activate, std::vector<ContentProblem>& problems) {
  Engine engine;
  engine.GetLog().SetEcho(false);
  ErrorLines errors(engine, problems, [&engine, &where] { return where(engine); });
  engine.Scenes().Register(kTemplateStage, [](Scene&) {});
  try {
    GameOptions options;
    options.scene = scene;
    options.inMemoryProgress = true;
    SetUpGame(engine, options);
  } catch (const std::exception& failure) {
    // The load logs why; the failure itself only says that it did.
    if (errors.Count() == 0) problems.push_back({file, 0, "", failure.what()});
    return;
  }
  try {
    activate(engine);
    for (int i = 0; i < PlayCheck::kFrames; ++i) engine.RunFrame(kFrameSeconds);
    // Leaving the scene is part of playing it: disable and destroy callbacks run now, still counted.
    engine.Scenes().UnloadAll();
  } catch (const std::exception& failure) {
    problems.push_back({where(engine), 0, "", std::string("failed while playing: ") + failure.what()});
  }
}

std::set<std::string> FilesWithProblems(const std::vector<ContentProblem>& problems) {
  std::set<std::string> files;
  for (const ContentProblem& p : problems) files.insert(p.file);
  return files;
}

}  // namespace

void PlayCheck::Run(std::vector<ContentProblem>& problems) {
  std::vector<std::string> build;
  try {
    build = BuildFile::Read();
  } catch (const ContentFailure&) {
    return;  // reported with the files; no game can be set up on it
  }
  const std::set<std::string> broken = FilesWithProblems(problems);
  std::unique_ptr<CoreSettings> core;
  try {
    core = LoadDataAsset<CoreSettings>(SimpleTypeName<CoreSettings>());
  } catch (const ContentFailure&) {
    // Reported with the files; the levels are named as a new asset would name them.
  }
  const std::string prefix = core ? core->levelScenePrefix : CoreSettings().levelScenePrefix;

  ForgetSettings();
  for (std::size_t i = 0; i < build.size(); ++i) {
    const std::string file = SceneFile::PathOf(build[i]).string();
    std::error_code error;
    if (broken.contains(file) || !std::filesystem::is_regular_file(file, error)) continue;
    int level = 0;
    for (std::size_t n = 1; n < build.size(); ++n)
      if (build[i] == prefix + std::to_string(n)) level = static_cast<int>(n);
    const auto runningSceneFile = [file](Engine& engine) {
      const std::filesystem::path running = SceneFile::PathOf(engine.ActiveScene().GetName());
      std::error_code ignored;
      return std::filesystem::is_regular_file(running, ignored) ? running.string() : file;
    };
    const auto checkLevel = [&](Engine& engine) {
      if (level > 0) CheckLevel(engine, level, problems);
      LevelObjectsCheck::Run(engine, problems);
      CheckFinish(engine, problems);
    };
    Play(build[i], file, runningSceneFile, checkLevel, problems);
  }
  for (const auto& [name, path] : ContentFilesIn("templates")) {
    std::string file = path.string();
    if (broken.contains(file)) continue;
    Play(
        kTemplateStage, file, [file](Engine&) { return file; }, [name = name](Engine&) { Instantiate(name); },
        problems);
  }
  ForgetSettings();
}

}  // namespace pelorin::app
