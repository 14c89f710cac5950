// The library's string table: one multi-language text per id (English first, then the parts of
// other languages, each introduced by its code between bars, as "Text|de|Text|ru|Текст"),
// real Unicode in UTF-8.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace VXRHCRVH__000Vav {

struct StringTableEntry {
  std::int32_t id;
  std::string_view text;
};

// Every entry, in ascending id order.
std::span<const StringTableEntry> stringTable() noexcept;
// The entry text of an id; empty when the table has none.
std::string_view findString(std::int32_t id) noexcept;

}  // namespace VXRHCRVH__000Vav
