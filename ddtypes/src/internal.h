// Shared pieces of the DD data types: error texts, stored texts, bit sets, value equality, the
// kind rule of definition lists and sets, text-form helpers and the private interface of the
// top-level objects.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "ddtypes/src/dual.h"
#include "ddtypes/variable_look.h"
#include "platform/errors/errors.h"

namespace VXRHartTypes {

inline constexpr std::string_view kNotInitialized = "Object not yet initialized!";
inline constexpr std::string_view kKindFixed =
    "Once a Kind is initialized, it must not be changed anymore!";
inline constexpr std::string_view kIndexRange = "Index is out of range!";
inline constexpr std::string_view kKindRange = "The Kind is out of range!";
inline constexpr std::string_view kWrongKind = "The Object has the wrong kind for that action!";
inline constexpr std::string_view kTopLevelOnly =
    "Only DD toplevel objects may be used with this action!";
inline constexpr std::string_view kNoCompatible = "No compatible Definition!";

// Raises E_INVALIDARG with the source and description of a DD data type.
[[noreturn]] void raiseArg(std::string_view source, std::string_view description);
// Raises "object variable not set" (91) for a missing object argument.
[[noreturn]] void raiseNoObject(std::string_view source);

// Plain reads of a type for the value checks of a variable, without the kind rule
// (variable_types.cpp); typeKind answers -1 for no type.
int typeKind(_CType* t);
std::int16_t typeSize(_CType* t);
std::int16_t typeMaxRangeNo(_CType* t);
Variant typeBound(_CType* t, std::int32_t i, int side);
std::int32_t typeEnumIndex(_CType* t);
_CEnumeratorSet* typeEnumSet(_CType* t);
_CValueSet* typeDomain(_CType* t);
// The enumerator of the value as the set stores it, null when there is none or the set is of
// another library (sets.cpp).
_CEnumerator* storedEnumerator(_CEnumeratorSet* set, std::int32_t value);

// Whether two types are one: the same type information object answers at once (the classes of
// this library have theirs in it alone), else the names are compared as type_info does.
inline bool sameType(const std::type_info& a, const std::type_info& b) noexcept {
  return &a == &b || a == b;
}

// The implementation behind an interface pointer, null for null or an object of another class:
// dynamic_cast's answer, with the object's type compared first (most objects are of exactly that
// class, and the cast's search costs more than many of the members that ask).
template <class Impl, class I>
Impl* implOrNull(I* p) {
  if (!p) return nullptr;
  if (sameType(typeid(*p), typeid(Impl))) return static_cast<Impl*>(p);
  return dynamic_cast<Impl*>(p);
}

// The implementation behind an interface pointer of this library; raises 91 for null and a
// type mismatch for an object of another library.
template <class Impl, class I>
Impl* impl(I* p, std::string_view source) {
  if (!p) raiseNoObject(source);
  auto* r = implOrNull<Impl>(p);
  if (!r)
    plat::raiseError(plat::rt::TypeMismatch, std::string(source),
                     "The object does not belong to this library");
  return r;
}

// The implementation behind an interface pointer where it is exactly of that final class, else
// null: a look in place asks it of every entry, where a dynamic_cast would cost more than the look.
template <class Impl, class I>
Impl* exactImpl(I* p) {
  static_assert(std::is_final_v<Impl>);
  return p && sameType(typeid(*p), typeid(Impl)) ? static_cast<Impl*>(p) : nullptr;
}

// An immutable text with its count of holders (Text below): the last holder deletes it. Blocks
// of their own come and go with the objects that hold them (a set's keys): their storage is kept
// by the releasing thread for the next ones (platform/errors/small_blocks.h).
struct TextBlock {
  explicit TextBlock(std::string_view s) : text(s) {}
  std::atomic<std::uint32_t> holders{1};
  const std::string text;
  static void* operator new(std::size_t size) { return plat::takeSmallBlock(size); }
  static void operator delete(void* p, std::size_t size) noexcept { plat::giveSmallBlock(p, size); }
};
// A block of its own for a text, held once (by the caller).
TextBlock* newTextBlock(std::string_view s);

// The block of a text of at least kSharedTextLength bytes (every text but the empty one),
// shared by every object of the process that holds the same text (common.cpp): the DD's names,
// help, descriptions and labels are the same in every instance of a driver. The pool keeps at
// most a bounded number of texts; a text beyond it gets a block of its own. A block the pool
// holds is never changed in place. The block answered is held once more, for the caller.
inline constexpr std::size_t kSharedTextLength = 1;
TextBlock* sharedText(std::string_view s);

// A text stored as a shared immutable block: copies share it. A copy, an assignment and the end
// of a text count the block's holders in place (no call into the automation library, whose
// variant these texts were before).
class Text {
 public:
  Text() = default;
  Text(std::string_view s) { set(s); }
  Text(const Text& o) noexcept : block_(o.block_) { hold(block_); }
  Text(Text&& o) noexcept : block_(std::exchange(o.block_, nullptr)) {}
  Text& operator=(const Text& o) noexcept {
    assign(o);
    return *this;
  }
  Text& operator=(Text&& o) noexcept {
    std::swap(block_, o.block_);
    return *this;
  }
  ~Text() { drop(block_); }
  // A text in a block of its own rather than the pool's: one made at run time and then copied
  // often (a set's keys), which the pool would look up under its lock.
  static Text ownBlock(std::string_view s) {
    Text t;
    if (!s.empty()) t.block_ = newTextBlock(s);
    return t;
  }
  std::string str() const { return block_ ? block_->text : std::string(); }
  void set(std::string_view s) {
    TextBlock* b = s.empty()                       ? nullptr
                   : s.size() >= kSharedTextLength ? sharedText(s)
                                                   : newTextBlock(s);
    drop(std::exchange(block_, b));
  }
  bool empty() const { return !block_ || block_->text.empty(); }
  // Copies another text; copying a text over the same block (an unset one over an unset one:
  // most of an object's texts, into a new copy) costs nothing.
  void assign(const Text& o) noexcept {
    if (o.block_ == block_) return;
    hold(o.block_);
    drop(std::exchange(block_, o.block_));
  }
  // One block holds one text: texts that share it (most equal texts do, through the pool) are
  // equal without a look at their bytes.
  friend bool operator==(const Text& a, const Text& b) {
    return a.block_ == b.block_ || a.view() == b.view();
  }
  std::string_view view() const {
    return block_ ? std::string_view(block_->text) : std::string_view();
  }

 private:
  static void hold(TextBlock* b) noexcept {
    if (b) b->holders.fetch_add(1, std::memory_order_relaxed);
  }
  static void drop(TextBlock* b) noexcept {
    if (b && b->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete b;
  }
  TextBlock* block_ = nullptr;
};

// A set of up to 16 flags kept inline; the runtime library's bit array object is made only
// when a caller asks for the live object, and from then on holds the flags.
class Bits {
 public:
  Bits(std::uint8_t size, std::uint16_t initial = 0) : bits_(initial), size_(size) {}
  bool get(std::int32_t index) const;
  void set(std::int32_t index, bool on);
  // One character per bit, bit 0 first, a blank before every sixteenth bit.
  std::string text() const;
  // Clears every bit, then sets the bits of the "1" characters; other characters are skipped.
  void setText(std::string_view t);
  void copyFrom(const Bits& o);
  bool equals(const Bits& o) const;
  ComPtr<plat::Unknown> live();
  // Whether the live object was made (a caller may hold it).
  bool isLive() const { return static_cast<bool>(live_); }

 private:
  std::uint16_t bits_;
  std::uint8_t size_;
  ComPtr<plat::Unknown> live_;
};

// Equality of two values by the automation comparison; Null against anything is unequal.
bool variantEqual(const Variant& a, const Variant& b);
// Equality of two values where a Null on either side counts as equal.
bool variantEqualNullEqual(const Variant& a, const Variant& b);
// Equality of two stored values of an object: equal by the automation comparison, or both
// Null, so that a copy always compares equal to its source.
bool sameValue(const Variant& a, const Variant& b);

// The kind rule of the definition lists and sets: with UseExactKind on, every definition
// added must have the kind of the first one (or of KindUsed where set).
struct KindRule {
  Variant useExactKind{false};
  enumDDObjectKind kindUsed = ddoKUndefined;

  bool exact() const {
    Variant v = useExactKind.deref();
    return !v.isNull() && v.toBool();
  }
  void checkAdd(_CDefinition* d) {
    if (!exact()) return;
    if (!d) raiseNoObject("CDefinitionSet.Add");
    if (kindUsed == ddoKUndefined)
      kindUsed = d->Kind();
    else if (d->Kind() != kindUsed)
      raiseArg("CDefinitionSet.Add", kWrongKind);
  }
  void setKindUsed(enumDDObjectKind k) {
    if (exact() && kindUsed != ddoKUndefined) {
      if (k != kindUsed) raiseArg("CDefinitionSet.Add", kWrongKind);
      return;
    }
    kindUsed = k;
  }
  void copyFrom(const KindRule& o) {
    useExactKind = o.useExactKind;
    setKindUsed(o.kindUsed);
  }
  // UseExactKind compares equal where either side is Null; a value that is no reference is
  // compared where it is.
  bool equals(const KindRule& o) const {
    if (!useExactKind.isByRef() && !o.useExactKind.isByRef())
      return variantEqualNullEqual(useExactKind, o.useExactKind) && kindUsed == o.kindUsed;
    return variantEqualNullEqual(useExactKind.deref(), o.useExactKind.deref()) &&
           kindUsed == o.kindUsed;
  }
};

// ---- text form -----------------------------------------------------------------------------

// The text of a value; "" where it has none.
std::string valueText(const Variant& v);
inline const char* boolText(bool b) { return b ? "True" : "False"; }
// Appends the text of an object's ToString at a level (nothing when absent or Empty); a
// definition of this library writes its text in place (definition.cpp).
void appendText(std::string& out, _CDefinition* obj, int level);
template <class I>
void appendText(std::string& out, I* obj, int level) {
  if (!obj) return;
  Variant t = obj->ToString(static_cast<std::int16_t>(level));
  if (t.isString()) out += t.str();
}
template <class I>
void appendText(std::string& out, const ComPtr<I>& obj, int level) {
  appendText(out, obj.get(), level);
}
// Appends " " and an item's text one level down; an item whose text fails is left out.
template <class I>
void appendItem(std::string& out, const ComPtr<I>& item, int level) {
  std::string t;
  if (plat::ignoreErrors([&] { appendText(t, item, level - 1); }) == 0) out += " " + t;
}

// ---- private interface of the ten top-level classes ----------------------------------------

struct IDDTopLevel : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{5B0D6C1E-2F43-4E7A-9D21-7C3A8E90B114}");
  virtual _CDefinition* ownDefinition() = 0;
  // The object's definition read in place, never taken out of sharing: for a look that changes
  // nothing of it. Null where none was made yet (ownDefinition makes it).
  virtual _CDefinition* lentDefinition() = 0;
  // The object's own copy (GetCopy), as the private interface.
  virtual ComPtr<IDDTopLevel> topCopy() = 0;
  // The object as its public interface where iid names that interface (what QueryInterface
  // answers for it, without a reference taken), else null.
  virtual void* topPublic(const plat::Iid& iid) = 0;
  virtual bool topCompare(plat::Unknown* other) = 0;
  virtual Variant topText(std::int16_t level) = 0;
  // Whether nothing outside holds a part the object owns (see SharedPart).
  virtual bool topPartsPrivate() = 0;
  // The object's look without a copy (variable_look.h); null for every object but a variable.
  virtual IDDVariableLook* topVariableLook() = 0;
  // Takes every field of another object of its class in place, as a new copy of that object
  // would hold them, where nothing can fail once the first field is taken; false, the object
  // left as it was, where it cannot (it then needs a new copy). Only an object nothing but
  // its wrapper holds may be changed so.
  virtual bool topAssign(IDDTopLevel* from) = 0;
  // How many references the object has, read without taking one (referenceCount below).
  virtual std::uint32_t topReferences() = 0;
};

// Definitions owned by objects.
ComPtr<_CDefinition> newDefinition(std::string_view name, enumDDObjectKind kind);
ComPtr<_CDefinition> newDefinition();  // uninitialised: "unknown", -1
// A top-level object's own definition, made named "unknown" of its kind when first asked for
// (a new object's is replaced at once by most of its makers); once made or set it is never
// none again.
inline _CDefinition* madeDefinition(ComPtr<_CDefinition>& slot, enumDDObjectKind kind) {
  if (!slot) slot = newDefinition("unknown", kind);
  return slot.get();
}
// Both missing, or both present and equal by Compare.
template <class I>
bool bothEqual(I* a, I* b) {
  if (!a || !b) return !a && !b;
  return a->Compare(b);
}
template <class I>
bool bothEqual(const ComPtr<I>& a, const ComPtr<I>& b) {
  return bothEqual(a.get(), b.get());
}
// GetCopy of every DD type: a fresh object of the same class made equal to this one.
template <class Impl, class I>
ComPtr<I> freshCopy(I* self) {
  ComPtr<Impl> c = plat::makeObject<Impl>();
  c->SetFromObject(self);
  return c;
}

// How many references an object has (one taken and given back at once).
inline std::uint32_t referenceCount(plat::Unknown* p) {
  p->AddRef();
  return p->Release();
}
// The same read in place for an object of this library's class Impl (most parts a copy asks
// about are): no reference taken and given back. An object of another class is asked as above.
template <class Impl, class I>
std::uint32_t referencesOf(I* p) {
  if (Impl* o = exactImpl<Impl>(p)) return o->referencesNow();
  return referenceCount(static_cast<plat::Unknown*>(p));
}
// The parts whose counts the copies and the looks of a fill ask most (definition.cpp,
// lists.cpp, commands.cpp); the top-level objects answer for themselves.
std::uint32_t referenceCount(_CDefinition* p);
std::uint32_t referenceCount(_CDefinitionList* p);
std::uint32_t referenceCount(_CDataItem* p);
std::uint32_t referenceCount(_CVariableClass* p);
inline std::uint32_t referenceCount(IDDTopLevel* p) { return p->topReferences(); }

// The part's own copy: what a copy of its owner holds where the part cannot be shared.
template <class I>
ComPtr<I> ownCopy(I* p) {
  return p->GetCopy();
}
inline ComPtr<IDDTopLevel> ownCopy(IDDTopLevel* p) { return p->topCopy(); }
// The copy a shared part is given when a holder takes it back for itself: every field the part
// held. A type's own copy keeps only what its kind uses, and the wrapper's own copy leaves the
// stamps out where it wraps nothing; every other part's own copy keeps all it holds.
ComPtr<_CType> typeClone(_CType* t);
ComPtr<_CObject> wrapperClone(_CObject* w);
// The own definition of the object a wrapper holds, read in place; null where it holds none (or
// the wrapper is of another library).
_CDefinition* wrappedDefinition(_CObject* w);
// The name of a definition of this library read in place, where Name() would answer it without
// raising; false (name left) for another definition.
bool definitionNameInPlace(_CDefinition* d, std::string_view& name);
// Whether a copy of b would answer all that a answers: both definitions of this library, of
// one kind (set) and one name. Never raises.
bool sameDefinition(_CDefinition* a, _CDefinition* b) noexcept;
// The kind of a definition of this library read in place; ddoKUndefined for another one.
enumDDObjectKind definitionKindInPlace(_CDefinition* d) noexcept;
template <class I>
ComPtr<I> partCopy(I* p) {
  return ownCopy(p);
}
inline ComPtr<_CType> partCopy(_CType* p) { return typeClone(p); }
inline ComPtr<_CObject> partCopy(_CObject* p) { return wrapperClone(p); }
// A bound item's clone keeps its definition and its object's as one object; a list's clone keeps
// each of its items on the side it was (menus.cpp, lists.cpp; see SharedPart).
ComPtr<_CMenuItem> partCopy(_CMenuItem* p);
ComPtr<_CEditDisplayItem> partCopy(_CEditDisplayItem* p);
ComPtr<_CMenuItemList> partCopy(_CMenuItemList* p);
ComPtr<_CEditDisplayItemList> partCopy(_CEditDisplayItemList* p);
// The item at a position of a menu's item list as the list stores it, for a look in place: null
// for a list of another library; a position outside raises as Item does (lists.cpp).
_CMenuItem* storedMenuItem(_CMenuItemList* list, std::int32_t position);
// Whether the part holds two of its parts as one object where its own copy holds two equal ones:
// a menu or edit-display item bound to an object holds the object's definition as its own, and
// a list may hold such items. Every other part answers false.
bool innerBindsParts(_CMenuItem* p);
bool innerBindsParts(_CEditDisplayItem* p);
bool innerBindsParts(_CMenuItemList* p);
bool innerBindsParts(_CEditDisplayItemList* p);
template <class I>
bool bindsParts(I*) {
  return false;
}
inline bool bindsParts(_CMenuItem* p) { return innerBindsParts(p); }
inline bool bindsParts(_CEditDisplayItem* p) { return innerBindsParts(p); }
inline bool bindsParts(_CMenuItemList* p) { return innerBindsParts(p); }
inline bool bindsParts(_CEditDisplayItemList* p) { return innerBindsParts(p); }
// Whether the part's own copy would answer everything the part answers, so that a copy of its
// owner may share it: a shared part is the same object on both sides, so whichever side keeps it
// must see what that side saw before. Types and wrappers answer for themselves
// (variable_types.cpp, definition.cpp).
bool typeCopyKeepsAll(_CType* t);
bool wrapperCopyKeepsAll(_CObject* w);
template <class I>
bool copyKeepsAll(I*) {
  return true;
}
inline bool copyKeepsAll(_CType* p) { return typeCopyKeepsAll(p); }
inline bool copyKeepsAll(_CObject* p) { return wrapperCopyKeepsAll(p); }

// Whether nothing outside holds a part the object owns now (a part of it, or a part of one):
// only then may the object itself be shared. Parts that own nothing answer true; the owners
// answer by their class (below); the kinds never shared (and any object of another library)
// answer false, so that they are copied at once.
template <class I>
struct LeafPart : std::false_type {};
#define DDT_LEAF_PART(I) \
  template <>            \
  struct LeafPart<I> : std::true_type {}
DDT_LEAF_PART(_CDefinition);
DDT_LEAF_PART(_CVariableDefinitionSet);
DDT_LEAF_PART(_CEnumeratorSet);
DDT_LEAF_PART(_CBitEnumeratorSet);
DDT_LEAF_PART(_CValueSet);
DDT_LEAF_PART(_CMemberSet);
DDT_LEAF_PART(_CTransactionSet);
DDT_LEAF_PART(_CResponseCodeSet);
#undef DDT_LEAF_PART
bool innerPartsPrivate(_CType* p);
bool innerPartsPrivate(_CObject* p);
bool innerPartsPrivate(_CVariableClass* p);
bool innerPartsPrivate(_CMethodClass* p);
bool innerPartsPrivate(_CMenuItem* p);
bool innerPartsPrivate(_CEditDisplayItem* p);
bool innerPartsPrivate(_CDefinitionList* p);
bool innerPartsPrivate(_CMenuItemList* p);
bool innerPartsPrivate(_CEditDisplayItemList* p);
inline bool innerPartsPrivate(IDDTopLevel* p) { return p->topPartsPrivate(); }
bool innerPartsPrivate(_CArray* p);
bool innerPartsPrivate(_CElement* p);
bool innerPartsPrivate(_CElementList* p);
// Never shared: copied at once, as before.
inline bool innerPartsPrivate(_CDataItem*) { return false; }
inline bool innerPartsPrivate(_CVariableItem*) { return false; }
inline bool innerPartsPrivate(_CDataItemList*) { return false; }
inline bool innerPartsPrivate(_CVariableItemList*) { return false; }
// The looks at an index type's array in place (variable_look.h): of a type (variable_types.cpp),
// an array (relations.cpp) and its element list (lists.cpp).
bool lookAtIndexArray(_CType* t, ComPtr<_CDefinition>& arrayDefinition,
                      std::vector<DDElementLook>& elements);
void lookAtArray(_CArray* a, ComPtr<_CDefinition>& arrayDefinition,
                 std::vector<DDElementLook>& elements);
// The enumerator set of a type in place, made (new and empty) where it was never made; none
// where it was set to none (variable_types.cpp).
ComPtr<_CEnumeratorSet> lookAtEnumeratorSet(_CType* t);
void lookAtElements(_CElementList* l, std::vector<DDElementLook>& elements);
template <class I>
bool partsPrivate(I* p) {
  if constexpr (LeafPart<I>::value)
    return true;
  else
    return innerPartsPrivate(p);
}
// partsPrivate of an owner whose class is Impl (false for an object of another class).
template <class Impl, class I>
bool implPartsPrivate(I* p) {
  auto* o = implOrNull<Impl>(p);
  return o && o->partsPrivate();
}
// The copy of every field and copyKeepsAll of an object whose class is Impl (the part's own copy,
// and false, for an object of another class).
template <class Impl, class I>
ComPtr<I> implClone(I* p) {
  auto* o = implOrNull<Impl>(p);
  return o ? o->clone() : p->GetCopy();
}
template <class Impl, class I>
bool implCopyKeepsAll(I* p) {
  auto* o = implOrNull<Impl>(p);
  return o && o->copyKeepsAll();
}
// The same for a part an object owns outright (copied deep on every copy, never shared): it
// must not be held outside either.
template <class I>
bool privateChild(const ComPtr<I>& p) {
  return !p || (referenceCount(p.get()) == 1 && partsPrivate(p.get()));
}

// A part an object owns (a type, a list, a wrapped object), shared between an object and its
// copies until one of them hands it out or changes it: a copy behaves as a deep copy, but costs
// a reference where nothing changes.
//
// A part marked shared is held by owners' slots only, nothing outside holds a part of it, and its
// own copy would answer all it answers (down to the parts it owns). Copying shares the part
// where it is marked so, or where the owner's slot holds its only reference, nothing outside
// holds a part of it and its own copy keeps all it holds; otherwise the copy takes the part's
// own copy at once, exactly as an unshared copy would. own() gives the part to hand out or to
// change through: a shared part that another owner still holds is replaced by a copy of every
// field first.
//
// A part that binds two of its parts into one object (bindsParts: a bound item holds its
// object's definition) answers the same through every member, but what it hands out differs
// from its own copy, which holds two equal objects. Such a part is shared too, and the slot of
// the side that took it as a copy is marked as the copy's: that side takes the part's own copy
// when it hands the part out (also when no other owner holds it any more), the other side a copy
// of every field that keeps the binding. A clone of an owner (cloneFrom) keeps each part on the
// side its slot had.
// peek() reads it inside the library, never to change it or to hand it out. The marks live in
// the pointer's lowest bits, so a slot takes no more room than a pointer.
template <class I>
class SharedPart {
 public:
  SharedPart() = default;
  SharedPart(ComPtr<I> p) : bits_(reinterpret_cast<std::uintptr_t>(p.detach())) {}
  SharedPart(SharedPart&& o) noexcept : bits_(std::exchange(o.bits_, 0)) {}
  SharedPart& operator=(SharedPart&& o) noexcept {
    SharedPart(std::move(o)).swap(*this);
    return *this;
  }
  SharedPart(const SharedPart&) = delete;
  SharedPart& operator=(const SharedPart&) = delete;
  // An empty slot (most of a variable's action lists) ends without a call.
  ~SharedPart() {
    if (bits_) release();
  }

  I* peek() const { return reinterpret_cast<I*>(bits_ & ~kMarks); }
  explicit operator bool() const { return peek() != nullptr; }
  // The part made this slot's own, as own() makes it, lent for as long as the slot holds it:
  // a part that is the slot's own already costs no reference.
  I* ownLent() {
    if (bits_ & kMarks) makeOwn();
    return peek();
  }
  ComPtr<I> own() {
    if (bits_ & kCopySide) {
      ComPtr<I> mine = ownCopy(peek());
      set(std::move(mine));
    } else if (bits_ & kShared) {
      if (referenceCount(peek()) > 1) {
        ComPtr<I> mine = partCopy(peek());
        set(std::move(mine));
      } else {
        bits_ &= ~kMarks;
      }
    }
    return ComPtr<I>(peek());
  }
  void set(ComPtr<I> p) {
    release();
    bits_ = reinterpret_cast<std::uintptr_t>(p.detach());
  }
  // Whether the part may be shared with a copy: nothing outside holds it or a part of it now,
  // and its own copy would keep all it holds.
  bool isPrivate() const {
    I* p = peek();
    return !p || (bits_ & kShared) ||
           (referenceCount(p) == 1 && partsPrivate(p) && copyKeepsAll(p));
  }
  // Whether this slot alone holds the part, and it is not marked shared: whoever changes it
  // in place changes what no other owner, copy or caller sees.
  bool soleHolder() const {
    I* p = peek();
    return p && !(bits_ & kMarks) && referenceCount(p) == 1;
  }
  // Whether the part binds parts of its own into one object (see above).
  bool binds() const {
    I* p = peek();
    if (!p) return false;
    return (bits_ & kShared) ? (bits_ & kBinds) != 0 : bindsParts(p);
  }
  // Becomes a copy of another's part (a copy of itself replaces the part by a copy).
  void copyFrom(SharedPart& o) { take(o, true); }
  // Becomes a copy of every field of another's part, for a clone of its owner: a shared part stays
  // on the side it was on there.
  void cloneFrom(SharedPart& o) { take(o, false); }
  void swap(SharedPart& o) noexcept { std::swap(bits_, o.bits_); }

 private:
  static constexpr std::uintptr_t kShared = 1;
  static constexpr std::uintptr_t kBinds = 2;     // the shared part binds parts of its own
  static constexpr std::uintptr_t kCopySide = 4;  // ... and this slot took it as a copy
  static constexpr std::uintptr_t kMarks = kShared | kBinds | kCopySide;
  static_assert(alignof(I) > kMarks, "the marks need the pointer's free bits");

  void take(SharedPart& o, bool asCopy) {
    I* theirs = o.peek();
    if (!theirs) return set(nullptr);
    // An empty slot (a new copy's) taking a part marked shared that binds nothing: what the
    // steps below do, with nothing of this slot's to give back.
    if (!bits_ && (o.bits_ & (kShared | kBinds)) == kShared) {
      theirs->AddRef();
      bits_ =
          reinterpret_cast<std::uintptr_t>(theirs) | kShared | (asCopy ? 0 : (o.bits_ & kCopySide));
      return;
    }
    if (this != &o && o.isPrivate()) {
      const std::uintptr_t binds = o.binds() ? kBinds : 0;
      const std::uintptr_t side = asCopy ? (binds ? kCopySide : 0) : (o.bits_ & kCopySide);
      o.bits_ |= kShared | binds;
      if (peek() != theirs) {
        theirs->AddRef();
        release();
      }
      bits_ = reinterpret_cast<std::uintptr_t>(theirs) | kShared | binds | side;
      return;
    }
    set(asCopy ? ownCopy(theirs) : partCopy(theirs));
  }
  // own() for ownLent, apart: most parts lent are the slot's own already.
  [[gnu::noinline]] void makeOwn() { (void)own(); }
  void release() {
    if (I* p = peek()) p->Release();
    bits_ = 0;
  }
  std::uintptr_t bits_ = 0;
};

// A copy of an object or null.
template <class I>
ComPtr<I> copyOf(const ComPtr<I>& p) {
  return p ? p->GetCopy() : ComPtr<I>();
}

// The class-table entry of a class: plat::HRESULT create<Class>(iid, out).
#define DDT_CREATOR(Class)                                        \
  plat::HRESULT create##Class(const plat::Iid& iid, void** out) { \
    return plat::createInstance<Class>(iid, out);                 \
  }

// Factories of the classes (used across the sources without the class table).
ComPtr<_CObject> newObjectWrapper(plat::Unknown* wrapped);
// The same for a top-level object of this library, which needs no look-up of its interface.
ComPtr<_CObject> wrapperOf(IDDTopLevel* wrapped);
ComPtr<_CVariableClass> newVariableClass();
ComPtr<_CMethodClass> newMethodClass();
ComPtr<_CVariable> newVariable();
ComPtr<_CCommand> newCommand();
ComPtr<_CArray> newArray();
ComPtr<_CType> newType();
ComPtr<_CDefinitionList> newDefinitionList();
ComPtr<_CDataItemList> newDataItemList();
ComPtr<_CMenuItemList> newMenuItemList();
ComPtr<_CElementList> newElementList();
ComPtr<_CEditDisplayItemList> newEditDisplayItemList();
ComPtr<_CVariableItemList> newVariableItemList();
ComPtr<_CValueSet> newValueSet();
ComPtr<_COutputStatusClassSet> newOutputStatusClassSet();
ComPtr<_CResponseCodeSet> newResponseCodeSet();
ComPtr<_CTransactionSet> newTransactionSet();
ComPtr<_CDefinitionSet> newDefinitionSet();
ComPtr<_CMemberSet> newMemberSet();
// The members of a member set of this library looked at in place, in the set's order, until look
// answers true; false (none looked at) for a set of another library. The look changes nothing.
bool lookAtMembers(_CMemberSet* set, bool (*look)(_CMember* member, void* context), void* context);
ComPtr<_CVariableDefinitionSet> newVariableDefinitionSet();
ComPtr<_CEnumeratorSet> newEnumeratorSet();
ComPtr<_CBitEnumeratorSet> newBitEnumeratorSet();

// What Compare answers between a definition list of this library and a new one (a new one's
// Compare with l where newFirst, else l's Compare with a new one), without making the new one;
// false, equal left, for a list of another library.
bool definitionListComparedWithNew(_CDefinitionList* l, bool newFirst, bool& equal);

// Owned members made on first use, each with a bit in the object's flags that tells whether it
// was made (or stored): a copy of one not yet made is not made either; one not yet made
// compares as a new one.
template <class I>
void copyLazy(ComPtr<I>& slot, std::uint32_t& flags, const ComPtr<I>& theirs,
              std::uint32_t theirFlags, std::uint32_t bit) {
  if (!(theirFlags & bit)) {
    slot = nullptr;
    flags &= ~bit;
    return;
  }
  slot = copyOf(theirs);
  flags |= bit;
}
template <class I>
bool lazyEqual(const ComPtr<I>& a, std::uint32_t aFlags, const ComPtr<I>& b, std::uint32_t bFlags,
               std::uint32_t bit, ComPtr<I> (*make)()) {
  if (!(aFlags & bit) && !(bFlags & bit)) return true;
  ComPtr<I> x = (aFlags & bit) ? a : make();
  ComPtr<I> y = (bFlags & bit) ? b : make();
  return bothEqual(x, y);
}
template <class I>
void copyLazy(SharedPart<I>& slot, std::uint32_t& flags, SharedPart<I>& theirs,
              std::uint32_t theirFlags, std::uint32_t bit) {
  if (!(theirFlags & bit)) {
    slot.set(nullptr);
    flags &= ~bit;
    return;
  }
  slot.copyFrom(theirs);
  flags |= bit;
}
template <class I>
bool lazyEqual(const SharedPart<I>& a, std::uint32_t aFlags, const SharedPart<I>& b,
               std::uint32_t bFlags, std::uint32_t bit, ComPtr<I> (*make)()) {
  if (!(aFlags & bit) && !(bFlags & bit)) return true;
  ComPtr<I> x = (aFlags & bit) ? ComPtr<I>(a.peek()) : make();
  ComPtr<I> y = (bFlags & bit) ? ComPtr<I>(b.peek()) : make();
  return bothEqual(x, y);
}

}  // namespace VXRHartTypes

namespace VXRHartTypes {

// Base of the ten top-level classes: their private interface answered through their public one.
template <class Self, class I, class... More>
class TopLevel : public Dual<I, IDDTopLevel, More...> {
 public:
  _CDefinition* ownDefinition() override { return self()->def(); }
  _CDefinition* lentDefinition() override { return slotDefinition(self()->def_); }
  // A copy of the class itself is its private interface without a look-up, and hands its
  // reference on; a copy of another class (or none) is asked for it.
  ComPtr<IDDTopLevel> topCopy() override {
    ComPtr<I> c = self()->GetCopy();
    if (c && sameType(typeid(*c), typeid(Self)))
      return ComPtr<IDDTopLevel>::attach(static_cast<IDDTopLevel*>(static_cast<Self*>(c.detach())));
    return plat::query<IDDTopLevel>(c.get());
  }
  void* topPublic(const plat::Iid& iid) override {
    return iid == I::iid ? static_cast<void*>(static_cast<I*>(this)) : nullptr;
  }
  bool topCompare(plat::Unknown* other) override {
    ComPtr<I> o = plat::query<I>(other);
    return o && self()->Compare(o.get());
  }
  Variant topText(std::int16_t level) override { return self()->ToString(level); }
  bool topPartsPrivate() override { return self()->partsPrivate(); }
  IDDVariableLook* topVariableLook() override { return nullptr; }
  bool topAssign(IDDTopLevel*) override { return false; }
  std::uint32_t topReferences() override { return this->referencesNow(); }
  // The classes whose parts are shared answer for themselves; the others are copied at once.
  bool partsPrivate() { return false; }
  ComPtr<_CObject> MakeObject() override { return wrapperOf(static_cast<IDDTopLevel*>(this)); }

 protected:
  // Stores a definition of the class's own kind; any other kind is refused.
  void checkedDefinition(_CDefinition* v, enumDDObjectKind kind, std::string_view source) {
    checkDefinition(v, kind, source);
    self()->def_ = v;
  }
  static void checkDefinition(_CDefinition* v, enumDDObjectKind kind, std::string_view source) {
    if (!v) raiseNoObject(source);
    if (v->Kind() != kind) raiseArg(source, kWrongKind);
  }

 private:
  Self* self() { return static_cast<Self*>(this); }
  static _CDefinition* slotDefinition(const ComPtr<_CDefinition>& slot) { return slot.get(); }
  static _CDefinition* slotDefinition(const SharedPart<_CDefinition>& slot) { return slot.peek(); }
};

// Flags of owned members made on first use: a member not yet made reads as a new one.
template <class I>
ComPtr<I> made(ComPtr<I>& slot, std::uint32_t& flags, std::uint32_t bit, ComPtr<I> (*make)()) {
  if (!(flags & bit)) {
    slot = make();
    flags |= bit;
  }
  return slot;
}
// Stores an owned member made on first use; from then on it counts as made.
template <class I>
void storeMade(ComPtr<I>& slot, std::uint32_t& flags, std::uint32_t bit, I* v) {
  slot = v;
  flags |= bit;
}
// The same for a shared part: made() gives it to hand out or to change, peekMade() to read.
template <class I>
I* peekMade(SharedPart<I>& slot, std::uint32_t& flags, std::uint32_t bit, ComPtr<I> (*make)()) {
  if (!(flags & bit)) {
    slot.set(make());
    flags |= bit;
  }
  return slot.peek();
}
template <class I>
ComPtr<I> made(SharedPart<I>& slot, std::uint32_t& flags, std::uint32_t bit, ComPtr<I> (*make)()) {
  peekMade(slot, flags, bit, make);
  return slot.own();
}
template <class I>
void storeMade(SharedPart<I>& slot, std::uint32_t& flags, std::uint32_t bit, I* v) {
  slot.set(ComPtr<I>(v));
  flags |= bit;
}

}  // namespace VXRHartTypes
