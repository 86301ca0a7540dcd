/*
 * Opens a link through the running engine's link opener and reports whether it opened.
 */
#include "publisher/PublisherLinks.h"

#include "engine/core/Engine.h"
#include "engine/core/LinkOpener.h"
#include "engine/core/Log.h"

namespace pelorin::game {

bool PublisherLinks::Open(const std::string& url) {
  // The opener is reached through an engine, so null has to be ruled out first.
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) {
    engine::LogError("No engine runs: the link " + url + " was not opened");
    return false;
  }
  if (!engine::LinkOpener::Of(*engine).Open(url)) return false;
  engine::LogInfo("Open URL " + url);
  return true;
}

}  // namespace pelorin::game
