#include "engine/audio/SilentAudioBackend.h"

#include <cmath>

namespace pelorin::engine {

int SilentAudioBackend::FramesWanted(float realDelta) {
  // Fractions of a frame carry over, so 1/60 s frames at 44.1 kHz add up to exactly the right count.
  _owed += static_cast<double>(realDelta) * _rate;
  const double whole = std::floor(_owed);
  _owed -= whole;
  return static_cast<int>(whole);
}

void SilentAudioBackend::Submit(const float* samples, int frames) {
  if (frames <= 0) return;
  _submitted += frames;
  _recorded.insert(_recorded.end(), samples, samples + static_cast<std::size_t>(frames) * _channels);
  const std::size_t keep = _keepFrames * static_cast<std::size_t>(_channels);
  // Dropping in big steps keeps the cost of trimming rare.
  if (_recorded.size() > keep + keep / 2)
    _recorded.erase(_recorded.begin(), _recorded.end() - static_cast<std::ptrdiff_t>(keep));
}

}  // namespace pelorin::engine
