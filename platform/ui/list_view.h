// The report list window class ("SysListView32"): rows of items in columns under a header, each
// row with a text per column, a small image, a state image, an indent and a 32-bit value; the
// selection by click and keys, notifications to the parent, and custom drawing.
//
// Contract:
// - Report view only (LVS_REPORT); LVS_NOCOLUMNHEADER leaves the header row out. Columns come
//   from LVM_INSERTCOLUMN (text, width, alignment), LVM_SETCOLUMN changes what its mask names
//   and LVM_GETCOLUMN answers all three (the text as a pointer the list keeps); the header row is
//   the line height plus kListHeaderExtra high and shows the column texts. Rows are the larger of
//   the line height and the image lists' image heights, plus kListRowExtra, high (18 with 16-pixel
//   images).
// - Column 0 of a row, left to right: the indent (iIndent times the small images' width; 16
//   without a small image list), a cell as wide as the state images when a state image list is
//   set (kListStateCell for 16-pixel ones), the small image (as wide as the small images; none
//   without a list), then the label, its text from kListLabelInset on. LVM_GETITEMRECT
//   answers these exactly: LVIR_ICON the small image's rectangle, LVIR_LABEL from the icon's
//   right edge to the column's, LVIR_BOUNDS the whole row across every column; listIconLeft
//   says where the icon starts. The state image is state bits 12 to 15 (LVIS_STATEIMAGEMASK):
//   1 draws the state list's first image, 0 none, and one beyond the list draws nothing.
// - Items: LVM_INSERTITEM (at iItem, kept within 0 to the count; answers the index), LVM_SETITEM,
//   LVM_GETITEM, LVM_SETITEMTEXT, LVM_GETITEMTEXT, LVM_DELETEITEM, LVM_DELETEALLITEMS with the
//   LVIF_ masks; texts are copied and end at their first zero, a text asked for is cut to the
//   buffer with its closing zero. An item, column or record that is not there answers -1 or
//   FALSE (0 for the texts and widths) and changes nothing.
// - Selection: LVIS_SELECTED (one row at most with LVS_SINGLESEL) and LVIS_FOCUSED (one row at
//   most). A change of rows' states, by the user or by LVM_SETITEMSTATE / LVM_SETITEM, asks the
//   parent LVN_ITEMCHANGING for every row it changes (the rows that lose a state first, in row
//   order, then the row that gains one); a nonzero answer to any of them cancels the whole
//   change; then each row changes and LVN_ITEMCHANGED follows in the same order (an
//   NMLISTVIEW: the row, the old and the new state, LVIF_STATE as what changed). Deleting the
//   focused row passes the focus to the row that takes its place (or the one before it at the
//   end), notified as a change.
// - Input: a press on a row selects and focuses it (the left and the right button), then the
//   parent gets NM_CLICK or NM_RCLICK (an NMITEMACTIVATE with the row, -1 outside the rows, and
//   the point); a double click gives NM_DBLCLK. Every key the list receives first goes to the
//   parent as LVN_KEYDOWN (an NMLVKEYDOWN); Up, Down, Home, End, Page Up and Page Down then
//   select and focus a row and scroll it into view. The wheel scrolls three rows a notch, the
//   window's own vertical scroll bar (shown while rows are hidden below) scrolls by rows;
//   LVM_ENSUREVISIBLE scrolls a row into view; LVM_GETTOPINDEX answers the first row shown. The
//   window's own horizontal bar (shown while the columns are wider than the client area)
//   scrolls the header and the rows across, 16 pixels a line and the client width a page;
//   LVM_GETITEMRECT and LVM_HITTEST answer in the scrolled client coordinates.
// - LVM_HITTEST answers the row at a client point (-1 outside the rows) with the part hit:
//   LVHT_ONITEMSTATEICON in the state cell, LVHT_ONITEMICON on the small image,
//   LVHT_ONITEMLABEL anywhere else in the row, LVHT_NOWHERE outside.
// - Custom drawing: each paint sends the parent NM_CUSTOMDRAW (an NMLVCUSTOMDRAW) at
//   CDDS_PREPAINT; an answer with CDRF_NOTIFYITEMDRAW sends CDDS_ITEMPREPAINT for every row
//   drawn (the row, its value, its state, the context, the row's rectangle, the text and
//   background colours); an answer with CDRF_NEWFONT draws that row with the font then
//   selected into the context and the text colour then in the record; CDRF_NOTIFYPOSTPAINT
//   asks CDDS_ITEMPOSTPAINT after the row (and CDDS_POSTPAINT after the paint when the
//   pre-paint answered it). WM_SETREDRAW holds the paint as for every window.
// - LVM_SETIMAGELIST answers the list before (LVSIL_SMALL, LVSIL_STATE); the list does not own
//   the image lists. LVM_GETSTRINGWIDTH answers a text's width in the list's font.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/draw/gdi.h"
#include "platform/errors/errors.h"
#include "platform/ui/common_controls.h"
#include "platform/win/types.h"

namespace plat {

inline constexpr std::string_view kListViewClass = "SysListView32";

inline constexpr DWORD LVS_REPORT = 0x1, LVS_SINGLESEL = 0x4, LVS_SHOWSELALWAYS = 0x8,
                       LVS_NOCOLUMNHEADER = 0x4000;
inline constexpr UINT LVM_SETIMAGELIST = 0x1003, LVM_GETITEMCOUNT = 0x1004, LVM_DELETEITEM = 0x1008,
                      LVM_DELETEALLITEMS = 0x1009, LVM_GETNEXTITEM = 0x100C,
                      LVM_GETITEMRECT = 0x100E, LVM_HITTEST = 0x1012, LVM_ENSUREVISIBLE = 0x1013,
                      LVM_GETCOLUMNWIDTH = 0x101D, LVM_SETCOLUMNWIDTH = 0x101E,
                      LVM_GETTOPINDEX = 0x1027, LVM_SETITEMSTATE = 0x102B,
                      LVM_GETITEMSTATE = 0x102C, LVM_GETITEM = 0x104B, LVM_SETITEM = 0x104C,
                      LVM_INSERTITEM = 0x104D, LVM_GETSTRINGWIDTH = 0x1057, LVM_GETCOLUMN = 0x105F,
                      LVM_SETCOLUMN = 0x1060, LVM_INSERTCOLUMN = 0x1061, LVM_GETITEMTEXT = 0x1073,
                      LVM_SETITEMTEXT = 0x1074;
inline constexpr UINT LVIF_TEXT = 0x1, LVIF_IMAGE = 0x2, LVIF_PARAM = 0x4, LVIF_STATE = 0x8,
                      LVIF_INDENT = 0x10;
inline constexpr UINT LVIS_FOCUSED = 0x1, LVIS_SELECTED = 0x2, LVIS_STATEIMAGEMASK = 0xF000;
inline constexpr UINT LVSIL_NORMAL = 0, LVSIL_SMALL = 1, LVSIL_STATE = 2;
inline constexpr UINT LVNI_ALL = 0x0, LVNI_FOCUSED = 0x1, LVNI_SELECTED = 0x2;
inline constexpr int LVIR_BOUNDS = 0, LVIR_ICON = 1, LVIR_LABEL = 2;
inline constexpr UINT LVHT_NOWHERE = 0x1, LVHT_ONITEMICON = 0x2, LVHT_ONITEMLABEL = 0x4,
                      LVHT_ONITEMSTATEICON = 0x8;
inline constexpr UINT LVCF_FMT = 0x1, LVCF_WIDTH = 0x2, LVCF_TEXT = 0x4;
inline constexpr int LVCFMT_LEFT = 0x0, LVCFMT_RIGHT = 0x1, LVCFMT_CENTER = 0x2;

// Notifications (WM_NOTIFY to the parent).
inline constexpr UINT LVN_ITEMCHANGING = static_cast<UINT>(-100),
                      LVN_ITEMCHANGED = static_cast<UINT>(-101),
                      LVN_KEYDOWN = static_cast<UINT>(-155);

// The state image index of state bits, and the bits of an index.
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) { return index << 12; }
constexpr UINT stateImageIndex(UINT state) { return (state & LVIS_STATEIMAGEMASK) >> 12; }

struct LVITEM {
  UINT mask = 0;
  int iItem = 0;
  int iSubItem = 0;
  UINT state = 0;
  UINT stateMask = 0;
  char* pszText = nullptr;  // set: the text; asked for: the buffer to fill
  int cchTextMax = 0;
  int iImage = 0;
  LPARAM lParam = 0;  // 32-bit value
  int iIndent = 0;
};

struct LVCOLUMN {
  UINT mask = 0;
  int fmt = LVCFMT_LEFT;
  int cx = 0;
  const char* pszText = nullptr;
  int cchTextMax = 0;
  int iSubItem = 0;
};

struct LVHITTESTINFO {
  POINT pt;
  UINT flags = 0;
  int iItem = -1;
  int iSubItem = 0;
};

struct NMLISTVIEW {
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction;
  LPARAM lParam = 0;
};

struct NMLVKEYDOWN {
  NMHDR hdr;
  std::uint16_t wVKey = 0;
  UINT flags = 0;
};

// The record of NM_CLICK, NM_DBLCLK and NM_RCLICK: the row and the point of an NMLISTVIEW.
struct NMITEMACTIVATE : NMLISTVIEW {
  UINT uKeyFlags = 0;
};

struct NMLVCUSTOMDRAW {
  NMCUSTOMDRAW nmcd;
  COLORREF clrText = 0;
  COLORREF clrTextBk = 0;
  int iSubItem = 0;
};

namespace ui {

// The geometry of a row (worked examples below under the deterministic metric).
inline constexpr int kListHeaderExtra = 6;
inline constexpr int kListRowExtra = 2;
inline constexpr int kListStateCell = 16;
inline constexpr int kListIndentWithoutImages = 16;
inline constexpr int kListLabelInset = 2;
constexpr int listRowHeight(int lineHeight, int smallImageHeight, int stateImageHeight) {
  int tallest = lineHeight;
  if (smallImageHeight > tallest) tallest = smallImageHeight;
  if (stateImageHeight > tallest) tallest = stateImageHeight;
  return tallest + kListRowExtra;
}
constexpr int listHeaderHeight(int lineHeight) { return lineHeight + kListHeaderExtra; }
// Where the small image starts in a row: after the indent and the state cell.
constexpr int listIconLeft(int indent, int indentWidth, int stateCellWidth) {
  return indent * indentWidth + stateCellWidth;
}
static_assert(listRowHeight(13, 16, 16) == 18 && listRowHeight(13, 0, 0) == 15);
static_assert(listHeaderHeight(13) == 19);
// Indents 0, 1 and 2 with 16-pixel small and state images: the icon at 16, 32 and 48, the
// state cell 16 pixels left of it, the label from the icon's right edge.
static_assert(listIconLeft(0, 16, kListStateCell) == 16 && listIconLeft(1, 16, 16) == 32 &&
              listIconLeft(2, 16, 16) == 48);

// Registers the class (InitCommonControlsEx and the dialog classes do so).
PLAT_API ATOM registerListViewClass();

}  // namespace ui
}  // namespace plat
