#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "publisher/NativeAd.h"
#include "publisher/VTButton.h"

namespace pelorin::game {

/// A test button that shows its native ad and hides it again, starting hidden; its label says what a
/// click does.
class NativeButton : public VTButton {
 public:
  void OnStart() override;
  /// Without a native ad to show, a click is logged as a setup problem and changes nothing.
  void OnClick() override;

  static void Reflect(engine::TypeBuilder<NativeButton>& t) {
    t.Base<VTButton>();
    PELORIN_FIELD(t, show);
    PELORIN_FIELD(t, text);
    PELORIN_FIELD(t, nativeAd);
  }

  /// Whether the native ad is shown.
  bool show = false;
  /// The label, "Native" or "HideNative"; may be none.
  engine::Ref<engine::Text> text;
  /// The SDK's native-ad view this button shows.
  engine::Ref<NativeAd> nativeAd;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::NativeButton, "NativeButton");
