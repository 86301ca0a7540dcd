#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pelorin::engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

/// The engine's console. Lines go to every sink; by default they are also echoed to the terminal.
class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  void Write(LogLevel level, const std::string& text);
  void Info(const std::string& text) { Write(LogLevel::Info, text); }
  void Error(const std::string& text) { Write(LogLevel::Error, text); }

  /// Adds a sink; returns a token for RemoveSink.
  std::uint64_t AddSink(Sink sink);
  void RemoveSink(std::uint64_t token);

  /// Whether lines are printed to stdout (info) and stderr (error).
  void SetEcho(bool echo) { _echoInfo = _echoErrors = echo; }
  /// Prints error lines to stderr and keeps information lines off the terminal (headless runs, whose
  /// stdout tells the story of the run).
  void SetEchoErrorsOnly() {
    _echoInfo = false;
    _echoErrors = true;
  }
  bool Echo() const { return _echoInfo || _echoErrors; }

 private:
  struct Entry {
    std::uint64_t token;
    Sink sink;
  };
  std::vector<Entry> _sinks;
  std::uint64_t _nextToken = 1;
  bool _echoInfo = true;
  bool _echoErrors = true;
};

/// Collects the lines written while it lives; tests read them back.
class LogCapture {
 public:
  explicit LogCapture(Log& log);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _lines; }
  /// How many lines of this level were written with exactly this text.
  int Count(LogLevel level, const std::string& text) const;
  /// Whether any line of this level contains the fragment.
  bool Contains(LogLevel level, const std::string& fragment) const;
  void Clear() { _lines.clear(); }

 private:
  Log& _log;
  std::uint64_t _token;
  std::vector<LogLine> _lines;
};

/// Writes to the running engine's log, or to the terminal when no engine runs.
void LogInfo(const std::string& text);
void LogError(const std::string& text);

}  // namespace pelorin::engine
