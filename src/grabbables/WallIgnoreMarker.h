#pragma once
#include "framework/SmartScript.h"

/// Marks a wall a thrown box bounces off without shattering.
class WallIgnoreMarker : public Qorra::Utilities::SmartScript {};
