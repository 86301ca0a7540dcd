/*
 * Checks content by building it in a throwaway engine and gathering what goes wrong as a list of
 * problems. The build list comes first, then its scenes, the templates and the settings files, and
 * after those the caller's extra passes. Failures are caught per file, so one bad file does not
 * hide problems in the next. RunContentCheck prints the result and turns it into an exit code.
 */
#include "engine/assets/ContentCheck.h"

#include <algorithm>
#include <set>

#include "engine/assets/BuildFile.h"
#include "engine/assets/ContentDocument.h"
#include "engine/assets/ContentFailure.h"
#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace pelorin::engine {

namespace {

void Append(std::vector<ContentProblem>& to, const std::vector<ContentProblem>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// Lines a component writes to the log at error level while it is built count as problems of its file.
class ErrorsAsProblems {
 public:
  ErrorsAsProblems(Log& log, std::vector<ContentProblem>& problems) : _log(log), _problems(problems) {
    // The sink captures this object's address, so the object must stay where it was built until
    // the destructor removes the sink.
    _token = _log.AddSink([this](const LogLine& line) {
      if (line.level == LogLevel::Error) _problems.push_back({_file, 0, "", line.text});
    });
  }
  ~ErrorsAsProblems() { _log.RemoveSink(_token); }
  void SetFile(std::string file) { _file = std::move(file); }

 private:
  Log& _log;
  std::vector<ContentProblem>& _problems;
  std::uint64_t _token;
  std::string _file;
};

}  // namespace

// Names are relative to the folder, with forward slashes and no extension: "enemies/orc.json" is
// listed as "enemies/orc". A missing folder gives an empty list, and sorting makes the order
// independent of how the directory is walked.
std::vector<std::pair<std::string, std::filesystem::path>> ContentFilesIn(const char* folder) {
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  const std::filesystem::path dir = ResourcePath(folder);
  std::error_code error;
  if (!std::filesystem::is_directory(dir, error)) return files;
  for (std::filesystem::recursive_directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
    std::filesystem::path relative = std::filesystem::relative(it->path(), dir, error);
    relative.replace_extension();
    files.emplace_back(relative.generic_string(), it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<ContentProblem> ContentCheck::Run(const std::vector<Pass>& passes) {
  std::vector<ContentProblem> problems;
  FindFileProblems(problems);
  for (const Pass& pass : passes) pass(problems);

  // A template used by several scenes reports its problems once.
  std::vector<ContentProblem> unique;
  // Problems are compared by their printed text, and the first of each keeps its place.
  std::set<std::string> seen;
  for (ContentProblem& p : problems)
    if (seen.insert(p.ToString()).second) unique.push_back(std::move(p));
  return unique;
}

void ContentCheck::FindFileProblems(std::vector<ContentProblem>& problems) {
  std::vector<std::string> scenes;
  const std::string buildFile = ResourcePath("build.json").string();
  try {
    // If this throws, the scene list stays empty and the scene loop does nothing, but templates
    // and settings are still checked.
    scenes = BuildFile::Read();
  } catch (const ContentFailure& failure) {
    Append(problems, failure.Problems());
  }

  // A private engine: nothing of what is built here reaches the game's.
  Engine engine;
  engine.GetLog().SetEcho(false);
  // Declared after the engine, so it is destroyed first and can still reach the log to remove its
  // sink.
  ErrorsAsProblems logged(engine.GetLog(), problems);
  std::vector<AssetUse> uses;

  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const std::filesystem::path file = SceneFile::PathOf(scenes[i]);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
      // Reported against the entry in build.json, since that is where the name stands.
      problems.push_back({buildFile, 0, "/scenes/" + std::to_string(i), "no scene file " + file.string()});
      continue;
    }
    logged.SetFile(file.string());
    try {
      // Roots are destroyed straight away because each scene is loaded into the same active scene.
      for (Entity* root : SceneBuilder::LoadSceneFile(engine.ActiveScene(), file, /*release*/ false, &uses))
        engine.DestroyNow(*root);
    } catch (const ContentFailure& failure) {
      Append(problems, failure.Problems());
    }
  }

  TemplateLibrary& templates = TemplateLibrary::Of(engine);
  for (const auto& [name, file] : ContentFilesIn("templates")) {
    logged.SetFile(file.string());
    try {
      // The returned prototype is not used; the call is made for the failures it throws and the
      // errors it logs.
      templates.Prototype(name);
    } catch (const ContentFailure& failure) {
      Append(problems, failure.Problems());
    }
  }

  // Holds files already checked by class, so the loop over asset uses does not check them again.
  std::set<std::filesystem::path> checked;
  for (const auto& [name, file] : ContentFilesIn("settings")) {
    logged.SetFile(file.string());
    std::vector<ContentProblem> found;
    ContentDocument doc(file, found);
    if (!doc.Parse()) {
      Append(problems, found);
      continue;
    }
    // A string "$type" decides the class; without one the last part of the name does, so
    // "enemies/orc" looks up "orc". An unknown "$type" is a problem, but a file name that matches
    // no class is passed over here and checked below if an asset use refers to it.
    const DataAssetType* type = nullptr;
    if (doc.Root().is_object() && doc.Root().contains("$type") && doc.Root()["$type"].is_string()) {
      type = DataAssetRegistry::Instance().Find(doc.Root()["$type"].get<std::string>());
      if (!type)
        problems.push_back(
            {file.string(), 0, "/$type", "unknown data asset class " + ContentDocument::Show(doc.Root()["$type"])});
    } else {
      type = DataAssetRegistry::Instance().FindByFileName(std::filesystem::path(name).filename().string());
    }
    if (type) {
      type->check(file, problems);
      checked.insert(file);
    }
  }
  // Insert succeeds only for a path not yet in the set, so a file used by several fields is
  // checked once.
  for (const AssetUse& use : uses)
    if (checked.insert(use.file).second) use.check(use.file, problems);
  // Runs one frame of zero length while the sink is still attached, so errors logged during it
  // count as well.
  engine.RunFrame(0.0f);
}

// Returns 0 when nothing was found and 1 otherwise, however many problems there are.
int RunContentCheck(std::ostream& out, const std::vector<ContentCheck::Pass>& passes) {
  const std::vector<ContentProblem> problems = ContentCheck::Run(passes);
  for (const ContentProblem& p : problems) out << p.ToString() << '\n';
  if (problems.empty()) {
    out << "Content check: no problems in " << ResourceRoot().string() << '\n';
    return 0;
  }
  out << "Content check: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << '\n';
  return 1;
}

}  // namespace pelorin::engine
