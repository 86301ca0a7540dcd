#pragma once
#include <ostream>
#include <vector>

#include "engine/assets/ContentProblem.h"

namespace Pelorin {

/// Validates every resource of the build: build.json, each scene of it, every template and every data
/// asset file (as the registered class of its name, or of the AssetRef fields that name it), and the
/// assets they reference. Nothing is started: components are built, filled and thrown away.
class ContentCheck {
 public:
  /// Every problem found, in file order.
  static std::vector<ContentProblem> Run();
};

/// `pelorin check`: prints every problem (and a summary line) and returns 0 when there is none, 1 else.
int RunContentCheck(std::ostream& out);

}  // namespace Pelorin
