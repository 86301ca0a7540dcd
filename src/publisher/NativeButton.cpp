/*
 * Toggles the native ad on each click, moving the show flag and the label together.
 */
#include "publisher/NativeButton.h"

#include "engine/core/Log.h"
#include "publisher/VantoroAdManager.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::NativeButton);

namespace pelorin::game {

namespace {
void SetLabel(const engine::Ref<engine::Text>& text, const char* label) {
  if (text) text->SetText(label);
}
}  // namespace

void NativeButton::OnStart() {
  VTButton::OnStart();
  SetLabel(text, "Native");
}

void NativeButton::OnClick() {
  // Hiding goes through the ad manager, so this path works without a nativeAd.
  if (show) {
    VantoroAdManager::Instance().HideNative(false);
    SetLabel(text, "Native");
    show = false;
    return;
  }
  // Checked before anything changes, so the flag and label still say hidden when there is no ad.
  if (!nativeAd) {
    engine::LogError("NativeButton '" + GetEntity().GetName() + "' has no native ad to show");
    return;
  }
  nativeAd->ShowNativeAd();
  SetLabel(text, "HideNative");
  show = true;
}

}  // namespace pelorin::game
