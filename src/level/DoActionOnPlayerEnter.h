#pragma once
#include <cstdint>

#include "engine/assets/PersistentEvent.h"
#include "engine/assets/Reflection.h"
#include "engine/physics/Collider.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Raises a designer-wired event when the player enters its trigger: on the first entry only, or on
/// every entry with `_once` cleared.
class DoActionOnPlayerEnter : public SmartScript {
 public:
  /// Entries counted so far (with `_once`, the ignored ones are not counted).
  std::int32_t PlayerEntersCount() const { return _playerEntersCount; }

  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<DoActionOnPlayerEnter>& t) {
    PELORIN_FIELD(t, _action);
    PELORIN_FIELD(t, _once);
  }

  /// The calls made on an entry.
  engine::PersistentEvent<> _action;
  /// Only the first entry counts.
  bool _once = true;

 private:
  std::int32_t _playerEntersCount = 0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DoActionOnPlayerEnter, "Qorra.DoActionOnPlayerEnter");
