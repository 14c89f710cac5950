// The message face of the layer's list, tab, progress and rich-edit controls and of image
// lists: the window class names, styles, messages and notifications by the platform's numbers.
// The form face's combo box, list box, tab strip, progress bar and rich text box are thin layers
// over these classes (intrinsic_controls.h).
//
// Contract:
// - Lists ("ComboBox", "ListBox"): item texts are UTF-8 and end at a zero character; item data is
//   32-bit. A bad index answers CB_ERR / LB_ERR (-1) and changes nothing. CB_SETCURSEL and
//   LB_SETCURSEL send no notification; a selection changed by the user sends CBN_SELCHANGE or
//   LBN_SELCHANGE. CBS_SORT / LBS_SORT insert added strings in order, ignoring case.
// - Combo box: CBS_SIMPLE (an edit field over a list always shown), CBS_DROPDOWN (an edit field
//   and a drop-down list), CBS_DROPDOWNLIST (a selection field and a drop-down list). The
//   window's height follows its font: the line height plus kComboExtraHeight, whatever is set.
//   The edit field of the first two is a child edit window; it takes the focus for the combo.
//   The drop-down list is a top-level pop-up window below the combo (above when the screen has
//   no room there), up to kComboDropRows rows with a scroll bar for more. With the list closed,
//   Up, Down, Home, End, Page Up, Page Down and a letter select at once; F4 and Alt+Down open the
//   list (CBN_DROPDOWN first). With it open, the keys move the highlight, Enter or a click
//   chooses, Esc closes with no change (CBN_CLOSEUP either way); a press outside or a lost focus
//   closes it. CBS_UPPERCASE (read at each use) upper-cases items added afterwards and typing.
//   WS_VSCROLL gives the window no scroll bar of its own (the drop-down list shows one while its
//   rows overflow). The simple combo's list shows a scroll bar (a child scroll-bar control) while
//   its rows overflow; a selection, by the user or by code, is scrolled into view.
// - List box: one row per item, the line height high (at least kCheckRowHeight with
//   LBS_CHECKBOXES, the layer's own style: a 13-pixel box before each item); a window of
//   LBS_NOINTEGRALHEIGHT keeps its height, otherwise it is rounded down to whole rows. A click
//   selects a row (on the box of a check list it also toggles the check), the arrows, Page
//   keys, Home, End and a letter move the selection, Space toggles the check of the selected
//   row; a user's check change sends LBN_CHECKCHANGE, LB_GETLASTCHECKED answering its item.
//   LBS_MULTIPLESEL toggles the selection of a clicked row; LBS_EXTENDEDSEL extends it with
//   Shift and toggles with Ctrl. The window's own vertical scroll bar shows when rows are hidden.
// - Tab control ("SysTabControl32"): tabs with a text, an image index and a 32-bit value. A
//   header row is the line height plus kTabRowExtra; a tab is its caption's width plus
//   kTabPadding wide (plus the image's width and kTabImageGap with an image list); the
//   selected tab stands kTabRaise pixels higher. The client area (TCM_ADJUSTRECT) lies
//   kTabClientInset inside the sides and the far edge and kTabClientInset past the header rows.
//   A click or Left / Right (Ctrl+Tab, Ctrl+Shift+Tab cycling) asks the parent with
//   TCN_SELCHANGING (WM_NOTIFY; non-zero refuses), then selects and sends TCN_SELCHANGE.
//   TCM_SETCURSEL sends nothing. TCS_BOTTOM puts the header below the client area. With
//   TCS_MULTILINE every row but the last is stretched to the width (not with TCS_RAGGEDRIGHT
//   or TCS_FIXEDWIDTH), and the selected tab's row lies next to the client area. A single row
//   that overflows shows a pair of scroll arrows (kTabArrowWidth each) at its end: they move
//   the first tab shown, the tabs before it lying left of the window (TCM_GETITEMRECT), and a
//   newly selected tab is scrolled into view.
// - Progress bar ("msctls_progress32"): a range (16-bit by PBM_SETRANGE, 32-bit by
//   PBM_SETRANGE32), a position clamped into it, a step; PBM_STEPIT past the maximum starts
//   again at the minimum. PBS_SMOOTH fills a solid bar, otherwise blocks kProgressBlock wide
//   with a gap of kProgressGap; PBS_VERTICAL fills from the bottom.
// - Rich edit ("RichEdit20W", present once registerRichTextWindowClass ran): the rich-text
//   model (platform/richtext) as a window: WM_SETTEXT, WM_GETTEXT, WM_SETFONT (the whole text's
//   font), EM_SETSEL, EM_EXGETSEL (lParam: a CHARRANGE), EM_GETLINECOUNT, EM_POSFROMCHAR (wParam:
//   a POINT filled with the client position of the character at index lParam; at the text's
//   length the place after the last character). Typing, keys, the mouse, the clipboard and undo
//   are the edit control's, the inserted text taking the formatting at the insertion point;
//   EN_CHANGE after every change, EN_SELCHANGE after every move of the selection. Lines wrap
//   at the window's width, at the target width of EM_SETTARGETDEVICE (lParam twips; 1: no
//   wrapping), and not at all with WS_HSCROLL and no target width; the own bars (WS_VSCROLL,
//   WS_HSCROLL) scroll the text; the caret is kept in view (across only with WS_HSCROLL or
//   ES_AUTOHSCROLL).
// - Image lists: 32-bit handles (never 0) to lists of images of one size. The first image fixes
//   the size when the list was made with 0 x 0; an image of another size is stretched to it.
//   ImageList_Add takes an image and a mask bitmap (the mask's white pixels are transparent),
//   ImageList_AddMasked a mask colour; ImageList_Draw with ILD_TRANSPARENT leaves the
//   transparent pixels, ILD_NORMAL fills them with the list's background colour (none: they
//   stay transparent). A bad handle or index answers false / -1 / 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/draw/canvas.h"
#include "platform/draw/gdi.h"
#include "platform/draw/text_metric.h"
#include "platform/errors/errors.h"
#include "platform/ui/control_messages.h"
#include "platform/win/types.h"

namespace plat {

class RichText;

inline constexpr int VK_F4 = 0x73;

inline constexpr std::string_view kComboBoxClass = "ComboBox";
inline constexpr std::string_view kComboListClass = "ComboLBox";
inline constexpr std::string_view kListBoxClass = "ListBox";
inline constexpr std::string_view kTabControlClass = "SysTabControl32";
inline constexpr std::string_view kProgressClass = "msctls_progress32";
inline constexpr std::string_view kRichEditClass = "RichEdit20W";

// Combo boxes.
inline constexpr DWORD CBS_SIMPLE = 0x1, CBS_DROPDOWN = 0x2, CBS_DROPDOWNLIST = 0x3,
                       CBS_TYPEMASK = 0x3, CBS_SORT = 0x100, CBS_UPPERCASE = 0x2000;
// The layer's own: the user can neither change the selection nor open the list (code can).
inline constexpr DWORD CBS_LOCKED = 0x8000;
inline constexpr UINT CB_ADDSTRING = 0x0143, CB_DELETESTRING = 0x0144, CB_GETCOUNT = 0x0146,
                      CB_GETCURSEL = 0x0147, CB_GETLBTEXT = 0x0148, CB_GETLBTEXTLEN = 0x0149,
                      CB_INSERTSTRING = 0x014A, CB_RESETCONTENT = 0x014B, CB_FINDSTRING = 0x014C,
                      CB_SETCURSEL = 0x014E, CB_SHOWDROPDOWN = 0x014F, CB_GETITEMDATA = 0x0150,
                      CB_SETITEMDATA = 0x0151, CB_GETDROPPEDSTATE = 0x0157,
                      CB_FINDSTRINGEXACT = 0x0158;
inline constexpr UINT CBN_SELCHANGE = 1, CBN_SETFOCUS = 3, CBN_KILLFOCUS = 4, CBN_EDITCHANGE = 5,
                      CBN_DROPDOWN = 7, CBN_CLOSEUP = 8;
inline constexpr LRESULT CB_ERR = -1;

// List boxes. LBS_CHECKBOXES is the layer's own: a check box before each item.
inline constexpr DWORD LBS_NOTIFY = 0x1, LBS_SORT = 0x2, LBS_MULTIPLESEL = 0x8,
                       LBS_NOINTEGRALHEIGHT = 0x100, LBS_EXTENDEDSEL = 0x800,
                       LBS_CHECKBOXES = 0x4000;
inline constexpr UINT LB_ADDSTRING = 0x0180, LB_INSERTSTRING = 0x0181, LB_DELETESTRING = 0x0182,
                      LB_RESETCONTENT = 0x0184, LB_SETSEL = 0x0185, LB_SETCURSEL = 0x0186,
                      LB_GETSEL = 0x0187, LB_GETCURSEL = 0x0188, LB_GETTEXT = 0x0189,
                      LB_GETTEXTLEN = 0x018A, LB_GETCOUNT = 0x018B, LB_GETTOPINDEX = 0x018E,
                      LB_GETSELCOUNT = 0x0190, LB_SETTOPINDEX = 0x0197, LB_GETITEMDATA = 0x0199,
                      LB_SETITEMDATA = 0x019A, LB_GETITEMHEIGHT = 0x01A1,
                      LB_FINDSTRINGEXACT = 0x01A2;
// The layer's own: the check of an item (LB_SETCHECK sends nothing) and the item of the last
// check the user changed.
inline constexpr UINT LB_GETCHECK = WM_USER + 0x180, LB_SETCHECK = WM_USER + 0x181,
                      LB_GETLASTCHECKED = WM_USER + 0x182;
inline constexpr UINT LBN_SELCHANGE = 1, LBN_DBLCLK = 2, LBN_SETFOCUS = 4, LBN_KILLFOCUS = 5,
                      LBN_CHECKCHANGE = 0x100;
inline constexpr LRESULT LB_ERR = -1;

// Tab controls.
inline constexpr DWORD TCS_BOTTOM = 0x2, TCS_FLATBUTTONS = 0x8, TCS_BUTTONS = 0x100,
                       TCS_MULTILINE = 0x200, TCS_FIXEDWIDTH = 0x400, TCS_RAGGEDRIGHT = 0x800;
inline constexpr UINT TCM_SETIMAGELIST = 0x1303, TCM_GETITEMCOUNT = 0x1304, TCM_GETITEM = 0x1305,
                      TCM_SETITEM = 0x1306, TCM_INSERTITEM = 0x1307, TCM_DELETEITEM = 0x1308,
                      TCM_DELETEALLITEMS = 0x1309, TCM_GETITEMRECT = 0x130A, TCM_GETCURSEL = 0x130B,
                      TCM_SETCURSEL = 0x130C, TCM_ADJUSTRECT = 0x1328, TCM_SETITEMSIZE = 0x1329,
                      TCM_GETROWCOUNT = 0x132C;
inline constexpr UINT TCIF_TEXT = 0x1, TCIF_IMAGE = 0x2, TCIF_PARAM = 0x8;
inline constexpr UINT TCN_SELCHANGE = static_cast<UINT>(-551),
                      TCN_SELCHANGING = static_cast<UINT>(-552);
struct TCITEM {
  UINT mask = 0;
  const char* pszText = nullptr;  // TCM_GETITEM: answered as a pointer the control keeps
  int iImage = -1;
  LPARAM lParam = 0;
};
struct NMHDR {
  HWND hwndFrom = 0;
  UINT_PTR idFrom = 0;
  UINT code = 0;
};
// The notifications every common control sends alike, and custom drawing.
inline constexpr UINT NM_CLICK = static_cast<UINT>(-2), NM_DBLCLK = static_cast<UINT>(-3),
                      NM_RCLICK = static_cast<UINT>(-5), NM_CUSTOMDRAW = static_cast<UINT>(-12);
inline constexpr DWORD CDDS_PREPAINT = 0x1, CDDS_POSTPAINT = 0x2, CDDS_ITEM = 0x10000,
                       CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT,
                       CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT;
inline constexpr LRESULT CDRF_DODEFAULT = 0x0, CDRF_NEWFONT = 0x2, CDRF_NOTIFYPOSTPAINT = 0x10,
                         CDRF_NOTIFYITEMDRAW = 0x20;
inline constexpr UINT CDIS_SELECTED = 0x1, CDIS_FOCUS = 0x10;
struct NMCUSTOMDRAW {
  NMHDR hdr;
  DWORD dwDrawStage = 0;
  HDC hdc = 0;
  RECT rc;
  UINT_PTR dwItemSpec = 0;  // the row
  UINT uItemState = 0;
  LPARAM lItemlParam = 0;  // the row's value
};
inline constexpr UINT OCM_NOTIFY = OCM_BASE + WM_NOTIFY;

// Progress bars.
inline constexpr DWORD PBS_SMOOTH = 0x1, PBS_VERTICAL = 0x4;
inline constexpr UINT PBM_SETRANGE = WM_USER + 1, PBM_SETPOS = WM_USER + 2,
                      PBM_DELTAPOS = WM_USER + 3, PBM_SETSTEP = WM_USER + 4,
                      PBM_STEPIT = WM_USER + 5, PBM_SETRANGE32 = WM_USER + 6,
                      PBM_GETRANGE = WM_USER + 7, PBM_GETPOS = WM_USER + 8;
struct PBRANGE {
  std::int32_t iLow = 0;
  std::int32_t iHigh = 0;
};

// Rich edit.
inline constexpr UINT EM_POSFROMCHAR = 0x00D6, EM_EXGETSEL = WM_USER + 52,
                      EM_EXSETSEL = WM_USER + 55, EM_SETTARGETDEVICE = WM_USER + 72;
inline constexpr UINT EN_SELCHANGE = 0x0702;
struct CHARRANGE {
  std::int32_t cpMin = 0;
  std::int32_t cpMax = 0;
};

// Image lists.
using HIMAGELIST = std::uint32_t;
// An icon: an image whose transparent pixels (alpha 0) are its mask.
using HICON = std::uint32_t;
inline constexpr UINT ILC_MASK = 0x1, ILC_COLOR32 = 0x20;
inline constexpr UINT ILD_NORMAL = 0x0, ILD_TRANSPARENT = 0x1;
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFFu;

PLAT_API HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
PLAT_API bool ImageList_Destroy(HIMAGELIST list);
PLAT_API int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
PLAT_API int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask);
// index -1 adds the icon at the end; answers its index.
PLAT_API int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
PLAT_API bool ImageList_Remove(HIMAGELIST list, int index);  // -1: every image
PLAT_API int ImageList_GetImageCount(HIMAGELIST list);
PLAT_API bool ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
PLAT_API COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color);
PLAT_API bool ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
PLAT_API HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT flags);
// A new list of the images of a bitmap resource of the instance (resources.h), each cx pixels
// wide and as high as the bitmap, cut from it left to right (a rest narrower than cx is left
// out); pixels of the mask colour are transparent (CLR_NONE: none). 0 for a bitmap the
// instance does not have, cx below 1 or a bitmap narrower than cx.
PLAT_API HIMAGELIST ImageList_LoadImage(HINSTANCE instance, std::uint32_t bitmap, int cx, int grow,
                                        COLORREF mask);
PLAT_API HICON CreateIconFromImage(const Pixmap& image);
PLAT_API bool DestroyIcon(HICON icon);

namespace ui {

// The layout constants of these controls; worked examples below under the deterministic
// metric.
inline constexpr int kComboExtraHeight = 8;
inline constexpr int kComboDropRows = 8;
inline constexpr int kComboButtonWidth = 16;
inline constexpr int kListTextInset = 2;
inline constexpr int kCheckRowHeight = 15;  // the 13-pixel box with a pixel above and below
inline constexpr int kTabRowExtra = 8;
inline constexpr int kTabPadding = 12;
inline constexpr int kTabImageGap = 3;
inline constexpr int kTabRaise = 2;
inline constexpr int kTabClientInset = 2;
inline constexpr int kTabArrowWidth = 16;  // each of the pair of scroll arrows
inline constexpr int kProgressBlock = 10;
inline constexpr int kProgressGap = 2;

constexpr int comboHeight(int lineHeight) { return lineHeight + kComboExtraHeight; }
constexpr int listRowHeight(int lineHeight, bool checkBoxes) {
  return checkBoxes && lineHeight < kCheckRowHeight ? kCheckRowHeight : lineHeight;
}
constexpr int tabRowHeight(int lineHeight) { return lineHeight + kTabRowExtra; }
constexpr int tabWidth(int captionWidth, int imageWidth) {
  return captionWidth + kTabPadding + (imageWidth > 0 ? imageWidth + kTabImageGap : 0);
}
// The client area of a tab control of the size given with rows of header (top placement).
constexpr RECT tabClientArea(int width, int height, int rows, int lineHeight, bool bottom) {
  const int header = kTabRaise + rows * tabRowHeight(lineHeight) + kTabClientInset;
  return bottom ? RECT{kTabClientInset, kTabClientInset, width - kTabClientInset, height - header}
                : RECT{kTabClientInset, header, width - kTabClientInset, height - kTabClientInset};
}

static_assert(comboHeight(fixedLineHeight(8.25)) == 21);
static_assert(listRowHeight(13, true) == 15 && listRowHeight(13, false) == 13);
static_assert(tabRowHeight(13) == 21 && tabWidth(6 * 4, 0) == 36 && tabWidth(24, 16) == 55);
static_assert(tabClientArea(300, 200, 1, 13, false).left == 2 &&
              tabClientArea(300, 200, 1, 13, false).top == 25 &&
              tabClientArea(300, 200, 1, 13, false).right == 298 &&
              tabClientArea(300, 200, 1, 13, false).bottom == 198);
// The extra height the header takes (height less client height) and the extra width.
static_assert(200 - (tabClientArea(300, 200, 1, 13, false).bottom -
                     tabClientArea(300, 200, 1, 13, false).top) ==
                  27 &&
              300 - (tabClientArea(300, 200, 1, 13, false).right -
                     tabClientArea(300, 200, 1, 13, false).left) ==
                  4);

PLAT_API ATOM registerComboBoxClass();
PLAT_API ATOM registerListBoxClass();
PLAT_API ATOM registerTabControlClass();
PLAT_API ATOM registerProgressClass();
// Makes the rich-edit class available (what loading the rich-edit library does); until then
// creating a window of it answers 0.
PLAT_API ATOM registerRichTextWindowClass();

// The model of a rich-edit window (null for another window), for its form face; after the face
// changed the model it calls richEditModelChanged, which repaints and notifies the parent.
PLAT_API RichText* richEditModel(HWND h);
PLAT_API void richEditModelChanged(HWND h, bool textChanged);
// WM_SETFONT with the font itself: the whole text's and the insertion point's.
PLAT_API void richEditSetFont(HWND h, const FontSpec& font);

// The pixels of an image list's image (null for a bad handle or index), for its form face.
PLAT_API std::shared_ptr<const Pixmap> imageListImage(HIMAGELIST list, int index);
// Adds or replaces (index below the count) an image whose transparent pixels are already set.
PLAT_API int imageListPut(HIMAGELIST list, int index, const Pixmap& image);
// Cuts a strip of images into cells as wide as the list's images (square cells as high as the
// strip when the list has no size yet), left to right, leaving out a rest narrower than a cell,
// and adds each with the pixels of the mask colour transparent (CLR_NONE: none); answers how
// many it added, -1 for a bad handle.
PLAT_API int addImageCells(HIMAGELIST list, const Pixmap& strip, COLORREF mask);
// Makes the pixels of the mask colour (0x00BBGGRR) transparent.
PLAT_API void clearMaskColor(Pixmap& image, COLORREF mask);

}  // namespace ui
}  // namespace plat
