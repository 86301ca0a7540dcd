/*
 * Reads one content file into text and JSON and adds what is wrong with it to a problem list that
 * the caller owns and must keep alive. Parse has to run before Report, because Report finds its
 * line number in the text that Parse stored.
 */
#include "engine/assets/ContentDocument.h"

#include <fstream>
#include <sstream>

#include "engine/assets/JsonLocator.h"
#include "engine/assets/JsonText.h"

namespace pelorin::engine {

// The list may already hold problems of other files, so its size now is where ProblemCount starts:
// 3 on entry and 5 later counts as 2.
ContentDocument::ContentDocument(std::filesystem::path file, std::vector<ContentProblem>& problems)
    : _file(std::move(file)), _problems(problems), _firstProblem(problems.size()) {}

bool ContentDocument::Parse() {
  std::ifstream in(_file, std::ios::binary);
  if (!in) {
    _problems.push_back({_file.string(), 0, "", "can't be read"});
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  _text = buffer.str();
  if (const auto fault = ParseJson(_text, _root)) {
    _problems.push_back({_file.string(), fault->line, "", "malformed JSON: " + fault->what});
    return false;
  }
  return true;
}

void ContentDocument::Report(const std::string& pointer, std::string message) {
  _problems.push_back({_file.string(), LineOfPointer(_text, pointer), pointer, std::move(message)});
}

std::string ContentDocument::Show(const Json& value) { return ShowJson(value, 60); }

}  // namespace pelorin::engine
