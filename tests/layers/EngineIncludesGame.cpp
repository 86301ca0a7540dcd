// Built by the layer-line test only: an engine module that reaches for a game header must not compile.
#include "engine/core/Engine.h"
#include "player/MyHook.h"
