/*
 * Hands an address to SDL and, on failure, passes SDL's error text back through `whyNot`.
 */
#include "engine/platform/SdlLinkBackend.h"

#include <SDL2/SDL.h>

namespace pelorin::engine {

bool SdlLinkBackend::Open(const std::string& url, std::string& whyNot) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  whyNot = SDL_GetError();
  return false;
}

}  // namespace pelorin::engine
