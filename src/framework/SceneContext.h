#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Qorra {

class Finish;

/// Points at the level's finish; set on the scene for designers' tools, read by no code.
class SceneContext : public Pelorin::Behaviour {
 public:
  Pelorin::Ref<Finish> finish;
};

}  // namespace Qorra
