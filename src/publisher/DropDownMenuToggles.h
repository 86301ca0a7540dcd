#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/ui/Image.h"

namespace pelorin::game {

/// The sound and vibration switches of the drop-down menu, set up in the files; the switches themselves
/// are not wired yet, so every operation leaves the icons as they are.
class DropDownMenuToggles : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> soundIcon;
  engine::Ref<engine::Image> vibrationIcon;
  engine::AssetRef<engine::Texture> soundOnSprite;
  engine::AssetRef<engine::Texture> soundOffSprite;
  engine::AssetRef<engine::Texture> vibrationOnSprite;
  engine::AssetRef<engine::Texture> vibrationOffSprite;

  void UpdateIconState() {}
  void ToggleSounds() {}
  void ToggleVibrations() {}
  void OnStart() override {}

  static void Reflect(engine::TypeBuilder<DropDownMenuToggles>& t) {
    PELORIN_FIELD(t, soundIcon);
    PELORIN_FIELD(t, vibrationIcon);
    PELORIN_FIELD(t, soundOnSprite);
    PELORIN_FIELD(t, soundOffSprite);
    PELORIN_FIELD(t, vibrationOnSprite);
    PELORIN_FIELD(t, vibrationOffSprite);
    t.Method("UpdateIconState", &DropDownMenuToggles::UpdateIconState);
    t.Method("ToggleSounds", &DropDownMenuToggles::ToggleSounds);
    t.Method("ToggleVibrations", &DropDownMenuToggles::ToggleVibrations);
  }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DropDownMenuToggles, "DropDownMenuToggles");
