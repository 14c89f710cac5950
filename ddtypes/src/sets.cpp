// Keyed sets: elements filed under a text key made from the element when it is added; keys
// are unique and compared ignoring case; entries keep the order they were added in.
#include <atomic>
#include <memory>
#include <new>
#include <unordered_map>

#include "ddtypes/src/internal.h"
#include "ddtypes/transaction_look.h"
#include "platform/automation/text.h"
#include "platform/base/ascii.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/small_blocks.h"

namespace VXRHartTypes {
namespace {

std::string fold(std::string_view key) {
  for (unsigned char c : key)
    if (c >= 0x80) return plat::LCase(key);
  return plat::toLowerAscii(key);
}
// The same for a key made for the purpose: a plain ASCII key is lowered in place.
std::string fold(std::string&& key) {
  for (unsigned char c : key)
    if (c >= 0x80) return plat::LCase(key);
  for (char& c : key) c = plat::lowerAscii(c);
  return std::move(key);
}

// Entries with folded keys; small sets search linearly, large ones through an index. A key is
// kept as an immutable text in a block of its own, which a copy of the set shares. The keys and
// elements themselves are held in a block that a copy of the whole store shares (share) until
// one of the stores changes it: whoever changes a block another store holds takes a copy of it
// first (mine()), so each store reads what it was given. The index is each store's own.
template <class T>
class KeyedStore {
 public:
  static constexpr std::size_t kIndexFrom = 24;

  KeyedStore() = default;
  KeyedStore(const KeyedStore&) = delete;
  KeyedStore& operator=(const KeyedStore&) = delete;
  ~KeyedStore() { drop(entries_); }

  std::size_t size() const { return entries_ ? entries_->keys.size() : 0; }
  const T& at(std::size_t i) const { return entries_->items[i]; }
  std::ptrdiff_t find(std::string_view folded) const {
    const std::size_t n = size();
    if (n < kIndexFrom) {
      for (std::size_t i = 0; i < n; ++i)
        if (entries_->keys[i].view() == folded) return static_cast<std::ptrdiff_t>(i);
      return -1;
    }
    if (index_.empty()) rebuild();
    auto it = index_.find(folded);
    return it == index_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
  }
  const Text& keyAt(std::size_t i) const { return entries_->keys[i]; }
  void reserve(std::size_t n) {
    Entries& e = mine();
    e.keys.reserve(n);
    e.items.reserve(n);
  }
  // Appends a key of another store known not to be filed (the index, when built, follows).
  void append(const Text& folded, T item) {
    Entries& e = mine();
    if (!index_.empty()) index_.emplace(std::string(folded.view()), e.keys.size());
    e.keys.push_back(folded);
    e.items.push_back(std::move(item));
  }
  // Appends; false when the key is already filed.
  bool add(std::string folded, T item) {
    if (find(folded) >= 0) return false;
    Text key = Text::ownBlock(folded);
    Entries& e = mine();
    if (!index_.empty()) index_.emplace(std::move(folded), e.keys.size());
    e.keys.push_back(std::move(key));
    e.items.push_back(std::move(item));
    return true;
  }
  // Replaces every element by what make gives for it, under its key (the entries this store
  // shares with another are copied first).
  template <class Make>
  void replaceEach(const Make& make) {
    if (size() == 0) return;
    Entries& e = mine();
    for (T& item : e.items) item = make(item);
  }
  void removeAt(std::size_t i) {
    Entries& e = mine();
    e.keys.erase(e.keys.begin() + static_cast<std::ptrdiff_t>(i));
    e.items.erase(e.items.begin() + static_cast<std::ptrdiff_t>(i));
    index_.clear();
  }
  void clear() {
    drop(std::exchange(entries_, nullptr));
    clearIndex();
  }
  // An empty store takes another's keys and elements as they are, in their order: the block that
  // holds them, shared until either store changes it.
  void share(const KeyedStore& o) {
    if (o.entries_) o.entries_->holders.fetch_add(1, std::memory_order_relaxed);
    drop(std::exchange(entries_, o.entries_));
    clearIndex();
  }
  // Whether the other store holds the very block of entries this one holds.
  bool holdsTheEntriesOf(const KeyedStore& o) const { return entries_ == o.entries_; }

 private:
  struct Entries {
    std::vector<Text> keys;
    std::vector<T> items;
    std::atomic<std::uint32_t> holders{1};
    static void* operator new(std::size_t size) { return plat::takeSmallBlock(size); }
    static void operator delete(void* p, std::size_t size) noexcept {
      plat::giveSmallBlock(p, size);
    }
  };
  // The block to change: a new one where there is none, a copy where another store holds it.
  Entries& mine() {
    if (!entries_) {
      entries_ = new Entries;
    } else if (entries_->holders.load(std::memory_order_acquire) != 1) {
      std::unique_ptr<Entries> copy(new Entries);
      copy->keys = entries_->keys;
      copy->items = entries_->items;
      drop(std::exchange(entries_, copy.release()));
    }
    return *entries_;
  }
  static void drop(Entries* e) noexcept {
    if (e && e->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete e;
  }
  // Most stores never build their index: an empty one is left as it is.
  void clearIndex() {
    if (!index_.empty()) index_.clear();
  }
  void rebuild() const {
    index_.reserve(entries_->keys.size());
    for (std::size_t i = 0; i < entries_->keys.size(); ++i)
      index_.emplace(std::string(entries_->keys[i].view()), i);
  }
  Entries* entries_ = nullptr;
  // Looked up by the folded key as it is given, without a string of its own.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };
  mutable std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

// The elements a store holds when a walk starts, for a walk that may change the set: a small
// set's are held in room of the snapshot's own, a larger one's in a vector.
template <class T>
class Snapshot {
 public:
  template <class Store>
  explicit Snapshot(const Store& store) {
    const std::size_t n = store.size();
    if (n > kInPlace) {
      more_.reserve(n);
      for (std::size_t i = 0; i < n; ++i) more_.push_back(store.at(i));
      begin_ = more_.data();
      size_ = n;
      return;
    }
    begin_ = reinterpret_cast<T*>(room_);
    for (; size_ < n; ++size_) new (begin_ + size_) T(store.at(size_));
  }
  ~Snapshot() {
    if (begin_ != reinterpret_cast<T*>(room_)) return;
    for (std::size_t i = 0; i < size_; ++i) begin_[i].~T();
  }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  std::size_t size() const { return size_; }
  const T* begin() const { return begin_; }
  const T* end() const { return begin_ + size_; }
  const T& operator[](std::size_t i) const { return begin_[i]; }

 private:
  static constexpr std::size_t kInPlace = 16;
  alignas(T) unsigned char room_[kInPlace * sizeof(T)];
  T* begin_ = nullptr;
  std::size_t size_ = 0;
  std::vector<T> more_;
};

[[noreturn]] void raiseDuplicate(std::string_view source) {
  plat::raiseError(plat::rt::DuplicateKey, std::string(source),
                   "This key is already associated with an element of this set");
}
[[noreturn]] void raiseMissingKey(std::string_view source) {
  plat::raiseError(plat::rt::InvalidCall, std::string(source),
                   "No element of this set has that key");
}
[[noreturn]] void raisePosition(std::string_view source) {
  plat::raiseError(plat::rt::SubscriptOutOfRange, std::string(source),
                   "The position is outside the set");
}

// The folded key of an element filed by number ("I" and the number's decimal digits, folded),
// written in place: a look-up or a comparison by number builds no text of its own. The digits are
// written from the last, as few as the number has.
struct FoldedNumKey {
  explicit FoldedNumKey(std::int64_t n) {
    std::uint64_t u = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    do {
      *--at = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u != 0);
    if (n < 0) *--at = '-';
    *--at = 'i';
  }
  FoldedNumKey(const FoldedNumKey&) = delete;
  FoldedNumKey& operator=(const FoldedNumKey&) = delete;
  std::string_view view() const { return {at, static_cast<std::size_t>(text + sizeof text - at)}; }
  char text[24];
  char* at = text + sizeof text;
};
// Whether a set's Derived files its elements by number (gives number(E*) instead of key(E*)).
template <class Derived, class E>
constexpr bool kFiledByNumber = requires(E* e) {
  Derived::number(e);
};

// The shared shape of the object sets. Derived gives: key(E*) (or, for a set filed by number,
// number(E*), the key being "I" and its digits), label, level0 (or nullptr),
// emptiesOnCopy, membersRule, checkAdd(E*) and copyFlags(Derived*).
template <class Derived, class I, class E, class... More>
class ObjectSet : public Dual<I, IDDSetElements, IDDElementLending, More...> {
 public:
  void LendElements() override { lent_ = true; }
  void VisitElements(const std::function<bool(plat::Unknown*)>& Visit) override {
    // A snapshot, as NewEnum takes: a visit that changes the set does not change the walk.
    const Snapshot<ComPtr<E>> items(store_);
    for (const ComPtr<E>& e : items)
      if (!Visit(static_cast<plat::Unknown*>(e.get()))) return;
  }
  // The elements as they are stored, in order, until look answers true; for a look that changes
  // nothing (a visit that may change the set walks a snapshot).
  template <class Look>
  void lookInPlace(const Look& look) const {
    for (std::size_t i = 0; i < store_.size(); ++i)
      if (look(store_.at(i).get())) return;
  }
  void Add(E* NewElement) override {
    self()->checkAdd(NewElement);
    if (!NewElement) raiseNoObject(Derived::source);
    if (!store_.add(Derived::foldedKey(NewElement), ComPtr<E>(NewElement)))
      raiseDuplicate(Derived::source);
  }
  void Insert(E* NewElement) override {
    Remove(NewElement);
    Add(NewElement);
  }
  void Remove(E* Element) override {
    plat::ignoreErrors([&] {
      if (!Element) return;
      std::ptrdiff_t i = Derived::findKeyOf(store_, Element);
      if (i >= 0) store_.removeAt(static_cast<std::size_t>(i));
    });
  }
  std::int32_t Count() override { return static_cast<std::int32_t>(store_.size()); }
  ComPtr<plat::IEnumVariant> NewEnum() override {
    // What the enumerator hands out a caller may change: a set that holds lent elements takes
    // its own first.
    if (lent_) {
      store_.replaceEach([](const ComPtr<E>& e) { return e ? ComPtr<E>(e->GetCopy()) : e; });
      lent_ = false;
    }
    std::vector<Variant> items;
    items.reserve(store_.size());
    for (std::size_t i = 0; i < store_.size(); ++i)
      items.push_back(Variant::dispatch(
          ComPtr<plat::Unknown>(static_cast<plat::Unknown*>(store_.at(i).get()))));
    return plat::makeVariantEnumerator(std::move(items));
  }
  bool IsInSet(E* Element) override {
    bool found = false;
    plat::ignoreErrors([&] {
      if (Element) found = Derived::findKeyOf(store_, Element) >= 0;
    });
    return found;
  }
  ComPtr<I> GetCopy() override {
    auto c = plat::makeObject<Derived>();
    c->SetFromObject(self());
    return c;
  }
  void SetFromObject(I* ToCopy) override {
    Derived* o = impl<Derived>(ToCopy, Derived::source);
    self()->copyFlags(o);
    if (Derived::emptiesOnCopy) {
      if (o == self()) return;
      store_.clear();
    }
    // The elements taken are lent to this set as they are to the source.
    if (o->lent_) lent_ = true;
    if (!Derived::emptiesOnCopy && store_.size() != 0) {
      // A snapshot, so that copying a set into itself ends.
      const Snapshot<ComPtr<E>> items(o->store_);
      for (const auto& e : items) Add(e.get());
      return;
    }
    // Into an empty set (emptied, or one that held nothing, where each Add would take the same
    // steps): while each element's key is the one the source filed it under (the source's keys
    // are unique), it cannot be filed already and is appended without a search. The elements so
    // found are not appended one by one while this set stays empty and the source holds the
    // entries the walk began with: where every element is so, this set takes those entries
    // shared; otherwise, and where a step raises, the ones found are appended first, with the
    // keys the source held for them, as each step would have appended them. The walk holds the
    // entries it began with (as a snapshot would): a change of the source meanwhile goes to a copy.
    KeyedStore<ComPtr<E>> begun;
    begun.share(o->store_);
    const std::size_t count = begun.size();
    std::size_t found = 0;
    const auto appendFound = [&] {
      if (found == 0) return;
      store_.reserve(count);
      for (std::size_t k = 0; k < found; ++k) store_.append(begun.keyAt(k), begun.at(k));
      found = 0;
    };
    bool asFiled = true;
    try {
      for (std::size_t i = 0; i < count; ++i) {
        E* e = begun.at(i).get();
        self()->checkAdd(e);
        if (!e) raiseNoObject(Derived::source);
        if (asFiled && i < o->store_.size() && Derived::keyIs(e, o->store_.keyAt(i).view())) {
          if (found == i && store_.size() == 0 && o->store_.holdsTheEntriesOf(begun)) {
            ++found;
            continue;
          }
          appendFound();
          store_.reserve(count);
          store_.append(o->store_.keyAt(i), ComPtr<E>(e));
          continue;
        }
        appendFound();
        store_.reserve(count);
        asFiled = false;
        if (!store_.add(Derived::foldedKey(e), ComPtr<E>(e))) raiseDuplicate(Derived::source);
      }
    } catch (...) {
      appendFound();
      throw;
    }
    if (found != 0) store_.share(begun);
  }
  // Whether an element's key, folded, is the one given (Derived may tell it without the key; a
  // number's key is written in place).
  static bool keyIs(E* e, std::string_view folded) {
    if constexpr (kFiledByNumber<Derived, E>)
      return folded == FoldedNumKey(Derived::number(e)).view();
    else
      return fold(Derived::key(e)) == folded;
  }
  // An element's key, folded.
  static std::string foldedKey(E* e) {
    if constexpr (kFiledByNumber<Derived, E>)
      return std::string(FoldedNumKey(Derived::number(e)).view());
    else
      return fold(Derived::key(e));
  }
  // Where the store files an element's key, folded; -1 where nowhere (Derived may find it
  // without making the key; a number's key is written in place).
  static std::ptrdiff_t findKeyOf(const KeyedStore<ComPtr<E>>& store, E* e) {
    if constexpr (kFiledByNumber<Derived, E>)
      return store.find(FoldedNumKey(Derived::number(e)).view());
    else
      return store.find(Derived::foldedKey(e));
  }
  bool Compare(I* ToCompare) override {
    Derived* o = impl<Derived>(ToCompare, Derived::source);
    if (!self()->flagsEqual(o)) return false;
    if (store_.size() != o->store_.size()) return false;
    for (std::size_t i = 0; i < o->store_.size(); ++i) {
      E* theirs = o->store_.at(i).get();
      std::ptrdiff_t mine = -1;
      plat::ignoreErrors([&] { mine = Derived::findKeyOf(store_, theirs); });
      if (mine < 0) return false;
      if (!Derived::membersRule && !store_.at(static_cast<std::size_t>(mine))->Compare(theirs))
        return false;
    }
    return true;
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) {
      if (!Derived::level0) return {};
      return Variant(std::string(Derived::level0) + std::to_string(store_.size()) + "}");
    }
    std::string s = Derived::label + std::to_string(store_.size());
    if (InfoLevel >= 2) {
      s += ", Items: {";
      for (std::size_t i = 0; i < store_.size(); ++i) {
        appendItem(s, store_.at(i), InfoLevel);
      }
      s += "}";
    }
    s += "}";
    return Variant(s);
  }

  // Defaults for the sets without flags or kind rules.
  void checkAdd(E*) {}
  void copyFlags(Derived*) {}
  bool flagsEqual(Derived*) { return true; }

 protected:
  ComPtr<E> itemAt(std::int32_t Index) {
    if (Index < 1 || static_cast<std::size_t>(Index) > store_.size())
      raisePosition(Derived::source);
    return store_.at(static_cast<std::size_t>(Index - 1));
  }
  ComPtr<E> findStored(const std::string& key) { return findFolded(fold(key)); }
  ComPtr<E> findFolded(std::string_view folded) {
    std::ptrdiff_t i = store_.find(folded);
    if (i < 0) raiseMissingKey(Derived::source);
    return store_.at(static_cast<std::size_t>(i));
  }
  template <class R>
  ComPtr<R> unionWith(R* NewSet) {
    ComPtr<R> result = GetCopy();
    Derived* n = impl<Derived>(NewSet, Derived::source);
    if (n->lent_) impl<Derived>(result.get(), Derived::source)->lent_ = true;
    std::vector<ComPtr<E>> items;
    for (std::size_t i = 0; i < n->store_.size(); ++i) items.push_back(n->store_.at(i));
    for (auto& e : items) result->Insert(e.get());
    return result;
  }
  Derived* self() { return static_cast<Derived*>(this); }
  KeyedStore<ComPtr<E>> store_;
  // The stored elements may be held by sets of other owners (LendElements).
  bool lent_ = false;
};

std::string definitionKey(_CDefinition* d) { return "I" + d->Name(); }
// fold(definitionKey(d)) written in place where the name is found in place as plain ASCII text
// that fits; made() false otherwise.
class FoldedDefinitionKey {
 public:
  explicit FoldedDefinitionKey(_CDefinition* d) {
    std::string_view name;
    if (!definitionNameInPlace(d, name) || name.size() >= sizeof text_ || !plat::isAsciiText(name))
      return;
    text_[0] = 'i';
    for (std::size_t i = 0; i < name.size(); ++i) text_[i + 1] = plat::lowerAscii(name[i]);
    size_ = name.size() + 1;
  }
  bool made() const { return size_ != 0; }
  std::string_view view() const { return {text_, size_}; }

 private:
  char text_[80];
  std::size_t size_ = 0;
};
// Where a store of definitions files fold(definitionKey(d)).
std::ptrdiff_t findDefinitionKey(const KeyedStore<ComPtr<_CDefinition>>& store, _CDefinition* d) {
  const FoldedDefinitionKey key(d);
  return key.made() ? store.find(key.view()) : store.find(fold(definitionKey(d)));
}
// Whether fold(definitionKey(d)) is the key given, told from the name in place where it is plain
// ASCII.
bool definitionKeyIs(_CDefinition* d, std::string_view folded) {
  std::string_view name;
  if (!definitionNameInPlace(d, name) || !plat::isAsciiText(name))
    return fold(definitionKey(d)) == folded;
  if (folded.size() != name.size() + 1 || folded[0] != 'i') return false;
  const char *p = name.data(), *q = folded.data() + 1;
  std::size_t n = name.size();
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i)
      if (plat::lowerAscii(p[i]) != q[i]) return false;
    return true;
  }
  // Each byte of the name made lower case against the key's, eight at a time, the last eight
  // read as the word that ends either.
  namespace words = plat::ascii_words;
  for (; n >= 8; p += 8, q += 8, n -= 8)
    if (words::folded(p, 8) != words::word(q, 8)) return false;
  return n == 0 || words::foldedTail(p + n, n) == words::tailWord(q + n, n);
}

class CDefinitionSet final : public ObjectSet<CDefinitionSet, _CDefinitionSet, _CDefinition> {
 public:
  static constexpr const char* source = "CDefinitionSet";
  static constexpr const char* label = "DefinitionSet{Count:";
  static constexpr const char* level0 = nullptr;
  static constexpr bool emptiesOnCopy = false;
  static constexpr bool membersRule = true;
  static std::string key(_CDefinition* d) { return definitionKey(d); }
  static bool keyIs(_CDefinition* d, std::string_view folded) { return definitionKeyIs(d, folded); }
  static std::ptrdiff_t findKeyOf(const KeyedStore<ComPtr<_CDefinition>>& store, _CDefinition* d) {
    return findDefinitionKey(store, d);
  }

  Variant UseExactKind() override { return rule_.useExactKind; }
  void UseExactKind(const Variant& v) override { rule_.useExactKind = v.deref(); }
  enumDDObjectKind KindUsed() override { return rule_.kindUsed; }
  void KindUsed(enumDDObjectKind v) override { rule_.setKindUsed(v); }
  ComPtr<_CDefinitionSet> Union(_CDefinitionSet* NewSet) override { return unionWith(NewSet); }
  ComPtr<_CDefinition> Item(std::int32_t Index) override { return itemAt(Index)->GetCopy(); }
  ComPtr<_CDefinition> FindItem(std::string_view Name) override {
    return findStored("I" + std::string(Name))->GetCopy();
  }

  void checkAdd(_CDefinition* d) { rule_.checkAdd(d); }
  void copyFlags(CDefinitionSet* o) { rule_.copyFrom(o->rule_); }
  bool flagsEqual(CDefinitionSet* o) { return rule_.equals(o->rule_); }

 private:
  KindRule rule_;
};

class CVariableDefinitionSet final
    : public ObjectSet<CVariableDefinitionSet, _CVariableDefinitionSet, _CDefinition> {
 public:
  static constexpr const char* source = "CVariableDefinitionSet";
  static constexpr const char* label = "VariableDefinitionSet{Count:";
  static constexpr const char* level0 = "DefinitionSet{Count:";
  static constexpr bool emptiesOnCopy = false;
  static constexpr bool membersRule = true;
  static std::string key(_CDefinition* d) { return definitionKey(d); }
  static bool keyIs(_CDefinition* d, std::string_view folded) { return definitionKeyIs(d, folded); }
  static std::ptrdiff_t findKeyOf(const KeyedStore<ComPtr<_CDefinition>>& store, _CDefinition* d) {
    return findDefinitionKey(store, d);
  }

  // A definition set holding this set's definitions with those of NewSet inserted.
  ComPtr<_CDefinitionSet> Union(_CDefinitionSet* NewSet) override {
    ComPtr<_CDefinitionSet> result = newDefinitionSet();
    for (std::size_t i = 0; i < store_.size(); ++i) result->Add(store_.at(i).get());
    if (!NewSet) raiseNoObject(source);
    ComPtr<plat::IEnumVariant> e = NewSet->NewEnum();
    Variant v;
    std::uint32_t got = 0;
    while (e->Next(1, &v, &got) == plat::S_OK && got == 1) {
      ComPtr<_CDefinition> d = plat::query<_CDefinition>(v.object());
      result->Insert(d.get());
    }
    return result;
  }
  ComPtr<_CDefinition> Item(std::int32_t Index) override { return itemAt(Index)->GetCopy(); }
  ComPtr<_CDefinition> FindItem(std::string_view Name) override {
    return findStored("I" + std::string(Name))->GetCopy();
  }

  void checkAdd(_CDefinition* d) {
    if (!d) raiseNoObject("CDefinitionSet.Add");
    if (d->Kind() != ddoKVariableDef) raiseArg("CDefinitionSet.Add", kWrongKind);
  }
};

class COutputStatusClassSet final
    : public ObjectSet<COutputStatusClassSet, _COutputStatusClassSet, _COutputStatusClass> {
 public:
  static constexpr const char* source = "COutputStatusClassSet";
  static constexpr const char* label = "OutputStatusClassSet{Count:";
  static constexpr const char* level0 = nullptr;
  static constexpr bool emptiesOnCopy = false;
  static constexpr bool membersRule = false;
  static std::string key(_COutputStatusClass* o) {
    return "I" + std::to_string(o->Kind()) + ":" + std::to_string(o->Range());
  }
  ComPtr<_COutputStatusClass> Item(std::int32_t Index) override { return itemAt(Index)->GetCopy(); }
  ComPtr<_COutputStatusClass> FindItem(enumDDOutputStatusClass Kind, std::int32_t Range) override {
    return findStored("I" + std::to_string(Kind) + ":" + std::to_string(Range))->GetCopy();
  }
};

class CResponseCodeSet final
    : public ObjectSet<CResponseCodeSet, _CResponseCodeSet, _CResponseCode> {
 public:
  static constexpr const char* source = "CResponseCodeSet";
  static constexpr const char* label = "ResponseCodeSet{Count:";
  static constexpr const char* level0 = nullptr;
  static constexpr bool emptiesOnCopy = false;
  static constexpr bool membersRule = false;
  static std::int64_t number(_CResponseCode* r) { return r->Value(); }
  ComPtr<_CResponseCodeSet> Union(_CResponseCodeSet* NewSet) override { return unionWith(NewSet); }
  ComPtr<_CResponseCode> Item(std::int32_t Index) override { return itemAt(Index)->GetCopy(); }
  ComPtr<_CResponseCode> FindItem(std::int16_t Value) override {
    return findFolded(FoldedNumKey(Value).view())->GetCopy();
  }
};

class CTransactionSet final
    : public ObjectSet<CTransactionSet, _CTransactionSet, _CTransaction, IDDTransactionLook> {
 public:
  static constexpr const char* source = "CTransactionSet";
  static constexpr const char* label = "TransactionSet{Count:";
  static constexpr const char* level0 = nullptr;
  static constexpr bool emptiesOnCopy = true;
  static constexpr bool membersRule = false;
  static std::int64_t number(_CTransaction* t) { return t->TNo(); }
  ComPtr<_CTransactionSet> Union(_CTransactionSet* NewSet) override { return unionWith(NewSet); }
  ComPtr<_CTransaction> Item(std::int32_t Index) override { return itemAt(Index)->GetCopy(); }
  ComPtr<_CTransaction> FindItem(std::int16_t TNo) override {
    return findFolded(FoldedNumKey(TNo).view())->GetCopy();
  }
  bool LookAtTransaction(std::int16_t TNo,
                         const std::function<void(_CTransaction&)>& Look) override {
    const std::ptrdiff_t i = store_.find(FoldedNumKey(TNo).view());
    if (i < 0) return false;
    // Held for the look: the set may lose it meanwhile.
    const ComPtr<_CTransaction> stored = store_.at(static_cast<std::size_t>(i));
    Look(*stored);
    return true;
  }
};

class CMemberSet final : public ObjectSet<CMemberSet, _CMemberSet, _CMember> {
 public:
  static constexpr const char* source = "CMemberSet";
  static constexpr const char* label = "MemberSet{Count:";
  static constexpr const char* level0 = nullptr;
  static constexpr bool emptiesOnCopy = true;
  static constexpr bool membersRule = false;
  static std::string key(_CMember* m) { return "I" + m->Ident(); }
  ComPtr<_CMemberSet> Union(_CMemberSet* NewSet) override { return unionWith(NewSet); }
  ComPtr<_CMember> Item(const Variant& Index) override {
    Variant v = Index.deref();
    if (v.isString()) return findStored(v.str())->GetCopy();
    return itemAt(v.toI4())->GetCopy();
  }
  ComPtr<_CMember> FindItem(std::string_view Ident) override {
    return findStored("I" + std::string(Ident))->GetCopy();
  }
};

class CObjectSet final : public ObjectSet<CObjectSet, _CObjectSet, _CObject> {
 public:
  static constexpr const char* source = "CObjectSet";
  static constexpr const char* label = "ObjectSet{Count:";
  static constexpr const char* level0 = nullptr;
  static constexpr bool emptiesOnCopy = true;
  static constexpr bool membersRule = false;
  static std::string key(_CObject* o) { return "I" + o->ObjectDefinition()->Name(); }
  ComPtr<_CObjectSet> Union(_CObjectSet* NewSet) override { return unionWith(NewSet); }
  ComPtr<_CObject> Item(std::int32_t Index) override { return itemAt(Index)->GetCopy(); }
  ComPtr<_CObject> FindItem(_CDefinition* ObjectDef) override {
    if (!ObjectDef) raiseNoObject(source);
    return findStored("I" + ObjectDef->Name())->GetCopy();
  }
};

class CEnumeratorSet final : public ObjectSet<CEnumeratorSet, _CEnumeratorSet, _CEnumerator> {
 public:
  static constexpr const char* source = "CEnumeratorSet";
  static constexpr const char* label = "VariableEnumeratorSet{Count:";
  static constexpr const char* level0 = "EnumeratorSet{Count:";
  static constexpr bool emptiesOnCopy = false;
  static constexpr bool membersRule = false;
  static std::int64_t number(_CEnumerator* e) { return e->Value(); }
  ComPtr<_CEnumeratorSet> Union(_CEnumeratorSet* NewSet) override { return unionWith(NewSet); }
  ComPtr<_CEnumerator> Item(std::int32_t Index) override { return itemAt(Index)->GetCopy(); }
  ComPtr<_CEnumerator> FindItem(std::int32_t Value) override {
    std::ptrdiff_t i = store_.find(FoldedNumKey(Value).view());
    if (i < 0) return {};
    return store_.at(static_cast<std::size_t>(i))->GetCopy();
  }
  // The stored enumerator of a value, or null (for the type's own look-ups).
  _CEnumerator* stored(std::int32_t Value) {
    std::ptrdiff_t i = store_.find(FoldedNumKey(Value).view());
    return i < 0 ? nullptr : store_.at(static_cast<std::size_t>(i)).get();
  }
};

class CBitEnumeratorSet final
    : public ObjectSet<CBitEnumeratorSet, _CBitEnumeratorSet, _CBitEnumerator> {
 public:
  static constexpr const char* source = "CBitEnumeratorSet";
  static constexpr const char* label = "VariableBitEnumeratorSet{Count:";
  static constexpr const char* level0 = "BitEnumeratorSet{Count:";
  static constexpr bool emptiesOnCopy = false;
  static constexpr bool membersRule = false;
  static std::int64_t number(_CBitEnumerator* e) { return e->Value(); }
  ComPtr<_CBitEnumeratorSet> Union(_CBitEnumeratorSet* NewSet) override {
    return unionWith(NewSet);
  }
  ComPtr<_CBitEnumerator> Item(std::int32_t Index) override { return itemAt(Index)->GetCopy(); }
  ComPtr<_CBitEnumerator> FindItem(std::int32_t Value) override {
    return findFolded(FoldedNumKey(Value).view())->GetCopy();
  }
};

// ---- the value set ------------------------------------------------------------------------------

class CValueSet final : public Dual<_CValueSet> {
 public:
  static constexpr const char* source = "CValueSet";
  static std::string key(const Variant& v) { return "I" + v.deref().toText(); }
  // Whether a value is held as a whole number that FoldedNumKey writes as toText does (I1 to
  // I8; an eight-byte unsigned one may exceed what it takes): its folded key needs no text.
  static bool keyedAsNumber(const Variant& v) {
    return plat::isWholeNumberType(v.vt()) && v.vt() != plat::VT_UI8;
  }
  std::ptrdiff_t findValue(const Variant& v) const {
    if (keyedAsNumber(v)) return store_.find(FoldedNumKey(v.toI8()).view());
    return store_.find(fold(key(v)));
  }

  void Add(const Variant& NewValue) override {
    Variant v = NewValue.deref();
    if (!store_.add(fold(key(v)), v)) raiseDuplicate(source);
  }
  void Insert(const Variant& NewValue) override {
    Remove(NewValue);
    Add(NewValue);
  }
  ComPtr<_CValueSet> Union(_CValueSet* NewSet) override {
    ComPtr<_CValueSet> result = GetCopy();
    CValueSet* n = impl<CValueSet>(NewSet, source);
    std::vector<Variant> items;
    for (std::size_t i = 0; i < n->store_.size(); ++i) items.push_back(n->store_.at(i));
    for (auto& v : items) result->Insert(v);
    return result;
  }
  Variant Item(std::int32_t Index) override {
    if (Index < 1 || static_cast<std::size_t>(Index) > store_.size()) raisePosition(source);
    return store_.at(static_cast<std::size_t>(Index - 1));
  }
  Variant FindItem(const Variant& Value) override {
    std::ptrdiff_t i = findValue(Value);
    if (i < 0) raiseMissingKey(source);
    return store_.at(static_cast<std::size_t>(i));
  }
  void Remove(const Variant& Value) override {
    plat::ignoreErrors([&] {
      std::ptrdiff_t i = findValue(Value);
      if (i >= 0) store_.removeAt(static_cast<std::size_t>(i));
    });
  }
  std::int32_t Count() override { return static_cast<std::int32_t>(store_.size()); }
  ComPtr<plat::IEnumVariant> NewEnum() override {
    std::vector<Variant> items;
    for (std::size_t i = 0; i < store_.size(); ++i) items.push_back(store_.at(i));
    return plat::makeVariantEnumerator(std::move(items));
  }
  bool IsInSet(const Variant& Value) override {
    bool found = false;
    plat::ignoreErrors([&] { found = findValue(Value) >= 0; });
    return found;
  }
  ComPtr<_CValueSet> GetCopy() override {
    return freshCopy<CValueSet>(static_cast<_CValueSet*>(this));
  }
  void SetFromObject(_CValueSet* ToCopy) override {
    CValueSet* o = impl<CValueSet>(ToCopy, source);
    std::vector<Variant> items;
    for (std::size_t i = 0; i < o->store_.size(); ++i) items.push_back(o->store_.at(i));
    for (auto& v : items) Add(v);
  }
  bool Compare(_CValueSet* ToCompare) override {
    CValueSet* o = impl<CValueSet>(ToCompare, source);
    if (store_.size() != o->store_.size()) return false;
    for (std::size_t i = 0; i < o->store_.size(); ++i)
      if (!IsInSet(o->store_.at(i))) return false;
    return true;
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = "ValueSet{Count:" + std::to_string(store_.size());
    if (InfoLevel >= 2) {
      s += ", Items: {";
      for (std::size_t i = 0; i < store_.size(); ++i) s += " (" + valueText(store_.at(i)) + ")";
      s += "}";
    }
    s += "}";
    return Variant(s);
  }

 private:
  KeyedStore<Variant> store_;
};

}  // namespace

ComPtr<_CValueSet> newValueSet() { return plat::makeObject<CValueSet>(); }
ComPtr<_COutputStatusClassSet> newOutputStatusClassSet() {
  return plat::makeObject<COutputStatusClassSet>();
}
ComPtr<_CResponseCodeSet> newResponseCodeSet() { return plat::makeObject<CResponseCodeSet>(); }
ComPtr<_CTransactionSet> newTransactionSet() { return plat::makeObject<CTransactionSet>(); }
ComPtr<_CDefinitionSet> newDefinitionSet() { return plat::makeObject<CDefinitionSet>(); }
ComPtr<_CMemberSet> newMemberSet() { return plat::makeObject<CMemberSet>(); }
bool lookAtMembers(_CMemberSet* set, bool (*look)(_CMember* member, void* context), void* context) {
  const CMemberSet* members = exactImpl<CMemberSet>(set);
  if (!members) return false;
  members->lookInPlace([&](_CMember* m) { return look(m, context); });
  return true;
}
ComPtr<_CVariableDefinitionSet> newVariableDefinitionSet() {
  return plat::makeObject<CVariableDefinitionSet>();
}
ComPtr<_CEnumeratorSet> newEnumeratorSet() { return plat::makeObject<CEnumeratorSet>(); }
ComPtr<_CBitEnumeratorSet> newBitEnumeratorSet() { return plat::makeObject<CBitEnumeratorSet>(); }

_CEnumerator* storedEnumerator(_CEnumeratorSet* set, std::int32_t value) {
  auto* s = implOrNull<CEnumeratorSet>(set);
  if (s) return s->stored(value);
  return nullptr;
}

DDT_CREATOR(CValueSet)
DDT_CREATOR(COutputStatusClassSet)
DDT_CREATOR(CResponseCodeSet)
DDT_CREATOR(CTransactionSet)
DDT_CREATOR(CDefinitionSet)
DDT_CREATOR(CMemberSet)
DDT_CREATOR(CVariableDefinitionSet)
DDT_CREATOR(CObjectSet)
DDT_CREATOR(CEnumeratorSet)
DDT_CREATOR(CBitEnumeratorSet)

}  // namespace VXRHartTypes

// ---- late binding --------------------------------------------------------------------------

namespace VXRHartTypes {

#define DDT_SET_HEAD \
  DDT_METHOD(Add, 1, 1, o->Add(DDT_ARG(0))), DDT_METHOD(Insert, 1, 1, o->Insert(DDT_ARG(0)))
#define DDT_UNION DDT_METHOD(Union, 1, 1, o->Union(DDT_ARG(0)))
#define DDT_FIND_ITEM DDT_METHOD(FindItem, 1, 1, o->FindItem(DDT_ARG(0)))
#define DDT_SET_TAIL                                                              \
  DDT_METHOD(Remove, 1, 1, o->Remove(DDT_ARG(0))), DDT_CALL(Count), DDT_NEW_ENUM, \
      DDT_METHOD(IsInSet, 1, 1, o->IsInSet(DDT_ARG(0))), DDT_COMMON_ENTRIES, DDT_TO_STRING
#define DDT_SET_ENTRIES DDT_SET_HEAD, DDT_UNION, DDT_ITEM, DDT_FIND_ITEM, DDT_SET_TAIL

DDT_TABLE(_CDefinitionSet, DDT_PROP(UseExactKind), DDT_PROP(KindUsed), DDT_SET_ENTRIES)
DDT_TABLE(_CVariableDefinitionSet, DDT_SET_ENTRIES)
DDT_TABLE(_COutputStatusClassSet, DDT_SET_HEAD, DDT_ITEM,
          DDT_METHOD(FindItem, 2, 2, o->FindItem(DDT_ARG(0), DDT_ARG(1))), DDT_SET_TAIL)
DDT_TABLE(_CResponseCodeSet, DDT_SET_ENTRIES)
DDT_TABLE(_CTransactionSet, DDT_SET_ENTRIES)
DDT_TABLE(_CObjectSet, DDT_SET_ENTRIES)
DDT_TABLE(_CEnumeratorSet, DDT_SET_ENTRIES)
DDT_TABLE(_CBitEnumeratorSet, DDT_SET_ENTRIES)
DDT_TABLE(_CMemberSet, DDT_SET_ENTRIES)
DDT_TABLE(_CValueSet, DDT_SET_ENTRIES)

#undef DDT_SET_ENTRIES
#undef DDT_SET_TAIL
#undef DDT_FIND_ITEM
#undef DDT_UNION
#undef DDT_SET_HEAD

}  // namespace VXRHartTypes
