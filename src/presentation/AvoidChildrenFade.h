#pragma once
#include "engine/core/Component.h"

namespace _3rd::Qorra_Scripts::Animations {

/// Marks an entity whose interface graphic an ancestor's fade animation leaves alone.
class AvoidChildrenFade : public Pelorin::Component {};

}  // namespace _3rd::Qorra_Scripts::Animations
