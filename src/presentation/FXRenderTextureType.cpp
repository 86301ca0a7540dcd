/*
 * Registers the kind of screen effect as a data asset type.
 */
#include "presentation/FXRenderTextureType.h"

#include "engine/assets/DataAssetRegistry.h"

PELORIN_REGISTER_DATA_ASSET(pelorin::game::FXRenderTextureType);
