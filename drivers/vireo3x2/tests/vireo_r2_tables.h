// The Vireo 3x R2's dispatch tables as it assembles them (its own entries and those of its items
// kept in the shared content), for the tests that compare this model's entries with the Vireo's:
// assembled once for the test program.
#pragma once

#include "drivers/common/content_blocks.h"
#include "drivers/vireo3xr2/content.h"

namespace vireo3x2_tests {

inline const DriverFramework::ContentTables& vireoTables() {
  static const DriverFramework::ContentTables tables = Vireo3xR2::assembledContent();
  return tables;
}

}  // namespace vireo3x2_tests
