#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace pelorin::game {

/// An observable value. Reading counts reads; the first read of a value made with a `firstGet` takes
/// its value from it. A write that changes the value raises Changed with the new value.
///
/// A write does not count as a read: when the very first operation is a write, the next read still
/// replaces the written value by firstGet().
template <class T>
class TrackableValue {
 public:
  /// Raised with the new value after every write that changed it.
  engine::Event<T> Changed;

  explicit TrackableValue(T value = T{}, std::function<T()> firstGet = nullptr)
      : _firstGet(std::move(firstGet)), _value(std::move(value)) {}
  virtual ~TrackableValue() = default;
  TrackableValue(const TrackableValue&) = delete;
  TrackableValue& operator=(const TrackableValue&) = delete;

  /// Reads the value (the first read of a value with a firstGet asks it first).
  virtual T Value() {
    if (_firstGet && _getsCount == 0) _value = _firstGet();
    ++_getsCount;
    return _value;
  }
  /// Writes the value; Changed is raised only when it differs from the held one.
  virtual void Value(T value) {
    if (value == _value) return;
    _value = std::move(value);
    Changed.Raise(_value);
  }

 protected:
  std::function<T()> _firstGet;
  T _value;
  std::int32_t _getsCount = 0;
};

}  // namespace pelorin::game
