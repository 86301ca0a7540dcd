#pragma once
#include "support/ScratchResources.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// A throwaway resource folder for one test (see ScratchResources).
using TestResources = ::pelorin::testing::ScratchResources;

}  // namespace pelorin::testing
