// Stand-ins of the display area's dialogs and of the navigation buttons' pictures: an empty
// child dialog for the display host; the navigation bar with its path label, its hidden close
// button and its hidden logo window; five 16 x 16 cells on teal (home, first, previous, next,
// last).
#include "guifw/genericframe/src/host_dialog_standins.h"

#include <span>

#include "guifw/genericframe/src/display_host.h"
#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/src/navigation_bar.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/resources.h"
#include "platform/ui/static_control.h"
#include "platform/win/pixel_table.h"

namespace CRVH__000GenericDtmFrame {
namespace {

using namespace plat;

constexpr DWORD kChildDialog = WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_CONTROL;

constexpr DialogTemplate kDisplayHostTemplate{kChildDialog, WS_EX_CONTROLPARENT,  0,  0, 300,
                                              200,          {"MS Sans Serif", 8}, {}, {}};

constexpr DialogItem kBarItems[] = {
    {kStaticClass, kPathLabelItem, "DisplayLabel",
     WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE, 0, 70, 4, 100, 8},
    {kButtonClass, kCloseButtonItem, "Close", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0, 176, 0, 50,
     14},
    {kStaticClass, kLogoItem, "", WS_CHILD, 0, 0, 0, 20, 20},
};
constexpr DialogTemplate kBarTemplate{kChildDialog, WS_EX_CONTROLPARENT,  0,  0,        226,
                                      52,           {"MS Sans Serif", 8}, {}, kBarItems};

constexpr void standInButtonCell(PixelArt<80, 16>& a, int cell) {
  const int x = 16 * cell;
  switch (cell) {
    case 0:  // home: a house
      a.box(x + 4, 8, x + 11, 13, kInkNavy);
      for (int i = 0; i < 6; ++i) a.line(x + 7 - i, 2 + i, x + 8 + i, 2 + i, kInkNavy);
      a.box(x + 7, 10, x + 8, 13, kInkWhite);
      break;
    case 1:  // first: a bar and a left arrow
    case 2:  // previous: a left arrow
      if (cell == 1) a.box(x + 3, 3, x + 4, 12, kInkNavy);
      for (int i = 0; i < 5; ++i) a.line(x + 6 + i, 7 - i, x + 6 + i, 8 + i, kInkNavy);
      break;
    default:  // next: a right arrow; last: a right arrow and a bar
      for (int i = 0; i < 5; ++i) a.line(x + 9 - i, 7 - i, x + 9 - i, 8 + i, kInkNavy);
      if (cell == 4) a.box(x + 11, 3, x + 12, 12, kInkNavy);
      break;
  }
}

constexpr PixelArt<80, 16> standInNavigationButtons() {
  PixelArt<80, 16> a;
  a.fill(kInkTeal);
  for (int cell = 0; cell < 5; ++cell) standInButtonCell(a, cell);
  return a;
}

constexpr auto kButtonsArt = standInNavigationButtons();
constexpr PictureImage kButtonsImage = pixelTableImage(kButtonsArt);

constexpr ResourceEntry kStandIns[] = {
    dialogResource(kDisplayHostDialog, kDisplayHostTemplate),
    dialogResource(kNavigationBarDialog, kBarTemplate),
    bitmapResource(kNavigationButtonsBitmap, kButtonsImage),
};

// Beside every library's instance (those are below 0x80000000).
constexpr HINSTANCE kStandInInstance = 0x80000118u;

}  // namespace

HINSTANCE DisplayAreaResourceInstance() {
  const HINSTANCE library = FrameLibraryInstance();
  if (findDialogResource(library, kNavigationBarDialog)) return library;
  static const HINSTANCE standIns = [] {
    registerResources(kStandInInstance, std::span(kStandIns));
    return kStandInInstance;
  }();
  return standIns;
}

}  // namespace CRVH__000GenericDtmFrame
