/*
 * Reparents the element once at start; when no canvas is found it stays under its present parent.
 */
#include "ui/CanvasChild.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::CanvasChild);

namespace pelorin::game {

void CanvasChild::OnStart() {
  if (engine::Canvas* canvas = Find<engine::Canvas>()) GetTransform().SetParent(&canvas->GetTransform(), true);
}

}  // namespace pelorin::game
