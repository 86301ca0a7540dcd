#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/TrackableValue.h"
#include "engine/tween/TweenManager.h"
#include "support/Testing.h"
#include "ui/Dot.h"
#include "ui/DotView.h"
#include "ui/UiTestWorld.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::UiTestWorld;

/// A dot counter over a value of its own.
class CountDots : public DotView {
 public:
  TrackableValue<std::int32_t> count{0};

 protected:
  TrackableValue<std::int32_t>* Trackable() override { return &count; }
};

/// A row of dots, each with a filled and an empty body; the view goes live when the row is switched on.
class DotViewTest : public ::testing::Test {
 protected:
  Dot& AddDot(Entity& parent, const std::string& name) {
    Entity& e = world.Create(name, parent);
    auto& dot = e.AddComponent<Dot>();
    dot._onBody = Ref<Entity>(&world.Create(name + "On", e));
    dot._offBody = Ref<Entity>(&world.Create(name + "Off", e));
    return dot;
  }
  CountDots& MakeRow(int dots, std::int32_t value) {
    Entity& row = world.Create("Dots");
    row.SetActive(false);
    auto& view = row.AddComponent<CountDots>();
    for (int i = 0; i < dots; ++i) AddDot(row, "Dot" + std::to_string(i));
    view.count.Value(value);
    row.SetActive(true);
    return view;
  }
  /// 'x' for a filled dot, 'o' for an empty one, '?' for a dot showing both or neither.
  static std::string Look(const DotView& view) {
    std::string look;
    for (const Ref<Dot>& dot : view._dots) {
      const bool on = dot->_onBody->IsActiveSelf(), off = dot->_offBody->IsActiveSelf();
      look += on && !off ? 'x' : (!on && off ? 'o' : '?');
    }
    return look;
  }
  bool Punching(const Ref<Entity>& body) { return TweenManager::Of(world.engine).IsTweening(body->GetTransform()); }

  UiTestWorld world;
};

TEST_F(DotViewTest, ShowsTheValueAsFilledDotsAndNoMoreThanItHas) {
  struct Case {
    std::int32_t value;
    std::string look;
  };
  const Case cases[] = {{3, "xxxoo"}, {7, "xxxxx"}, {5, "xxxxx"}, {0, "ooooo"}, {-2, "ooooo"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    CountDots& view = MakeRow(5, c.value);
    EXPECT_EQ(Look(view), c.look);
  }
}

TEST_F(DotViewTest, RedrawsOnEveryChangeWhileEnabled) {
  CountDots& view = MakeRow(5, 1);
  world.Frame();
  view.count.Value(4);
  EXPECT_EQ(Look(view), "xxxxo");
  view.count.Value(2);
  EXPECT_EQ(Look(view), "xxooo");

  view.SetEnabled(false);
  view.count.Value(5);
  EXPECT_EQ(Look(view), "xxooo") << "a disabled view lets go of the value";
  view.SetEnabled(true);
  EXPECT_EQ(Look(view), "xxxxx") << "and catches up when enabled again";
}

TEST_F(DotViewTest, ADotSetInItsFirstTenthOfASecondDoesNotPunch) {
  CountDots& view = MakeRow(3, 1);
  world.Frame();  // the dots' first frame tick
  world.RunFor(0.05);
  view.count.Value(2);
  EXPECT_EQ(Look(view), "xxo");
  for (const Ref<Dot>& dot : view._dots) {
    EXPECT_FALSE(Punching(dot->_onBody));
    EXPECT_FALSE(Punching(dot->_offBody));
  }

  // Later every dot punches the body it now shows, on every redraw.
  world.RunFor(0.1);
  view.count.Value(1);
  EXPECT_EQ(Look(view), "xoo");
  EXPECT_TRUE(Punching(view._dots[0]->_onBody));
  EXPECT_TRUE(Punching(view._dots[1]->_offBody));
  EXPECT_TRUE(Punching(view._dots[2]->_offBody));
}

TEST_F(DotViewTest, TheGraceCountsGameTime) {
  Dot& dot = AddDot(world.Create("Row"), "Dot");
  world.Frame();
  world.GetEngine().GetTime().SetTimeScale(0.2f);
  world.RunFor(0.3);  // 0.06 s of game time
  dot.IsFilled(true);
  EXPECT_FALSE(Punching(dot._onBody));
  world.RunFor(0.3);
  dot.IsFilled(false);
  EXPECT_TRUE(Punching(dot._offBody));
}

}  // namespace
}  // namespace pelorin::testing
