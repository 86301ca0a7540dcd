/*
 * Replays scripted keys and pointer actions at given frame numbers. Parse turns text into steps in
 * file order but queues nothing; steps become pending through Add, which keeps them sorted by
 * frame. In PollInput, OnStage moves the cursor `_next` over the list and queues what belongs to
 * the current frame.
 */
#include "engine/platform/ScriptedInput.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"

namespace pelorin::engine {

namespace {

// Builds messages such as `input script:3: expected key or pointer, found 'x'`.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  std::string text = file;
  text += ':';
  text += std::to_string(line);
  text += ": ";
  text += what;
  throw Failure(text);
}

}  // namespace

std::vector<ScriptedInput::Step> ScriptedInput::Parse(const std::string& text, const std::string& file) {
  std::vector<Step> steps;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before the skip below, so blank and comment lines keep the reported number equal to
    // the line in the file.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    Step step{};
    std::string what, action;
    // The third word means different things: for a key it is the key's name, for a pointer it is
    // the action.
    if (!(in >> step.frame >> what >> action)) Fail(file, number, "expected '<frame> key|pointer ...'");
    if (what == "key") {
      const std::string& name = action;
      std::string dir;
      in >> dir;
      const auto key = KeyFromName(name);
      if (!key) Fail(file, number, "unknown key '" + name + "'");
      step.key = *key;
      // A missing direction leaves `dir` empty and ends in the same error as a wrong one.
      if (dir == "down") step.kind = Step::KeyDown;
      else if (dir == "up") step.kind = Step::KeyUp;
      else Fail(file, number, "expected down or up after the key");
    } else if (what == "pointer") {
      if (action == "down") step.kind = Step::PointerDown;
      else if (action == "up") step.kind = Step::PointerUp;
      else if (action == "move") step.kind = Step::PointerMove;
      else Fail(file, number, "expected down, up or move");
      if (!(in >> step.position.x >> step.position.y)) Fail(file, number, "expected the pointer's x and y");
    } else {
      Fail(file, number, "expected key or pointer, found '" + what + "'");
    }
    steps.push_back(step);
  }
  return steps;
}

// The search starts at the cursor, so steps already played are never moved. upper_bound inserts
// after equals: with 5, 5, 9 pending, another 5 goes third.
void ScriptedInput::Add(Step step) {
  // Scripts come in frame order, so this is almost always an append.
  const auto at = std::upper_bound(_steps.begin() + static_cast<std::ptrdiff_t>(_next), _steps.end(), step.frame,
                                   [](std::int64_t frame, const Step& s) { return frame < s.frame; });
  _steps.insert(at, step);
}

void ScriptedInput::OnStage(FrameStage stage, Engine& engine) {
  if (stage != FrameStage::PollInput) return;
  Input& input = engine.GetInput();
  const std::int64_t frame = engine.GetTime().FrameCount();
  while (_next < _steps.size() && _steps[_next].frame < frame) ++_next;
  // Steps behind the current frame were passed over just above, so this loop starts at the first
  // step due now or later. It stops at the first later step, which waits for its frame.
  for (; _next < _steps.size() && _steps[_next].frame == frame; ++_next) {
    const Step& s = _steps[_next];
    switch (s.kind) {
      case Step::KeyDown:
        input.QueueKey(s.key, true);
        break;
      case Step::KeyUp:
        input.QueueKey(s.key, false);
        break;
      case Step::PointerDown:
        input.QueuePointerButton(0, true, s.position);
        break;
      case Step::PointerUp:
        input.QueuePointerButton(0, false, s.position);
        break;
      case Step::PointerMove:
        input.QueuePointerMove(s.position);
        break;
    }
  }
}

}  // namespace pelorin::engine
