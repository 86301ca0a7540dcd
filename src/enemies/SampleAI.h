#pragma once
#include <memory>

#include "enemies/AIBase.h"
#include "enemies/LambdaState.h"

namespace pelorin::game {

/// The framework's demonstration AI: three states, "Idle", "Run" and "Rush", switched by keys pressed
/// on the frame they go down (Idle -O-> Run, Run -I-> Idle, Run -Y-> Rush, Rush -Q-> Run). Each state's
/// tick publishes the frame's delta time to the debug console under its own name.
class SampleAI : public AIBase {
 public:
  static void Reflect(engine::TypeBuilder<SampleAI>& t) { t.Base<AIBase>(); }

 protected:
  void InitStateMachine() override;

 private:
  void Report(const char* state) const;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SampleAI, "Qorra.SampleAI");
