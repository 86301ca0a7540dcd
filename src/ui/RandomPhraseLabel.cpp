/*
 * Writes one random phrase into the entity's text at start.
 */
#include "ui/RandomPhraseLabel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Failure.h"
#include "engine/ui/Text.h"
#include "framework/EnumerableSugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RandomPhraseLabel);

namespace pelorin::game {

void RandomPhraseLabel::OnStart() {
  auto* text = Get<engine::Text>();
  // Tested before the draw, so a missing text fails with kNoText even when `_phrases` is empty.
  if (!text) throw engine::Failure(kNoText);
  text->SetText(EnumerableSugar::GetRandomElement(_phrases));
}

}  // namespace pelorin::game
