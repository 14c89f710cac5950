// The report list and the menu bar at their sizes of use and beyond: a list of 2,000 rows in
// three columns painted whole with custom drawing (every tenth row bold and red); 1,000 rows
// inserted and deleted again; a bar of ten owner-drawn pop-ups laid out and drawn 1,000 times.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/ui/common_controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/window_menu.h"
#include "platform/ui/window_paint.h"
#include "testing/manual_clock.h"

namespace {

using namespace plat;

HFONT boldFont() {
  static const HFONT font = [] {
    LOGFONT f;
    f.faceName = "MS Sans Serif";
    f.height = -11;
    f.weight = FW_BOLD;
    return CreateFontIndirect(f);
  }();
  return font;
}

// The parent of the list answers custom drawing as the navigation tree does; the window of the
// bar measures and draws its items.
LRESULT benchParentProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NOTIFY: {
      auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
      if (cd->nmcd.hdr.code != NM_CUSTOMDRAW) return 0;
      if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
      if (cd->nmcd.dwDrawStage != CDDS_ITEMPREPAINT || cd->nmcd.dwItemSpec % 10 != 0)
        return CDRF_DODEFAULT;
      SelectObject(cd->nmcd.hdc, boldFont());
      cd->clrText = RGB(255, 0, 0);
      return CDRF_NEWFONT;
    }
    case WM_MEASUREITEM: {
      auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      m->itemWidth = 60;
      m->itemHeight = 19;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      RECT r = d->rcItem;
      FillRect(d->hDC, r, COLOR_BTNFACE + 1);
      SetBkMode(d->hDC, TRANSPARENT);
      DrawText(d->hDC, "Settings", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      return TRUE;
    }
    default: return DefWindowProc(h, msg, wParam, lParam);
  }
}

HWND benchParent(int width, int height) {
  static const ATOM atom = RegisterClass({"ReportListBenchParent", &benchParentProc});
  (void)atom;
  return CreateWindowEx(0, "ReportListBenchParent", "", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                        0);
}

// A list of 16-pixel images, each a square of its own colour on a transparent ground.
HIMAGELIST sixteenPixelImages(int count) {
  const HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, count, 1);
  for (int i = 0; i < count; ++i) {
    Pixmap p{16, 16, std::vector<std::uint32_t>(256, 0)};
    for (int y = 4; y < 12; ++y)
      for (int x = 4; x < 12; ++x)
        p.pixels[static_cast<std::size_t>(y * 16 + x)] = 0xFF000000u | (0x404040u * (i + 1));
    ui::imageListPut(list, -1, p);
  }
  return list;
}

HWND threeColumnList(HWND parent, int height) {
  ui::registerListViewClass();
  const HWND list = CreateWindowEx(0, kListViewClass, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0,
                                   460, height, parent, 1);
  static const HIMAGELIST small = sixteenPixelImages(3), states = sixteenPixelImages(3);
  SendMessage(list, LVM_SETIMAGELIST, LVSIL_SMALL, static_cast<LPARAM>(small));
  SendMessage(list, LVM_SETIMAGELIST, LVSIL_STATE, static_cast<LPARAM>(states));
  const char* headings[] = {"Label", "Value", "Unit"};
  for (int c = 0; c < 3; ++c) {
    LVCOLUMN col;
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.pszText = headings[c];
    col.cx = c == 0 ? 250 : 100;
    SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&col));
  }
  return list;
}

void addRows(HWND list, int count) {
  std::string label = "Parameter label", value = "12.345", unit = "mm";
  for (int i = 0; i < count; ++i) {
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_INDENT | LVIF_STATE;
    item.iItem = i;
    item.iImage = i % 3;
    item.pszText = label.data();
    item.lParam = i;
    item.iIndent = i % 3;
    item.state = INDEXTOSTATEIMAGEMASK(static_cast<UINT>(1 + i % 3));
    item.stateMask = LVIS_STATEIMAGEMASK;
    const auto row =
        static_cast<WPARAM>(SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
    LVITEM sub;
    sub.iSubItem = 1;
    sub.pszText = value.data();
    SendMessage(list, LVM_SETITEMTEXT, row, reinterpret_cast<LPARAM>(&sub));
    sub.iSubItem = 2;
    sub.pszText = unit.data();
    SendMessage(list, LVM_SETITEMTEXT, row, reinterpret_cast<LPARAM>(&sub));
  }
}

void BM_ReportListOf2000RowsPaintedWithCustomDrawing(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scoped(metric);
  testing_support::ScopedManualClock clock(1000);
  constexpr int kRows = 2000, kHeight = 19 + 18 * kRows;  // every row shows
  const HWND parent = benchParent(460, kHeight);
  const HWND list = threeColumnList(parent, kHeight);
  addRows(list, kRows);
  for (auto _ : state) {
    InvalidateRect(list, nullptr);
    UpdateWindow(list);
    benchmark::DoNotOptimize(windowSurface(list));
  }
  DestroyWindow(parent);
}
BENCHMARK(BM_ReportListOf2000RowsPaintedWithCustomDrawing)->Unit(benchmark::kMillisecond);

void BM_ReportList1000RowsInsertedAndDeleted(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scoped(metric);
  testing_support::ScopedManualClock clock(1000);
  const HWND parent = benchParent(460, 300);
  const HWND list = threeColumnList(parent, 300);
  for (auto _ : state) {
    addRows(list, 1000);
    for (int i = 0; i < 1000; ++i) SendMessage(list, LVM_DELETEITEM, 0, 0);
  }
  DestroyWindow(parent);
}
BENCHMARK(BM_ReportList1000RowsInsertedAndDeleted)->Unit(benchmark::kMillisecond);

void BM_MenuBarOfTenOwnerDrawnPopupsLaidOutAndDrawn(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scoped(metric);
  testing_support::ScopedManualClock clock(1000);
  const HWND window = benchParent(800, 300);
  const HMENU bar = CreateMenu();
  for (std::uint64_t i = 0; i < 10; ++i) {
    const HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 100 + i, "Entry");
    AppendMenu(bar, MF_POPUP | MF_OWNERDRAW, popup, i);
  }
  SetMenu(window, bar);
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) DrawMenuBar(window);
  DestroyWindow(window);
}
BENCHMARK(BM_MenuBarOfTenOwnerDrawnPopupsLaidOutAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
