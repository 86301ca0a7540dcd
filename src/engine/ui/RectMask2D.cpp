/*
 * Registers the mask component, which has no fields or methods that do work.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/assets/ComponentRegistry.h"

PELORIN_REGISTER_COMPONENT(pelorin::engine::RectMask2D);
