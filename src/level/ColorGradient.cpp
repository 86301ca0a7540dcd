#include "level/ColorGradient.h"

#include <algorithm>

#include "engine/render/ColorLerp.h"

namespace pelorin::game {

engine::Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return {1, 1, 1, 1};
  t = std::clamp(t, 0.0f, 1.0f);
  // Designers may write the stops in any order; a health bar has a handful, so sorting a copy is cheap.
  std::vector<GradientKey> sorted = keys;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
  if (t <= sorted.front().time) return sorted.front().color;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    const GradientKey& a = sorted[i - 1];
    const GradientKey& b = sorted[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      return span > 0.0f ? engine::LerpColor(a.color, b.color, (t - a.time) / span) : b.color;
    }
  }
  return sorted.back().color;
}

}  // namespace pelorin::game
