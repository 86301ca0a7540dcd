// Animations come from scene files like every component, their fields by name.
#include <gtest/gtest.h>

#include <string>

#include "AnimationTestWorld.h"
#include "engine/assets/SceneFile.h"
#include "level/TestResources.h"
#include "presentation/AvoidChildrenFade.h"
#include "presentation/FadeAnimation.h"
#include "presentation/JumpAnimation.h"
#include "presentation/MovementAnimation.h"
#include "presentation/PunchAnimation.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

// Both entities are inactive in the file, so the loaded fields can be compared before an animation
// has run. The file mixes numbers, enum names, vectors, a curve, a named asset and a reference to
// another entity's component.
TEST(AnimationContentTest, ASceneFileCarriesTheAnimationsAndTheirChains) {
  TestResources files;
  // Both numbers of the pair are 1.5, so the calculated duration has one possible value.
  files.Write("settings/SlowDuration.json", R"({"value": [1.5, 1.5]})");
  files.Write("scenes/Door.json", R"({"entities": [
    {"id": 1, "name": "Door", "active": false, "components": [
      {"type": "Qorra.Animations.MovementAnimation", "fields": {
        "_loops": 4, "_ease": "OutBack", "_endPoint": [0, 2, 0], "_isRelative": true, "_axis": "Y",
        "startDelay": 0.25, "isDurationDataMode": true, "_durationData": "SlowDuration",
        "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
        "_onComplete": [{"entity": 2, "component": "Qorra.JumpAnimation"}]}}]},
    {"id": 2, "name": "Cube", "active": false, "components": [
      {"type": "Qorra.JumpAnimation", "fields": {"_steps": [2, 3], "power": 1.5, "_playMode": "PlayOnEnable"}},
      {"type": "Qorra.PunchAnimation", "fields": {"_isPunchUI": true, "_vibratio": 6, "_elasity": 0.5}},
      {"type": "_3rd.Qorra_Scripts.Animations.AvoidChildrenFade"},
      {"type": "Qorra.Animations.FadeAnimation", "fields": {"_isFrom": true, "_playMode": "PlayByScript"}}]}
  ]})");
  AnimationTestWorld world;
  const auto roots = SceneFile::LoadFile(world.ActiveScene(), SceneFile::PathOf("Door"));
  // The size is asserted, not just expected, because the lines below index both roots.
  ASSERT_EQ(roots.size(), 2u);
  auto* move = roots[0]->GetComponent<MovementAnimation>();
  auto* jump = roots[1]->GetComponent<JumpAnimation>();
  auto* punch = roots[1]->GetComponent<PunchAnimation>();
  ASSERT_TRUE(move && jump && punch);
  EXPECT_EQ(move->_loops, 4);
  EXPECT_EQ(move->_ease, Ease::OutBack);
  EXPECT_EQ(move->_axis, Axis::Y);
  EXPECT_EQ(move->_endPoint, Vector3(0, 2, 0));
  EXPECT_TRUE(move->_isRelative);
  EXPECT_FLOAT_EQ(move->startDelay, 0.25f);
  EXPECT_EQ(move->curve.keys.size(), 2u);
  EXPECT_FLOAT_EQ(move->CalculatedDuration(), 1.5f) << "from the named duration asset";
  ASSERT_EQ(move->_onComplete.size(), 1u);
  // Door refers to id 2 before the file has described that entity. The reference must still
  // resolve to the very JumpAnimation on Cube, not to a copy.
  EXPECT_EQ(move->_onComplete[0].Get(), jump);
  EXPECT_EQ(jump->_steps, (IntRange{2, 3}));
  EXPECT_FLOAT_EQ(jump->power, 1.5f);
  EXPECT_TRUE(punch->_isPunchUI);
  EXPECT_EQ(punch->_vibratio, 6);
  EXPECT_TRUE(roots[1]->HasComponent<AvoidChildrenFade>());
  EXPECT_TRUE(roots[1]->GetComponent<FadeAnimation>()->_isFrom);

  // Only Door is switched on. Cube stays inactive, yet its animation no longer has the
  // PlayOnEnable the file gave it, because being in Door's _onComplete list makes it
  // script-driven.
  roots[0]->SetActive(true);
  EXPECT_EQ(jump->GetPlayMode(), AnimationPlayMode::PlayByScript) << "chained, so script-driven";
}

// A chained animation must be script-driven before anything of the loaded content is created or
// enabled, wherever it sits relative to the animation that chains it; otherwise it plays on enable
// before its predecessor gets the chance to say it is chained.
TEST(AnimationContentTest, AChainedAnimationWaitsForItsPredecessorWhereverItSits) {
  // "A" moves its target along x and chains "B", which scales its own target; both set to play on enable.
  const std::string a = R"({"type": "Qorra.Animations.MovementAnimation", "fields": {"_endPoint": [1, 0, 0],
      "duration": 0.5, "_ease": "Linear", "_target": 10,
      "_onComplete": [{"entity": BHOST, "component": "Qorra.Animations.ScaleAnimation"}]}})";
  // Neither animation text names a _playMode, so the test relies on the default being to play on
  // enable. If that default changed, the predecessor would not start by itself.
  const std::string b = R"({"type": "Qorra.Animations.ScaleAnimation", "fields": {"to": 2, "duration": 0.5,
      "_ease": "Linear", "_target": 11}})";
  // Fills in the id of the entity that carries B. It works on a copy of the template, so the
  // placeholder is still there for the next layout; 5 is the length of BHOST.
  auto chaining = [&](int bHost) {
    std::string text = a;
    text.replace(text.find("BHOST"), 5, std::to_string(bHost));
    return text;
  };
  // The two targets are roots of their own with ids apart from the layouts' 1 and 2. What is
  // measured on them is therefore the same wherever the animations sit, and a scaled parent cannot
  // disturb it.
  const std::string targets = R"({"id": 10, "name": "MoveTarget"}, {"id": 11, "name": "ScaleTarget"})";
  struct Layout {
    const char* name;
    std::string entities;
  };
  // The number given to chaining is the id of B's host, not of A's. In the first layout A sits on
  // entity 1 and names 2; in the others B comes first in the file, so it could play before A has
  // claimed it.
  const Layout layouts[] = {
      {"on a later sibling", R"({"id": 1, "name": "First", "components": [)" + chaining(2) +
                                 R"(]}, {"id": 2, "name": "Second", "components": [)" + b + "]}"},
      {"on an earlier sibling", R"({"id": 1, "name": "First", "components": [)" + b +
                                    R"(]}, {"id": 2, "name": "Second", "components": [)" + chaining(1) + "]}"},
      {"on the parent", R"({"id": 1, "name": "Parent", "components": [)" + b +
                            R"(], "children": [{"id": 2, "name": "Child", "components": [)" + chaining(1) + "]}]}"},
      {"earlier on the same entity", R"({"id": 1, "name": "Both", "components": [)" + b + ", " + chaining(1) + "]}"},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    // Files and world are rebuilt for each layout, so no tween or entity of the previous one
    // carries over. The scene file has to be written before LoadFile reads it.
    TestResources files;
    files.Write("scenes/Chain.json", R"({"entities": [)" + targets + ", " + layout.entities + "]}");
    AnimationTestWorld world;
    const auto roots = SceneFile::LoadFile(world.ActiveScene(), SceneFile::PathOf("Chain"));
    ASSERT_FALSE(roots.empty());
    Entity* moveTarget = world.ActiveScene().FindRoot("MoveTarget");
    Entity* scaleTarget = world.ActiveScene().FindRoot("ScaleTarget");
    ASSERT_TRUE(moveTarget && scaleTarget);
    auto scale = [&] { return scaleTarget->GetTransform().GetLocalScale().x; };

    // At 0.4 s of a 0.5 s linear move x is about 0.8, so A is clearly under way but has not
    // completed. Had B played on enable, its scale would already be about 1.8.
    world.RunFor(0.4);
    EXPECT_GT(world.X(*moveTarget), 0.5f) << "the predecessor plays on enable";
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "the chained one waits";
    // The total is now 0.75 s: A ended at 0.5 s and B is about half way through its own 0.5 s, at
    // a scale near 1.5.
    world.RunFor(0.35);
    EXPECT_NEAR(world.X(*moveTarget), 1.0f, 1e-4f);
    EXPECT_GT(scale(), 1.0f) << "and starts when its predecessor completes";
    // At 1.35 s in total both tweens, 1 s back to back, are over and B rests on its end value.
    world.RunFor(0.6);
    EXPECT_NEAR(scale(), 2.0f, 1e-4f);
  }
}

}  // namespace
