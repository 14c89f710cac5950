// The driver record of the model Plover 2x.
#include "drivers/plover2x/plover1_driver.h"

#include <string>
#include <vector>

#include "drivers/common/content_blocks.h"
#include "drivers/common/family_icon.h"
#include "drivers/plover2x/plover1_content.h"
#include "drivers/plover2xr2/plover_content.h"
#include "drivers/plover2xr2/plover_device_icon.h"

namespace VXRHCRV56E10101 {

using namespace DriverFramework;

namespace {

// This revision's source holds the Plover 2x R2's sites these many lines earlier, by region.
constexpr LineRegion kLineRegions[] = {{326, 1151, -7},   {5582, 5961, -30},   {9153, 9340, -52},
                                       {9513, 9513, -53}, {10217, 10224, -54}, {10889, 11739, -48}};

const Plover2x::Content& content() {
  static const Plover2x::Content c;
  return c;
}

void prepare() {
  static const bool done = [] {
    const Plover2x::Content& c = content();
    completeDispatch(kDriver, c.tables);
    kDriver.catalogue.variables = c.variables;
    kDriver.catalogue.commands = c.commands;
    kDriver.catalogue.methods = c.methods;
    return true;
  }();
  (void)done;
}

}  // namespace

// Not const: prepare completes its catalogue lists and dispatch tables once, before they are
// first used.
DriverFramework::Driver kDriver{
    {.project = "VXRHCRV56E10101",
     .manufacturer = "Corvane",
     .deviceName = "Model Plover 2x",
     .deviceDescription = "Flow",
     .version = " 1.4.164.132",
     .helpFile = {},
     .standardMenus = kCommonStandardMenus,
     .ddSource = "C:\\Corvane\\DD\\Plover2x\\plover2x.ddl",
     .lineShift = 0,
     .manufacturerIcon = &kFamilyIcon,
     .deviceIcon = &Plover2xR2::kDeviceIcon,
     .lineRegions = kLineRegions,
     .historySource = "C:\\Corvane\\DD\\Plover2x\\plover2x_history.ddl"},
    {{},
     {},
     Plover2xR2::kMenuBlock.names,
     {},
     {},
     Plover2xR2::kRelationBlock.items,
     Plover2xR2::kArrayBlock.names,
     Plover2xR2::kCollectionBlock.names,
     // Its registration lists all 87 relations, the write-as-one ones among them.
     true},
    {},
    true,  // every procedure is the Plover 2x R2's or reads as they do, through the kernel
    &prepare,
};

std::vector<std::string> tableFindings() { return content().tables.findings; }

}  // namespace VXRHCRV56E10101
