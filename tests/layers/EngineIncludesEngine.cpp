// The control for the layer-line test: the same engine module reaches its own headers.
#include "engine/core/Engine.h"
