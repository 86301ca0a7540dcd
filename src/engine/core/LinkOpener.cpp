/*
 * Checks a link, then hands it to the backend if one is set. Each refusal is logged and returns
 * false. The address is checked first, so a bad one is logged as an error even in a run without a
 * backend.
 */
#include "engine/core/LinkOpener.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace pelorin::engine {

LinkOpener& LinkOpener::Of(Engine& engine) {
  if (auto* opener = engine.GetModule<LinkOpener>()) return *opener;
  return engine.AddModule<LinkOpener>(engine);
}

bool LinkOpener::IsWebAddress(const std::string& url) {
  std::string rest;
  if (url.starts_with("https://")) rest = url.substr(8);
  else if (url.starts_with("http://")) rest = url.substr(7);
  else return false;
  // Space is 32 and DEL is 127, so both fail, as do control characters and the bytes of non-ASCII
  // text (128 and up).
  const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 32 && c < 127; });
  // "https://" alone, or "https:///etc", names no host.
  return printable && !rest.empty() && rest.front() != '/';
}

bool LinkOpener::Open(const std::string& url) {
  Log& log = _engine.GetLog();
  if (!IsWebAddress(url)) {
    log.Error("Link refused, not an http or https address: '" + url + "'");
    return false;
  }
  if (!_backend) {
    log.Info("No browser in this run: the link " + url + " was not opened");
    return false;
  }
  // The backend may leave this empty; a general reason is logged then.
  std::string whyNot;
  if (!_backend(url, whyNot)) {
    log.Error("The link " + url + " could not be opened: " + (whyNot.empty() ? "the desktop refused it" : whyNot));
    return false;
  }
  return true;
}

}  // namespace pelorin::engine
