#include "sdkmodules/support/std_scroll_bar.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace SdkModuleSupport {
namespace {

constexpr std::string_view kScrollProperty = "nvStdScroll";

// One subclassed window of the thread: its object (none once the object has gone while a later
// subclass kept the window's procedure) and the procedure the object replaced.
struct ScrollEntry {
  cStdScrollBar* object = nullptr;
  plat::WNDPROC previous = nullptr;
  plat::HWND window = 0;
};

struct ScrollTable {
  std::unordered_map<std::int64_t, ScrollEntry> entries;
  std::int64_t lastToken = 0;
};

ScrollTable& scrollTable() {
  static thread_local ScrollTable table;
  return table;
}

plat::LRESULT passOn(plat::WNDPROC previous, plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                     plat::LPARAM lParam) {
  return previous ? plat::CallWindowProc(previous, h, msg, wParam, lParam)
                  : plat::DefWindowProc(h, msg, wParam, lParam);
}

std::int32_t towards(std::int64_t position) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(position, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

StdScrollBarEvents::~StdScrollBarEvents() = default;

cStdScrollBar::cStdScrollBar() = default;

cStdScrollBar::~cStdScrollBar() { unsubclass(); }

void cStdScrollBar::SubClass(plat::HWND hwnd) {
  if (!plat::IsWindow(hwnd) || plat::GetProp(hwnd, kScrollProperty) != 0) return;
  // One window at a time: a window managed before lets go first, so that no entry of the
  // table names this object for a window it no longer serves.
  unsubclass();
  ScrollTable& table = scrollTable();
  const std::int64_t token = ++table.lastToken;
  if (!plat::SetProp(hwnd, kScrollProperty, token)) return;
  token_ = token;
  window_ = hwnd;
  previous_ = plat::SetWindowProc(hwnd, &MStdScrollBar::WindowProc);
  table.entries[token] = ScrollEntry{this, previous_, hwnd};
}

void cStdScrollBar::unsubclass() {
  if (!window_) return;
  ScrollTable& table = scrollTable();
  const auto entry = table.entries.find(token_);
  if (plat::IsWindow(window_) && previous_ &&
      plat::GetWindowProc(window_) != &MStdScrollBar::WindowProc) {
    // A later subclass sits on top and passes messages on to the module's procedure: the
    // window keeps it, and what it passes on goes to the procedure replaced here.
    if (entry != table.entries.end()) entry->second.object = nullptr;
  } else {
    if (plat::IsWindow(window_) && previous_) {
      plat::SetWindowProc(window_, previous_);
      plat::RemoveProp(window_, kScrollProperty);
    }
    if (entry != table.entries.end()) table.entries.erase(entry);
  }
  window_ = 0;
  previous_ = nullptr;
  token_ = 0;
}

void cStdScrollBar::ShowBars(const BarSettings& vertical, const BarSettings& horizontal) {
  for (const int bar : {1, 0}) {
    const BarSettings& settings = bar == 1 ? vertical : horizontal;
    showBar(bar, true);
    disableNoScroll_[bar] = true;
    setRangeEnd(bar, true, settings.min);
    setRangeEnd(bar, false, settings.max);
    setPart(bar, plat::SIF_PAGE, settings.page);
    smallChange_[bar] = settings.smallChange;
  }
}

void cStdScrollBar::showBar(int bar, bool show) {
  if (shown_[bar] == show) return;
  shown_[bar] = show;
  plat::ShowScrollBar(window_, barCode(bar), show);
}

plat::SCROLLINFO cStdScrollBar::read(int bar, plat::UINT mask) const {
  plat::SCROLLINFO info;
  info.fMask = mask;
  plat::GetScrollInfo(window_, barCode(bar), &info);
  return info;
}

void cStdScrollBar::send(int bar, plat::UINT part) {
  record_.fMask = part | (disableNoScroll_[bar] ? plat::SIF_DISABLENOSCROLL : 0);
  position_[bar] = plat::SetScrollInfo(window_, barCode(bar), &record_, true);
}

void cStdScrollBar::setRangeEnd(int bar, bool minimum, std::int32_t value) {
  const plat::SCROLLINFO now = readRange(bar);
  record_.nMin = minimum ? value : now.nMin;
  record_.nMax = minimum ? now.nMax : value;
  send(bar, plat::SIF_RANGE);
}

void cStdScrollBar::setPart(int bar, plat::UINT part, std::int32_t value) {
  if (part == plat::SIF_PAGE)
    record_.nPage = static_cast<plat::UINT>(value);
  else
    record_.nPos = value;
  send(bar, part);
}

// A move by the user: from what the window's bar holds now, to the place the code names.
void cStdScrollBar::scrolled(int bar, int code) {
  const plat::SCROLLINFO now = read(bar, plat::SIF_ALL);
  std::int64_t to = now.nPos;
  bool change = true;
  switch (code) {
    case plat::SB_LINEUP: to -= smallChange_[bar]; break;
    case plat::SB_LINEDOWN: to += smallChange_[bar]; break;
    case plat::SB_PAGEUP: to -= now.nPage; break;
    case plat::SB_PAGEDOWN: to += now.nPage; break;
    case plat::SB_TOP: to = now.nMin; break;
    case plat::SB_BOTTOM: to = now.nMax; break;
    default:  // SB_THUMBPOSITION, SB_THUMBTRACK
      to = now.nTrackPos;
      change = false;
  }
  record_.nPos = towards(to);
  send(bar, plat::SIF_POS);
  if (!events_) return;
  const std::int32_t at = position_[bar];
  if (bar == 0)
    change ? events_->HChange(at) : events_->HScroll(at);
  else
    change ? events_->VChange(at) : events_->VScroll(at);
}

plat::LRESULT cStdScrollBar::WindowProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                        plat::LPARAM lParam) {
  if (msg == plat::WM_HSCROLL || msg == plat::WM_VSCROLL) {
    const int code = static_cast<int>(wParam & 0xFFFF);
    if (code <= plat::SB_BOTTOM) {
      scrolled(msg == plat::WM_HSCROLL ? 0 : 1, code);
      return 0;
    }
  }
  const plat::WNDPROC previous = previous_;
  if (msg != plat::WM_NCDESTROY) return passOn(previous, h, msg, wParam, lParam);
  // The window goes, and its entry with it; the object no longer manages a window.
  const plat::LRESULT result = passOn(previous, h, msg, wParam, lParam);
  scrollTable().entries.erase(token_);
  window_ = 0;
  previous_ = nullptr;
  token_ = 0;
  return result;
}

namespace MStdScrollBar {

plat::LRESULT WindowProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) {
  ScrollTable& table = scrollTable();
  const std::int64_t token = plat::GetProp(h, kScrollProperty);
  const auto entry = token ? table.entries.find(token) : table.entries.end();
  if (entry == table.entries.end() || entry->second.window != h)
    return plat::DefWindowProc(h, msg, wParam, lParam);
  if (cStdScrollBar* object = entry->second.object)
    return object->WindowProc(h, msg, wParam, lParam);
  // The object has gone while a later subclass kept the window's procedure.
  const plat::WNDPROC previous = entry->second.previous;
  if (msg == plat::WM_NCDESTROY) table.entries.erase(entry);
  return passOn(previous, h, msg, wParam, lParam);
}

}  // namespace MStdScrollBar
}  // namespace SdkModuleSupport
