#include "presentation/PlayAll.h"

namespace Qorra::Utilities {

void PlayAll(const std::vector<Animations::QAnimation*>& animations) {
  // Refs first: an animation's Play may destroy others of the list (a finished target's death).
  std::vector<Pelorin::Ref<Animations::QAnimation>> refs(animations.begin(), animations.end());
  PlayAll(refs);
}

void PlayAll(const std::vector<Pelorin::Ref<Animations::QAnimation>>& animations) {
  for (const auto& animation : animations)
    if (animation) animation->Play();
}

}  // namespace Qorra::Utilities
