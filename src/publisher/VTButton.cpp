#include "publisher/VTButton.h"

#include "engine/core/Entity.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::VTButton);

namespace pelorin::game {

void VTButton::OnStart() {
  engine::Button* found = GetEntity().GetComponent<engine::Button>();
  if (!found) found = &GetEntity().AddComponent<engine::Button>();
  button = found;
  found->OnClick().RemoveAllListeners();
  // Tied to this button's life: a destroyed VTButton is never called through the standard button.
  found->OnClick().AddListener([this] { OnClick(); }, engine::Ref<engine::Object>(this));
}

}  // namespace pelorin::game
