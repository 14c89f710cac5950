#include "stdctrl/observe/fuzz/observe_bag.h"

#include <string_view>

#include "stdctrl/observe/src/observe_interfaces.h"
#include "testing/control_bag_reading.h"

namespace VXRHCRVH__000Ctrl::fuzz {
namespace {

constexpr std::string_view kSavedControls[] = {kBarProgId, kIndicatorProgId};

}  // namespace

void readObserveControlsFromBag(const std::uint8_t* data, std::size_t size) {
  testing_support::readControlsFromBag(data, size, kSavedControls, true);
}

}  // namespace VXRHCRVH__000Ctrl::fuzz
