#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace pelorin::engine {

DelayedCallId DelayedCalls::After(double seconds, std::function<void()> call, Clock clock, Ref<Object> owner) {
  const DelayedCallId id = _nextId++;
  const double now = _time.Now(clock == Clock::Scaled);
  _calls.push_back({id, now + std::max(seconds, 0.0), clock, std::move(call), std::move(owner)});
  return id;
}

bool DelayedCalls::Cancel(DelayedCallId id) {
  for (auto& c : _running)
    if (c.id == id && c.call) {
      c.call = nullptr;
      return true;
    }
  return std::erase_if(_calls, [id](const Call& c) { return c.id == id; }) > 0;
}

void DelayedCalls::CancelAll() {
  _calls.clear();
  for (auto& c : _running) c.call = nullptr;
}

void DelayedCalls::Update() {
  if (_calls.empty()) return;

  auto notDue = [&](const Call& c) { return c.due > _time.Now(c.clock == Clock::Scaled); };
  auto split = std::stable_partition(_calls.begin(), _calls.end(), notDue);
  if (split == _calls.end()) return;
  _running.assign(std::make_move_iterator(split), std::make_move_iterator(_calls.end()));
  _calls.erase(split, _calls.end());
  std::stable_sort(_running.begin(), _running.end(), [](const Call& a, const Call& b) { return a.due < b.due; });
  // A call may cancel a later one of this same batch; Cancel clears its function in _running.
  for (std::size_t i = 0; i < _running.size(); ++i) {
    Call& c = _running[i];
    if (!c.call || (c.owner.IsSet() && !c.owner)) continue;
    auto call = std::move(c.call);
    c.call = nullptr;
    // One failing call must not take the frame, or the calls after it, down with it.
    try {
      call();
    } catch (const std::exception& failure) {
      LogError(std::string("A delayed call failed: ") + failure.what());
    }
  }
  _running.clear();
}

}  // namespace pelorin::engine
