/*
 * Toggles the banner by button: a click calls HideBanner or ShowBanner on VantoroAdManager
 * depending on show, then flips show and sets the label to name the next action.
 */
#include "publisher/BannerButton.h"

#include "publisher/VantoroAdManager.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::BannerButton);

namespace pelorin::game {

namespace {
void SetLabel(const engine::Ref<engine::Text>& text, const char* label) {
  if (text) text->SetText(label);
}
}  // namespace

void BannerButton::OnStart() {
  VTButton::OnStart();
  SetLabel(text, "Banner");
}

void BannerButton::OnClick() {
  if (show) {
    VantoroAdManager::Instance().HideBanner();
    SetLabel(text, "Banner");
    show = false;
  } else {
    VantoroAdManager::Instance().ShowBanner();
    SetLabel(text, "HideBanner");
    show = true;
  }
}

}  // namespace pelorin::game
