#include "engine/assets/PersistentEvent.h"

#include "engine/assets/MethodBinding.h"
#include "engine/core/Log.h"

namespace pelorin::engine {

void PersistentEventBase::InvokePersistent(const PersistentArgument& eventArgument) const {
  // A call may destroy anything, this event's owner included, or rewire the list; walk a copy.
  const std::vector<PersistentCall> calls = _calls;
  for (const PersistentCall& call : calls) {
    Object* target = call.target.Get();
    if (!target) continue;
    const BoundMethod bound = BindMethod(*target, call.method);
    if (!bound) {
      LogError("Persistent call to " + call.method + " on " + target->GetName() + ": no such method");
      continue;
    }
    const bool ownArgument = !std::holds_alternative<std::monostate>(call.argument);
    bound.method->invoke(bound.self, ownArgument ? call.argument : eventArgument);
  }
}

}  // namespace pelorin::engine
