#include "presentation/PlayAll.h"

namespace pelorin::game {

void PlayAll(const std::vector<QAnimation*>& animations) {
  // Refs first: an animation's Play may destroy others of the list (a finished target's death).
  std::vector<engine::Ref<QAnimation>> refs(animations.begin(), animations.end());
  PlayAll(refs);
}

void PlayAll(const std::vector<engine::Ref<QAnimation>>& animations) {
  for (const auto& animation : animations)
    if (animation) animation->Play();
}

}  // namespace pelorin::game
