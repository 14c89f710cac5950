// The library's resources as constant tables: the control's dialog (424 x 271 dialog units of
// "MS Sans Serif" 8) with the loading view, the panels' dialogs, and the pictures: the toolbox
// picture, the standard tree pictures, the navigation buttons and the two toolbars' pictures are
// 16 x 16 cells drawn on teal, the colour that shows through; the splitter cursor is masked.
#include "guifw/genericframe/src/frame_resources.h"

#include <array>
#include <span>
#include <string_view>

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

// The panels' dialogs: child windows of "MS Sans Serif" 8 that the tab order enters; each host
// makes its controls when its dialog starts.
constexpr DWORD kPanelStyle = WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_CONTROL;
constexpr DialogFont kPanelFont{"MS Sans Serif", 8};
constexpr DialogTemplate panel(std::int16_t cx, std::int16_t cy,
                               std::span<const DialogItem> items = {}) {
  return DialogTemplate{kPanelStyle, 0, 0, 0, cx, cy, kPanelFont, {}, items};
}
constexpr DialogItem kNavigationBarItems[] = {
    {kStaticClass, kNavBarPathLabel, "DisplayLabel",
     WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX, 0, 120, 3, 60, 10},
    {kButtonClass, kNavBarCloseButton, "Close", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0, 184, 2,
     40, 12},
    {kStaticClass, kNavBarLogo, "", WS_CHILD, 0, 0, 0, 20, 16},
};
constexpr DialogTemplate kHeaderHost = panel(400, 48);
constexpr DialogTemplate kNavigationHost = panel(400, 31);
constexpr DialogTemplate kDisplayHost = panel(400, 240);
constexpr DialogTemplate kToolbarHost = panel(400, 31);
constexpr DialogTemplate kNavigationBar = panel(226, 52, kNavigationBarItems);
constexpr DialogTemplate kMenubarHost = panel(402, 31);

// Cells drawn as letter art: one text of 16 letters per row, each letter an ink ('.' leaves
// the background showing through).
constexpr std::uint8_t inkOf(char letter) {
  switch (letter) {
    case 'k': return kInkBlack;
    case 'm': return kInkMaroon;
    case 'g': return kInkGreen;
    case 'n': return kInkNavy;
    case 's': return kInkSilver;
    case 'd': return kInkGrey;
    case 'r': return kInkRed;
    case 'l': return kInkLime;
    case 'y': return kInkYellow;
    case 'b': return kInkBlue;
    case 'c': return kInkCyan;
    case 'w': return kInkWhite;
    default: return 0xFF;
  }
}
using Cell = std::array<std::string_view, 16>;
constexpr bool cellFits(const Cell& rows) {
  for (std::string_view row : rows)
    if (row.size() != 16) return false;
  return true;
}
template <int W, int H>
constexpr void paint(PixelArt<W, H>& a, int cell, const Cell& rows, bool mirrored = false) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const std::uint8_t ink =
          inkOf(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
      if (ink != 0xFF) a.set(16 * cell + (mirrored ? 15 - x : x), y, ink);
    }
}
template <std::size_t N>
constexpr bool cellsFit(const Cell (&cells)[N]) {
  for (const Cell& c : cells)
    if (!cellFits(c)) return false;
  return true;
}
template <int Cells>
constexpr PixelArt<16 * Cells, 16> strip(std::span<const Cell> cells) {
  PixelArt<16 * Cells, 16> a;
  a.fill(kInkTeal);
  for (int i = 0; i < Cells; ++i) paint(a, i, cells[static_cast<std::size_t>(i)]);
  return a;
}

// The standard tree pictures in the order of their icon numbers: root menu, menu, variable,
// method, module, edit display, expanded root menu, expanded menu.
constexpr Cell kTreeCells[] = {
    {"................", "..nnnnnnnnnnn...", "..nbbbbbbbbbnk..", "..nbwwwwwwwbnk..",
     "..nbbbbbbbbbnk..", "..nbwwwwwbbbnk..", "..nbbbbbbbbbnk..", "..nbbbbbbbbbnk..",
     "..nbbbbbbbbbnk..", "..nbbbbbbbbbnk..", "..nbbbbbbbbbnk..", "..nbbbbbbbbbnk..",
     "..nnnnnnnnnnnk..", "..nwwwwwwwwwwk..", "...kkkkkkkkkkk..", "................"},
    {"................", "................", ".mmmmm..........", "myyyyym.........",
     "myyyyyymmmmmmm..", "myyyyyyyyyyyym..", "myyyyyyyyyyyymk.", "myyyyyyyyyyyymk.",
     "myyyyyyyyyyyymk.", "myyyyyyyyyyyymk.", "myyyyyyyyyyyymk.", "myyyyyyyyyyyymk.",
     "mmmmmmmmmmmmmmk.", ".kkkkkkkkkkkkkk.", "................", "................"},
    {"................", "................", "................", "................",
     "kkkkkkkkkkkkkkkk", "kwwwwwwwwwwwwwwk", "kwbwwbwbbbwwwwwk", "kwbwwbwwwbwwwwwk",
     "kwbwwbwbbbwwwwwk", "kwwbbwwbwwwwwwwk", "kwwbbwwbbbwwwwwk", "kwwwwwwwwwwwwwwk",
     "kkkkkkkkkkkkkkkk", "................", "................", "................"},
    {"................", "......dkkd......", "..kd..dsskd..dk.", "..kskkssssskksk.",
     "...kssssssssssk.", "...ksssdddsssk..", "dkkssssd..dssskk", "dsssssd....dsssk",
     "dsssssd....dsssk", "kkkssssd..dssskd", "..ksssssdddsssk.", "..kssssssssssk..",
     ".ksdkkssssskdsk.", ".kd..kdsskd..dk.", "......kkkk......", "................"},
    {"................", "kkkkkkkkkk......", "knnnnnnnnk......", "kwwwwwwwwk......",
     "kwwggggggkkkkkkk", "kwwgkkkkkkkkkkkk", "kwwgknnnnnnnnnnk", "kwwgkwwwwwwwwwwk",
     "kkkkkwwllllllwwk", ".....kwwwwwwwwwk", ".....kwwllllwwwk", ".....kwwwwwwwwwk",
     ".....kwwllllllwk", ".....kwwwwwwwwwk", ".....kkkkkkkkkkk", "................"},
    {"..kkkkkkkkkk....", "..kwwwwwwwwkk...", "..kwwwwwwwwkwk..", "..kwkkkkwwwkkkk.",
     "..kwwwwwwwwwwwk.", "..kwkkkkkkkkwwk.", "..kwwwwwwwwwwwk.", "..kwkkkkkkwwwwk.",
     "..kwwwwwwwwwwwk.", "..kwkkkkkkkkwwk.", "..kwwwwwwwwwwwk.", "..kwkkkkkwwwwwk.",
     "..kwwwwwwwwwwwk.", "..kwwwwwwwwwwwk.", "..kkkkkkkkkkkkk.", "................"},
    {"................", "................", ".nnnnnn..nnnnnn.", "nbwwwwwn.nwwwwbn",
     "nbwkkkwwnwwkkwbn", "nbwwwwwwnwwwwwbn", "nbwkkkkwnwkkkwbn", "nbwwwwwwnwwwwwbn",
     "nbwkkkwwnwkkkwbn", "nbwwwwwwnwwwwwbn", "nbwkkkkwnwkkwwbn", "nbwwwwwwnwwwwwbn",
     "nbbbbbbnnnbbbbbn", "nnnnnnnk.knnnnnn", "................", "................"},
    {"................", "................", ".mmmmm..........", "myyyyym.........",
     "myyyyyymmmmmmm..", "myyyyyyyyyyyym..", "my.mmmmmmmmmmmmm", "my.myyyyyyyyyyym",
     "mymyyyyyyyyyyym.", "mymyyyyyyyyyyym.", "mmyyyyyyyyyyym..", "mmyyyyyyyyyyym..",
     "myyyyyyyyyyym...", "mmmmmmmmmmmmm...", "................", "................"},
};

// The navigation buttons: home, then first, previous, next and last (the last two the first
// two mirrored).
constexpr Cell kHomeCell = {
    "................", ".......kk.......", "......krrk.kkk..", ".....krrrrkkmk..",
    "....krrrrrrkmk..", "...krrrrrrrrkk..", "..krrrrrrrrrrk..", ".krrrrrrrrrrrrk.",
    "kkkkkkkkkkkkkkkk", "..kyyyyyyyyyyk..", "..kyykkkyymmmk..", "..kyykbkyymmmk..",
    "..kyykkkyymmmk..", "..kyyyyyyymmmk..", "..kkkkkkkkkkkk..", "................"};
constexpr Cell kFirstCell = {
    "................", "................", "..nn......n.....", "..nn.....nn.....",
    "..nn....nbn.....", "..nn...nbbn.....", "..nn..nbbbnnnnn.", "..nn.nbbbbbbbbn.",
    "..nn.nbbbbbbbbn.", "..nn..nbbbnnnnn.", "..nn...nbbn.....", "..nn....nbn.....",
    "..nn.....nn.....", "..nn......n.....", "................", "................"};
constexpr Cell kPreviousCell = {
    "................", "................", "......n.........", ".....nn.........",
    "....nbn.........", "...nbbn.........", "..nbbbnnnnnnnn..", ".nbbbbbbbbbbbn..",
    ".nbbbbbbbbbbbn..", "..nbbbnnnnnnnn..", "...nbbn.........", "....nbn.........",
    ".....nn.........", "......n.........", "................", "................"};

static_assert(cellsFit(kTreeCells) && cellFits(kHomeCell) && cellFits(kFirstCell) &&
              cellFits(kPreviousCell));

constexpr PixelArt<80, 16> navigationButtons() {
  PixelArt<80, 16> a;
  a.fill(kInkTeal);
  paint(a, 0, kHomeCell);
  paint(a, 1, kFirstCell);
  paint(a, 2, kPreviousCell);
  paint(a, 3, kPreviousCell, true);
  paint(a, 4, kFirstCell, true);
  return a;
}

// The module toolbar's one picture, for its hidden placeholder: a module window.
constexpr Cell kModuleCells[] = {
    {"................", ".kkkkkkkkkkkkkk.", ".knnnnnnnnnnnwk.", ".kkkkkkkkkkkkkk.",
     ".kswwwwwwwwwwsk.", ".kswggggggggwsk.", ".kswgllllllgwsk.", ".kswgllllllgwsk.",
     ".kswgllllllgwsk.", ".kswggggggggwsk.", ".kswwwwwwwwwwsk.", ".ksssssssssssk..",
     ".kkkkkkkkkkkkkk.", "................", "................", "................"},
};

// The frame toolbar's pictures: page, open folder, save, print, refresh, upload, download, user
// interface help, information, settings, DTM help, lock, tree, header, pictures and close.
constexpr Cell kFrameCells[] = {
    {"..kkkkkkkk......", "..kwwwwwwkk.....", "..kwwwwwwkwk....", "..kwwwwwwkkkk...",
     "..kwwwwwwwwwk...", "..kwkkkkkkwwk...", "..kwwwwwwwwwk...", "..kwkkkkkkwwk...",
     "..kwwwwwwwwwk...", "..kwkkkkkwwwk...", "..kwwwwwwwwwk...", "..kwkkkkkkwwk...",
     "..kwwwwwwwwwk...", "..kwwwwwwwwwk...", "..kkkkkkkkkkk...", "................"},
    {"................", "................", ".mmmm...........", "myyyym..........",
     "myyyyymmmmmmm...", "myyyyyyyyyyym...", "myymmmmmmmmmmmmm", "mymyyyyyyyyyyyym",
     "mymyyyyyyyyyyym.", "mmyyyyyyyyyyyym.", "mmyyyyyyyyyyym..", "myyyyyyyyyyyym..",
     "mmmmmmmmmmmmm...", "................", "................", "................"},
    {"kkkkkkkkkkkkkkk.", "knnkwwwwwwwknnk.", "knnkwwwwwwwknnk.", "knnkwwwwwwwknnk.",
     "knnkwwwwwwwknnk.", "knnkkkkkkkkknnk.", "knnnnnnnnnnnnnk.", "knnnnnnnnnnnnnk.",
     "knnkkkkkkkkknnk.", "knnksssskkkknnk.", "knnksssskkkknnk.", "knnksssskkkknnk.",
     ".knksssskkkknnk.", "..kkkkkkkkkkkkk.", "................", "................"},
    {"................", "....kkkkkkkk....", "....kwwwwwwk....", "....kwkkkkwk....",
     "....kwwwwwwk....", ".kkkkkkkkkkkkkk.", "kssssssssssssssk", "kssssssssssslysk",
     "kssssssssssssssk", "kddddddddddddddk", "kdddkkkkkkkkdddk", ".kkkwwwwwwwwkkk.",
     "....wkkkkkkw....", "....wwwwwwww....", "....kkkkkkkk....", "................"},
    {"................", ".....gggggg.....", "...gglllllgg....", "..glggggggglg...",
     ".glg.......gglg.", ".glg.....gggllgg", "glg.......glllg.", "glg........glg..",
     "glg.........g...", "glg.............", ".glg..........g.", ".glgg.......glg.",
     "..glggggggggllg.", "...gglllllllgg..", ".....gggggggg...", "................"},
    {"................", ".......g........", "......glg.......", ".....glllg......",
     "....glllllg.....", "...glllllllg....", "..gggglllgggg...", ".....glllg......",
     ".....glllg......", ".....glllg......", ".....glllg......", ".....ggggg......",
     "................", ".kkkkkkkkkkkkkk.", ".kssssssssssssk.", ".kkkkkkkkkkkkkk."},
    {"................", ".....ggggg......", ".....glllg......", ".....glllg......",
     ".....glllg......", ".....glllg......", "..gggglllgggg...", "...glllllllg....",
     "....glllllg.....", ".....glllg......", "......glg.......", ".......g........",
     "................", ".kkkkkkkkkkkkkk.", ".kssssssssssssk.", ".kkkkkkkkkkkkkk."},
    {"kkkkkkkkkkkkkkkk", "knnnnnnnnnnnnswk", "kkkkkkkkkkkkkkkk", "kwwwwwwwwwwwwwwk",
     "kwwwwwbbbbwwwwwk", "kwwwwbbwwbbwwwwk", "kwwwwbbwwbbwwwwk", "kwwwwwwwbbwwwwwk",
     "kwwwwwwbbwwwwwwk", "kwwwwwwbbwwwwwwk", "kwwwwwwwwwwwwwwk", "kwwwwwwbbwwwwwwk",
     "kwwwwwwbbwwwwwwk", "kwwwwwwwwwwwwwwk", "kkkkkkkkkkkkkkkk", "................"},
    {"................", ".....nnnnnn.....", "...nnbbbbbbnn...", "..nbbbbwwbbbbn..",
     ".nbbbbbwwbbbbbn.", ".nbbbbbbbbbbbbn.", "nbbbbbwwwbbbbbbn", "nbbbbbbwwbbbbbbn",
     "nbbbbbbwwbbbbbbn", "nbbbbbbwwbbbbbbn", ".nbbbbbwwbbbbbn.", ".nbbbbwwwwbbbbn.",
     "..nbbbbbbbbbbn..", "...nnbbbbbbnn...", ".....nnnnnn.....", "................"},
    {"................", "......kkkk......", "..kk..kddk..kk..", "..kdkkddddkkdk..",
     "...kddddddddk...", "...kdddkkdddk...", ".kkdddk..kdddkk.", ".kddddk..kddddk.",
     ".kddddk..kddddk.", ".kkdddk..kdddkk.", "...kdddkkdddk...", "...kddddddddk...",
     "..kdkkddddkkdk..", "..kk..kddk..kk..", "......kkkk......", "................"},
    {"................", ".....kkkkkk.....", "...kkyyyyyykk...", "..kyyybbbbyyyk..",
     ".kyyybbyybbyyyk.", ".kyyybbyybbyyyk.", "kyyyyyyyybbyyyyk", "kyyyyyyybbyyyyyk",
     "kyyyyyybbyyyyyyk", "kyyyyyybbyyyyyyk", ".kyyyyyyyyyyyyk.", ".kyyyyybbyyyyyk.",
     "..kyyyybbyyyyk..", "...kkyyyyyykk...", ".....kkkkkk.....", "................"},
    {"................", ".....kkkkkk.....", "....kssssssk....", "...ksk....ksk...",
     "...ks......sk...", "...ks......sk...", "...ks......sk...", ".kkkkkkkkkkkkkk.",
     ".kyyyyyyyyyyyyk.", ".kyyyyykkyyyyyk.", ".kyyyyykkyyyyyk.", ".kyyyyyykyyyyyk.",
     ".kyyyyyykyyyyyk.", ".kyyyyyyyyyyyyk.", ".kkkkkkkkkkkkkk.", "................"},
    {"kkkkk...........", "kyyyk...........", "kkkkk...........", "..k.............",
     "..k...kkkkk.....", "..kkkkkbbbk.....", "..k...kkkkk.....", "..k.............",
     "..k...kkkkk.....", "..kkkkkbbbk.....", "..k...kkkkk.....", "..k.......k.....",
     "..k.......kkkkkk", "..k.......kkbbbk", "..........kkkkkk", "................"},
    {"kkkkkkkkkkkkkkkk", "knnnnnnnnnnnnnnk", "knwwnkkkkkkkwwnk", "knwwnnnnnnnnwwnk",
     "knnnnkkkkkknnnnk", "knnnnnnnnnnnnnnk", "kkkkkkkkkkkkkkkk", "kwwwwwwwwwwwwwwk",
     "kwwwwwwwwwwwwwwk", "kwkkkwwkkkkkwwwk", "kwwwwwwwwwwwwwwk", "kwkkkkwwkkkwwwwk",
     "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", "kkkkkkkkkkkkkkkk", "................"},
    {"kkkkkkkkkkkkkkkk", "kccccccccccccyck", "kcccccccccccyyyk", "kccccccccccccyck",
     "kcccccccccccccck", "kcccccccgcccccck", "kccccccgggccccck", "kcccccgggggccgck",
     "kccgcgggggggggck", "kcgggggggggggggk", "kggggggggggggggk", "kggggggggggggggk",
     "kkkkkkkkkkkkkkkk", "................", "................", "................"},
    {"................", ".rr..........rr.", ".rrr........rrr.", "..rrr......rrr..",
     "...rrr....rrr...", "....rrr..rrr....", ".....rrrrrr.....", "......rrrr......",
     "......rrrr......", ".....rrrrrr.....", "....rrr..rrr....", "...rrr....rrr...",
     "..rrr......rrr..", ".rrr........rrr.", ".rr..........rr.", "................"},
};

static_assert(cellsFit(kModuleCells) && cellsFit(kFrameCells));

// The outer splitter's bar cursor: a double arrow across two bars, white with a black edge,
// hot spot at its centre; the mask leaves the rest transparent.
constexpr std::string_view kSplitterRows[] = {
    "......kk..kk......", "......kwkkwk......", "......kwkkwk......", "...k..kwkkwk..k...",
    "..kk..kwkkwk..kk..", ".kwkkkkwkkwkkkkwk.", "kwwwwwwwkkwwwwwwwk", ".kwkkkkwkkwkkkkwk.",
    "..kk..kwkkwk..kk..", "...k..kwkkwk..k...", "......kwkkwk......", "......kwkkwk......",
    "......kk..kk......",
};
constexpr int kCursorSide = 32;
constexpr int kCursorLeft = 7, kCursorTop = 10;
constexpr PixelArt<kCursorSide, kCursorSide> splitterCursor() {
  PixelArt<kCursorSide, kCursorSide> a;
  a.fill(kInkTeal);
  int y = kCursorTop;
  for (std::string_view row : kSplitterRows) {
    for (std::size_t x = 0; x < row.size(); ++x)
      if (const std::uint8_t ink = inkOf(row[x]); ink != 0xFF)
        a.set(kCursorLeft + static_cast<int>(x), y, ink);
    ++y;
  }
  return a;
}
// One bit a pixel, set where the cursor shows nothing.
constexpr std::size_t kCursorMaskRow = pictureRowBytes(kCursorSide, 1);
constexpr std::array<std::uint8_t, kCursorMaskRow * kCursorSide> cursorMask(
    const PixelArt<kCursorSide, kCursorSide>& art) {
  std::array<std::uint8_t, kCursorMaskRow * kCursorSide> mask{};
  for (int y = 0; y < kCursorSide; ++y)
    for (int x = 0; x < kCursorSide; ++x)
      if (art.at(x, y) == kInkTeal)
        mask[static_cast<std::size_t>(y) * kCursorMaskRow + static_cast<std::size_t>(x / 8)] |=
            static_cast<std::uint8_t>(0x80 >> (x % 8));
  return mask;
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

constexpr auto kTreeArt = strip<8>(kTreeCells);
constexpr auto kToolboxArt = toolbox();
constexpr PictureImage kTreeImage = pixelTableImage(kTreeArt);
constexpr PictureImage kToolboxImage = pixelTableImage(kToolboxArt);
constexpr auto kNavigationArt = navigationButtons();
constexpr auto kModuleToolbarArt = strip<1>(kModuleCells);
constexpr auto kFrameToolbarArt = strip<16>(kFrameCells);
constexpr auto kCursorArt = splitterCursor();
constexpr auto kCursorMask = cursorMask(kCursorArt);
constexpr PictureImage kNavigationImage = pixelTableImage(kNavigationArt);
constexpr PictureImage kModuleToolbarImage = pixelTableImage(kModuleToolbarArt);
constexpr PictureImage kFrameToolbarImage = pixelTableImage(kFrameToolbarArt);
constexpr CursorResource kCursor{
    PictureImage{kCursorSide, kCursorSide, 4, kStandardPalette, kCursorArt.bytes, kCursorMask},
    POINT{kCursorLeft + 8, kCursorTop + 6}};
static_assert(pictureImageFits(kCursor.image));

constexpr ResourceEntry kResources[] = {
    dialogResource(kControlDialog, kDialog),
    bitmapResource(kToolboxBitmap, kToolboxImage),
    bitmapResource(static_cast<std::uint32_t>(kStandardTreeImages), kTreeImage),
    dialogResource(kHeaderHostDialog, kHeaderHost),
    dialogResource(kNavigationHostDialog, kNavigationHost),
    dialogResource(kDisplayHostDialog, kDisplayHost),
    dialogResource(kToolbarHostDialog, kToolbarHost),
    dialogResource(kNavigationBarDialog, kNavigationBar),
    dialogResource(kMenubarHostDialog, kMenubarHost),
    bitmapResource(kNavigationButtonsBitmap, kNavigationImage),
    bitmapResource(kModuleToolbarBitmap, kModuleToolbarImage),
    bitmapResource(kFrameToolbarBitmap, kFrameToolbarImage),
    cursorResource(kSplitterCursor, kCursor),
};

}  // namespace

HINSTANCE FrameLibraryInstance() {
  static const HINSTANCE instance = registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

}  // namespace CRVH__000GenericDtmFrame
