#pragma once
#include "engine/ui/PointerEventData.h"

namespace pelorin::engine {

/// Implemented by a component of an interface element to hear the pointer. The event goes to the
/// element under the pointer or, when it has no such handler, to its nearest ancestor that has one.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  /// The pointer that went down on this element went up, wherever it is now.
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace pelorin::engine
