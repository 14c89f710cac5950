// The worker database class behind worker_db.h, shared by the files that implement its
// members: the store, the value exchange, the relations, the defaults and the method backups.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/automation/collection.h"
#include "platform/base/ascii.h"
#include "platform/com/weak_ref.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav::workerdb {

using VXRHartComps::IDDComponents;
using VXRHartComps::IDDWorkerDB;
using VXRHartTypes::enumDDObjectKind;

// Host variables the store treats specially (names compared with case).
inline constexpr std::string_view kDynAvailTimeName = "__VXR__DynAvailTime";
inline constexpr std::string_view kStaticAvailTimeName = "__VXR__StaticAvailTime";
inline constexpr std::string_view kInvokeFunctionName = "__VXR__INVOKEFUNCTIONID";

// Names compared as the store compares them: without regard to case. Keys are kept folded
// (LCase); a probe of plain ASCII is hashed and compared without being copied (the platform's
// ASCII folding, which takes a byte of 0x80 or above as it is).
using NameHash = plat::AsciiFoldHash;
using NameEq = plat::AsciiFoldEqual;
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, NameEq>;
using NameSet = std::unordered_set<std::string, NameHash, NameEq>;

// The key under which a name is filed.
std::string foldName(std::string_view name);
// Looks a name up in a map keyed by folded names, without copying a plain ASCII name.
template <class Map>
auto findName(Map& map, std::string_view name) {
  for (char c : name)
    if (static_cast<unsigned char>(c) >= 0x80) return map.find(foldName(name));
  return map.find(name);
}

// True when a and b differ by the automation comparison: numbers by value, texts exactly, a
// number never equal to a text; a comparison giving Null counts as equal.
bool valuesDiffer(const plat::Variant& a, const plat::Variant& b);
// Whether the names are the same text, compared a word at a time in place (the last word read
// where it ends, overlapping the one before): most names compared are a few words long.
inline bool sameName(std::string_view a, std::string_view b) noexcept {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  const auto word = [](const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (word(p + i) != word(q + i)) return false;
    return word(p + n - 8) == word(q + n - 8);
  }
  for (std::size_t i = 0; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

// A variable that may be written and is not local: the only kind marked for download.
bool mayBeWritten(_CVariable* v);
// The definition's name; "" for none or a name that cannot be read.
std::string definitionName(VXRHartTypes::_CDefinition* definition) noexcept;
// definitionName for a look-up, looked at in place where the definition lets its name be (the
// view stays while the definition lives and keeps its name), so that no string is made for it.
class NameOfDefinition {
 public:
  explicit NameOfDefinition(VXRHartTypes::_CDefinition* definition) noexcept;
  NameOfDefinition(const NameOfDefinition&) = delete;
  NameOfDefinition& operator=(const NameOfDefinition&) = delete;
  std::string_view view() const { return view_; }

 private:
  std::string read_;
  std::string_view view_;
};

struct RecursionFlag;

// Positions filed by name without a node per name: open addressing with linear probing over a
// power-of-two table of slots, at most half full. A slot holds a position and the
// upper half of its key's hash, which also chooses the slot, so a probe compares names only
// where those agree and a growing table moves its slots without hashing a name again. Keys are
// hashed and compared as NameHash and NameEq do (hash: NameHash of the key, where a caller
// that hashed it already passes it on); keyAt(position) answers the key filed for a position
// (the caller keeps the keys, the index only positions). A copy shares the table with the index it
// was copied from until either adds a position (a taken database's index is its kept copy's).
class PositionIndex {
 public:
  static constexpr std::uint32_t kNone = ~std::uint32_t{0};

  template <class KeyAt>
  std::uint32_t find(std::string_view key, const KeyAt& keyAt) const {
    if (!slots_) return kNone;
    return find(key, NameHash{}(key), keyAt);
  }
  template <class KeyAt>
  std::uint32_t find(std::string_view key, std::size_t hash, const KeyAt& keyAt) const {
    if (!slots_) return kNone;
    const std::vector<Slot>& slots = *slots_;
    const std::uint32_t tag = tagOf(hash);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = tag & mask;; i = (i + 1) & mask) {
      const Slot& s = slots[i];
      if (s.position == kNone) return kNone;
      if (s.tag != tag) continue;
      // A name asked as it was registered (nearly every one) compares equal byte for byte.
      const std::string_view filed = keyAt(s.position);
      if (filed == key || NameEq{}(filed, key)) return s.position;
    }
  }
  // Files a position under a key (of that hash) that is not filed yet.
  void add(std::size_t hash, std::uint32_t position) {
    const std::size_t size = slots_ ? slots_->size() : 0;
    if ((count_ + 1) * 2 > size) {
      auto grown = std::make_shared<std::vector<Slot>>(size == 0 ? 64 : size * 2);
      std::shared_ptr<std::vector<Slot>> old = std::exchange(slots_, std::move(grown));
      if (old)
        for (const Slot& s : *old)
          if (s.position != kNone) place(s.tag, s.position);
    } else if (slots_.use_count() > 1) {
      slots_ = std::make_shared<std::vector<Slot>>(*slots_);  // the table made its own
    }
    place(tagOf(hash), position);
    ++count_;
  }

 private:
  struct Slot {
    std::uint32_t position = kNone;
    std::uint32_t tag = 0;
  };
  static std::uint32_t tagOf(std::size_t h) noexcept {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(h) >> 32);
  }
  void place(std::uint32_t tag, std::uint32_t position) noexcept {
    std::vector<Slot>& slots = *slots_;
    const std::size_t mask = slots.size() - 1;
    std::size_t i = tag & mask;
    while (slots[i].position != kNone) i = (i + 1) & mask;
    slots[i] = Slot{position, tag};
  }
  std::shared_ptr<std::vector<Slot>> slots_;  // none before the first position
  std::size_t count_ = 0;
};

// What a database taken from a kept copy of a build holds for its entries that still refer to
// the kept copy's objects: the time of the take, and what setting every variable of the database
// available or not since (SetVariableAvailable of all variables) left, which such an entry's
// variable takes when it makes its own copy: the last availability set and, where any set it
// available, the time of the last that did (the time it stamps as set). A take that leaves its
// entries referring to the kept copy (lazy) also lists the entries made their own since, while
// they are few (listed): only those and the ones added after the take can hold what a member over
// every entry changes. A list grown past a sixteenth of the entries (and 64) is dropped for good.
struct TakenCopy {
  enum class Availability : std::uint8_t { AsKept, Unavailable, Available };
  double time = 0;
  Availability availability = Availability::AsKept;
  bool setAvailable = false;
  double setAvailableAt = 0;
  bool lazy = false;
  std::size_t entries = 0;                   // how many entries the take filled
  mutable bool listed = false;               // madeOwn lists every entry made its own since
  mutable std::vector<const void*> madeOwn;  // the entries (Entry*) made their own since
  // Notes an entry made its own (strong guarantee).
  void noteMadeOwn(const void* entry) const {
    if (!listed) return;
    if (madeOwn.size() + ownAt.size() >= std::max<std::size_t>(entries / 16, 64)) {
      listed = false;
      std::vector<const void*>().swap(madeOwn);
      std::vector<std::size_t>().swap(ownAt);
      return;
    }
    madeOwn.push_back(entry);
  }
  // The positions of the entries made their own so far (madeOwn placed and emptied), in order.
  mutable std::vector<std::size_t> ownAt;
};

// One stored DD object. Its object and a variable's live content are reached only through
// object() and variable(): an entry a database took from a kept copy of a build refers to the
// kept copy's object (never changed, and shared by every database taken from that copy) until
// anything asks for its object; then it makes its own copy first, as taking it at once would
// have (its object's copy, a variable's content held as its own and, where the build set the
// variable, stamped as set at the time of the take, then set available or not as every variable
// of the database was since). Only the name, the kind and the fill mark need no object. While it
// refers to the kept copy's object it holds no reference of its own: the database holds the kept
// copy, and so all its objects, for as long as it holds such entries (keptFrom_).
class Entry {
 public:
  // As registered: a name of the process's pool (never changed or released) or, once the pool
  // is full, of the database's own names (ownNames_).
  std::string_view name;
  enumDDObjectKind kind = VXRHartTypes::ddoKUndefined;
  std::uint32_t fillMark = 0;  // IStoredReading's mark of the filler, 0 for none

  const ComPtr<_CObject>& object() {
    if (taken_) makeOwn();
    return object_;
  }
  // The live content of a variable, null for other kinds.
  const ComPtr<_CVariable>& variable() {
    if (taken_) makeOwn();
    return variable_;
  }
  // A new entry's object.
  void setObject(ComPtr<_CObject> object) {
    if (taken_) letKeptGo();
    object_ = std::move(object);
  }
  // The variable the object's wrapper holds as its own.
  void setVariable(ComPtr<_CVariable> variable) {
    if (taken_) makeOwn();
    variable_ = std::move(variable);
  }
  // Whether the entry still refers to the kept copy's object.
  bool refersToKeptCopy() const noexcept { return taken_ != nullptr; }
  // Makes this new entry, for a database that takes the kept entry, refer to the kept object
  // until first asked for it; taken (which outlives the entry) is what the database holds for it.
  // Whoever hands taken in holds the kept entry's object for as long as this one refers to it.
  void takeFrom(const Entry& kept, const TakenCopy* taken) {
    if (taken_) letKeptGo();
    variable_ = nullptr;
    object_ = ComPtr<_CObject>::attach(kept.object_.get());  // no reference of its own
    name = kept.name;                                        // a name of the process's pool
    kind = kept.kind;
    fillMark = 0;
    taken_ = taken;
  }
  // Lets the variable go, then the object, as the entry's end would.
  void release() noexcept {
    variable_ = nullptr;
    if (taken_) letKeptGo();
    object_ = nullptr;
  }

 private:
  // Makes the copy of the kept object the entry's own (strong guarantee).
  void makeOwn();
  // Forgets the kept object, which holds no reference of the entry's.
  void letKeptGo() noexcept {
    object_.detach();
    taken_ = nullptr;
  }

  ComPtr<_CObject> object_;  // while taken_, the kept copy's, without a reference
  ComPtr<_CVariable> variable_;
  const TakenCopy* taken_ = nullptr;  // while object_ is the kept copy's
};

// The stored entries in store order, in blocks of kBlock: an entry never moves while others are
// added, and the place of a position is a shift and a mask. Entries go in store order, front
// to back, as they were added.
class EntryStore {
 public:
  static constexpr std::size_t kBlockShift = 6, kBlock = std::size_t{1} << kBlockShift;

  EntryStore() = default;
  EntryStore(const EntryStore&) = delete;
  EntryStore& operator=(const EntryStore&) = delete;
  ~EntryStore() {
    for (std::size_t i = 0; i < size_; ++i) (*this)[i].release();
  }

  std::size_t size() const noexcept { return size_; }
  Entry& operator[](std::size_t i) noexcept { return blocks_[i >> kBlockShift][i & (kBlock - 1)]; }
  const Entry& operator[](std::size_t i) const noexcept {
    return blocks_[i >> kBlockShift][i & (kBlock - 1)];
  }
  Entry& back() noexcept { return (*this)[size_ - 1]; }
  // Adds an entry at the end (strong guarantee).
  void push_back(Entry&& e) { emplace_back() = std::move(e); }
  // Adds an entry for each of kept's, in order, each referring to the kept entry's object
  // (Entry::takeFrom), into a store that holds none yet. On failure the entries added so far stay.
  void takeFrom(const EntryStore& kept, const TakenCopy* taken) {
    blocks_.reserve(kept.blocks_.size());
    for (std::size_t first = 0; first < kept.size_; first += kBlock) {
      // Each new entry is default-initialised once (the block's are then taken in place).
      blocks_.push_back(std::make_unique_for_overwrite<Entry[]>(kBlock));
      Entry* to = blocks_.back().get();
      const Entry* from = kept.blocks_[first >> kBlockShift].get();
      const std::size_t n = std::min(kBlock, kept.size_ - first);
      for (std::size_t j = 0; j < n; ++j) to[j].takeFrom(from[j], taken);
      size_ = first + n;
    }
  }
  // The positions of the entries (Entry*), in store order; one that is none of this store's is
  // left out.
  std::vector<std::size_t> positionsOf(std::span<const void* const> entries) const;
  // Adds a new, empty entry at the end (strong guarantee).
  Entry& emplace_back() {
    if ((size_ >> kBlockShift) == blocks_.size()) {
      auto block = std::make_unique<Entry[]>(kBlock);
      blocks_.push_back(std::move(block));
    }
    return (*this)[size_++];
  }

  template <class Store, class E>
  class Iterator {
   public:
    Iterator(Store* store, std::size_t i) : store_(store), i_(i) {}
    E& operator*() const noexcept { return (*store_)[i_]; }
    E* operator->() const noexcept { return &(*store_)[i_]; }
    Iterator& operator++() noexcept {
      ++i_;
      return *this;
    }
    bool operator==(const Iterator& o) const noexcept { return i_ == o.i_; }
    bool operator!=(const Iterator& o) const noexcept { return i_ != o.i_; }

   private:
    Store* store_;
    std::size_t i_;
  };
  Iterator<EntryStore, Entry> begin() noexcept { return {this, 0}; }
  Iterator<EntryStore, Entry> end() noexcept { return {this, size_}; }
  Iterator<const EntryStore, const Entry> begin() const noexcept { return {this, 0}; }
  Iterator<const EntryStore, const Entry> end() const noexcept { return {this, size_}; }

 private:
  std::vector<std::unique_ptr<Entry[]>> blocks_;
  std::size_t size_ = 0;
};

// The definitions recorded for one name, in the order they were first recorded; recording a
// name again replaces its kind in place.
struct DependencySet {
  std::vector<std::pair<std::string, enumDDObjectKind>> items;
  void insert(std::string_view name, enumDDObjectKind kind);
  bool contains(std::string_view name) const noexcept;
};

// How a write leaves the filler's mark of a stored object: a filler gives its own
// (WriteFilledObject), else it stays only where keepSameFill and the variable written holds what
// the stored one holds but for its value and state (WriteValueAndStateOf), and goes otherwise.
struct FillMarkRule {
  std::optional<std::uint32_t> given;
  bool keepSameFill = false;
};

class CDDWorkerDB final
    : public plat::Implements<_CDDWorkerDB, IDDWorkerDB, IDataBaseExtension, IStoredReading,
                              IStoredVariables, IStoredRelations, IBuildCopies,
                              plat::WeakReferenceable> {
 public:
  // --- _CDDWorkerDB, public ---------------------------------------------------------------
  std::int32_t DynAvailTime() override { return dynAvailTime_; }
  void DynAvailTime(std::int32_t v) override { dynAvailTime_ = v; }
  bool IDDWorkerDB_IsVariableInRecursion(_CDefinition* Definition) override {
    return IsVariableInRecursion(Definition);
  }
  bool IDDWorkerDB_IsVariableInReadRecursion(_CDefinition* Definition) override {
    return IsVariableInReadRecursion(Definition);
  }
  bool InitDefaultData(std::string_view KernelClassName) override;

  // --- _CDDWorkerDB, library-internal ------------------------------------------------------
  void SingleStorageManager(_CDDSiStorManager* v) override { siStorManager_ = v; }
  ComPtr<_CDDSiStorManager> SingleStorageManager() override { return siStorManager_; }
  void DBKind(std::int32_t v) override { dbKind_ = v; }
  std::int32_t DBKind() override { return dbKind_; }
  std::shared_ptr<plat::Collection> GetSingleStorageDefinitions() override;
  void ModelProvider(IFdtModelProvider* v) override;
  void DetectConditionalObjects(bool v) override;
  void StaticObjects(std::shared_ptr<plat::Collection> v) override;
  std::shared_ptr<plat::Collection> StaticObjects() override { return staticObjects_; }
  bool IsStaticObject(_CDefinition* Definition) override;
  void AddDynamicDependency(_CDefinition* Object, _CDefinition* Variable) override;
  void AddDependency(_CDefinition* Object, _CDefinition* Item) override;
  bool DependsOn(_CDefinition* A, _CDefinition* B) override;
  std::shared_ptr<plat::Collection> GetObjectsByKind(std::int32_t Kind) override;
  void StoreObject(_CObject* DDObject, bool PropagateSingleStorage) override;
  bool LoadIniDefaults(VXRHartComps::IKernelInformation* KernelInformation,
                       std::string_view Section) override;
  void InitUnitTable() override;
  void AddUnit(_CHartUnit* Unit) override;
  ComPtr<_CVariable> ReadVariableWithBackup(_CDefinition* Definition) override;
  void RestoreBackups(const std::shared_ptr<plat::Collection>& Definitions) override;
  void CommitBackups(const std::shared_ptr<plat::Collection>& Definitions) override;

  // --- IDDWorkerDB -------------------------------------------------------------------------
  void ComponentModel(IDDComponents* v) override;
  ComPtr<IDDComponents> ComponentModel() override { return componentModel_.get(); }
  ComPtr<_CObject> ReadObject(_CDefinition* Definition) override;
  // --- IStoredReading ----------------------------------------------------------------------
  bool ReadAvailableValue(_CDefinition* Definition, plat::Variant& Value) override;
  bool ReadAvailableValueAt(_CDefinition* Definition, std::int32_t& Position,
                            plat::Variant& Value) override;
  bool ReadLastChangeLevel(_CDefinition* Definition, std::int32_t& Level) override;
  bool ReadLastChangeLevelAt(_CDefinition* Definition, std::int32_t& Position,
                             std::int32_t& Level) override;
  bool CommandInRecursionNamed(std::string_view Name) override;
  bool CommandInRecursionAt(std::int32_t& Position, std::string_view Name) override;
  void SetVariableInReadRecursionAt(std::int32_t& Position, std::string_view Name,
                                    bool NewValue) override;
  void SetVariableInRecursionAt(std::int32_t& Position, std::string_view Name,
                                bool NewValue) override;
  bool ReadObjectState(_CDefinition* Definition, bool& AttributesAvailable,
                       std::int32_t& LastChangeLevel) override;
  ComPtr<_CObject> ObjectAsRead(_CDefinition* Definition) override;
  bool ReadObjectStateAt(_CDefinition* Definition, bool& AttributesAvailable,
                         std::int32_t& LastChangeLevel, std::int32_t& Position) override;
  ComPtr<_CObject> ObjectAsReadAt(std::int32_t Position) override;
  ComPtr<_CObject> ReadObjectMarked(_CDefinition* Definition, std::uint32_t& FillMark) override;
  ComPtr<_CObject> ReadObjectMarkedAt(_CDefinition* Definition, std::int32_t& Position,
                                      std::uint32_t& FillMark) override;
  bool ReadObjectMarkedOrLookAt(_CDefinition* Definition, std::int32_t& Position,
                                std::uint32_t& FillMark, ComPtr<_CObject>& Object,
                                const std::function<bool(_CVariable&)>& Look) override;
  ComPtr<_CObject> ReadNamedObjectMarkedAt(std::string_view Name, std::int32_t& Position,
                                           std::uint32_t& FillMark) override;
  bool ReadNamedObjectMarkedOrLookAt(std::string_view Name, std::int32_t& Position,
                                     std::uint32_t& FillMark, ComPtr<_CObject>& Object,
                                     const std::function<bool(_CVariable&)>& Look) override;
  void WriteFilledObject(_CObject* DDObject, std::uint32_t FillMark) override;
  bool RenewFilledObject(std::string_view Name, _CObject* DDObject, std::int32_t& Position,
                         std::int32_t LastChange, std::uint32_t FillMark) override;
  void WriteValueAndStateOf(_CObject* DDObject) override;
  void ForgetFillMarks() override;
  // --- IStoredVariables --------------------------------------------------------------------
  bool AvailablePlainAt(std::int32_t Position) override;
  bool ReadStoredVariable(_CDefinition* Definition,
                          const std::function<void(_CVariable&)>& read) override;
  ComPtr<_CDefinition> AvailableDeviceVariableAt(std::int32_t Position) override;
  ComPtr<_CDefinition> NextAvailableDeviceVariable(std::int32_t Start,
                                                   std::int32_t& Position) override;
  // --- IStoredRelations -------------------------------------------------------------------
  void StoreRelationAsRead(_CDefinition* Relation) override;
  void StoreNamedRelationAsReadAt(std::string_view Name, std::int32_t Position) override;
  bool LookAtNamedRelationOfKindToStoreAt(enumDDObjectKind Kind, std::string_view Name,
                                          std::int32_t& Position, RelationLookToStore Look,
                                          void* Context) override;
  RelationPassEnd PassRelationsToStoreAt(NextRelationToLook Next, _CDefinition* Offered,
                                         RelationLookToStore Look, void* Context) override;
  bool ReadValueToRefill(_CDefinition* Variable, plat::Variant& Value, bool& Computed,
                         std::uint32_t& FillMark) override;
  bool ReadValueToRefillAt(_CDefinition* Variable, std::int32_t& Position, plat::Variant& Value,
                           bool& Computed, std::uint32_t& FillMark) override;
  ComPtr<plat::Unknown> StoredContents(_CDefinition* Relation) override;
  void SetUnits(VXRHartTypes::_CVariableDefinitionSet* Variables, _CDefinition* Unit) override;
  void WriteObject(_CObject* DDObject) override { StoreObject(DDObject, true); }
  void AddObject(_CObject* DDObject) override;
  ComPtr<VXRHartTypes::_CValueList> ReadValues(VXRHartTypes::_CDataItemList* DataItemList) override;
  void WriteValues(VXRHartTypes::_CDataItemList* DataItemList,
                   VXRHartTypes::_CValueList* ValueList) override;
  std::int32_t Count() override { return static_cast<std::int32_t>(entries_.size()); }
  ComPtr<_CObject> Object(const plat::Variant& Index) override;
  std::int32_t FindNextObject(std::int32_t Start, std::optional<enumDDObjectKind> Kind) override;
  ComPtr<plat::IEnumVariant> NewEnum() override;
  void SetVariableAvailable(_CDefinition* Definition, bool NewValue) override;
  void SetVariableError(_CDefinition* Definition, std::int32_t NewIndex,
                        std::string_view NewValue) override;
  void SetCommandInRecursion(_CDefinition* Definition, bool NewValue) override;
  bool IsCommandInRecursion(_CDefinition* Definition) override;
  void SetVariableInRecursion(_CDefinition* Definition, bool NewValue) override;
  bool IsVariableInRecursion(_CDefinition* Definition) override;
  void SetVariableIsChecked(_CDefinition* Definition, bool NewValue) override;
  void SetVariableToBeWritten(_CDefinition* Definition, bool NewValue) override;
  void WriteValue(_CDefinition* Definition, const plat::Variant& value) override;
  void SetRefreshInRecursion(_CDefinition* Definition, bool NewValue) override;
  bool IsRefreshInRecursion(_CDefinition* Definition) override;
  void SetRefresh(_CDefinition* RightVarDef, _CDefinition* LeftVarDef) override;
  void SetUnitInRecursion(_CDefinition* Definition, bool NewValue) override;
  bool IsUnitInRecursion(_CDefinition* Definition) override;
  void SetUnit(_CDefinition* RightVarDef, _CDefinition* LeftVarDef) override;
  void ResetInRecursionFlags() override;
  void SetVariableInReadRecursion(_CDefinition* Definition, bool NewValue) override;
  bool IsVariableInReadRecursion(_CDefinition* Definition) override;

  // --- IBuildCopies -----------------------------------------------------------------------
  ComPtr<plat::Unknown> CopyOfBuild() override;
  bool TakeCopyOfBuild(plat::Unknown* Copy) override;

  // --- IDataBaseExtension ------------------------------------------------------------------
  void IsDirty(bool v) override;
  bool IsDirty() override { return cleanChangeLevel_ != currentChangeLevel_; }
  bool IsSynchronized() override { return isSynchronized_; }
  void IsSynchronized(bool v) override { isSynchronized_ = v; }
  bool SynchronousMode() override { return synchronousMode_; }
  void SynchronousMode(bool v) override;

 private:
  // The store.
  Entry* find(std::string_view name) noexcept;
  // ReadObject's steps up to the object handed out: the entry read, none when not stored
  // (errors raised).
  Entry* readEntry(_CDefinition* Definition);
  // The two steps of readEntry: the sign of life every 26th read gives, and the state of the
  // attributes of the entry found.
  void lifeSignalStep();
  void attributesStep(Entry& e);
  // attributesStep of the entry's object, taken already.
  void attributesStepOf(Entry& e, _CObject* object);
  // StoreNamedRelationAsReadAt's write-back of the entry found.
  void storeRelationAsRead(Entry& e);
  // How a look at a relation ended: Looked (the look called), NotLooked (as the look answers
  // False), Passed (a unit relation written back without the look).
  enum class RelationLookEnd { NotLooked, Looked, Passed };
  RelationLookEnd lookAtRelation(enumDDObjectKind kind, std::string_view Name,
                                 std::int32_t& Position, bool passUnits, _CDefinition* Offered,
                                 RelationLookToStore Look, void* Context);
  // attributesStep where conditional objects are detected: the object (e's) expires once a
  // variable it depends on is no longer available. Apart, so that the usual step is short.
  [[gnu::noinline]] void dependenciesStep(Entry& e, _CObject* object);
  // The definition AvailableDeviceVariableAt answers for a variable's entry available as
  // stored: a copy of it where the variable is not local, else none.
  ComPtr<_CDefinition> availableDeviceDefinition(Entry& e);
  // readEntry, with the entry's place in Position (-1 for none).
  Entry* readEntryAt(_CDefinition* Definition, std::int32_t& Position);
  // readEntryAt by the definition's name.
  Entry* readNamedEntryAt(std::string_view name, std::int32_t& Position);
  Entry* find(_CDefinition* definition) noexcept {
    return find(NameOfDefinition(definition).view());
  }
  // The entry of the name, taken at Position where that entry has the name (its ASCII letters
  // in any case, as the index files it), else looked up, Position put right (-1: none).
  // The entry at Position is taken in place (most callers hand the place a look answered).
  Entry* findAt(std::int32_t& Position, std::string_view name) noexcept {
    if (Position >= 0 && static_cast<std::size_t>(Position) < entries_.size()) {
      Entry& e = entries_[static_cast<std::size_t>(Position)];
      if (sameName(e.name, name)) return &e;
    }
    return findAtByName(Position, name);
  }
  // findAt past its look at Position where the names are not one text.
  Entry* findAtByName(std::int32_t& Position, std::string_view name) noexcept;
  // The entry of that name; raises 5 (as the keyed collection does) when there is none.
  Entry& require(_CDefinition* definition, std::string_view source);
  // Calls f(entry) for every stored variable, in store order.
  template <class F>
  void forEachVariable(F&& f) {
    for (Entry& e : entries_)
      if (e.kind == VXRHartTypes::ddoKVariableDef) f(e);
  }
  // Calls f(entry), in store order, for every entry of a lazy take that no longer refers to the
  // kept copy's object and for those at the positions also names, while the take lists them; for
  // every entry otherwise. So
  // f must leave an entry that still refers to the kept copy as it is, unless also names it.
  template <class F>
  void forEachOwnEntry(std::span<const std::size_t> also, F&& f) {
    if (!taken_.lazy || !taken_.listed) {
      for (Entry& e : entries_) f(e);
      return;
    }
    // The entries made their own since the last visit are placed once.
    if (!taken_.madeOwn.empty()) {
      const std::vector<std::size_t> placed = entries_.positionsOf(taken_.madeOwn);
      std::vector<std::size_t>& at = taken_.ownAt;
      const auto middle = static_cast<std::ptrdiff_t>(at.size());
      at.insert(at.end(), placed.begin(), placed.end());
      std::inplace_merge(at.begin(), at.begin() + middle, at.end());
      at.erase(std::unique(at.begin(), at.end()), at.end());
      taken_.madeOwn.clear();
    }
    std::vector<std::size_t> positions = taken_.ownAt;
    if (!also.empty()) {
      positions.insert(positions.end(), also.begin(), also.end());
      std::sort(positions.begin(), positions.end());
      positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    }
    for (std::size_t p : positions)
      if (p < taken_.entries && p < entries_.size()) f(entries_[p]);
    for (std::size_t p = taken_.entries; p < entries_.size(); ++p) f(entries_[p]);
  }
  // Calls f(entry) for the stored variable of the definition (none for another kind or an
  // unknown name), or for every stored variable without a definition.
  template <class F>
  void forVariables(_CDefinition* definition, F&& f) {
    if (!definition) return forEachVariable(f);
    Entry* e = find(definition);
    if (e && e->kind == VXRHartTypes::ddoKVariableDef) f(*e);
  }
  void setFlag(_CDefinition* definition, const RecursionFlag& flag, bool value);
  // Files the command entry among markedCommands_ or takes it out, as its object carries the
  // in-recursion mark or not; noteCommandUnread files it among unreadCommands_ instead (its
  // object may have taken another mark), and readCommandMarks reads those marks.
  void noteCommandMark(const Entry& e, bool marked);
  void noteCommandUnread(Entry& e);
  void readCommandMarks();
  // Files the commands from's filings name, for a database whose entries were taken from from's
  // in order (those not taken yet are left out).
  void takeCommandMarks(const CDDWorkerDB& from);
  // StoreObject's steps; the entry stored.
  // WriteObject, the filler's mark going as FillMarkRule says.
  Entry& store(_CObject* DDObject, bool PropagateSingleStorage,
               FillMarkRule marks = FillMarkRule());
  bool flagOf(_CDefinition* definition, const RecursionFlag& flag);
  void nextChangeLevel();
  void resetChangeLevels();
  void applyAvailabilityTimes(Entry& e);
  void invalidateDependents(std::string_view name, NameSet& visited);
  std::shared_ptr<plat::Collection> definitionsWhere(bool (*keep)(const Entry&, std::int32_t),
                                                     std::int32_t arg);
  bool isStatic(std::string_view name) const;
  // In synchronous mode: the value goes to the device, or the data set is no longer in step
  // with it while the communication emulates.
  void writeThrough(_CVariable& v);
  void startOnlineJob(const plat::Variant& value);
  void showObject(_CObject* object);

  // Build copies: whether the database holds nothing but what a build leaves; copies from's
  // index and counters into this empty one.
  bool holdsOnlyABuild() noexcept;
  void copyIndexAndCounters(const CDDWorkerDB& from);

  // Relations.
  double recalcByUnitTable(_CVariable* variable, std::string_view newUnit);
  // SetUnit, with the unit variable and its text taken from run where a call before, of the
  // same unit variable, made them and changed nothing (see worker_db_relations.cpp).
  struct UnitRun;
  void setUnit(_CDefinition* RightVarDef, _CDefinition* LeftVarDef, UnitRun* run);
  void registerUnitNames(std::int32_t code, std::string_view name);

  // Defaults.
  void applyDefaults(const plat::Collection& defaults, bool takeEmpty);

  // Backups.
  struct Backup {
    std::string name;
    ComPtr<_CVariable> copy;
  };
  std::vector<Backup>::iterator findBackup(std::string_view name);
  void restoreBackup(IDDWorkerDB& db, _CVariable* copy);

  std::int32_t dynAvailTime_ = 10;
  std::int32_t readCount_ = 0;
  std::int32_t dbKind_ = -1;
  std::int32_t staticAvailTime_ = -1;
  // What a database taken from a kept copy holds for its entries that refer to it, and whether
  // this database is such a copy (made by CopyOfBuild, never changed).
  TakenCopy taken_;
  bool keptCopy_ = false;
  // The kept copy this database took, whose objects its entries refer to without references of
  // their own: held until the entries are gone (so declared before them).
  ComPtr<plat::Unknown> keptFrom_;
  // That kept copy, where this database refers to it (held by keptFrom_), and, in a kept copy,
  // the positions of its single-storage names once a taker asked for them (on its thread).
  CDDWorkerDB* keptSource_ = nullptr;
  std::optional<std::vector<std::uint32_t>> singleStorageAt_;
  EntryStore entries_;  // stable addresses while objects are added
  // The command entries whose object carries the in-recursion mark, each once: filed where the
  // database marks a command, taken out where it clears the mark. A command added or stored
  // (whose object takes the mark of the one written) waits among unreadCommands_ until its mark
  // is read, where a look-up by place would read it. While neither holds an entry, no command
  // is in recursion.
  std::vector<const Entry*> markedCommands_;
  std::vector<Entry*> unreadCommands_;
  // Positions by name: a plain ASCII name is filed as the entry's own name (the hash and the
  // comparison fold it), another one under its folded form, kept in foldedNames_ by position.
  PositionIndex index_;
  std::unordered_map<std::uint32_t, std::string> foldedNames_;
  // The names of entries the process's pool did not take (stable addresses).
  std::deque<std::string> ownNames_;
  // The key filed for a position, and the position filed under a name (kNone for none).
  std::string_view keyAt(std::uint32_t position) const;
  std::uint32_t positionOf(std::string_view name) const;
  // positionOf, answered first by the position a name of the same text (its place and length)
  // was found at last: a definition's name is a text of the process's pool, asked again and
  // again from the same place. The entry there answers where its name is the text, byte for
  // byte (no two entries are filed under one key, and entries stay where they are added); else
  // the index answers, and the position of a name found is noted for its place.
  std::uint32_t positionOfSeen(std::string_view name) noexcept;
  // positionOf past a look at the place noted, noting the place of a name found.
  std::uint32_t positionNoted(std::string_view name) noexcept;
  static std::size_t seenSlot(const char* text) noexcept;
  struct SeenName {
    const char* text = nullptr;
    std::uint32_t size = 0;
    std::uint32_t placePlusOne = 0;  // the position found plus one; 0: none noted
  };
  static constexpr std::size_t kSeenNamesShift = 9;
  std::unique_ptr<SeenName[]> seenNames_;  // 1 << kSeenNamesShift, made on the first look-up
  plat::WeakRef<IDDComponents> componentModel_;
  // The change counter. Its white-box tests read it, and move it to the end of its run, with
  // a probe of their own (the counter has no face outside, and 2,000,000,000 changes are too
  // many to make).
  friend struct ChangeCounterProbe;
  std::int32_t currentChangeLevel_ = 1;
  std::int32_t cleanChangeLevel_ = 0;
  bool isSynchronized_ = false;
  bool synchronousMode_ = false;
  std::shared_ptr<plat::Collection> defaultValues_ = std::make_shared<plat::Collection>();
  std::shared_ptr<plat::Collection> busCategoryDefaults_ = std::make_shared<plat::Collection>();
  plat::WeakRef<IFdtModelProvider> modelProvider_;
  std::shared_ptr<plat::Collection> staticObjects_ = std::make_shared<plat::Collection>();
  std::unique_ptr<NameMap<DependencySet>> dynamicDependencies_;
  std::unique_ptr<NameMap<DependencySet>> dependentObjects_;
  bool detectConditionalObjects_ = false;
  ComPtr<_CDDSiStorManager> siStorManager_;
  bool disableUnitRecalculation_ = false;
  std::unique_ptr<std::unordered_map<std::int32_t, ComPtr<_CHartUnit>>> unitTable_;
  std::unique_ptr<NameMap<std::int32_t>> unitCodes_;
  std::vector<Backup> methodBackups_;
};

}  // namespace VXRHCRVH__000Vav::workerdb
