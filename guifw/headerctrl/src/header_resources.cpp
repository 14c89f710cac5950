// The header control library's resources: its dialog template 103 with the two logo statics,
// the mapping names (string resources 1001 to 1009 and 1013), the default right logo (bitmap
// 231, a neutral plate of our own) and the toolbox bitmap 101, drawn at compile time.
#include <span>

#include "guifw/headerctrl/src/header_control.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/resources.h"
#include "platform/ui/static_control.h"
#include "platform/win/pixel_table.h"

namespace CRVH__000DtmHeaderCtrl {
namespace {

using plat::kInkGrey, plat::kInkNavy, plat::kInkSilver, plat::kInkTeal, plat::kInkWhite;

// Both logos start beyond the template's right edge; the layout moves them.
constexpr plat::DialogItem kHeaderItems[] = {
    {plat::kStaticClass, kRightLogoItem, "", plat::WS_VISIBLE | plat::SS_BITMAP, 0, 450, 0, 20, 20},
    {plat::kStaticClass, kLeftLogoItem, "", plat::SS_BITMAP, 0, 480, 0, 20, 20},
};
constexpr plat::DialogTemplate kHeaderTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                               plat::WS_EX_CONTROLPARENT,
                                               0,
                                               0,
                                               443,
                                               53,
                                               {"MS Sans Serif", 8},
                                               {},
                                               kHeaderItems};

constexpr plat::StringEntry kStrings[] = {
    {1001, "DEVICENAME"},      {1002, "DEVICETYPE"},           {1003, "DEVICETAG1"},
    {1004, "DEVICETAG2"},      {1005, "DEVICEMEASUREDVALUE1"}, {1006, "DEVICEMEASUREDVALUE2"},
    {1007, "DEVICESAVEDDATE"}, {1008, "DEVICESAVEDTIME"},      {1009, "DEVICESTATUS"},
    {kLeftLogoString, "LEFT"},
};
constexpr plat::StringTable kStringTable{kStrings};

// A white plate framed in navy with three rising teal bars and a grey base line.
constexpr plat::PixelArt<193, 73> defaultLogo() {
  plat::PixelArt<193, 73> p;
  p.fill(kInkWhite);
  p.frame(0, 0, 192, 72, kInkNavy);
  p.frame(1, 1, 191, 71, kInkNavy);
  p.box(70, 42, 84, 58, kInkTeal);
  p.box(89, 30, 103, 58, kInkTeal);
  p.box(108, 18, 122, 58, kInkTeal);
  p.box(60, 61, 132, 62, kInkGrey);
  return p;
}

constexpr plat::PixelArt<16, 16> toolbox() {
  plat::PixelArt<16, 16> p;
  p.fill(kInkSilver);
  p.frame(0, 3, 15, 12, kInkNavy);
  p.box(2, 5, 4, 10, kInkTeal);
  p.box(6, 5, 10, 6, kInkNavy);
  p.box(6, 9, 10, 10, kInkNavy);
  p.box(12, 5, 14, 10, kInkWhite);
  return p;
}

constexpr auto kDefaultLogoArt = defaultLogo();
constexpr auto kToolboxArt = toolbox();
constexpr plat::PictureImage kDefaultLogoImage = plat::pixelTableImage(kDefaultLogoArt);
constexpr plat::PictureImage kToolboxImage = plat::pixelTableImage(kToolboxArt);

constexpr plat::ResourceEntry kResources[] = {
    plat::dialogResource(kHeaderDialog, kHeaderTemplate),
    plat::bitmapResource(101, kToolboxImage),
    plat::bitmapResource(kDefaultLogoBitmap, kDefaultLogoImage),
    plat::stringTableResource(kStringTable),
};

}  // namespace

plat::HINSTANCE HeaderLibraryInstance() {
  static const plat::HINSTANCE instance =
      plat::registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

}  // namespace CRVH__000DtmHeaderCtrl
