#pragma once
#include "framework/SmartScript.h"

/// Marks the virtual camera that follows the player; the player unit takes the virtual camera on it.
class OculaneMark : public Qorra::Utilities::SmartScript {};
