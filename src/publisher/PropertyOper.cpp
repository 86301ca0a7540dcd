#include "publisher/PropertyOper.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/Failure.h"
#include "engine/core/TextFile.h"

namespace pelorin::game {

namespace {

bool IsBlank(char c) { return c == '\t' || c == ' ' || c == '\f'; }
bool IsSeparator(char c) { return c == '=' || c == ':'; }

// The length of the valid UTF-8 sequence at `at`, or 0 when there is none (overlong forms, surrogates and
// values past U+10FFFF are not UTF-8).
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else return 0;
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

// Why the line is not text, or empty when it is.
std::string TextProblem(std::string_view line) {
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == '\0') return "holds a NUL byte (a binary file?)";
    const std::size_t length = Utf8Length(line, i);
    if (length == 0) return "is not UTF-8 text (byte " + std::to_string(i + 1) + ")";
    i += length;
  }
  return {};
}

}  // namespace

PropertyOper::PropertyOper(std::string file) : fileName(std::move(file)) { Load(fileName); }

void PropertyOper::Load(const std::string& filePath) {
  std::string text = engine::TextFile::Read(filePath);
  std::string_view rest(text);
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);

  // Every line is checked before the first is added, so a broken file changes nothing.
  std::vector<std::string_view> lines;
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of("\r\n");
    lines.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    const std::size_t next = (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ? end + 2 : end + 1;
    rest.remove_prefix(next);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const std::string problem = TextProblem(lines[i]); !problem.empty())
      throw engine::Failure(fmt::format("{}: line {} {}", filePath, i + 1, problem));
  }
  HashRuns runs;
  auto table = _table;
  auto order = list;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!AddLine(std::string(lines[i]), runs)) {
      _table = std::move(table);
      list = std::move(order);
      throw engine::Failure(fmt::format("{}: line {} makes more than {} comment or blank lines alike", filePath, i + 1,
                                        kMostAppendedHashes));
    }
  }
}

bool PropertyOper::AddLine(const std::string& line, HashRuns& runs) {
  const std::size_t n = line.size();
  // The key ends at the first separator or blank that no backslash escapes; a comment is all key.
  std::size_t keyEnd = 0;
  bool hasSeparator = false;
  if (line.starts_with('#')) {
    keyEnd = n;
  } else {
    bool escaped = false;
    for (; keyEnd < n; ++keyEnd) {
      const char c = line[keyEnd];
      if (!escaped && IsSeparator(c)) {
        hasSeparator = true;
        break;
      }
      if (!escaped && IsBlank(c)) break;
      escaped = c == '\\' && !escaped;
    }
  }
  // The value starts after the blanks around the separator; only one "=" or ":" is taken.
  std::size_t valueStart = n;
  if (keyEnd < n) {
    for (valueStart = keyEnd + 1; valueStart < n; ++valueStart) {
      const char c = line[valueStart];
      if (IsBlank(c)) continue;
      if (!hasSeparator && IsSeparator(c)) {
        hasSeparator = true;
        continue;
      }
      break;
    }
  }
  std::string key = line.substr(0, keyEnd);
  if (key.empty()) key = "#";
  if (key.starts_with('#')) {
    // Keys are only added while a file loads, so the "#"s known to be taken stay taken: start past them.
    std::size_t& taken = runs.taken[key];
    const std::size_t baseLength = key.size();
    key.append(taken, '#');
    while (_table.contains(key)) key += '#';
    taken = key.size() - baseLength;
    runs.appended += taken;
    if (runs.appended > kMostAppendedHashes) return false;
  }
  Add(key, line.substr(valueStart));
  return true;
}

void PropertyOper::Add(const std::string& key, const std::string& value) {
  // The order and the table hold the same keys unless someone rewrote the order; only then is the
  // order searched, which keeps loading a long file linear.
  const bool ordered =
      _table.contains(key) || (list.size() != _table.size() && std::find(list.begin(), list.end(), key) != list.end());
  if (ordered) {
    Update(key, value);
    return;
  }
  _table.insert_or_assign(key, value);
  list.push_back(key);
}

void PropertyOper::Update(const std::string& key, const std::string& value) {
  _table.erase(key);
  list.erase(std::remove(list.begin(), list.end(), key), list.end());
  Add(key, value);
}

void PropertyOper::Save() const {
  std::string text;
  for (const std::string& key : list) {
    const auto found = _table.find(key);
    const std::string empty;
    const std::string& value = found == _table.end() ? empty : found->second;
    if (key.find_first_of("\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
      throw engine::Failure("Can't write '" + fileName + "': the entry " + key.substr(0, key.find_first_of("\r\n")) +
                            " holds a line break");
    if (!key.starts_with('#')) {
      text += key;
      text += '=';
      text += value;
    } else {
      text += value.empty() ? key : value;
    }
    text += '\n';
  }
  engine::TextFile::Replace(fileName, text);
}

const std::string* PropertyOper::TryGet(const std::string& key) const {
  const auto found = _table.find(key);
  return found == _table.end() ? nullptr : &found->second;
}

}  // namespace pelorin::game
