#include "publisher/PublisherLinks.h"

#include "engine/core/Engine.h"
#include "engine/core/LinkOpener.h"
#include "engine/core/Log.h"

bool PublisherLinks::Open(const std::string& url) {
  Pelorin::Engine* engine = Pelorin::Engine::Current();
  if (!engine) {
    Pelorin::LogError("No engine runs: the link " + url + " was not opened");
    return false;
  }
  if (!Pelorin::LinkOpener::Of(*engine).Open(url)) return false;
  Pelorin::LogInfo("Open URL " + url);
  return true;
}
