#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LinkOpener.h"
#include "engine/store/Stores.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "publisher/ReviewView.h"
#include "publisher/VantoroUtils.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// A run of the program on a save database kept in a file, with the interface and a browser that writes
/// down what it was asked to open.
class ReviewRun {
 public:
  explicit ReviewRun(const std::filesystem::path& file) {
    Stores::Of(world.engine).OpenFile(file);
    world.engine.GetInput().SetScreenSize({1080, 1920});
    world.engine.AddModule<UiSystem>();
    LinkOpener::Of(world.engine).SetBackend([this](const std::string& url, std::string&) {
      opened.push_back(url);
      return true;
    });
  }
  ~ReviewRun() { world.engine.Quit(); }

  Entity* Prompt() { return world.ActiveScene().FindRoot("ReviewView"); }

  void Tap(const std::string& button) {
    Entity* prompt = Prompt();
    ASSERT_NE(prompt, nullptr);
    Transform* t = prompt->GetTransform().FindChild("Panel/" + button);
    ASSERT_NE(t, nullptr);
    const Vector2 at = t->GetEntity().GetComponent<RectTransform>()->GetScreenRect().Center();
    world.PointerDown(at);
    world.Frame();
    world.PointerUp(at);
    world.Frame();
  }

  TestWorld world;
  std::vector<std::string> opened;
};

class ReviewViewTest : public ::testing::Test {
 protected:
  std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("pelorin-review-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::remove_all(data); }
  void TearDown() override {
    ReviewView::s_popup.Reset();
    ReviewView::closeCallback = nullptr;
    std::filesystem::remove_all(data);
  }
};

// The prompt is offered once per installation: shown in one run, it stays shut in the next, and its
// callback is never called for a prompt that was not shown.
TEST_F(ReviewViewTest, ThePromptIsShownOnceAcrossRestarts) {
  {
    ReviewRun run(data / "progress.db");
    int closed = 0;
    ReviewView::Show([&] { ++closed; });
    run.world.Frame();
    ASSERT_NE(run.Prompt(), nullptr);
    EXPECT_EQ(ReviewView::s_popup.Get(), run.Prompt()->GetComponent<RectTransform>());
    EXPECT_EQ(run.Prompt()->GetTransform().GetLocalScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(VantoroUtils::FirstShowReview());
    run.Tap("Close");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(run.Prompt(), nullptr);
    EXPECT_FALSE(ReviewView::s_popup);
    EXPECT_TRUE(run.opened.empty());
  }
  {
    ReviewRun run(data / "progress.db");
    int closed = 0;
    ReviewView::Show([&] { ++closed; });
    run.world.Frames(2);
    EXPECT_EQ(run.Prompt(), nullptr);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Stores::Current().GetPreferences().GetInt(VantoroUtils::kReviewLogKey), 1);
  }
}

TEST_F(ReviewViewTest, RatingOpensTheRatingPageThenClosesOnce) {
  ReviewRun run(data / "progress.db");
  int closed = 0;
  ReviewView::Show([&] { ++closed; });
  run.world.Frame();
  run.Tap("Rate");
  EXPECT_EQ(run.opened, std::vector<std::string>{"https://example.com/pelorin/review"});
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(run.Prompt(), nullptr);
}

// A second Show before the first prompt closed replaces the callback and the remembered prompt; closing
// calls the newest callback once, however often the close is asked for before the prompt is gone.
TEST_F(ReviewViewTest, ASecondShowReplacesTheCallbackAndTheCloseCallsBackOnce) {
  TestWorld world;
  std::vector<std::string> heard;
  ReviewView::Show([&] { heard.push_back("first"); });
  Stores::Current().GetPreferences().SetInt(VantoroUtils::kReviewLogKey, 0);  // the SDK allows it again
  ReviewView::Show([&] { heard.push_back("second"); });
  auto prompts = world.engine.Finds<ReviewView>();
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(&ReviewView::s_popup->GetEntity(), &prompts[1]->GetEntity().GetTransform().GetParent()->GetEntity());
  prompts[1]->OnCancel();
  prompts[1]->OnCancel();
  world.Frame();
  EXPECT_EQ(heard, std::vector<std::string>{"second"});
  EXPECT_EQ(world.engine.Finds<ReviewView>().size(), 1u);
}

}  // namespace
}  // namespace pelorin::testing
