#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "publisher/DynamicStringsKey.h"
#include "publisher/SettingStringsKey.h"

namespace pelorin::game {

/// Values collected for a string-key file, in the order they were added (the order of the file's members).
using StringKeyDictionary = std::vector<std::pair<std::string, std::string>>;

/// Reads and writes the SDK's two string-key files: the string-key file (a resource) and the build-settings
/// file. Both hold one JSON string literal whose content is the JSON object text of the values
/// ("\"{\\\"GameName\\\":\\\"Pelorin\\\"}\""), in UTF-8; reading decodes both steps. Members that are
/// missing stay empty, members the record doesn't know are ignored.
///
/// Secret values (StringKeySecrets) are masked in every log line written here.
class StringKeyManger {
 public:
  static constexpr const char* ENVIRONMEN = "Android";
  static constexpr const char* path = "StringKey_Android.json";
  static constexpr const char* BuildPath = "BuildStringKey_Android.json";
  /// The string-key file's resource name (below the resource folder, with ".json").
  static constexpr const char* JsonName = "VantoroJSON/StringKey_Android";
  /// The line logged, after the file's path, when a string-key file is missing or empty.
  static constexpr const char* kMissingFileMessage = "---------不存在此json文件请先生成json文件";
  /// The start of the line that shows what is written (secrets masked).
  static constexpr const char* kWriteMessage = "VantoroSDK写入参数:   ";

  /// The one manager, made on first use, for the application's data folder: the folder that holds the
  /// resource folder (what the editor tool writes below).
  static StringKeyManger& Instance();

  explicit StringKeyManger(const std::filesystem::path& dataDirectory);

  /// Points the two file paths at another data folder (tests, tools).
  void SetDataDirectory(const std::filesystem::path& dataDirectory);
  const std::filesystem::path& DataDirectory() const { return _dataDirectory; }

  /// Data folder + "/VantoroSDK/BuildString/BuildStringKey_Android.json".
  std::string BuildJsonPath;
  /// Data folder + "/Resources/VantoroJSON/StringKey_Android.json".
  std::string JsonPath;
  /// Flags for the editor tool; nothing reads them at run time.
  bool isHaveAdjustEvent = false;
  bool isHaveUmeng = false;
  bool isHaveVantoroSDK = false;
  /// Set once a string-key file was written; DynamicStringsKey::Instance then reads the resource again.
  bool isUndateStringKey = false;
  /// The values being collected for the string-key file and for the build-settings file.
  StringKeyDictionary StringKeyDic;
  StringKeyDictionary BuildSettingKey;

  /// Adds the pair; a key already there fails ("An item with the same key has already been added. Key: k").
  void AddStringKeyDic(const std::string& key, const std::string& value, StringKeyDictionary& dic);
  void ClearStringKeyDic(StringKeyDictionary& dic);
  /// Writes `dic` to the file at `jsonPath` in the string-key encoding and sets isUndateStringKey; an
  /// empty `dic` writes nothing. The file is replaced whole (TextFile::Replace): a failure leaves the
  /// previous file as it was, raises a Failure naming the file and leaves isUndateStringKey alone.
  void SerializeDictionaryToJsonString(const StringKeyDictionary& dic, const std::string& jsonPath);
  /// Makes, when missing, the folders the two files live in; a Failure names a folder that can't be made.
  void CreatFile();

  /// Reads the string-key resource. Null, with the missing-file line logged, when the resource is
  /// missing or holds an empty string; a Failure naming the file (and the line) when it is not one JSON
  /// string holding a JSON object of string members, each member at most once.
  std::shared_ptr<const DynamicStringsKey> StringsKey();
  /// Reads the build-settings file: empty settings, with the missing-file line logged, when there is no
  /// file; a Failure naming the file when it can't be decoded.
  SettingStringsKey SettingKey();
  /// Asks for the file at JsonPath, waits a frame for the answer and reads its text, which nothing uses.
  /// A missing file is not an error here: the answer is then empty.
  engine::Routine LoadResourceCorotine();

 private:
  std::filesystem::path _dataDirectory;
};

}  // namespace pelorin::game
