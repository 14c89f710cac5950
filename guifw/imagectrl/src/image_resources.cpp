// The image control library's resources: its dialog template 103, the placeholder bitmap 202
// and the toolbox bitmap 101, drawn at compile time as pixel tables.
#include <span>

#include "guifw/imagectrl/src/image_control.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/resources.h"
#include "platform/ui/static_control.h"
#include "platform/win/pixel_table.h"

namespace CRVH__000DtmImageCtrl {
namespace {

using plat::kInkBlack, plat::kInkWhite, plat::kInkSilver, plat::kInkNavy;

constexpr plat::DialogItem kImageItems[] = {
    {plat::kStaticClass, kPictureItem, "", plat::WS_VISIBLE | plat::SS_BITMAP, 0, 0, 0, 167, 192},
};
constexpr plat::DialogTemplate kImageTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                              plat::WS_EX_CONTROLPARENT,
                                              0,
                                              0,
                                              167,
                                              192,
                                              {"MS Sans Serif", 8},
                                              {},
                                              kImageItems};

// White with a black frame and both diagonals.
constexpr plat::PixelArt<250, 312> placeholder() {
  plat::PixelArt<250, 312> p;
  p.fill(kInkWhite);
  p.frame(0, 0, 249, 311, kInkBlack);
  p.line(0, 0, 249, 311, kInkBlack);
  p.line(249, 0, 0, 311, kInkBlack);
  return p;
}

// A framed picture with a mountain line, for the toolbox.
constexpr plat::PixelArt<16, 16> toolbox() {
  plat::PixelArt<16, 16> p;
  p.fill(kInkSilver);
  p.frame(1, 2, 14, 13, kInkNavy);
  p.line(2, 11, 6, 6, kInkBlack);
  p.line(6, 6, 9, 9, kInkBlack);
  p.line(9, 9, 11, 7, kInkBlack);
  p.line(11, 7, 13, 11, kInkBlack);
  return p;
}

constexpr auto kPlaceholderArt = placeholder();
constexpr auto kToolboxArt = toolbox();
constexpr plat::PictureImage kPlaceholderImage = plat::pixelTableImage(kPlaceholderArt);
constexpr plat::PictureImage kToolboxImage = plat::pixelTableImage(kToolboxArt);

constexpr plat::ResourceEntry kResources[] = {
    plat::dialogResource(kImageDialog, kImageTemplate),
    plat::bitmapResource(101, kToolboxImage),
    plat::bitmapResource(lib::kPlaceholderBitmap, kPlaceholderImage),
};

}  // namespace

plat::HINSTANCE ImageLibraryInstance() {
  static const plat::HINSTANCE instance =
      plat::registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

}  // namespace CRVH__000DtmImageCtrl
