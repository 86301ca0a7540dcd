/*
 * Stores settings as JSON object text wrapped in one JSON string, and reads them back into
 * records. SerializeDictionaryToJsonString takes a list of pairs, makes the folders, encodes
 * twice, logs a masked copy and replaces the file; Decode undoes both steps for StringsKey and
 * SettingKey. The flag isUndateStringKey links the two sides: a write sets it, a successful
 * StringsKey clears it. SetDataDirectory derives both file paths, but StringsKey opens the
 * engine's resource path and uses JsonPath only in its log lines.
 */
#include "publisher/StringKeyManger.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TextFile.h"
#include "publisher/StringKeySecrets.h"

namespace pelorin::game {

namespace {

using OrderedJson = nlohmann::ordered_json;

// nlohmann's messages start with "[json.exception.parse_error.101] " and end with the text last read,
// which may be part of a secret: keep only the place and the reason. Reading fails with more than
// parse errors (a number too large for a double is out_of_range), so every library exception counts.
std::string ParseReason(const nlohmann::json::exception& error) {
  std::string reason = error.what();
  if (const auto close = reason.find("] "); reason.starts_with("[json.exception") && close != std::string::npos)
    reason.erase(0, close + 2);
  if (const auto lastRead = reason.find("; last read:"); lastRead != std::string::npos) reason.erase(lastRead);
  return reason;
}

std::string TypeOf(const nlohmann::json& value) { return value.type_name(); }

// Decodes both steps of the string-key encoding into `record`. Returns false when the outer string is
// missing (null) or empty: there is nothing to read.
template <class Record, std::size_t N>
bool Decode(const std::string& text, const std::string& file, const std::array<StringKeyField<Record>, N>& fields,
            Record& record) {
  nlohmann::json outer;
  try {
    outer = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw engine::Failure(file + ": " + ParseReason(error));
  }
  if (outer.is_null()) return false;
  if (!outer.is_string())
    throw engine::Failure(file + ": expected one JSON string holding the settings object, found " + TypeOf(outer));
  const auto& inner = outer.get_ref<const std::string&>();
  if (inner.empty()) return false;

  // A member given twice is a hand edit gone wrong; neither value can be trusted over the other.
  std::string duplicate;
  std::set<std::string> seen;
  // The parsed object keeps one value per name, so a repeat can be seen only while parsing. Depth
  // 1 is a key of the outermost object; keys of nested objects come deeper and aren't counted.
  // Returning true keeps every parsed element.
  const nlohmann::json::parser_callback_t noteKeys = [&](int depth, nlohmann::json::parse_event_t event,
                                                         nlohmann::json& parsed) {
    if (event == nlohmann::json::parse_event_t::key && depth == 1 && !seen.insert(parsed.get<std::string>()).second &&
        duplicate.empty())
      duplicate = parsed.get<std::string>();
    return true;
  };
  nlohmann::json object;
  try {
    object = nlohmann::json::parse(inner, noteKeys);
  } catch (const nlohmann::json::exception& error) {
    throw engine::Failure(file + ": the settings text in the string: " + ParseReason(error));
  }
  if (!object.is_object())
    throw engine::Failure(file + ": the settings text in the string is not a JSON object but " + TypeOf(object));
  if (!duplicate.empty()) throw engine::Failure(file + ": the member " + duplicate + " is given more than once");

  for (const auto& field : fields) {
    const auto found = object.find(field.name);
    // A missing or null member leaves its field as it was, which is empty in the fresh records
    // both callers pass.
    if (found == object.end() || found->is_null()) continue;
    if (!found->is_string())
      throw engine::Failure(file + ": the member " + std::string(field.name) + " is " + TypeOf(*found) +
                            ", not a string");
    record.*field.member = found->template get<std::string>();
  }
  return true;
}

std::string MissingLine(const std::string& file) { return file + StringKeyManger::kMissingFileMessage; }

}  // namespace

StringKeyManger& StringKeyManger::Instance() {
  // Built once, on the first call. The root is made absolute first because a relative "Resources"
  // has an empty parent_path, while "/game/Resources" gives "/game"; if that fails, the root is
  // used as it stands.
  static StringKeyManger manager = [] {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::absolute(engine::ResourceRoot(), error);
    return StringKeyManger((error ? engine::ResourceRoot() : root).parent_path());
  }();
  return manager;
}

StringKeyManger::StringKeyManger(const std::filesystem::path& dataDirectory) { SetDataDirectory(dataDirectory); }

void StringKeyManger::SetDataDirectory(const std::filesystem::path& dataDirectory) {
  _dataDirectory = dataDirectory;
  BuildJsonPath = _dataDirectory.string() + "/VantoroSDK/BuildString/" + BuildPath;
  JsonPath = _dataDirectory.string() + "/Resources/VantoroJSON/" + path;
}

void StringKeyManger::AddStringKeyDic(const std::string& key, const std::string& value, StringKeyDictionary& dic) {
  const bool present = std::any_of(dic.begin(), dic.end(), [&](const auto& pair) { return pair.first == key; });
  if (present) throw engine::Failure("An item with the same key has already been added. Key: " + key);
  dic.emplace_back(key, value);
}

void StringKeyManger::ClearStringKeyDic(StringKeyDictionary& dic) { dic.clear(); }

void StringKeyManger::SerializeDictionaryToJsonString(const StringKeyDictionary& dic, const std::string& jsonPath) {
  if (dic.empty()) return;
  CreatFile();
  OrderedJson object = OrderedJson::object();
  OrderedJson shown = OrderedJson::object();
  for (const auto& [key, value] : dic) {
    // The pairs need not have come through AddStringKeyDic: a repeated key keeps its first place
    // and takes the last value.
    object[key] = value;
    shown[key] = StringKeySecrets::Shown(key, value);
  }
  std::string objectText;
  std::string fileText;
  try {
    objectText = object.dump();
    // The constructor wraps the text as a string value instead of parsing it, so this dump adds
    // the outer quotes and escapes: {"a":"b"} becomes "{\"a\":\"b\"}".
    fileText = OrderedJson(objectText).dump();
  } catch (const nlohmann::json::type_error&) {
    // Only text that is not UTF-8 fails to encode; say where without showing the value.
    const auto encodes = [](const std::string& part) {
      try {
        (void)OrderedJson(part).dump();
        return true;
      } catch (const nlohmann::json::type_error&) {
        return false;
      }
    };
    // Each part is encoded alone to find the one that fails. If none does, the bare throw below
    // passes on the first error.
    for (const auto& [key, value] : dic) {
      if (!encodes(key)) throw engine::Failure("Can't write '" + jsonPath + "': a member name is not UTF-8 text");
      if (!encodes(value))
        throw engine::Failure(fmt::format("Can't write '{}': the value of {} is not UTF-8 text", jsonPath, key));
    }
    throw;
  }
  // Logged before the write, so the line appears even when Replace then fails.
  engine::LogInfo(kWriteMessage + shown.dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
  engine::TextFile::Replace(jsonPath, fileText);
  isUndateStringKey = true;
}

void StringKeyManger::CreatFile() {
  const std::filesystem::path folders[] = {_dataDirectory / "VantoroSDK/BuildString", _dataDirectory / "Resources",
                                           _dataDirectory / "Resources/VantoroJSON"};
  for (const auto& folder : folders) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The second test catches a plain file at that path when create_directories reports no error
    // for it.
    if (error || !std::filesystem::is_directory(folder))
      throw engine::Failure("Can't make the folder '" + folder.string() +
                            "': " + (error ? error.message() : std::string("a file is in the way")));
  }
}

std::shared_ptr<const DynamicStringsKey> StringKeyManger::StringsKey() {
  const std::filesystem::path file = engine::ResourcePath(std::string(JsonName) + ".json");
  std::string text;
  std::error_code error;
  if (std::filesystem::exists(file, error)) text = engine::TextFile::Read(file);
  if (text.empty()) {
    engine::LogError(MissingLine(JsonPath));
    return nullptr;
  }
  auto keys = std::make_shared<DynamicStringsKey>();
  if (!Decode(text, file.string(), DynamicStringsKey::Fields(), *keys)) {
    engine::LogError(MissingLine(JsonPath));
    return nullptr;
  }
  // Cleared only after a full decode: a missing, empty or undecodable resource leaves the flag as
  // it was, so a written file still counts as unread.
  isUndateStringKey = false;
  return keys;
}

SettingStringsKey StringKeyManger::SettingKey() {
  std::error_code error;
  if (!std::filesystem::is_regular_file(BuildJsonPath, error)) {
    engine::LogError(MissingLine(BuildJsonPath));
    return {};
  }
  SettingStringsKey settings;
  // The result is ignored because false leaves settings empty, the same answer as for a missing
  // file but without the log line. A file with no text at all is a different case: Decode fails to
  // parse it and throws.
  Decode(engine::TextFile::Read(BuildJsonPath), BuildJsonPath, SettingStringsKey::Fields(), settings);
  return settings;
}

engine::Routine StringKeyManger::LoadResourceCorotine() {
  // The request is answered by the next frame, like a web request for a local file.
  const std::string requested = JsonPath;
  // The path was copied before the wait, so a SetDataDirectory call in between doesn't change
  // which file is read, and nothing after the wait touches the manager.
  co_await engine::Routine::NextFrame();
  std::error_code error;
  std::string answer;
  if (std::filesystem::is_regular_file(requested, error)) answer = engine::TextFile::Read(requested);
  (void)answer;
}

}  // namespace pelorin::game
