#pragma once
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace pelorin::engine {

/// A weak handle to an entity or component. It reads as missing (false, Get() == nullptr) when it is
/// empty or when the object it names has been destroyed; that is the one presence rule of the engine.
/// Cheap to copy and to test: one pointer and a counter on a shared record.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _control(object ? static_cast<const Object*>(object)->Control() : nullptr) { Retain(); }
  Ref(T& object) : Ref(&object) {}
  Ref(const Ref& other) : _control(other._control) { Retain(); }
  Ref(Ref&& other) noexcept : _control(other._control) { other._control = nullptr; }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _control(other.Control()) {
    Retain();
  }
  ~Ref() { Release(); }

  Ref& operator=(const Ref& other) {
    if (_control != other._control) {
      Release();
      _control = other._control;
      Retain();
    }
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      Release();
      _control = other._control;
      other._control = nullptr;
    }
    return *this;
  }

  /// The object, or nullptr when missing.
  T* Get() const { return _control && _control->object ? static_cast<T*>(_control->object) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return _control && _control->object; }

  /// Whether the handle was ever set (even if its object is gone since).
  bool IsSet() const { return _control != nullptr; }
  void Reset() {
    Release();
    _control = nullptr;
  }

  ObjectControl* Control() const { return _control; }

  /// Two handles are equal when they name the same object, alive or not.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _control == other.Control();
  }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  void Retain() {
    if (_control) ++_control->refs;
  }
  void Release() {
    if (_control && --_control->refs == 0) delete _control;
  }

  ObjectControl* _control = nullptr;
};

/// A Ref of a derived class from a Ref of a base, empty when the object is not of that class.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

/// True when the object is present: set and not destroyed.
template <class T>
bool IsPresent(const Ref<T>& ref) {
  return static_cast<bool>(ref);
}
inline bool IsPresent(const Object* object) { return object && object->IsAlive(); }

}  // namespace pelorin::engine

template <class T>
struct std::hash<pelorin::engine::Ref<T>> {
  std::size_t operator()(const pelorin::engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.Control()); }
};
