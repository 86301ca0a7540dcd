/*
 * Registers the clip list as a data asset type.
 */
#include "presentation/AudioData.h"

#include "engine/assets/DataAssetRegistry.h"

PELORIN_REGISTER_DATA_ASSET(pelorin::game::AudioData);
