/*
 * Splits on the button's number: Inter2 switches its entity off, while Inter1 requests an
 * interstitial.
 */
#include "publisher/InterVideoButton.h"

#include "engine/core/Entity.h"
#include "publisher/ConstStringKey.h"
#include "publisher/VantoroAdManager.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::InterVideoButton);

namespace pelorin::game {

void InterVideoButton::OnEnable() {
  // Runs on each enabling, so reactivating an Inter2 entity hides it again.
  if (iVNumber == IVNumber::Inter2) GetEntity().SetActive(false);
}

void InterVideoButton::OnClick() {
  if (iVNumber == IVNumber::Inter1)
    VantoroAdManager::Instance().ShowInterstitial({}, ConstStringKey::VANTORO_SDK_INTERID(), "test1");
}

}  // namespace pelorin::game
