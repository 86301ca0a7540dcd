#include "engine/assets/ContentDocument.h"

#include <fstream>
#include <sstream>

#include "engine/assets/JsonLocator.h"

namespace pelorin::engine {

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
  try {
    _root = Json::parse(_text);
  } catch (const Json::parse_error& error) {
    // The library's text reads "[json.exception.parse_error.101] parse error at line 3, column 5: ...";
    // keep only what was wrong, our own prefix says where.
    std::string what = error.what();
    if (const auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
    _problems.push_back(
        {_file.string(), LineOfOffset(_text, error.byte > 0 ? error.byte - 1 : 0), "", "malformed JSON: " + what});
    return false;
  }
  return true;
}

void ContentDocument::Report(const std::string& pointer, std::string message) {
  _problems.push_back({_file.string(), LineOfPointer(_text, pointer), pointer, std::move(message)});
}

std::string ContentDocument::Show(const Json& value) {
  std::string text = value.dump();
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

}  // namespace pelorin::engine
