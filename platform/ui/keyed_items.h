// Inside the window layer: the collections of the tab strip and the image list find their
// items by a 1-based index or by a key compared without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/base/ascii.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"

namespace plat::ui_detail {

// The kinds of their members: a put may come as a put or, for an object, a putref.
inline constexpr std::uint16_t kGet = DISPATCH_PROPERTYGET;
inline constexpr std::uint16_t kPuts = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;
inline constexpr std::uint16_t kGetPut = kGet | kPuts;

// The 0-based position of the item an index (1-based) or a key names: 35600 "Index out of
// bounds" for an index outside, 35601 "Element not found" for a key none has.
inline std::size_t keyedIndex(const std::vector<std::string>& keys, const Variant& indexOrKey,
                              std::string_view source) {
  if (indexOrKey.vt() == VT_BSTR) {
    const std::string key = indexOrKey.toText();
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (!keys[i].empty() && equalsNoCaseAscii(keys[i], key)) return i;
    raiseError(35601, std::string(source), "Element not found");
  }
  const std::int32_t index = indexOrKey.toI4();
  if (index < 1 || static_cast<std::size_t>(index) > keys.size())
    raiseError(35600, std::string(source), "Index out of bounds");
  return static_cast<std::size_t>(index - 1);
}

// A new item's key: none (missing or empty) or one no item has (35602 "Key is not unique in
// collection"). Answers the key.
inline std::string newKey(const std::vector<std::string>& keys, const Variant& key,
                          std::string_view source) {
  if (key.isMissing()) return {};
  std::string k = key.toText();
  for (const std::string& existing : keys)
    if (!k.empty() && equalsNoCaseAscii(existing, k))
      raiseError(35602, std::string(source), "Key is not unique in collection");
  return k;
}

// Where a new item goes: the 1-based Index given (at most one past the end) or the end.
inline std::size_t newPosition(std::size_t count, const Variant& index, std::string_view source) {
  if (index.isMissing()) return count;
  const std::int32_t i = index.toI4();
  if (i < 1 || static_cast<std::size_t>(i) > count + 1)
    raiseError(35600, std::string(source), "Index out of bounds");
  return static_cast<std::size_t>(i - 1);
}

}  // namespace plat::ui_detail
