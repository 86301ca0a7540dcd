#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::game {

/// Marks an entity whose children a designer sorts by height while building a level; nothing happens in
/// play, so scenes that carry it load as they were authored.
class OrderSiblingByPositionY : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<OrderSiblingByPositionY>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::OrderSiblingByPositionY, "Qorra.OrderSiblingByPositionY");
