// The Plover 2x R2's content assembled from its blocks as its deliverable assembles it, in a
// driver record of the tests' own, to set this revision's tables and messages beside (a test
// program links the objects of one deliverable only).
#pragma once

#include "drivers/common/content_blocks.h"
#include "drivers/common/driver_frame.h"
#include "drivers/plover2xr2/plover_content.h"

namespace plover2x_tests {

inline const DriverFramework::Driver& ploverR2() {
  using namespace Plover2xR2;
  static const DriverFramework::ContentTables tables = assembledContent();
  static const DriverFramework::Driver record{
      {.project = "VXRHCRV56E10201",
       .ddSource = "C:\\Corvane\\DD\\Plover2xR2\\plover2xr2.ddl",
       .historySource = "C:\\Corvane\\DD\\Plover2xR2\\plover2xr2_history.ddl"},
      {kVariableBlock.names,
       kCommandBlock.names,
       kMenuBlock.names,
       {},
       kMethodBlock.names,
       kRelationBlock.items,
       kArrayBlock.names,
       kCollectionBlock.names},
      tables.dispatch(),
      true};
  return record;
}

}  // namespace plover2x_tests
