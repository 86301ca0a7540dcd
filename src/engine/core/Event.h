#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace pelorin::engine {

/// A token returned by Event::Add; pass it to Remove.
using EventToken = std::uint64_t;

/// A notification with zero or more arguments (the game uses zero or one), raised synchronously.
///
/// Raise walks the listeners that were there when it started: a handler may add listeners (they hear the
/// next raise) or remove any listener, itself included (a removed one is not called any more, even later
/// in this walk). A listener added with an owner is skipped, and dropped, once the owner is destroyed.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  /// Adds a handler, optionally tied to an owner whose destruction silences it.
  EventToken Add(Handler handler, Ref<Object> owner = {}) { return Append(std::move(handler), std::move(owner), {}); }

  /// Adds a member function of an object; Remove(object, method) takes it away again.
  template <class C>
  EventToken Add(C* object, void (C::*method)(Args...)) {
    Handler handler = [object, method](Args... args) { (object->*method)(args...); };
    return Append(std::move(handler), Ref<Object>(static_cast<Object*>(object)), MakeKey(object, method));
  }

  bool Remove(EventToken token) {
    for (auto& l : _listeners)
      if (l && !l->removed && l->token == token) return Drop(*l);
    return false;
  }

  template <class C>
  bool Remove(C* object, void (C::*method)(Args...)) {
    const Key key = MakeKey(object, method);
    for (auto& l : _listeners)
      if (l && !l->removed && l->key.IsSet() && l->key == key) return Drop(*l);
    return false;
  }

  /// Removes every listener added with this owner.
  void RemoveAll(const Object* owner) {
    for (auto& l : _listeners)
      if (l && !l->removed && l->owner.Control() == (owner ? owner->Control() : nullptr) && l->owner.IsSet()) Drop(*l);
  }

  void Clear() {
    for (auto& l : _listeners)
      if (l) Drop(*l);
  }

  void Raise(Args... args) {
    const std::size_t count = _listeners.size();
    ++_raising;
    // Handlers may append to _listeners, so index rather than hold iterators; the listener records
    // themselves never move, and none is freed until the outermost raise is over.
    for (std::size_t i = 0; i < count; ++i) {
      Listener* l = _listeners[i].get();
      if (l->removed) continue;
      if (l->owner.IsSet() && !l->owner) {
        Drop(*l);
        continue;
      }
      l->handler(args...);
    }
    if (--_raising == 0 && _dirty) Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& l : _listeners)
      if (!l->removed && (!l->owner.IsSet() || l->owner)) ++n;
    return n;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Key {
    const void* object = nullptr;
    unsigned char method[sizeof(void(Object::*)()) * 2] = {};
    bool IsSet() const { return object != nullptr; }
    bool operator==(const Key& o) const {
      return object == o.object && std::memcmp(method, o.method, sizeof method) == 0;
    }
  };

  template <class C, class M>
  static Key MakeKey(C* object, M method) {
    static_assert(sizeof(M) <= sizeof(Key::method), "member pointer too large for the key");
    Key key;
    key.object = object;
    std::memcpy(key.method, &method, sizeof(M));
    return key;
  }

  struct Listener {
    EventToken token;
    Handler handler;
    Ref<Object> owner;
    Key key;
    bool removed = false;
  };

  EventToken Append(Handler handler, Ref<Object> owner, Key key) {
    const EventToken token = _nextToken++;
    _listeners.push_back(std::make_unique<Listener>(Listener{token, std::move(handler), std::move(owner), key}));
    return token;
  }

  bool Drop(Listener& l) {
    l.removed = true;
    _dirty = true;
    if (_raising == 0) Compact();
    return true;
  }

  void Compact() {
    std::erase_if(_listeners, [](const std::unique_ptr<Listener>& l) { return l->removed; });
    _dirty = false;
  }

  std::vector<std::unique_ptr<Listener>> _listeners;
  EventToken _nextToken = 1;
  int _raising = 0;
  bool _dirty = false;
};

}  // namespace pelorin::engine
