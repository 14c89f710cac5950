#include "platform/automation/collection.h"

#include <algorithm>
#include <array>

#include "platform/automation/text.h"
#include "platform/base/thread_end.h"

namespace plat {

namespace {
std::string foldKey(std::string_view k) { return LCase(k); }
bool isAbsent(const Variant& v) { return v.isMissing() || v.isEmpty(); }
}  // namespace

Collection::Collection() = default;
Collection::~Collection() = default;
Collection::Collection(Collection&&) noexcept = default;
Collection& Collection::operator=(Collection&&) noexcept = default;

Collection::Collection(const Collection& o) {
  for (const auto& e : o.items_) {
    items_.push_back(std::make_unique<Entry>(*e));
    if (e->hasKey) byKey_[foldKey(e->key)] = items_.back().get();
  }
}

Collection& Collection::operator=(const Collection& o) {
  if (this != &o) {
    Collection c(o);
    *this = std::move(c);
  }
  return *this;
}

std::ptrdiff_t Collection::find(const Variant& in, int* error) const noexcept {
  Variant v = in.deref();
  if (v.isString()) {
    auto it = byKey_.find(foldKey(v.str()));
    if (it == byKey_.end()) {
      *error = rt::InvalidCall;
      return -1;
    }
    for (std::size_t k = 0; k < items_.size(); ++k)
      if (items_[k].get() == it->second) return static_cast<std::ptrdiff_t>(k);
    *error = rt::InvalidCall;
    return -1;
  }
  std::int64_t index;
  try {
    if (!v.isNumeric(true)) {
      *error = rt::TypeMismatch;
      return -1;
    }
    index = v.toI4();
  } catch (const ComError&) {
    *error = rt::SubscriptOutOfRange;
    return -1;
  }
  if (index < 1 || index > static_cast<std::int64_t>(items_.size())) {
    *error = rt::SubscriptOutOfRange;
    return -1;
  }
  return static_cast<std::ptrdiff_t>(index - 1);
}

void Collection::Add(const Variant& item, const Variant& keyIn, const Variant& before,
                     const Variant& after) {
  Variant key = keyIn.deref();
  bool hasBefore = !isAbsent(before.deref()), hasAfter = !isAbsent(after.deref());
  if (hasBefore && hasAfter) raiseError(rt::InvalidCall);
  std::string keyText, folded;
  bool hasKey = !isAbsent(key);
  if (hasKey) {
    if (!key.isString())
      keyText = key.toText();
    else
      keyText = key.str();
    folded = foldKey(keyText);
    if (byKey_.count(folded)) raiseError(rt::DuplicateKey);
  }
  std::size_t pos = items_.size();
  if (hasBefore || hasAfter) {
    int err = 0;
    std::ptrdiff_t at = find(hasBefore ? before : after, &err);
    if (at < 0) raiseError(err == rt::TypeMismatch ? rt::TypeMismatch : rt::InvalidCall);
    pos = static_cast<std::size_t>(at) + (hasAfter ? 1 : 0);
  }
  auto e = std::make_unique<Entry>();
  e->item = item.deref();
  e->key = std::move(keyText);
  e->hasKey = hasKey;
  Entry* raw = e.get();
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(pos), std::move(e));
  if (hasKey) byKey_[std::move(folded)] = raw;
}

void Collection::AddReference(const Variant& reference, const Variant& key) {
  Add(Variant(), key);
  items_.back()->item = reference;
}

void Collection::Append(Variant item) {
  auto e = std::make_unique<Entry>();
  if (item.isByRef())
    e->item = item.deref();
  else
    e->item = std::move(item);
  items_.push_back(std::move(e));
}

Variant Collection::Item(const Variant& indexOrKey) const {
  if (indexOrKey.isString()) {
    auto it = byKey_.find(foldKey(indexOrKey.str()));
    if (it == byKey_.end()) raiseError(rt::InvalidCall);
    return it->second->item;
  }
  int err = 0;
  std::ptrdiff_t at = find(indexOrKey, &err);
  if (at < 0) raiseError(err);
  return items_[static_cast<std::size_t>(at)]->item;
}

bool Collection::TryItem(const Variant& indexOrKey, Variant* out) const noexcept {
  if (indexOrKey.isString()) {
    auto it = byKey_.find(foldKey(indexOrKey.str()));
    if (it == byKey_.end()) return false;
    if (out) *out = it->second->item;
    return true;
  }
  int err = 0;
  std::ptrdiff_t at = find(indexOrKey, &err);
  if (at < 0) return false;
  if (out) *out = items_[static_cast<std::size_t>(at)]->item;
  return true;
}

bool Collection::Contains(std::string_view key) const noexcept {
  return byKey_.count(foldKey(key)) != 0;
}

void Collection::Remove(const Variant& indexOrKey) {
  int err = 0;
  std::ptrdiff_t at = find(indexOrKey, &err);
  if (at < 0) raiseError(err);
  auto& e = items_[static_cast<std::size_t>(at)];
  if (e->hasKey) byKey_.erase(foldKey(e->key));
  items_.erase(items_.begin() + at);
}

void Collection::Replace(std::int32_t index, const Variant& item) {
  if (index < 1 || index > Count()) raiseError(rt::SubscriptOutOfRange);
  items_[static_cast<std::size_t>(index - 1)]->item = item.deref();
}

bool Collection::AppendText(std::int32_t index, std::string_view a, std::string_view b) {
  if (index < 1 || index > Count()) raiseError(rt::SubscriptOutOfRange);
  return items_[static_cast<std::size_t>(index - 1)]->item.appendText(a, b);
}

const Variant& Collection::ItemAt(std::int32_t index) const {
  if (index < 1 || index > Count()) raiseError(rt::SubscriptOutOfRange);
  return items_[static_cast<std::size_t>(index - 1)]->item;
}

void Collection::RemoveAt(std::int32_t index) {
  if (index < 1 || index > Count()) raiseError(rt::SubscriptOutOfRange);
  auto& e = items_[static_cast<std::size_t>(index - 1)];
  if (e->hasKey) byKey_.erase(foldKey(e->key));
  items_.erase(items_.begin() + (index - 1));
}

// The entries RemoveAtKeepingRoom kept, for the next AppendTextItem of any collection of the
// thread: texts without a key that nothing else holds. Constant-initialised and trivially
// destroyed, so that the thread finds them at one look-up; the entries themselves are freed when
// the thread ends, by a second object made when the first entry is kept. Nothing is kept after.
struct Collection::ThreadSpares {
  std::array<Entry*, kKeptEntries> entries{};  // owned
  std::size_t count = 0;
  bool freedAtEnd = false;  // the object that frees them at the thread's end is made
  bool ended = false;       // the thread is ending: nothing more is kept

  std::unique_ptr<Entry> take() noexcept { return std::unique_ptr<Entry>(entries[--count]); }
  void keep(std::unique_ptr<Entry>& e) noexcept {
    if (!freedAtEnd) {
      callAtThreadEnd<&ThreadSpares::end>();
      freedAtEnd = true;
    }
    entries[count++] = e.release();
  }
  void freeAll() noexcept {
    while (count > 0) delete entries[--count];
  }
  static void end() noexcept {
    ThreadSpares& kept = threadSpares();
    kept.freeAll();
    kept.ended = true;
  }
};

Collection::ThreadSpares& Collection::threadSpares() noexcept {
  constinit thread_local ThreadSpares spares;
  return spares;
}

void Collection::FreeKeptRoom() noexcept { threadSpares().freeAll(); }

void Collection::AppendTextItem(std::string_view text, std::size_t room) {
  // Room first, growing as push_back would: an entry taken below is placed without failing.
  if (items_.size() == items_.capacity())
    items_.reserve(std::max<std::size_t>(4, 2 * items_.capacity()));
  for (ThreadSpares& kept = threadSpares(); kept.count > 0;) {
    std::unique_ptr<Entry> spare = kept.take();
    if (spare->item.setUniqueText(text)) {
      items_.push_back(std::move(spare));
      return;
    }
  }
  std::string s;
  s.reserve(text.size() + room);
  s.append(text);
  auto e = std::make_unique<Entry>();
  e->item = Variant(std::move(s));
  items_.push_back(std::move(e));
}

void Collection::RemoveAtKeepingRoom(std::int32_t index) {
  if (index < 1 || index > Count()) raiseError(rt::SubscriptOutOfRange);
  auto& e = items_[static_cast<std::size_t>(index - 1)];
  if (e->hasKey) {
    byKey_.erase(foldKey(e->key));
  } else if (ThreadSpares& kept = threadSpares(); kept.count < kKeptEntries && !kept.ended) {
    if (const std::size_t room = e->item.uniqueTextCapacity(); room > 0 && room <= kKeptRoom)
      kept.keep(e);
  }
  items_.erase(items_.begin() + (index - 1));
}

void Collection::Clear() noexcept {
  byKey_.clear();
  items_.clear();
}

std::vector<Variant> Collection::Items() const {
  std::vector<Variant> out;
  out.reserve(items_.size());
  for (const auto& e : items_) out.push_back(e->item);
  return out;
}

std::string Collection::KeyAt(std::int32_t index) const {
  if (index < 1 || index > Count()) raiseError(rt::SubscriptOutOfRange);
  return items_[static_cast<std::size_t>(index - 1)]->key;
}

}  // namespace plat
