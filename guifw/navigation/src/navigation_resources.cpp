// The library's resources as constant tables: the dialog (400 x 300 dialog units of "MS Sans
// Serif" 8 with the tab control, tabs at the bottom, and a hidden, disabled list nobody uses)
// and the pictures, drawn on red, the colour that shows through.
#include "guifw/navigation/src/navigation_resources.h"

#include <span>

#include "platform/ui/common_controls.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/list_view.h"
#include "platform/ui/resources.h"
#include "platform/win/pixel_table.h"

namespace CRVH__000DtmNavigationCtrl {
namespace {

using namespace plat;

constexpr DialogItem kItems[] = {
    {kTabControlClass, kTabControlItem, "", WS_CHILD | WS_VISIBLE | TCS_BOTTOM, 0, 0, 0, 400, 300},
    {kListViewClass, kUnusedListItem, "", WS_CHILD | WS_DISABLED | LVS_REPORT, 0, 10, 10, 60, 40},
};
constexpr DialogTemplate kDialog{
    WS_CHILD | DS_SETFONT, WS_EX_CONTROLPARENT, 0, 0, 400, 300, {"MS Sans Serif", 8}, {}, kItems};

// A box with a sign in it and a line from its right edge to the cell's edge.
constexpr void sign(PixelArt<48, 16>& a, int cell, bool plus) {
  const int x = 16 * cell;
  a.frame(x + 3, 3, x + 11, 11, kInkGrey);
  a.box(x + 4, 4, x + 10, 10, kInkWhite);
  a.line(x + 5, 7, x + 9, 7, kInkBlack);
  if (plus) a.line(x + 7, 5, x + 7, 9, kInkBlack);
  a.line(x + 12, 7, x + 15, 7, kInkGrey);
}

constexpr PixelArt<48, 16> signs() {
  PixelArt<48, 16> a;
  a.fill(kInkRed);
  sign(a, 0, true);
  sign(a, 1, false);
  return a;
}

constexpr PixelArt<16, 16> blank() {
  PixelArt<16, 16> a;
  a.fill(kInkRed);
  return a;
}

// A small tree: a root box and two rows below it.
constexpr PixelArt<16, 16> toolbox() {
  PixelArt<16, 16> a;
  a.fill(kInkSilver);
  a.box(1, 1, 6, 4, kInkNavy);
  a.line(3, 5, 3, 12, kInkBlack);
  a.line(4, 8, 7, 8, kInkBlack);
  a.line(4, 12, 7, 12, kInkBlack);
  a.box(8, 7, 14, 9, kInkTeal);
  a.box(8, 11, 14, 13, kInkTeal);
  return a;
}

constexpr auto kSignArt = signs();
constexpr auto kBlankArt = blank();
constexpr auto kToolboxArt = toolbox();
constexpr PictureImage kSignImages = pixelTableImage(kSignArt);
constexpr PictureImage kBlankImage = pixelTableImage(kBlankArt);
constexpr PictureImage kToolboxImage = pixelTableImage(kToolboxArt);

constexpr ResourceEntry kResources[] = {
    dialogResource(kControlDialog, kDialog),
    bitmapResource(kToolboxBitmap, kToolboxImage),
    bitmapResource(kStateImagesBitmap, kSignImages),
    bitmapResource(kTabImagesBitmap, kBlankImage),
};

}  // namespace

HINSTANCE NavigationLibraryInstance() {
  static const HINSTANCE instance = registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

}  // namespace CRVH__000DtmNavigationCtrl
