/*
 * Registers the shared duration range as a data asset type.
 */
#include "presentation/DurationData.h"

#include "engine/assets/DataAssetRegistry.h"

PELORIN_REGISTER_DATA_ASSET(Qorra::Animations::DurationData);
