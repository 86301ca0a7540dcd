/*
 * Registers a sink that writes each log line to the file.
 */
#include "engine/core/LogFile.h"

namespace pelorin::engine {

LogFile::LogFile(Log& log, const std::filesystem::path& path) : _log(log), _out(path, std::ios::trunc) {
  // Without a sink the token stays 0, which IsOpen reads as closed; the log's own tokens start at
  // 1.
  if (!_out) return;
  _token = _log.AddSink([this](const LogLine& line) {
    _out << (line.level == LogLevel::Error ? "error: " : "info: ") << line.text << std::endl;
  });
}

LogFile::~LogFile() {
  if (_token) _log.RemoveSink(_token);
}

}  // namespace pelorin::engine
