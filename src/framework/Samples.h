#pragma once
#include "engine/core/Component.h"

namespace Qorra {

/// The demo tooling's scene component; the game only ever looks it up.
class Samples : public Pelorin::Behaviour {};

}  // namespace Qorra
