/*
 * Gives each object its number and the control record that Refs share.
 */
#include "engine/core/Object.h"

namespace pelorin::engine {

namespace {
std::uint64_t NextInstanceId() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

// The first count is the object's own, given up in the destructor.
Object::Object() : _control(new ObjectControl{this, 1}), _instanceId(NextInstanceId()) {}

Object::~Object() {
  _control->object = nullptr;
  if (--_control->refs == 0) delete _control;
}

}  // namespace pelorin::engine
