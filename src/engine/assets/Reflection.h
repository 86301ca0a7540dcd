#pragma once
// What a component or data-asset header needs to declare its serialised fields and register itself.
#include "engine/assets/AssetRef.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/PersistentEvent.h"
#include "engine/assets/Range.h"
#include "engine/assets/TypeBuilder.h"
