// The state image list: a control array of image elements, 0 to 18 made with the control and
// filled with the state and message pictures, more added when a picture is assigned to a higher
// index. The control draws none of the pictures itself; the message pictures 15 to 18 show on
// its surface in one row.
#include "ddcontrols/src/state_image_list.h"

#include <array>

#include "ddcontrols/src/state_pictures.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/form_drawing.h"
#include "platform/ui/intrinsic_controls.h"

namespace VXRControls {
namespace {

constexpr std::string_view kElements = "imgList";
constexpr std::int32_t kTwips = 15;

constexpr plat::DesignProperty kHidden[] = {{"Visible", false}};

constexpr plat::DesignedControl element(int index) {
  if (index < kFirstMessagePicture)
    return {kElements, plat::ui::kImageProgId, {}, 0, 0, 18 * kTwips, 18 * kTwips, kHidden, index};
  const int left = 10 + 40 * (index - kFirstMessagePicture);
  return {kElements,   plat::ui::kImageProgId,
          {},          left * kTwips,
          75 * kTwips, 32 * kTwips,
          32 * kTwips, {},
          index};
}

template <int... I>
constexpr std::array<plat::DesignedControl, sizeof...(I)> elements(
    std::integer_sequence<int, I...>) {
  return {element(I)...};
}
constexpr auto kImageListDesign = elements(std::make_integer_sequence<int, kStatePictureCount>{});
static_assert(kImageListDesign[18].left == 130 * kTwips && kImageListDesign[15].top == 75 * kTwips);

}  // namespace

VXRImageList::VXRImageList() = default;
VXRImageList::~VXRImageList() = default;

std::span<const plat::DesignedControl> VXRImageList::designedControls() const {
  return kImageListDesign;
}

void VXRImageList::fill() {
  ScaleMode(plat::vbPixels);
  for (std::int32_t i = 0; i < kStatePictureCount; ++i)
    plat::putProperty(Controls().Item(kElements, i), "Picture",
                      plat::Variant(plat::ComPtr<plat::Unknown>(statePicture(i).get())));
}

void VXRImageList::UserControl_InitProperties() { fill(); }
void VXRImageList::UserControl_ReadProperties(plat::ControlPropertyBag&) { fill(); }

plat::ComPtr<plat::IPicture> VXRImageList::Image(std::int32_t imageId) {
  const plat::Variant v = plat::getProperty(Controls().Item(kElements, imageId), "Picture");
  return v.isObject() ? plat::query<plat::IPicture>(v.objectPtr()) : nullptr;
}

void VXRImageList::Image(std::int32_t imageId, plat::IPicture* picture) {
  plat::ComPtr<plat::IPicture> current;
  plat::ignoreErrors([&] { current = Image(imageId); });
  if (!picture) {
    if (current) Controls().Unload(kElements, imageId);
    return;
  }
  if (!current) Controls().Load(kElements, imageId);
  plat::putProperty(Controls().Item(kElements, imageId), "Picture",
                    plat::Variant(plat::ComPtr<plat::Unknown>(picture)));
}

std::int32_t VXRImageList::GetNextFreeImageIndex() {
  return Controls().indexesOf(kElements).back() + 1;
}

void VXRImageList::UserControl_Paint(plat::Canvas& canvas) {
  plat::FormDrawing draw(canvas);
  draw.ScaleMode = plat::vbPixels;
  draw.ForeColor = ForeColor();
  draw.FillStyle = 0;
  const double w = static_cast<std::int32_t>(ScaleWidth() + 0.5) - 1;
  const double h = static_cast<std::int32_t>(ScaleHeight() + 0.5) - 1;
  draw.FillColor = BackColor();
  draw.Line(0, 0, w, h, std::nullopt, plat::LineForm::Box);
  draw.FillColor = 0xFFFFFF;
  for (int i = 1; i <= 3; ++i)
    draw.Line(3 * i, 3 * i, w - 12 + 3 * i, h - 12 + 3 * i, std::nullopt, plat::LineForm::Box);
}

}  // namespace VXRControls
