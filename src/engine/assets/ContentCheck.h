#pragma once
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ContentProblem.h"

namespace pelorin::engine {

/// Validates every resource of the build: build.json, each scene of it, every template and every data
/// asset file (as the registered class of its name, or of the AssetRef fields that name it), and the
/// assets they reference. Nothing is started here: components are built, filled and thrown away; the
/// program adds passes that start what it loads.
class ContentCheck {
 public:
  /// A further check that only the program can make (rules between the game's files, trial runs of the
  /// scenes). It adds what it finds and sees what was found before it, so it can pass over broken files.
  using Pass = std::function<void(std::vector<ContentProblem>& problems)>;

  /// Every problem found, in file order, then those of the passes in their order; each problem once.
  static std::vector<ContentProblem> Run(const std::vector<Pass>& passes = {});

 private:
  /// Reads every file of the build as what it holds.
  static void FindFileProblems(std::vector<ContentProblem>& problems);
};

/// The .json files below a resource folder ("templates"), by name relative to it without ".json", in name
/// order.
std::vector<std::pair<std::string, std::filesystem::path>> ContentFilesIn(const char* folder);

/// `pelorin check`: prints every problem (and a summary line) and returns 0 when there is none, 1 else.
int RunContentCheck(std::ostream& out, const std::vector<ContentCheck::Pass>& passes = {});

}  // namespace pelorin::engine
