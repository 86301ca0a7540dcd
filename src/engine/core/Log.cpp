/*
 * Sends each line to the terminal, if echo is on for its level, and then to the sinks in the order
 * they were added. LogCapture is one such sink, registered for as long as it lives. The free
 * functions write to the current engine's log, or straight to the terminal when there is none,
 * where neither echo settings nor sinks apply.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"

namespace pelorin::engine {

void Log::Write(LogLevel level, const std::string& text) {
  if (level == LogLevel::Error ? _echoErrors : _echoInfo) {
    std::FILE* out = level == LogLevel::Error ? stderr : stdout;
    std::fprintf(out, "%s%s\n", level == LogLevel::Error ? "error: " : "", text.c_str());
  }
  if (_sinks.empty()) return;
  const LogLine line{level, text};
  // A sink may add or remove sinks; walk a copy.
  const auto sinks = _sinks;
  // A sink added during this walk is not in the copy; it hears lines from the next Write on.
  for (const auto& entry : sinks) entry.sink(line);
}

std::uint64_t Log::AddSink(Sink sink) {
  const std::uint64_t token = _nextToken++;
  _sinks.push_back({token, std::move(sink)});
  return token;
}

void Log::RemoveSink(std::uint64_t token) {
  // A token that matches no entry leaves the list as it was.
  std::erase_if(_sinks, [token](const Entry& e) { return e.token == token; });
}

LogCapture::LogCapture(Log& log) : _log(log) {
  // The sink holds this object's address, so the destructor has to remove it before _lines goes
  // away.
  _token = _log.AddSink([this](const LogLine& line) { _lines.push_back(line); });
}

LogCapture::~LogCapture() { _log.RemoveSink(_token); }

int LogCapture::Count(LogLevel level, const std::string& text) const {
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                        [&](const LogLine& l) { return l.level == level && l.text == text; }));
}

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const LogLine& l) { return l.level == level && l.text.find(fragment) != std::string::npos; });
}

void LogInfo(const std::string& text) {
  if (Engine* engine = Engine::Current()) engine->GetLog().Info(text);
  else std::fprintf(stdout, "%s\n", text.c_str());
}

void LogError(const std::string& text) {
  if (Engine* engine = Engine::Current()) engine->GetLog().Error(text);
  else std::fprintf(stderr, "error: %s\n", text.c_str());
}

}  // namespace pelorin::engine
