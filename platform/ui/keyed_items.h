// Inside the window layer: the collections of the tab strip and the image list find their
// items by a 1-based index or by a key compared without regard to case, and keep their keys
// unique.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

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
// bounds" for an index outside, 35601 "Element not found" for a key none has. Items are the
// collection's items in order, each with its key (`->key`).
template <class Items>
std::size_t keyedIndex(const Items& items, const Variant& indexOrKey, std::string_view source) {
  if (indexOrKey.vt() == VT_BSTR) {
    const std::string key = indexOrKey.toText();
    for (std::size_t i = 0; i < items.size(); ++i)
      if (!items[i]->key.empty() && equalsNoCaseAscii(items[i]->key, key)) return i;
    raiseError(35601, std::string(source), "Element not found");
  }
  const std::int32_t index = indexOrKey.toI4();
  if (index < 1 || static_cast<std::size_t>(index) > items.size())
    raiseError(35600, std::string(source), "Index out of bounds");
  return static_cast<std::size_t>(index - 1);
}

// The keys a collection's items hold, each non-empty one once, compared without regard to
// case: whether a new key is unique is one look-up, so n items with keys are added in linear
// time.
class ItemKeys {
 public:
  // A new item's key: none (missing or empty) or one no item holds (35602 "Key is not unique in
  // collection"). Answers the key; nothing is held yet.
  std::string check(const Variant& key, std::string_view source) const {
    if (key.isMissing()) return {};
    std::string k = key.toText();
    if (!k.empty() && held_.find(std::string_view(k)) != held_.end())
      raiseError(35602, std::string(source), "Key is not unique in collection");
    return k;
  }
  // The key (as check answered it) is an item's from now on.
  void hold(const std::string& key) {
    if (!key.empty()) held_.insert(key);
  }
  // The item that held the key is gone.
  void release(std::string_view key) {
    if (auto at = held_.find(key); at != held_.end()) held_.erase(at);
  }
  void clear() noexcept { held_.clear(); }
  // An item's key changes from `old` to `key`: checked as a new key, unless it is the item's own
  // in other letter cases; the new one is held in place of the old. Answers the new key.
  std::string rename(std::string_view old, const Variant& key, std::string_view source) {
    std::string k = key.toText();
    if (k.empty() || !equalsNoCaseAscii(k, old)) check(key, source);
    release(old);
    hold(k);
    return k;
  }

 private:
  std::unordered_set<std::string, AsciiFoldHash, AsciiFoldEqual> held_;
};

// Where a new item goes: the 1-based Index given (at most one past the end) or the end.
inline std::size_t newPosition(std::size_t count, const Variant& index, std::string_view source) {
  if (index.isMissing()) return count;
  const std::int32_t i = index.toI4();
  if (i < 1 || static_cast<std::size_t>(i) > count + 1)
    raiseError(35600, std::string(source), "Index out of bounds");
  return static_cast<std::size_t>(i - 1);
}

}  // namespace plat::ui_detail
