#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "grabbables/Weapon.h"

namespace pelorin::game {

/// Keeps a pile of weapons frozen until one of them is taken; then the whole pile wakes up and falls,
/// and the heap has no further effect.
///
/// Heap weapons do not block the hook's flat-anchor shots while they lie frozen: freezing clears Block.
class WeaponHeap : public SmartScript {
 public:
  /// The heap's weapons, or none once the heap has woken up.
  const std::optional<std::vector<engine::Ref<Weapon>>>& Weapons() const { return _weapons; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnWeaponTake();

  std::optional<std::vector<engine::Ref<Weapon>>> _weapons;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::WeaponHeap, "WeaponHeap");
