#include "engine/assets/JsonText.h"

#include <algorithm>

#include "engine/assets/JsonLocator.h"

namespace pelorin::engine {

namespace {

using DomParser = nlohmann::detail::json_sax_dom_parser<Json>;

// Builds the value as the library's own parser does, but stops (instead of throwing) at the first error
// and at the first array or object nested too deep.
class LimitedParser {
 public:
  explicit LimitedParser(Json& out) : _dom(out, /*allow_exceptions*/ false) {}

  bool null() { return _dom.null(); }
  bool boolean(bool value) { return _dom.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return _dom.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return _dom.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const Json::string_t& text) { return _dom.number_float(value, text); }
  bool string(Json::string_t& value) { return _dom.string(value); }
  bool binary(Json::binary_t& value) { return _dom.binary(value); }
  bool start_object(std::size_t size) { return Enter() && _dom.start_object(size); }
  bool key(Json::string_t& value) { return _dom.key(value); }
  bool end_object() {
    --_depth;
    return _dom.end_object();
  }
  bool start_array(std::size_t size) { return Enter() && _dom.start_array(size); }
  bool end_array() {
    --_depth;
    return _dom.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& /*token*/, const Exception& error) {
    _errorAt = position;
    _error = error.what();
    return false;
  }

  bool TooDeep() const { return _tooDeep; }
  std::size_t ErrorAt() const { return _errorAt; }
  const std::string& Error() const { return _error; }

 private:
  bool Enter() {
    if (++_depth <= kMaxJsonDepth) return true;
    _tooDeep = true;
    return false;
  }

  DomParser _dom;
  int _depth = 0;
  bool _tooDeep = false;
  std::size_t _errorAt = 0;
  std::string _error;
};

// The library's text reads "[json.exception.parse_error.101] parse error at line 3, column 5: ...";
// keep only what was wrong, the caller says where.
std::string Reason(std::string what) {
  if (what.starts_with("[json.exception.")) {
    if (const auto bracket = what.find("] "); bracket != std::string::npos) what.erase(0, bracket + 2);
  }
  if (what.starts_with("parse error")) {
    if (const auto colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
  }
  return what;
}

// Where text first nests deeper than the limit, and how deep it goes at most. Strings are skipped, so
// brackets inside them don't count.
std::pair<std::size_t, int> DepthOf(std::string_view text) {
  std::size_t first = 0;
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (depth == kMaxJsonDepth + 1 && first == 0) first = i;
    } else if (c == ']' || c == '}') {
      depth = std::max(0, depth - 1);
    }
  }
  return {first, deepest};
}

// Collects serialised text up to a limit, then stops the serialiser.
class CutOutput : public nlohmann::detail::output_adapter_protocol<char> {
 public:
  struct Full {};
  CutOutput(std::string& text, std::size_t limit) : _text(text), _limit(limit) {}
  void write_character(char c) override { write_characters(&c, 1); }
  void write_characters(const char* s, std::size_t length) override {
    const std::size_t room = _limit - _text.size();
    _text.append(s, std::min(room, length));
    if (length >= room) throw Full{};
  }

 private:
  std::string& _text;
  std::size_t _limit;
};

}  // namespace

std::optional<JsonFault> ParseJson(std::string_view text, Json& out) {
  out = Json();
  LimitedParser parser(out);
  if (Json::sax_parse(text.data(), text.data() + text.size(), &parser)) return std::nullopt;
  out = Json();
  if (parser.TooDeep()) {
    const auto [at, deepest] = DepthOf(text);
    return JsonFault{LineOfOffset(text, at), "nested " + std::to_string(deepest) + " levels deep; at most " +
                                                 std::to_string(kMaxJsonDepth) + " are allowed"};
  }
  const std::size_t at = parser.ErrorAt() > 0 ? parser.ErrorAt() - 1 : 0;
  return JsonFault{LineOfOffset(text, at), Reason(parser.Error())};
}

std::string ShowJson(const Json& value, std::size_t limit) {
  const std::size_t kEllipsis = 3;
  limit = std::max(limit, kEllipsis + 1);
  std::string text;
  // One character more than fits tells a value that fills the limit exactly from a longer one.
  auto output = std::make_shared<CutOutput>(text, limit + 1);
  try {
    nlohmann::detail::serializer<Json> serializer(output, ' ', nlohmann::detail::error_handler_t::replace);
    serializer.dump(value, false, false, 0);
  } catch (const CutOutput::Full&) {}
  if (text.size() > limit) text = text.substr(0, limit - kEllipsis) + "...";
  return text;
}

}  // namespace pelorin::engine
