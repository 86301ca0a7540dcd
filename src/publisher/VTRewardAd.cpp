/*
 * Turns the status reports of a rewarded video into the caller's success or not_success action.
 * ShowRV hands VantoroAdManager a handler that owns both actions and captures nothing of this
 * component. Each status is logged first; then SUCCESS calls success, and a status with a failure
 * term leads to not_success, directly or through PopupView.
 */
#include "publisher/VTRewardAd.h"

#include "engine/assets/Localization.h"
#include "engine/core/Log.h"
#include "publisher/PopupView.h"
#include "publisher/VantoroAdManager.h"
#include "publisher/VantoroVideoPlace.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::VTRewardAd);

namespace pelorin::game {

namespace {

/// The term a failed video explains itself with; none for the statuses that are no failure.
const char* FailureTerm(VantoroVideoStatus status) {
  // There is no default case, so a compiler can warn about a status added without one.
  switch (status) {
    case VantoroVideoStatus::NONET:
      return VTRewardAd::kNoNetTerm;
    case VantoroVideoStatus::NOREADY:
      return VTRewardAd::kNotReadyTerm;
    case VantoroVideoStatus::FAIL:
    case VantoroVideoStatus::CANCEL:
      return VTRewardAd::kBreakTerm;
    case VantoroVideoStatus::SUCCESS:
    case VantoroVideoStatus::SHOW:
    case VantoroVideoStatus::CLOSE:
      break;
  }
  return nullptr;
}

}  // namespace

void VTRewardAd::ShowRV(const std::string& position, std::function<void()> success, std::function<void()> not_success,
                        bool showPop) {
  auto onStatus = [success = std::move(success), not_success = std::move(not_success),
                   showPop](VantoroVideoStatus status) {
    engine::LogInfo("VantoroAdManager VTRewardAd " + ToString(status));
    if (status == VantoroVideoStatus::SUCCESS) {
      if (success) success();
      return;
    }
    const char* term = FailureTerm(status);
    if (!term) return;
    if (!showPop) {
      if (not_success) not_success();
      return;
    }
    std::string text = term;
    // Without a current engine there is no localisation to ask, and the popup gets the bare term,
    // such as AD/NONET.
    if (engine::Engine* engine = engine::Engine::Current()) text = engine::Localization::Of(*engine).Translate(term);
    PopupView::Show(not_success, false, text, true);
  };
  VantoroAdManager::Instance().ShowVideo(std::move(onStatus), VantoroVideoPlace(position, position, position));
}

}  // namespace pelorin::game
