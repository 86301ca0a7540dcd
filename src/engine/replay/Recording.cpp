/*
 * Turns a recorded run into JSON text and back, and copies stored values out of a SaveDatabase and
 * into one. The small functions at the top choose the words ToJson writes for events, tables and
 * types; Reader matches the same words on the way back, so a new kind needs adding on both sides.
 * Parse takes the header first, because its parts fix how many hashes each frame must have, then
 * the stores and the frames. The first thing that doesn't fit throws a Failure, so a caller gets a
 * whole Recording or none.
 */
#include "engine/replay/Recording.h"

#include <fmt/format.h>
#include <cmath>
#include <limits>

#include "engine/assets/JsonText.h"
#include "engine/core/Failure.h"
#include "engine/core/TextFile.h"

namespace pelorin::engine {

namespace {

// Far more than a screen or a pointer can measure, and more than a frame can last.
constexpr double kLargestPixel = 1.0e6;
constexpr double kLongestFrame = 3600.0;

const char* TableName(SaveDatabase::Table table) {
  return table == SaveDatabase::Table::SaveFile ? "saveFile" : "preferences";
}

// The word decides which check Reader::Value applies to the value beside it, so both must use the
// same four.
const char* TypeName(const StoredValue& value) {
  switch (TypeOf(value)) {
    case StoredType::Integer:
      return "int";
    case StoredType::Float:
      return "float";
    case StoredType::String:
      return "string";
    case StoredType::Bool:
      return "bool";
  }
  // Reached only by a type outside the four cases; Reader::Value refuses "?" when the file is
  // read.
  return "?";
}

// Written with the fields in the order a reader expects them (the format first); read as any JSON.
using OrderedJson = nlohmann::ordered_json;

// The kind comes first and fixes the length and meaning of the rest, which Reader::Event checks.
OrderedJson EventToJson(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::KeyChange:
      // The key goes by name, not by its number in the enum, so renumbering Key leaves existing
      // files readable.
      return OrderedJson::array({"key", std::string(KeyName(e.key)), e.pressed});
    case InputEvent::Move:
      return OrderedJson::array({"move", e.position.x, e.position.y});
    case InputEvent::Button:
      return OrderedJson::array({"button", e.button, e.pressed, e.position.x, e.position.y});
    case InputEvent::TouchChange:
      // For touches the event's button field holds the finger's id.
      return OrderedJson::array({"touch", e.button, e.pressed, e.position.x, e.position.y});
    case InputEvent::TouchMove:
      return OrderedJson::array({"touchMove", e.button, e.position.x, e.position.y});
  }
  // A kind outside the cases gives an empty array, which Reader::Event refuses.
  return OrderedJson::array();
}

/// Reads the parts of a file with the place it is at, so every refusal names it.
class Reader {
 public:
  Reader(std::string file, std::string place) : _file(std::move(file)), _place(std::move(place)) {}

  // With the file "run.json" and the place "frame 12" the message begins "run.json: frame 12: ";
  // with no place it begins "run.json: ". It never returns, so the checks below can use the value
  // straight after calling it.
  [[noreturn]] void Fail(const std::string& what) const {
    throw Failure(_file + (_place.empty() ? "" : ": " + _place) + ": " + what);
  }

  // The reference points into the parsed document, so it is good only while that document lives.
  const Json& Field(const Json& object, const char* name) const {
    const auto found = object.find(name);
    if (found == object.end()) Fail(std::string("expected \"") + name + "\"");
    return *found;
  }
  std::string String(const Json& value, const char* what) const {
    if (!value.is_string()) Fail(std::string("expected ") + what + " as a string, found " + ShowJson(value));
    return value.get<std::string>();
  }
  bool Bool(const Json& value, const char* what) const {
    if (!value.is_boolean()) Fail(std::string("expected ") + what + " as true or false, found " + ShowJson(value));
    return value.get<bool>();
  }
  // Accepts only numbers written as integers: 3.0 is refused. The unsigned test comes before the
  // signed ones because a large unsigned value wraps when read as signed: 18446744073709551615
  // would turn into -1 and pass as a stored int.
  std::int64_t Integer(const Json& value, const char* what, std::int64_t least, std::int64_t most) const {
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(most)) ||
        value.get<std::int64_t>() < least || value.get<std::int64_t>() > most)
      Fail(fmt::format("expected {} as a whole number from {} to {}, found {}", what, least, most, ShowJson(value)));
    return value.get<std::int64_t>();
  }
  /// A number that a float holds, within [least, most].
  float Float(const Json& value, const char* what, double least, double most) const {
    // A NaN would slip through both range comparisons, since each is false for it, hence the test
    // for a finite value. The range is checked on the double, before the cast narrows it.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < least ||
        value.get<double>() > most)
      Fail(fmt::format("expected {} as a number from {} to {}, found {}", what, least, most, ShowJson(value)));
    return static_cast<float>(value.get<double>());
  }
  Vector2 Pair(const Json& value, const char* what, double least, double most) const {
    if (!value.is_array() || value.size() != 2) Fail(std::string("expected ") + what + " as [x, y]");
    return {Float(value[0], what, least, most), Float(value[1], what, least, most)};
  }
  const Json& Array(const Json& value, const char* what) const {
    if (!value.is_array()) Fail(std::string("expected ") + what + " as an array");
    return value;
  }
  // Takes exactly what ToJson writes. Sixteen hex digits are 64 bits, so after the check stoull
  // can neither overflow nor stop early. Hashes are strings because many JSON tools keep numbers
  // as doubles, which are exact only up to 2^53.
  std::uint64_t Hex(const Json& value) const {
    const std::string text = String(value, "a hash");
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
      Fail("expected a hash of 16 lowercase hex digits, found " + ShowJson(value));
    return std::stoull(text, nullptr, 16);
  }

  InputEvent Event(const Json& j) const {
    if (!j.is_array() || j.empty()) Fail("expected an event as [kind, ...]");
    const std::string kind = String(j[0], "the event's kind");
    // Each branch calls this before it touches j[1] and beyond, since indexing a const array past
    // its end is undefined. ["move", 3] fails here with "expected a move event of 3 values, found
    // 2".
    const auto size = [&](std::size_t n) {
      if (j.size() != n) Fail(fmt::format("expected a {} event of {} values, found {}", kind, n, j.size()));
    };
    // Reads x at `at` and y right after it, so the checked size must be at least at + 2.
    const auto position = [&](std::size_t at) {
      return Vector2(Float(j[at], "a position", -kLargestPixel, kLargestPixel),
                     Float(j[at + 1], "a position", -kLargestPixel, kLargestPixel));
    };
    InputEvent e;
    if (kind == "key") {
      size(3);
      const auto key = KeyFromName(String(j[1], "a key name"));
      // None and Count are refused even if they have names: Count is the bound HashInput loops up
      // to, not a key.
      if (!key || *key == Key::None || *key == Key::Count) Fail("unknown key " + ShowJson(j[1]));
      e.kind = InputEvent::KeyChange;
      e.key = *key;
      e.pressed = Bool(j[2], "whether the key went down");
    } else if (kind == "move") {
      size(3);
      e.kind = InputEvent::Move;
      e.position = position(1);
    } else if (kind == "button") {
      size(5);
      e.kind = InputEvent::Button;
      e.button = static_cast<int>(Integer(j[1], "the mouse button", 0, Input::kMouseButtons - 1));
      e.pressed = Bool(j[2], "whether the button went down");
      e.position = position(3);
    } else if (kind == "touch") {
      size(5);
      e.kind = InputEvent::TouchChange;
      e.button = static_cast<int>(Integer(j[1], "the finger", 1, 1000));
      e.pressed = Bool(j[2], "whether the finger landed");
      e.position = position(3);
    } else if (kind == "touchMove") {
      size(4);
      e.kind = InputEvent::TouchMove;
      e.button = static_cast<int>(Integer(j[1], "the finger", 1, 1000));
      e.position = position(2);
    } else {
      Fail("unknown event kind " + ShowJson(j[0]) + " (key, move, button, touch or touchMove)");
    }
    return e;
  }

  // The reverse of the rows ToJson writes for the stores. The type is spelled out because JSON
  // alone doesn't keep it: 2 can be an int or a float, and HashStores tells the two apart.
  RecordedValue Value(const Json& j) const {
    if (!j.is_array() || j.size() != 4) Fail("expected a stored value as [table, key, type, value]");
    RecordedValue v;
    const std::string table = String(j[0], "the table");
    if (table == "saveFile") v.table = SaveDatabase::Table::SaveFile;
    else if (table == "preferences") v.table = SaveDatabase::Table::Preferences;
    else Fail("unknown table " + ShowJson(j[0]) + " (saveFile or preferences)");
    v.key = String(j[1], "the key");
    const std::string type = String(j[2], "the type");
    // The limits are those of the 32-bit type, so the cast can't change the number.
    if (type == "int")
      v.value = static_cast<std::int32_t>(Integer(j[3], "the value", std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
    else if (type == "float")
      v.value = Float(j[3], "the value", -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    else if (type == "string") v.value = String(j[3], "the value");
    else if (type == "bool") v.value = Bool(j[3], "the value");
    else Fail("unknown type " + ShowJson(j[2]) + " (int, float, string or bool)");
    return v;
  }

 private:
  std::string _file;
  std::string _place;
};

}  // namespace

// The save file's values come first, then the preferences'. Each carries its table, so the same
// key in both stays two values.
std::vector<RecordedValue> Recording::ReadStores(SaveDatabase& database) {
  std::vector<RecordedValue> values;
  for (const auto table : {SaveDatabase::Table::SaveFile, SaveDatabase::Table::Preferences})
    for (auto& [key, value] : database.All(table)) values.push_back({table, std::move(key), std::move(value)});
  return values;
}

// Only puts values in and removes none: a key the database already holds and `stores` lacks stays
// there, and the replay would start from a different state.
void Recording::RestoreStores(SaveDatabase& database) const {
  // Lives to the end of the function, so every Put happens while the transaction is open.
  const SaveDatabase::Transaction together(database);
  for (const RecordedValue& v : stores) database.Put(v.table, v.key, v.value);
}

std::string Recording::ToJson() const {
  OrderedJson header = OrderedJson::object();
  header["format"] = kFormat;
  header["version"] = kVersion;
  header["content"] = content;
  header["seed"] = seed;
  header["scene"] = scene;
  header["window"] = window;
  header["screen"] = OrderedJson::array({screen.x, screen.y});
  header["parts"] = parts;
  OrderedJson values = OrderedJson::array();
  for (const RecordedValue& v : stores) {
    OrderedJson value;
    // Assigns the held type itself, so a bool becomes true or false and a string a JSON string, as
    // Reader::Value expects for the type name beside it.
    std::visit([&value](const auto& x) { value = x; }, v.value);
    values.push_back(OrderedJson::array({TableName(v.table), v.key, TypeName(v.value), value}));
  }
  header["stores"] = values;

  // The header in one line, then a line a frame.
  std::string text = header.dump();
  // Drops the header's closing brace so "frames" can follow as its last field; the brace comes
  // back in the final "]}".
  text.pop_back();
  text += ",\n\"frames\": [";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const RecordedFrame& f = frames[i];
    OrderedJson frame = OrderedJson::object();
    frame["frame"] = i;
    frame["dt"] = f.frameTime;
    // Screen and events are left out when there is nothing to tell; Parse reads a missing field as
    // no change and no events.
    if (f.screen) frame["screen"] = OrderedJson::array({f.screen->x, f.screen->y});
    if (!f.events.empty()) {
      OrderedJson events = OrderedJson::array();
      for (const InputEvent& e : f.events) events.push_back(EventToJson(e));
      frame["events"] = events;
    }
    OrderedJson hashes = OrderedJson::array();
    // Padded to 16 digits, as Reader::Hex demands: 0xff becomes "00000000000000ff".
    for (const std::uint64_t h : f.hashes) hashes.push_back(fmt::format("{:016x}", h));
    frame["hash"] = hashes;
    // The comma goes before each line but the first, so none trails. With no frames the text ends
    // in "[\n]}", which still reads as an empty array.
    text += i == 0 ? "\n" : ",\n";
    text += frame.dump();
  }
  text += "\n]}\n";
  return text;
}

Recording Recording::Parse(std::string_view text, const std::string& file) {
  Json doc;
  if (const auto fault = ParseJson(text, doc))
    throw Failure(fmt::format("{}:{}: not JSON: {}", file, fault->line, fault->what));
  const Reader top(file, "");
  if (!doc.is_object()) top.Fail("expected a recording (a JSON object)");
  // Format, then version, before anything else: a foreign file or another version is named as such
  // instead of failing on some field it lacks.
  if (top.String(top.Field(doc, "format"), "the format") != kFormat)
    top.Fail(std::string("not a recording of this game (the format is not \"") + kFormat + "\")");
  // The range is wide on purpose, so that version 2 reaches the message below rather than a range
  // error.
  const auto version =
      top.Integer(top.Field(doc, "version"), "the version", 0, std::numeric_limits<std::int32_t>::max());
  if (version != kVersion)
    top.Fail(fmt::format("a recording of version {}, which this program does not read (it reads version {})", version,
                         kVersion));

  Recording r;
  r.content = top.String(top.Field(doc, "content"), "the content hash");
  r.seed = static_cast<std::uint32_t>(top.Integer(top.Field(doc, "seed"), "the seed", 0, 0xffffffffll));
  r.scene = top.String(top.Field(doc, "scene"), "the scene");
  if (r.scene.empty()) top.Fail("expected the scene's name, found an empty one");
  r.window = top.Bool(top.Field(doc, "window"), "whether it was made in a window");
  r.screen = top.Pair(top.Field(doc, "screen"), "the screen size", 1.0, kLargestPixel);
  for (const Json& part : top.Array(top.Field(doc, "parts"), "the parts"))
    r.parts.push_back(top.String(part, "a part's name"));
  // Without parts every frame would have to carry zero hashes, and a comparison would have nothing
  // to compare.
  if (r.parts.empty()) top.Fail("expected the names of the state hash's parts, found none");

  const Json& stores = top.Array(top.Field(doc, "stores"), "the stores");
  // Each value gets its own Reader, so a refusal names its index, counted from 0.
  for (std::size_t i = 0; i < stores.size(); ++i)
    r.stores.push_back(Reader(file, fmt::format("stored value {}", i)).Value(stores[i]));

  const Json& frames = top.Array(top.Field(doc, "frames"), "the frames");
  r.frames.reserve(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Reader at(file, fmt::format("frame {}", i));
    const Json& j = frames[i];
    if (!j.is_object()) at.Fail("expected a frame (an object)");
    // InputReplayer finds a frame by its index in the vector, so the written number must equal it.
    // A file whose frames run 0, 1, 3 is refused at index 2.
    if (at.Integer(at.Field(j, "frame"), "the frame number", 0, std::numeric_limits<std::int64_t>::max()) !=
        static_cast<std::int64_t>(i))
      at.Fail(fmt::format("expected the frames in order, one each, found frame {}", ShowJson(j["frame"])));
    RecordedFrame f;
    f.frameTime = at.Float(at.Field(j, "dt"), "the frame time", 0.0, kLongestFrame);
    if (j.contains("screen")) f.screen = at.Pair(j["screen"], "the screen size", 1.0, kLargestPixel);
    if (j.contains("events"))
      for (const Json& e : at.Array(j["events"], "the events")) f.events.push_back(at.Event(e));
    const Json& hashes = at.Array(at.Field(j, "hash"), "the hashes");
    // Hashes carry no names: the one at index i belongs to parts[i], which holds only if the
    // counts agree.
    if (hashes.size() != r.parts.size())
      at.Fail(fmt::format("expected {} hashes, one per part, found {}", r.parts.size(), hashes.size()));
    for (const Json& h : hashes) f.hashes.push_back(at.Hex(h));
    r.frames.push_back(std::move(f));
  }
  return r;
}

Recording Recording::Load(const std::filesystem::path& file) { return Parse(TextFile::Read(file), file.string()); }

void Recording::Save(const std::filesystem::path& file) const { TextFile::Replace(file, ToJson()); }

}  // namespace pelorin::engine
