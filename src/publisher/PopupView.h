#pragma once
#include <functional>
#include <string>

namespace pelorin::game {

/// The SDK's popup.
class PopupView {
 public:
  /// A popup with a text; `callback`, if any, runs once when it closes.
  static void Show(std::function<void()> callback, bool withCloseButton, const std::string& text, bool singleButton);
};

}  // namespace pelorin::game
