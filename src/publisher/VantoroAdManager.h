#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "publisher/VantoroIntersitialStatus.h"
#include "publisher/VantoroVideoPlace.h"
#include "publisher/VantoroVideoStatus.h"

namespace pelorin::game {

/// The SDK's ad manager: interstitials, rewarded videos, the banner and the native ad. It lives on an
/// entity of its own that survives scene loads. Every callback runs once, from the frame loop.
class VantoroAdManager : public engine::Behaviour {
 public:
  /// The manager, made on first use.
  static VantoroAdManager& Instance();

  /// Shows an interstitial; the callback hears CLOSE once it was shown and closed.
  void ShowInterstitial(std::function<void(VantoroIntersitialStatus)> callback, const std::string& interId,
                        const std::string& position);
  /// Shows a rewarded video; the callback hears its outcome (the core's setting, SUCCESS by default).
  void ShowVideo(std::function<void(VantoroVideoStatus)> callback, const VantoroVideoPlace& place);
  /// The statuses the next rewarded video reports, in this order, when it ends, in place of the
  /// setting's single outcome (a network would report SHOW, then the reward, then CLOSE). Used once.
  void ScriptNextVideo(std::vector<VantoroVideoStatus> statuses) { _nextVideo = std::move(statuses); }
  void ShowBanner();
  void HideBanner();
  void HideNative(bool clean);

  bool IsBannerShown() const { return _bannerShown; }
  bool IsNativeShown() const { return _nativeShown; }
  bool IsShowingAd() const { return _showing; }

 private:
  friend class NativeAd;
  bool _bannerShown = false;
  bool _nativeShown = false;
  bool _showing = false;
  std::vector<VantoroVideoStatus> _nextVideo;
};

}  // namespace pelorin::game
