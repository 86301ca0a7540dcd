#pragma once
#include <string>
#include <vector>

#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Shows one phrase drawn at random in the text on its own entity, before its first frame tick.
class RandomPhraseLabel : public SmartScript {
 public:
  static constexpr const char* kNoText = "text wanted to have default font";

  /// Fails with kNoText when its entity has no text, and as GetRandomElement does on no phrases.
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<RandomPhraseLabel>& t) { PELORIN_FIELD(t, _phrases); }

  /// The phrases drawn from.
  std::vector<std::string> _phrases;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RandomPhraseLabel, "Qorra.UI.RandomPhraseLabel");
