/*
 * Holds the presenter in use and the default one, which logs each request and passes its callback
 * on to the frame loop.
 */
#include "publisher/AdPresenter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace pelorin::game {

namespace {
std::unique_ptr<AdPresenter>& Installed() {
  static std::unique_ptr<AdPresenter> presenter;
  return presenter;
}

/// Callbacks never run inside the call that asked for them: they come from the frame loop, once.
void Soon(std::function<void()> call) {
  // Without an engine there is no frame loop to wait for, so the callback runs right here, before
  // the request returns.
  if (engine::Engine* engine = engine::Engine::Current()) engine->Delayed().After(0.0, std::move(call));
  else call();
}
}  // namespace

void AdPresenter::ShowFullScreen(const std::string& label, float, std::function<void()> done) {
  engine::LogInfo("Publisher: " + label + " (nothing shown without a window)");
  if (done) Soon(std::move(done));
}

void AdPresenter::ShowPopup(const std::string& text, bool, std::function<void()> closed) {
  engine::LogInfo("Publisher popup: " + text);
  if (closed) Soon(std::move(closed));
}

AdPresenter& AdPresenter::Current() {
  static AdPresenter fallback;
  return Installed() ? *Installed() : fallback;
}

// The previous presenter is destroyed here, so a reference from Current() must not be kept across
// an install.
void AdPresenter::Install(std::unique_ptr<AdPresenter> presenter) { Installed() = std::move(presenter); }

}  // namespace pelorin::game
