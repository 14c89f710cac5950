#include "platform/ui/fuzz/control_bag.h"

#include <string_view>

#include "platform/ui/intrinsic_controls.h"
#include "testing/control_bag_reading.h"

namespace plat::uifuzz {
namespace {

constexpr std::string_view kProgIds[] = {
    ui::kTextBoxProgId,       ui::kHScrollBarProgId,  ui::kVScrollBarProgId,   ui::kTimerProgId,
    ui::kCommandButtonProgId, ui::kCheckBoxProgId,    ui::kOptionButtonProgId, ui::kFrameProgId,
    ui::kLabelProgId,         ui::kPictureBoxProgId,  ui::kImageProgId,        ui::kLineProgId,
    ui::kShapeProgId,         ui::kComboBoxProgId,    ui::kListBoxProgId,      ui::kTabStripProgId,
    ui::kImageListProgId,     ui::kProgressBarProgId, ui::kRichTextBoxProgId,
};

}  // namespace

void readControlsFromBag(const std::uint8_t* data, std::size_t size) {
  testing_support::readControlsFromBag(data, size, kProgIds, false);
}

}  // namespace plat::uifuzz
