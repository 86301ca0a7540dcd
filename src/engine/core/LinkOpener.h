#pragma once
#include <functional>
#include <string>

#include "engine/core/EngineModule.h"

namespace pelorin::engine {

class Engine;

/// Opens web addresses with the desktop's browser. The platform that can open them gives the engine's
/// opener a backend (the SDL loop does); without one, in headless runs and tests, every link is refused.
/// Only http and https addresses are handed on: links come from content and settings, and another scheme
/// (file:, javascript:, a program's own) would let a file make the desktop open something else.
class LinkOpener final : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Services; }
  /// Hands a web address to the desktop; true when it took it, else false with the reason in `whyNot`.
  using Backend = std::function<bool(const std::string& url, std::string& whyNot)>;

  explicit LinkOpener(Engine& engine) : _engine(engine) {}

  /// The engine's opener, added without a backend on first use.
  static LinkOpener& Of(Engine& engine);

  void SetBackend(Backend backend) { _backend = std::move(backend); }
  bool HasBackend() const { return static_cast<bool>(_backend); }

  /// Opens `url`; true only when the desktop took it. Refusals are logged: an address that is not a web
  /// address and a desktop that failed at error level, a run without a browser at information level.
  bool Open(const std::string& url);

  /// An http or https address with a host, in printable characters without spaces.
  static bool IsWebAddress(const std::string& url);

  void OnStage(FrameStage, Engine&) override {}

 private:
  Engine& _engine;
  Backend _backend;
};

}  // namespace pelorin::engine
