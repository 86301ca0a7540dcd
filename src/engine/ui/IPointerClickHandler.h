#pragma once
#include "engine/ui/PointerEventData.h"

namespace pelorin::engine {

/// Implemented by a component of an interface element to hear the pointer. The event goes to the
/// element under the pointer or, when it has no such handler, to its nearest ancestor that has one.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  /// The pointer went down and up over this element.
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace pelorin::engine
