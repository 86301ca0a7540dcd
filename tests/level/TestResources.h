#pragma once
#include "support/ScratchResources.h"

namespace Tests {

/// A throwaway resource folder for one test (see ScratchResources).
using TestResources = ::Pelorin::Testing::ScratchResources;

}  // namespace Tests
