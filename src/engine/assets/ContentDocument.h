#pragma once
// One parsed content file and the problems found in it. Internal to the content pipeline.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ContentProblem.h"
#include "engine/assets/JsonText.h"

namespace pelorin::engine {

class ContentDocument {
 public:
  ContentDocument(std::filesystem::path file, std::vector<ContentProblem>& problems);

  /// Reads and parses the file; false (with the problem reported) when it can't be read or is malformed.
  bool Parse();
  const Json& Root() const { return _root; }
  const std::filesystem::path& File() const { return _file; }

  /// Reports a problem at the value a JSON pointer names.
  void Report(const std::string& pointer, std::string message);
  std::size_t ProblemCount() const { return _problems.size() - _firstProblem; }
  std::vector<ContentProblem>& Problems() { return _problems; }

  /// A value shown in a message, cut short when long.
  static std::string Show(const Json& value);

 private:
  std::filesystem::path _file;
  std::string _text;
  Json _root;
  std::vector<ContentProblem>& _problems;
  std::size_t _firstProblem;
};

}  // namespace pelorin::engine
