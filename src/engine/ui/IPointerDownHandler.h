#pragma once
#include "engine/ui/PointerEventData.h"

namespace pelorin::engine {

/// Implemented by a component of an interface element to hear the pointer. The event goes to the
/// element under the pointer or, when it has no such handler, to its nearest ancestor that has one.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  /// The primary pointer went down over this element (or a child that handles no presses).
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace pelorin::engine
