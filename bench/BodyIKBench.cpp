// Budget of the agent's body: the IK pass of 20 figures (both arms reaching, the head looking) under
// 50 µs a frame. The figures are the shipped rig's, instantiated from its template.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/IKHandTarget.h"
#include "player/IKTarget.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

constexpr int kFigures = 20;

void BM_BodyIKOfTwentyFigures(benchmark::State& state) {
  if (!std::getenv("PELORIN_RESOURCES")) SetResourceRoot("resources");
  Engine engine;
  engine.GetLog().SetEcho(false);
  PhysicsWorld::Of(engine);
  std::vector<Animator*> animators;
  for (int i = 0; i < kFigures; ++i) {
    Entity& rig = Instantiate("PlayerRig", Vector3(0.0f, 1.0f, 4.0f * static_cast<float>(i)), IdentityRotation());
    Transform* agent = rig.GetTransform().FindChild("Agent");
    auto* body = agent ? agent->GetEntity().GetComponent<IKHandTarget>() : nullptr;
    if (!body || !body->_animator) throw std::runtime_error("the PlayerRig template has no body IK");
    // Both hands reach up and out, the head looks ahead: every solve of the pass does its whole work.
    for (const Ref<IKTarget>& target : body->_IKTargets) {
      const float side = target->goal == IKGoal::LeftHand ? 1.0f : -1.0f;
      target->GetTransform().SetPosition(agent->GetPosition() + Vector3(0.0f, 0.7f, 0.45f * side));
      target->positionWeight = 1.0f;
    }
    body->_LookTarget->GetTransform().SetPosition(agent->GetPosition() + Vector3(-3.0f, 2.0f, 1.0f));
    animators.push_back(body->_animator.Get());
  }
  for (auto _ : state)
    for (Animator* animator : animators) animator->Evaluate(1.0f / 60.0f);
  state.counters["figures"] = kFigures;
}
BENCHMARK(BM_BodyIKOfTwentyFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
