/*
 * Serves ad requests by handing a titled, timed full-screen ad to the current AdPresenter and
 * reporting the result from the closure the presenter gets. The showing flag goes up before the
 * presenter is called and comes down in that closure, ahead of the caller's callback. Banner and
 * native calls only change flags.
 */
#include "publisher/VantoroAdManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "publisher/AdPresenter.h"
#include "publisher/PublisherSettings.h"

namespace pelorin::game {

VantoroAdManager& VantoroAdManager::Instance() {
  engine::Engine& engine = *engine::Engine::Current();
  // Looked up before creating, so a manager already in the engine is reused and later calls add no
  // second entity.
  if (auto* existing = engine.Find<VantoroAdManager>()) return *existing;
  engine::Entity& entity = engine.Scenes().Persistent().CreateEntity("VantoroAdManager");
  return entity.AddComponent<VantoroAdManager>();
}

void VantoroAdManager::ShowInterstitial(std::function<void(VantoroIntersitialStatus)> callback,
                                        const std::string& interId, const std::string& position) {
  engine::LogInfo("VantoroAdManager ShowInterstitial " + interId + " at " + position);
  _showing = true;
  AdPresenter::Current().ShowFullScreen("Interstitial", PublisherSettings::Instance().interstitialSeconds,
                                        [self = engine::Ref<VantoroAdManager>(this), callback = std::move(callback)] {
                                          // The Ref is tested because the manager may be gone by
                                          // then; the caller's callback still runs. The flag drops
                                          // first, so a callback that asks IsShowingAd() gets
                                          // false.
                                          if (self) self->_showing = false;
                                          if (callback) callback(VantoroIntersitialStatus::CLOSE);
                                        });
}

void VantoroAdManager::ShowVideo(std::function<void(VantoroVideoStatus)> callback, const VantoroVideoPlace& place) {
  engine::LogInfo("VantoroAdManager ShowVideo at " + place.ShowPlace);
  _showing = true;
  // The script is taken out before the ad starts, so it serves this video alone. Scripted SHOW,
  // SUCCESS, CLOSE gives three callback calls in that order; with no script the list holds just
  // videoOutcome.
  std::vector<VantoroVideoStatus> statuses = std::move(_nextVideo);
  _nextVideo.clear();
  if (statuses.empty()) statuses.push_back(PublisherSettings::Instance().videoOutcome);
  AdPresenter::Current().ShowFullScreen(
      "Rewarded video", PublisherSettings::Instance().videoSeconds,
      [self = engine::Ref<VantoroAdManager>(this), callback = std::move(callback), statuses = std::move(statuses)] {
        if (self) self->_showing = false;
        if (callback)
          for (VantoroVideoStatus status : statuses) callback(status);
      });
}

void VantoroAdManager::ShowBanner() { _bannerShown = true; }
void VantoroAdManager::HideBanner() { _bannerShown = false; }
void VantoroAdManager::HideNative(bool) { _nativeShown = false; }

}  // namespace pelorin::game
