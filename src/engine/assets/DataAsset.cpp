/*
 * Fills a reflected object from a settings file and writes one back. Reading parses the document,
 * sets the optional class key aside and hands the other fields to ReadFields. A wrong class key is
 * reported but does not stop the reading, so one pass can gather several problems in the caller's
 * list.
 */
#include "engine/assets/DataAsset.h"

#include "engine/assets/ContentDocument.h"
#include "engine/assets/ContentValues.h"
#include "engine/assets/EntityWriter.h"
#include "engine/core/Resources.h"

namespace pelorin::engine {

namespace {
// A settings file may say what class it holds, for the content check; the loader itself knows already.
constexpr const char* kTypeKey = "$type";

// "Qorra.Core.CommonGameState" gives "CommonGameState"; a name without a dot comes back whole.
std::string LastPart(const std::string& dotted) {
  const auto dot = dotted.rfind('.');
  return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}
}  // namespace

std::filesystem::path DataAssetPath(const std::string& name) {
  // A name that would leave the settings folder names no file.
  if (!IsSafeAssetName(name)) return ResourcePath("settings") / "\x01";
  return ResourcePath("settings") / (name + ".json");
}

bool ReadDataAssetFile(const std::filesystem::path& file, void* object, const TypeInfo& info,
                       std::vector<ContentProblem>& problems) {
  ContentDocument doc(file, problems);
  if (!doc.Parse()) return false;
  const Json& root = doc.Root();
  if (!root.is_object()) {
    doc.Report("", "expected an object of " + info.Name() + " fields");
    // True although no field was read: false is kept for a failed parse, so callers must look at
    // problems too.
    return true;
  }
  Json fields = root;
  if (const auto type = root.find(kTypeKey); type != root.end()) {
    if (!type->is_string() ||
        (type->get<std::string>() != info.Name() && type->get<std::string>() != LastPart(info.Name())))
      doc.Report(std::string("/") + kTypeKey,
                 "this file holds " + ContentDocument::Show(*type) + ", read as " + info.Name());
    // The key is no field of the class, so it leaves the copy before ReadFields matches names.
    fields.erase(kTypeKey);
  }
  ReadContext ctx{doc, nullptr, nullptr};
  ReadFields(fields, info, object, "", ctx);
  return true;
}

void WriteDataAssetFile(const std::filesystem::path& file, const void* object, const TypeInfo& info) {
  EntityWriter::WriteFile(WriteFields(info, object, {}), file);
}

}  // namespace pelorin::engine
