#pragma once
#include "engine/core/Component.h"

/// Marks the borders of a level in its templates; it does nothing by itself.
class HookBorder : public Pelorin::Behaviour {};
