// The server entries of the standard-code library: its creatable classes, registered and
// created like those of every deliverable.
#include <span>

#include "platform/com/server.h"

namespace vav {
namespace {

// The creatable classes of the library, in registration order.
constexpr std::span<const plat::ClassEntry> kClasses{};

}  // namespace
}  // namespace vav

PLAT_SERVER(kVavServer, "VXRHCRVH__000Vav", plat::Guid{}, vav::kClasses)
