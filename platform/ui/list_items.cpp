#include "platform/ui/list_items.h"

#include <algorithm>
#include <cstring>

#include "platform/base/ascii.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/edit_core.h"
#include "platform/win/win.h"

namespace plat::ui_detail {
namespace {

// Texts compared for sorting and finding: ASCII letters ignoring case.
bool lessNoCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(lowerAscii(x)) < static_cast<unsigned char>(lowerAscii(y));
  });
}

// A message's text: up to its zero character.
std::string_view textOf(LPARAM lParam) {
  return lParam ? std::string_view(reinterpret_cast<const char*>(lParam)) : std::string_view();
}

}  // namespace

int ListItems::insert(std::int64_t index, std::string_view text, bool sorted, bool upperCase) {
  if (index < -1 || index > count()) return -1;
  ListItem item{upperCase ? ui::toUpperText(text) : std::string(text)};
  std::size_t at = index < 0 ? items.size() : static_cast<std::size_t>(index);
  if (sorted && index < 0)
    at = static_cast<std::size_t>(std::upper_bound(items.begin(), items.end(), item.text,
                                                   [](const std::string& t, const ListItem& i) {
                                                     return lessNoCase(t, i.text);
                                                   }) -
                                  items.begin());
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  if (current >= static_cast<int>(at)) ++current;
  return static_cast<int>(at);
}

bool ListItems::remove(std::int64_t index) {
  if (!valid(index)) return false;
  items.erase(items.begin() + index);
  if (current == index)
    current = -1;
  else if (current > index)
    --current;
  return true;
}

int ListItems::find(std::int64_t start, std::string_view text, bool exact) const {
  const int n = count();
  const int from = valid(start) ? static_cast<int>(start) + 1 : 0;
  for (int k = 0; k < n; ++k) {
    const int i = (from + k) % n;
    const std::string& t = items[static_cast<std::size_t>(i)].text;
    if (exact ? equalsNoCaseAscii(t, text) : startsWithNoCaseAscii(t, text)) return i;
  }
  return -1;
}

int ListItems::nextStartingWith(char32_t c) const {
  if (c < 0x20) return -1;
  const std::string prefix = ui::toUtf8(std::u32string(1, c));
  return find(current, prefix, false);
}

std::optional<LRESULT> listMessage(ListItems& list, const ListMessages& m, UINT msg, WPARAM wParam,
                                   LPARAM lParam, bool sorted, bool upperCase) {
  const auto index = static_cast<std::int64_t>(static_cast<std::int32_t>(wParam));
  if (msg == m.add || msg == m.insert) {
    const int at =
        list.insert(msg == m.add ? -1 : index, textOf(lParam), msg == m.add && sorted, upperCase);
    return at < 0 ? m.err : at;
  }
  if (msg == m.remove) return list.remove(index) ? list.count() : m.err;
  if (msg == m.reset) {
    list.clear();
    return 0;
  }
  if (msg == m.count) return list.count();
  if (msg == m.text || msg == m.textLength) {
    if (!list.valid(index)) return m.err;
    const std::string& t = list.items[static_cast<std::size_t>(index)].text;
    if (msg == m.text && lParam) {
      std::memcpy(reinterpret_cast<char*>(lParam), t.data(), t.size());
      reinterpret_cast<char*>(lParam)[t.size()] = '\0';
    }
    return static_cast<LRESULT>(t.size());
  }
  if (msg == m.getData || msg == m.setData) {
    if (!list.valid(index)) return m.err;
    ListItem& item = list.items[static_cast<std::size_t>(index)];
    if (msg == m.getData) return static_cast<LRESULT>(item.data);
    item.data = static_cast<std::uint32_t>(lParam);
    return 0;
  }
  if (msg == m.find || msg == m.findExact) {
    if (list.items.empty()) return m.err;
    const int i = list.find(index, textOf(lParam), msg == m.findExact);
    return i < 0 ? m.err : i;
  }
  return std::nullopt;
}

int navigate(int vk, int current, int count, int page) {
  if (count <= 0) return -1;
  const int step = std::max(1, page - 1);
  int next;
  switch (vk) {
    case VK_UP: next = current < 0 ? 0 : current - 1; break;
    case VK_DOWN: next = current + 1; break;
    case VK_PRIOR: next = current < 0 ? 0 : current - step; break;
    case VK_NEXT: next = current + step; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = count - 1; break;
    default: return -1;
  }
  return std::clamp(next, 0, count - 1);
}

void paintRows(Canvas& c, const ListItems& list, int first, int rowHeight, int width,
               const FontSpec& font, COLORREF textColor, bool checkBoxes, bool multi, int highlight,
               bool focused) {
  c.setFont(font);
  c.setBkMode(TRANSPARENT);
  const int lineHeight = currentTextMetric().lineHeight(font);
  const int textLeft =
      ui::kListTextInset + (checkBoxes ? ui::kCheckBoxSize + ui::kCheckCaptionGap : 0);
  for (int i = std::max(0, first); i < list.count(); ++i) {
    const int y = (i - first) * rowHeight;
    if (y >= c.height()) break;
    const ListItem& item = list.items[static_cast<std::size_t>(i)];
    const bool lit = multi ? item.selected : i == highlight;
    const RECT row{0, y, width, y + rowHeight};
    if (lit) c.fillRect(row, resolveColor(ui::kSelectionColor));
    if (checkBoxes) {
      const RECT box{ui::kListTextInset, y + (rowHeight - ui::kCheckBoxSize) / 2,
                     ui::kListTextInset + ui::kCheckBoxSize,
                     y + (rowHeight - ui::kCheckBoxSize) / 2 + ui::kCheckBoxSize};
      c.fillRect(box, resolveColor(ui::kWindowColor));
      c.frameRect(box, resolveColor(ui::kShadowColor));
      if (item.checked) {
        c.setPen(Pen{resolveColor(ui::kWindowTextColor), 1, PS_SOLID});
        const POINT mark[] = {
            {box.left + 3, box.top + 6}, {box.left + 5, box.top + 8}, {box.left + 10, box.top + 3}};
        c.polyline(mark);
      }
    }
    c.setTextColor(lit ? resolveColor(ui::kSelectionTextColor) : textColor);
    c.textOut(POINT{textLeft, y + (rowHeight - lineHeight) / 2}, item.text);
    if (focused && i == highlight) c.focusRect(row);
  }
}

}  // namespace plat::ui_detail
