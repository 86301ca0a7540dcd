#pragma once
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenMath.h"

namespace pelorin::engine {

/// A tween of one value of type T (float, 2D/3D/4D vectors, quaternions, colours) read and written
/// through a getter and a setter.
template <class T>
class Tweener final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  /// A custom way from start to end, for eased progress t (jumps, punches, shakes); the default is the
  /// straight interpolation.
  using Path = std::function<T(const T& start, const T& end, float t)>;

  Tweener(Getter getter, Setter setter, T endValue, float duration)
      : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _endValue(std::move(endValue)) {}

  /// Turns the tween around: it jumps now to the end value (or the current value plus it, when
  /// relative) and runs from there to the value the target has now.
  Tweener& From(bool relative = false) {
    if (!IsActive() || TargetLost()) return *this;
    _end = _getter();
    _start = relative ? TweenMath::Add(_end, _endValue) : _endValue;
    SetRelative(false);
    MarkStarted();
    _setter(_start);
    return *this;
  }
  /// From an explicit start value to the end value.
  Tweener& From(T fromValue, bool relative = false) {
    if (!IsActive() || TargetLost()) return *this;
    const T current = _getter();
    _start = relative ? TweenMath::Add(current, fromValue) : std::move(fromValue);
    _end = IsRelative() ? TweenMath::Add(current, _endValue) : _endValue;
    SetRelative(false);
    MarkStarted();
    _setter(_start);
    return *this;
  }
  Tweener& SetPath(Path path) {
    _path = std::move(path);
    return *this;
  }
  /// Changes the end value; a started tween keeps its start and heads for the new end.
  Tweener& ChangeEndValue(T endValue) {
    _endValue = std::move(endValue);
    if (IsStarted()) _end = IsRelative() ? TweenMath::Add(_start, _endValue) : _endValue;
    return *this;
  }

  const T& StartValue() const { return _start; }
  const T& EndValue() const { return _end; }

 protected:
  void Startup() override {
    _start = _getter();
    _end = IsRelative() ? TweenMath::Add(_start, _endValue) : _endValue;
  }

  void Apply(float eased, int loopIndex) override {
    if (loopIndex > 0 && IsIncremental()) {
      const T from = TweenMath::AddChange(_start, _start, _end, loopIndex);
      const T to = TweenMath::AddChange(_end, _start, _end, loopIndex);
      _setter(_path ? _path(from, to, eased) : TweenMath::Lerp(from, to, eased));
      return;
    }
    _setter(_path ? _path(_start, _end, eased) : TweenMath::Lerp(_start, _end, eased));
  }

 private:
  Getter _getter;
  Setter _setter;
  Path _path;
  T _endValue;
  T _start{};
  T _end{};
};

template <class T>
using TweenerRef = std::shared_ptr<Tweener<T>>;

}  // namespace pelorin::engine
