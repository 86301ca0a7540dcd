#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace pelorin::engine {

/// Keeps every line of a log, every level, in a text file while it lives ("info: ..." and "error: ...",
/// one a line). The file is started afresh, and each line is flushed as it comes, so a run that dies
/// still leaves what it wrote.
class LogFile {
 public:
  LogFile(Log& log, const std::filesystem::path& path);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  /// False when the file could not be opened for writing; nothing is kept then.
  bool IsOpen() const { return _token != 0; }

 private:
  Log& _log;
  std::ofstream _out;
  std::uint64_t _token = 0;
};

}  // namespace pelorin::engine
