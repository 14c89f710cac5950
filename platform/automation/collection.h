// Collection of the automation runtime: items in insertion order, indexed from 1, with
// optional unique string keys that compare ignoring case.
//
// Errors: 5 for a key that is absent or an invalid before/after, 9 for an index out of range,
// 457 for a key already present, 13 for an index that is neither a number nor a text.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/automation/variant.h"

namespace plat {

class PLAT_API Collection {
 public:
  Collection();
  ~Collection();
  Collection(const Collection& o);
  Collection& operator=(const Collection& o);
  Collection(Collection&&) noexcept;
  Collection& operator=(Collection&&) noexcept;

  // Add(item, key, before, after): key, before and after may be missing (Variant::missing()
  // or Empty); before/after name an item by index or key; giving both raises 5.
  void Add(const Variant& item, const Variant& key = Variant::missing(),
           const Variant& before = Variant::missing(), const Variant& after = Variant::missing());
  // Adds a by-reference Variant as the reference itself, at the end (Add stores the value it
  // refers to): the item reads the referenced value as it is then, and assigning through it
  // changes the referenced value.
  void AddReference(const Variant& reference, const Variant& key = Variant::missing());
  // Adds an item at the end without a key, as Add(item) does, taking the value over.
  void Append(Variant item);
  // Item by index (1..Count) or key.
  Variant Item(const Variant& indexOrKey) const;
  // The same without raising: false when there is no such item.
  bool TryItem(const Variant& indexOrKey, Variant* out) const noexcept;
  bool Contains(std::string_view key) const noexcept;
  void Remove(const Variant& indexOrKey);
  // Replaces the item at a 1-based index with a value (as Add stores it), keeping its place
  // and its key; 9 for an index out of range.
  void Replace(std::int32_t index, const Variant& item);
  // Appends a and b to the text at a 1-based index, keeping its place and key, as Replace with
  // the longer text would (without copying the text where nothing else holds it); false, and
  // nothing changed, when that item is no text; 9 for an index out of range.
  bool AppendText(std::int32_t index, std::string_view a, std::string_view b);
  // The item at a 1-based index as stored, and its removal, for a caller that has the index as
  // a number; 9 for an index out of range.
  const Variant& ItemAt(std::int32_t index) const;
  void RemoveAt(std::int32_t index);
  // For a stack of texts that come and go (a call stack's frames): AppendTextItem adds the text
  // at the end without a key, as Append(Variant(std::string(text))) would, with room for `room`
  // bytes more; RemoveAtKeepingRoom removes as RemoveAt does, and keeps the entry for the next
  // AppendTextItem where its item is a text without a key that nothing else holds. The entries
  // are kept by the thread, not by the collection (at most kKeptEntries a thread, of texts of at
  // most kKeptRoom bytes): the next AppendTextItem of any collection of the thread takes one, so
  // a collection whose texts are all removed holds none. Neither changes what the collection
  // answers.
  void AppendTextItem(std::string_view text, std::size_t room);
  void RemoveAtKeepingRoom(std::int32_t index);
  // Frees the entries the thread keeps.
  static void FreeKeptRoom() noexcept;
  static constexpr std::size_t kKeptRoom = 1024;
  static constexpr std::size_t kKeptEntries = 4;
  std::int32_t Count() const noexcept { return static_cast<std::int32_t>(items_.size()); }
  void Clear() noexcept;

  // The items in order, for enumeration (a copy, so the collection may change meanwhile).
  std::vector<Variant> Items() const;
  // The key of the item at a 1-based index ("" when it has none).
  std::string KeyAt(std::int32_t index) const;

 private:
  struct Entry {
    Variant item;
    std::string key;  // as given; "" when none
    bool hasKey = false;
  };
  struct ThreadSpares;
  static ThreadSpares& threadSpares() noexcept;
  // Index (0-based) of an item named by index or key; -1 with *error set when absent.
  std::ptrdiff_t find(const Variant& indexOrKey, int* error) const noexcept;

  std::vector<std::unique_ptr<Entry>> items_;
  std::unordered_map<std::string, Entry*> byKey_;  // folded key -> entry
};

}  // namespace plat
