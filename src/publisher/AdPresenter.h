#pragma once
#include <functional>
#include <memory>
#include <string>

namespace pelorin::game {

/// How the publisher core shows its full-screen placeholders and popups. Headless runs use the default,
/// which shows nothing and finishes at once; windowed play installs one that draws them.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  /// Covers the screen with a placeholder labelled `label` for `seconds` of real time, then calls `done`.
  virtual void ShowFullScreen(const std::string& label, float seconds, std::function<void()> done);
  /// Shows a popup with a text and one button; `closed` runs when it is dismissed.
  virtual void ShowPopup(const std::string& text, bool withCloseButton, std::function<void()> closed);

  /// The presenter in use; never none.
  static AdPresenter& Current();
  /// Installs a presenter (none restores the default).
  static void Install(std::unique_ptr<AdPresenter> presenter);
};

}  // namespace pelorin::game
