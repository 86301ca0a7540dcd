#pragma once
#include <string>
#include <typeinfo>

namespace pelorin::game {

/// One moment of a level's course (it runs, is won, is lost...). States carry no data; what matters is
/// their exact class.
class GameState {
 public:
  virtual ~GameState() = default;
  /// The simple class name ("WinState").
  virtual std::string ToString() const;
  /// Whether a state of this class may directly follow one of the same class.
  virtual bool CanRepeat() const { return false; }
  /// Run once by the machine when the state is accepted, before any subscriber hears it.
  virtual void Action() {}

  /// True when this state's class is exactly T (a subclass of T does not count).
  template <class T>
  bool Is() const {
    return typeid(*this) == typeid(T);
  }
};

}  // namespace pelorin::game
