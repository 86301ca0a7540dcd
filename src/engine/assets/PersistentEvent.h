#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace pelorin::engine {

/// The argument a persistent call carries from the file: none, a bool, an integer, a float or a string.
using PersistentArgument = std::variant<std::monostate, bool, std::int32_t, float, std::string>;

/// One designer-wired call: a method, registered in the target class's reflection, on a target entity or
/// component, with an optional argument. With no argument of its own, a call to a one-argument method
/// passes on the event's argument.
struct PersistentCall {
  Ref<Object> target;
  std::string method;
  PersistentArgument argument;
};

/// The persistent half of a designer-wired event; the reflection reaches it through this base.
class PersistentEventBase {
 public:
  const std::vector<PersistentCall>& PersistentCalls() const { return _calls; }
  std::vector<PersistentCall>& PersistentCalls() { return _calls; }
  void AddPersistentCall(PersistentCall call) { _calls.push_back(std::move(call)); }
  /// The argument the event passes to its listeners, for checking the calls read from a file.
  virtual bool CarriesArgument() const = 0;

 protected:
  PersistentEventBase() = default;
  PersistentEventBase(const PersistentEventBase&) = default;
  PersistentEventBase& operator=(const PersistentEventBase&) = default;
  ~PersistentEventBase() = default;
  /// Calls every persistent call whose target is present; a call that can't be made is logged and skipped.
  void InvokePersistent(const PersistentArgument& eventArgument) const;

 private:
  std::vector<PersistentCall> _calls;
};

/// A serialisable event: persistent calls written in a scene or template, plus listeners added by code.
/// Raising runs the persistent calls in file order, then the listeners. Raising an event nobody wired does
/// nothing. Copies (clones) copy the persistent calls only; listeners belong to the object that added them.
template <class... Args>
class PersistentEvent : public PersistentEventBase {
  static_assert(sizeof...(Args) <= 1, "a serialisable event carries at most one argument");

 public:
  using Handler = typename Event<Args...>::Handler;

  PersistentEvent() = default;
  PersistentEvent(const PersistentEvent& other) : PersistentEventBase(other) {}
  PersistentEvent& operator=(const PersistentEvent& other) {
    PersistentEventBase::operator=(other);
    return *this;
  }

  /// Adds a run-time listener, optionally tied to an owner whose destruction silences it.
  EventToken AddListener(Handler handler, Ref<Object> owner = {}) {
    return _listeners.Add(std::move(handler), std::move(owner));
  }
  template <class C>
  EventToken AddListener(C* object, void (C::*method)(Args...)) {
    return _listeners.Add(object, method);
  }
  bool RemoveListener(EventToken token) { return _listeners.Remove(token); }
  template <class C>
  bool RemoveListener(C* object, void (C::*method)(Args...)) {
    return _listeners.Remove(object, method);
  }
  void RemoveAllListeners() { _listeners.Clear(); }
  std::size_t ListenerCount() const { return _listeners.Count(); }

  void Raise(Args... args) {
    if (!PersistentCalls().empty()) InvokePersistent(ToArgument(args...));
    _listeners.Raise(args...);
  }

  bool CarriesArgument() const override { return sizeof...(Args) == 1; }

 private:
  static PersistentArgument ToArgument() { return {}; }
  template <class A>
  static PersistentArgument ToArgument(const A& a) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return a;
    else if constexpr (std::is_enum_v<D>) return static_cast<std::int32_t>(a);
    else if constexpr (std::is_integral_v<D>) return static_cast<std::int32_t>(a);
    else if constexpr (std::is_floating_point_v<D>) return static_cast<float>(a);
    else if constexpr (std::is_convertible_v<const D&, std::string>) return std::string(a);
    else return {};
  }

  Event<Args...> _listeners;
};

}  // namespace pelorin::engine
