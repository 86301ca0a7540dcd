#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/EngineModule.h"

namespace pelorin::engine {

class Engine;

/// The translations of the game's terms ("AD/NONET") into the current language, read from
/// resources/localization/<Language>.json: one object of term -> text.
class Localization final : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Services; }
  explicit Localization(Engine& engine) : _engine(engine) {}
  /// The engine's localisation, added on first use, in English.
  static Localization& Of(Engine& engine);

  const std::string& Language() const { return _language; }
  /// Switches the language; its file is read on the next translation.
  void SetLanguage(std::string language);

  /// The term's text in the current language. A term without one (or a language without a readable
  /// file) reads as the term itself, with an error line naming what is missing.
  std::string Translate(const std::string& term);

  void OnStage(FrameStage, Engine&) override {}

 private:
  void Load();

  Engine& _engine;
  std::string _language = "English";
  std::optional<std::map<std::string, std::string>> _terms;
};

}  // namespace pelorin::engine
