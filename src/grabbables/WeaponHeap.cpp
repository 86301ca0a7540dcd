#include "grabbables/WeaponHeap.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::WeaponHeap);

namespace pelorin::game {

void WeaponHeap::OnCreate() {
  _weapons.emplace();
  for (Weapon* weapon : ChildrenGets<Weapon>()) _weapons->emplace_back(weapon);
  if (_weapons->empty()) engine::LogError("Can`t find weapons for heap " + GetEntity().GetName());
}

void WeaponHeap::OnStart() {
  if (!_weapons) return;
  for (const auto& weapon : *_weapons) {
    if (!weapon) continue;
    weapon->OnTake.Add(this, &WeaponHeap::OnWeaponTake);
    weapon->SetPhysic(false);
  }
}

void WeaponHeap::OnWeaponTake() {
  if (!_weapons) return;
  // This runs inside one of these very OnTake events; the event walks the listeners it started with,
  // so leaving all of them here is safe.
  for (const auto& weapon : *_weapons) {
    if (!weapon) continue;
    weapon->OnTake.Remove(this, &WeaponHeap::OnWeaponTake);
    weapon->SetPhysic(true);
  }
  _weapons.reset();
}

void WeaponHeap::OnDestroy() {
  if (!_weapons) return;
  for (const auto& weapon : *_weapons)
    if (weapon) weapon->OnTake.Remove(this, &WeaponHeap::OnWeaponTake);
}

}  // namespace pelorin::game
