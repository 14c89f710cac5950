// The control library's own string table: one multi-language text per id (the English part
// first, then the other languages, each opened by its code between bars, as
// "Text|de|Text|ru|Текст"), real Unicode in UTF-8.
//
// Contract:
// - ctrlStringTable lists every entry in ascending id order, each id once (checked at compile
//   time); a page adds its rows in id order.
// - findCtrlString answers an id's whole entry, or an empty text when the table has none.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace VXRHCRVH__000Ctrl {

struct CtrlStringEntry {
  std::int32_t id;
  std::string_view text;
};

std::span<const CtrlStringEntry> ctrlStringTable() noexcept;
std::string_view findCtrlString(std::int32_t id) noexcept;

}  // namespace VXRHCRVH__000Ctrl
