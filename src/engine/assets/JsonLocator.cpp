/*
 * Turns a JSON pointer into a line number by walking the text itself, and builds such pointers one
 * step at a time. LineOfPointer splits the pointer into unescaped segments, lets Walker enter one
 * container per segment, and counts the line breaks before the place where it stops. The functions
 * that extend a pointer escape what Split unescapes, so a key containing '/' or '~' survives the
 * round trip.
 */
#include "engine/assets/JsonLocator.h"

#include <algorithm>
#include <vector>

namespace pelorin::engine {

namespace {

// A forgiving walk over text that the JSON parser has already accepted; it only needs to skip values.
class Walker {
 public:
  explicit Walker(std::string_view text) : _text(text) {}

  std::size_t Locate(const std::vector<std::string>& segments) {
    SkipSpace();
    for (const std::string& segment : segments) {
      if (!Enter(segment)) break;
    }
    return _pos;
  }

 private:
  // Expects _pos on the first character of a value. A scalar has no children, so it passes both
  // branches by and fails like a missing key, with _pos put back.
  bool Enter(const std::string& segment) {
    if (_pos >= _text.size()) return false;
    const std::size_t start = _pos;
    if (_text[_pos] == '{') {
      ++_pos;
      while (true) {
        SkipSpace();
        if (_pos >= _text.size() || _text[_pos] == '}') break;
        const std::string key = ReadString();
        SkipSpace();
        if (_pos < _text.size() && _text[_pos] == ':') ++_pos;
        SkipSpace();
        if (key == segment) return true;
        SkipValue();
        SkipSpace();
        if (_pos < _text.size() && _text[_pos] == ',') ++_pos;
      }
    } else if (_text[_pos] == '[') {
      std::size_t wanted = 0;
      // Only plain digits can be an index; std::stoul would throw on text without any.
      if (segment.empty() ||
          !std::all_of(segment.begin(), segment.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        _pos = start;
        return false;
      }
      wanted = std::stoul(segment);
      ++_pos;
      for (std::size_t i = 0;; ++i) {
        SkipSpace();
        if (_pos >= _text.size() || _text[_pos] == ']') break;
        if (i == wanted) return true;
        SkipValue();
        SkipSpace();
        if (_pos < _text.size() && _text[_pos] == ',') ++_pos;
      }
    }
    _pos = start;
    return false;
  }

  void SkipSpace() {
    while (_pos < _text.size() &&
           (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n' || _text[_pos] == '\r'))
      ++_pos;
  }

  std::string ReadString() {
    std::string out;
    if (_pos >= _text.size() || _text[_pos] != '"') return out;
    ++_pos;
    while (_pos < _text.size() && _text[_pos] != '"') {
      if (_text[_pos] == '\\' && _pos + 1 < _text.size()) {
        // Keys with escapes are rare in our files; keep the escaped character as written.
        out += _text[_pos + 1];
        _pos += 2;
      } else {
        out += _text[_pos++];
      }
    }
    // Steps over the closing quote. If there is none, _pos ends one past the text, so callers must
    // compare with < or >=, not with ==.
    ++_pos;
    return out;
  }

  void SkipValue() {
    if (_pos >= _text.size()) return;
    const char c = _text[_pos];
    if (c == '"') {
      ReadString();
    } else if (c == '{' || c == '[') {
      // Both kinds of bracket share one depth count, which is enough for well-formed text. Strings
      // are skipped whole, so the bracket inside `["]"]` doesn't end the value.
      int depth = 0;
      while (_pos < _text.size()) {
        const char d = _text[_pos];
        if (d == '"') {
          ReadString();
          continue;
        }
        if (d == '{' || d == '[') ++depth;
        if (d == '}' || d == ']') {
          if (--depth == 0) {
            ++_pos;
            return;
          }
        }
        ++_pos;
      }
    } else {
      while (_pos < _text.size() && _text[_pos] != ',' && _text[_pos] != '}' && _text[_pos] != ']') ++_pos;
    }
  }

  std::string_view _text;
  std::size_t _pos = 0;
};

std::vector<std::string> Split(std::string_view pointer) {
  std::vector<std::string> segments;
  if (pointer.empty()) return segments;
  std::size_t i = pointer.front() == '/' ? 1 : 0;
  std::string current;
  // Runs one step past the end so that the last segment is pushed too: "/a~1b/0" gives "a/b" and
  // "0".
  for (; i <= pointer.size(); ++i) {
    if (i == pointer.size() || pointer[i] == '/') {
      segments.push_back(current);
      current.clear();
    } else if (pointer[i] == '~' && i + 1 < pointer.size()) {
      current += pointer[i + 1] == '1' ? '/' : '~';
      ++i;
    } else {
      current += pointer[i];
    }
  }
  return segments;
}

}  // namespace

int LineOfOffset(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

int LineOfPointer(std::string_view text, std::string_view pointer) {
  Walker walker(text);
  return LineOfOffset(text, walker.Locate(Split(pointer)));
}

std::string PointerChild(const std::string& pointer, std::string_view key) {
  std::string out = pointer;
  AppendPointerChild(out, key);
  return out;
}

void AppendPointerChild(std::string& pointer, std::string_view key) {
  pointer += '/';
  for (char c : key) {
    if (c == '~') pointer += "~0";
    else if (c == '/') pointer += "~1";
    else pointer += c;
  }
}

std::string PointerChild(const std::string& pointer, std::size_t index) {
  return pointer + "/" + std::to_string(index);
}

}  // namespace pelorin::engine
