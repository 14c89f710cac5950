// The library's resources as constant tables: the dialog (424 x 271 dialog units of "MS Sans
// Serif" 8) with the loading view, and the pictures: the standard tree pictures are eight 16 x 16
// cells drawn on teal, the colour that shows through (root menu, menu, variable, method, module,
// edit display, expanded root menu, expanded menu).
#include "guifw/genericframe/src/frame_resources.h"

#include <span>

#include "guifw/genericframe/src/presentation_model.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/resources.h"
#include "platform/ui/static_control.h"
#include "platform/win/pixel_table.h"

namespace CRVH__000GenericDtmFrame {
namespace {

using namespace plat;

constexpr DialogItem kItems[] = {
    {kStaticClass, kSplashItem, "",
     WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE | SS_REALSIZEIMAGE, 0, 0, 0, 315, 107},
    {kStaticClass, kCaptionItem, "Loading...", WS_CHILD | WS_VISIBLE | SS_CENTER, 0, 0, 110, 315,
     9},
    {kProgressClass, kProgressItem, "", WS_CHILD, 0, 0, 120, 315, 9},
    {kStaticClass, kNoticeItem, "The device window is being built from its description.",
     WS_CHILD | WS_VISIBLE | SS_CENTER, 0, 33, 137, 249, 39},
    {kButtonClass, kGroupItem, "", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 0, 124, 315, 58},
};
constexpr DialogTemplate kDialog{
    WS_CHILD | DS_SETFONT, WS_EX_CONTROLPARENT, 0, 0, 424, 271, {"MS Sans Serif", 8}, {}, kItems};
static_assert(dialogTemplateFits(kDialog));

// One cell of the standard tree pictures.
constexpr void treeCell(PixelArt<128, 16>& a, int cell) {
  const int x = 16 * cell;
  switch (cell) {
    case 0:  // root menu: a closed book
    case 6:  // expanded root menu: an open one
      a.box(x + 2, 2, x + 13, 13, cell == 0 ? kInkNavy : kInkBlue);
      a.line(x + 4, 4, x + 11, 4, kInkWhite);
      break;
    case 1:  // menu: a folder
    case 7:  // expanded menu
      a.box(x + 1, 4, x + 14, 13, cell == 1 ? kInkYellow : kInkWhite);
      a.frame(x + 1, 4, x + 14, 13, kInkMaroon);
      a.box(x + 1, 2, x + 6, 4, kInkMaroon);
      break;
    case 2:  // variable: a value field
      a.box(x + 2, 5, x + 13, 10, kInkWhite);
      a.frame(x + 2, 5, x + 13, 10, kInkBlack);
      a.line(x + 4, 7, x + 9, 7, kInkBlack);
      break;
    case 3:  // method: a gear-like square
      a.box(x + 4, 4, x + 11, 11, kInkGrey);
      a.box(x + 6, 6, x + 9, 9, kInkSilver);
      break;
    case 4:  // module: two windows
      a.box(x + 1, 3, x + 9, 10, kInkGreen);
      a.box(x + 6, 6, x + 14, 13, kInkLime);
      break;
    default:  // edit display: a page
      a.box(x + 3, 1, x + 12, 14, kInkWhite);
      a.frame(x + 3, 1, x + 12, 14, kInkBlack);
      a.line(x + 5, 5, x + 10, 5, kInkBlack);
      a.line(x + 5, 8, x + 10, 8, kInkBlack);
      break;
  }
}

constexpr PixelArt<128, 16> treeImages() {
  PixelArt<128, 16> a;
  a.fill(kInkTeal);
  for (int cell = 0; cell < 8; ++cell) treeCell(a, cell);
  return a;
}

// A window with a tree at its left and a page at its right.
constexpr PixelArt<16, 16> toolbox() {
  PixelArt<16, 16> a;
  a.fill(kInkSilver);
  a.frame(0, 0, 15, 15, kInkNavy);
  a.box(1, 1, 14, 3, kInkNavy);
  a.line(3, 5, 3, 13, kInkBlack);
  a.line(4, 8, 5, 8, kInkBlack);
  a.line(4, 12, 5, 12, kInkBlack);
  a.box(8, 5, 14, 14, kInkWhite);
  return a;
}

constexpr auto kTreeArt = treeImages();
constexpr auto kToolboxArt = toolbox();
constexpr PictureImage kTreeImage = pixelTableImage(kTreeArt);
constexpr PictureImage kToolboxImage = pixelTableImage(kToolboxArt);

constexpr ResourceEntry kResources[] = {
    dialogResource(kControlDialog, kDialog),
    bitmapResource(kToolboxBitmap, kToolboxImage),
    bitmapResource(static_cast<std::uint32_t>(kStandardTreeImages), kTreeImage),
};

}  // namespace

HINSTANCE FrameLibraryInstance() {
  static const HINSTANCE instance = registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

}  // namespace CRVH__000GenericDtmFrame
