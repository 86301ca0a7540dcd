#pragma once
#include <cstdint>
#include <string>

#include "engine/core/TypeName.h"

namespace pelorin::engine {

class Object;

/// The shared record behind every Ref: it outlives its object and says whether the object is still there.
/// Counted by hand, not atomically: everything runs on the main thread.
struct ObjectControl {
  Object* object = nullptr;
  std::uint32_t refs = 0;
};

/// Base of everything a Ref can name: entities and components.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// False from the moment the engine destroys the object; Refs to it read as missing from then on.
  bool IsAlive() const { return _control->object != nullptr; }

  /// A number unique to this object for the program's run.
  std::uint64_t GetInstanceId() const { return _instanceId; }

  /// The name shown in logs and messages.
  virtual const std::string& GetName() const = 0;

  ObjectControl* Control() const { return _control; }

 protected:
  /// Makes every Ref to this object missing. Called by the engine just before the object goes away.
  void MarkDestroyed() { _control->object = nullptr; }

 private:
  friend class Engine;
  ObjectControl* _control;
  std::uint64_t _instanceId;
};

}  // namespace pelorin::engine
