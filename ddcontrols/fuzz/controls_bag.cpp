#include "ddcontrols/fuzz/controls_bag.h"

#include <string_view>

#include "ddcontrols/controls.h"
#include "testing/control_bag_reading.h"

namespace VXRControls::fuzz {
namespace {

constexpr std::string_view kLibraryProgIds[] = {kImageListProgId, kMenuItemProgId,
                                                kToolTipProgId,   kEditProgId,
                                                kDisplayProgId,   kDisplayStackProgId};

}  // namespace

void readControlsFromBag(const std::uint8_t* data, std::size_t size) {
  testing_support::readControlsFromBag(data, size, kLibraryProgIds, true);
}

}  // namespace VXRControls::fuzz
