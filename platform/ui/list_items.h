// Inside the window layer: the items of a list box or a combo box's list, the messages both
// answer alike, and the painting of their rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/win/types.h"

namespace plat::ui_detail {

struct ListItem {
  std::string text;
  std::uint32_t data = 0;
  bool selected = false;  // a multi-select list box's selection
  bool checked = false;   // a check list's check
};

struct ListItems {
  std::vector<ListItem> items;
  int current = -1;  // the selected (caret) item; -1 none

  int count() const { return static_cast<int>(items.size()); }
  bool valid(std::int64_t i) const { return i >= 0 && i < count(); }
  // Adds at the index (-1: the end, or in order when sorted); answers the index or -1.
  int insert(std::int64_t index, std::string_view text, bool sorted, bool upperCase);
  bool remove(std::int64_t index);
  void clear() {
    items.clear();
    current = -1;
  }
  // The first item from after `start` (wrapping) whose text starts with (prefix) or equals
  // (exact) the text, ignoring case; -1 for none.
  int find(std::int64_t start, std::string_view text, bool exact) const;
  // The next item after the current one starting with the character, wrapping; -1 for none.
  int nextStartingWith(char32_t c) const;
};

// The messages the list and combo classes share, by the list's own numbers (LB_ or CB_
// given): add, insert, delete, reset, count, text, text length, data, find. nullopt for others.
struct ListMessages {
  UINT add, insert, remove, reset, count, text, textLength, getData, setData, find, findExact;
  LRESULT err;
};
std::optional<LRESULT> listMessage(ListItems& list, const ListMessages& m, UINT msg, WPARAM wParam,
                                   LPARAM lParam, bool sorted, bool upperCase);

// The new current item for a navigation key (Up, Down, Home, End, Page keys) from the current
// one over count items with a page of `page` rows; -1 when the key is none of them.
int navigate(int vk, int current, int count, int page);

// Paints rows first..: text in the font, the current (or selected) ones highlighted, a check
// box before each item when checkBoxes.
void paintRows(Canvas& c, const ListItems& list, int first, int rowHeight, int width,
               const FontSpec& font, COLORREF textColor, bool checkBoxes, bool multi, int highlight,
               bool focused);

}  // namespace plat::ui_detail
