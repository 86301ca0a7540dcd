/*
 * Taps the debug menu's link buttons through simulated pointer input and checks which page reaches
 * the desktop. The fixture sets up the interface, screen size and recording backend first, then
 * initializes the publisher, finds the menu and opens it, so a test starts with buttons ready to
 * tap. A tap travels from the pointer through the interface to the button and on to LinkOpener,
 * which ends in the opened list.
 */
#include "publisher/PublisherPageButtons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LinkOpener.h"
#include "engine/ui/UiSystem.h"
#include "publisher/DropDownMenu.h"
#include "publisher/PublisherSettings.h"
#include "publisher/VantoroInitializeSettings.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// The debug menu's buttons, tapped on screen with a desktop that records what it is asked to open.
class PublisherPageButtonsTest : public ::testing::Test {
 protected:
  PublisherPageButtonsTest() {
    world.engine.AddModule<UiSystem>();
    world.engine.GetInput().SetScreenSize({1080, 1920});
    LinkOpener::Of(world.engine).SetBackend([this](const std::string& url, std::string&) {
      opened.push_back(url);
      return true;
    });
    VantoroInitializeSettings::Initialize();
    world.Frame();
    menu = world.engine.Find<DropDownMenu>();
    menu->openCollapseMenu();
    world.RunFor(0.5);
  }

  // Aims at the middle of the button's screen rectangle: corners (100, 200) and (300, 260) give
  // (200, 230). Press and release fall in separate frames so that the interface sees both.
  void TapButton(const std::string& name) {
    Transform* item = menu->dropDownRectTransform->GetTransform().FindChild(name);
    ASSERT_NE(item, nullptr) << name;
    const Rect r = item->GetEntity().GetComponent<RectTransform>()->GetScreenRect();
    const Vector2 at = (r.min + r.max) * 0.5f;
    world.PointerDown(at);
    world.Frame();
    world.PointerUp(at);
    world.Frame();
  }

  TestWorld world;
  DropDownMenu* menu = nullptr;
  std::vector<std::string> opened;
};

TEST_F(PublisherPageButtonsTest, EachLinkButtonOpensItsPageThroughTheOpener) {
  const PublisherSettings& settings = PublisherSettings::Instance();
  struct Case {
    const char* button;
    std::string page;
  };
  for (const Case& c : {Case{"Feedback", settings.reviewUrl}, Case{"PrivacyPolicy", settings.privacyUrl},
                        Case{"FollowUs", settings.followUsUrl}}) {
    SCOPED_TRACE(c.button);
    // Emptied for each row, so the comparison below shows exactly one link per tap.
    opened.clear();
    TapButton(c.button);
    EXPECT_EQ(opened, std::vector<std::string>{c.page});
    EXPECT_TRUE(world.Logged(LogLevel::Info, "Open URL " + c.page));
  }
  // The count covers all three taps, so the other two buttons must not write this line.
  EXPECT_EQ(world.LogCount(LogLevel::Info, PrivacyPolicyButton::kClickedLine), 1);
  EXPECT_FALSE(menu->optionsMenuCollapsed) << "the menu's own buttons leave it open";
}

TEST_F(PublisherPageButtonsTest, WithoutABrowserNothingCountsAsOpened) {
  // An empty backend replaces the recorder from the constructor, leaving a world with no browser.
  LinkOpener::Of(world.engine).SetBackend({});
  TapButton("Feedback");
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(world.Logged(LogLevel::Info, "Open URL " + PublisherSettings::Instance().reviewUrl));
}

}  // namespace
}  // namespace pelorin::testing
