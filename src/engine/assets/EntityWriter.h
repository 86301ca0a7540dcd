#pragma once
// Writes entity trees in the scene file format. Internal to the content pipeline.
#include <filesystem>
#include <vector>

#include "engine/assets/ContentValues.h"

namespace pelorin::engine {

class EntityWriter {
 public:
  /// Numbers every entity of the trees, so that references among them can be written.
  explicit EntityWriter(const std::vector<const Entity*>& roots);
  Json Write(const Entity& entity) const;
  /// Writes JSON text to a file, indented; a Failure when it can't be written.
  static void WriteFile(const Json& document, const std::filesystem::path& file);

 private:
  void Number(const Entity& entity);
  WriteIds _ids;
};

}  // namespace pelorin::engine
