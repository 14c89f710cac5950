// The model's one command the Plover 2x R2 lacks: set_device_id (124), the write of the field
// device's identifier, in the place of the two auto-switching commands this revision lacks. Its
// response codes are those of the model's other plain writes, with their texts.
#include <string_view>

#include "drivers/common/item_commands.h"
#include "drivers/plover2x/plover1_content.h"
#include "drivers/plover2xr2/plover_content.h"

namespace Plover2x {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr ItemRow kDeviceId[] = {item("device_id")};
constexpr ItemCommandRecord kSetDeviceId{124, ddcoTWrite, kWriteOnce<kDeviceId>,
                                         Plover2xR2::kPlainWriteCodes};

constexpr Replacement<Binding<_CCommand>> kCommands[] = {
    {"read_auto_switching_mode", itemCommand("set_device_id", kSetDeviceId)},
};

}  // namespace

const std::span<const Replacement<Binding<_CCommand>>> kOwnCommands = kCommands;

}  // namespace Plover2x
