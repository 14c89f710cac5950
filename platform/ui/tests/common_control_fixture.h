// The fixture of the report list, tooltip, toolbar and window menu tests: a library's table of
// menus, accelerators, strings, a toolbar and image bitmaps under a test instance, on the host
// window of the dialog tests (whose answers a test sets), the harness's manual clock and the
// deterministic metric.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/list_view.h"
#include "platform/ui/resources.h"
#include "platform/ui/tests/dialog_fixture.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tooltip_window.h"
#include "platform/ui/window_menu.h"

namespace control_fixture {

using namespace plat;

inline constexpr HINSTANCE kLibrary = 0x7AB1;
inline constexpr COLORREF kCyan = RGB(0, 255, 255), kOlive = 0x808000, kRed = RGB(255, 0, 0);

// Three 16-pixel state images on cyan, each a box of its own colour: blue, red, green.
inline constexpr auto kStateArt = [] {
  PixelArt<48, 16> a;
  a.fill(kInkCyan);
  a.box(4, 4, 11, 11, kInkBlue);
  a.box(20, 4, 27, 11, kInkRed);
  a.box(36, 4, 43, 11, kInkLime);
  return a;
}();
// Four 16-pixel images on 0x808000 (teal in the standard palette): a black, white, yellow and
// navy dot, and a rest of 8 pixels that makes no image.
inline constexpr auto kToolArt = [] {
  PixelArt<72, 16> a;
  a.fill(kInkTeal);
  a.box(6, 6, 9, 9, kInkBlack);
  a.box(22, 6, 25, 9, kInkWhite);
  a.box(38, 6, 41, 9, kInkYellow);
  a.box(54, 6, 57, 9, kInkNavy);
  return a;
}();
inline constexpr PictureImage kStateImages = pixelTableImage(kStateArt);
inline constexpr PictureImage kToolImages = pixelTableImage(kToolArt);

inline constexpr MenuTemplateItem kHelpItems[] = {{"Contents", 32773}};
inline constexpr MenuTemplateItem kHelpBar[] = {{"Help", 0, MF_POPUP, kHelpItems}};
inline constexpr MenuTemplate kHelpMenu{kHelpBar};

inline constexpr MenuTemplateItem kFileItems[] = {
    {"&Open", 101},
    {"&Save", 102, MF_GRAYED},
    {"", 0, MF_SEPARATOR},
    {"E&xit", 103, MF_CHECKED},
};
inline constexpr MenuTemplateItem kEditItems[] = {{"&Copy", 201}, {"&Paste", 202}};
inline constexpr MenuTemplateItem kMainBar[] = {
    {"&File", 0, MF_POPUP, kFileItems},
    {"&Edit", 0, MF_POPUP, kEditItems},
};
inline constexpr MenuTemplate kMainMenu{kMainBar};

inline constexpr ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'S', 102},
    {FVIRTKEY, VK_F1, 32773},
};
inline constexpr AcceleratorTable kKeyTable{kKeys};

inline constexpr StringEntry kStrings[] = {
    {1, "Open the file"},
    {2,
     "Gr\xC3\xBC\xC3\x9F"
     "e"},  // "Grüße": two 2-byte characters
    {32773, "Contents of the help"},
};
inline constexpr StringEntry kMoreStrings[] = {{3, "from the second table"}, {1, "shadowed"}};
inline constexpr StringTable kStringTable{kStrings};
inline constexpr StringTable kMoreStringTable{kMoreStrings};

inline constexpr std::uint16_t kToolCommands[] = {101, 102, 0, 103};
inline constexpr ToolbarTemplate kToolbar{16, 16, 203, kToolCommands};

// A dialog of no child style whose template names the main menu.
inline constexpr DialogTemplate kMenuDialog{WS_POPUP | DS_SETFONT, 0,  0,  0,  100, 40,
                                            {"MS Sans Serif", 8},  {}, {}, 210};

inline constexpr ResourceEntry kResources[] = {
    bitmapResource(129, kStateImages),   bitmapResource(203, kToolImages),
    menuResource(204, kHelpMenu),        menuResource(210, kMainMenu),
    acceleratorResource(205, kKeyTable), toolbarResource(206, kToolbar),
    stringTableResource(kStringTable),   stringTableResource(kMoreStringTable),
    dialogResource(103, kMenuDialog),
};

class CommonControlTest : public dialog_fixture::DialogTest {
 protected:
  CommonControlTest() {
    registerResources(kLibrary, kResources);
    ui::registerDialogClasses();
  }
  ~CommonControlTest() override { unregisterResources(kLibrary); }

  // The host's client point in screen pixels.
  static POINT screenOf(HWND h, int x, int y) {
    return testing_support::UiHarness::screenPoint(h, x, y);
  }
};

// A message and the answer it must give.
struct MessageCase {
  const char* what;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT expected;
};
inline void expectAnswers(HWND h, std::initializer_list<MessageCase> cases) {
  for (const MessageCase& c : cases)
    EXPECT_EQ(SendMessage(h, c.msg, c.wParam, c.lParam), c.expected) << c.what;
}

// The text operations of a display list, in order.
inline std::vector<const DrawOp*> textOps(const Canvas* c) {
  std::vector<const DrawOp*> out;
  if (c)
    for (const DrawOp& op : c->ops())
      if (op.kind == OpKind::Text) out.push_back(&op);
  return out;
}

inline const DrawOp* textOp(const Canvas* c, std::string_view text) {
  for (const DrawOp* op : textOps(c))
    if (op->text == text) return op;
  return nullptr;
}

}  // namespace control_fixture
