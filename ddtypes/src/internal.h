// Shared pieces of the DD data types: error texts, stored texts, bit sets, value equality, the
// kind rule of definition lists and sets, text-form helpers and the private interface of the
// top-level objects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "ddtypes/src/dual.h"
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

// The implementation behind an interface pointer of this library; raises 91 for null and a
// type mismatch for an object of another library.
template <class Impl, class I>
Impl* impl(I* p, std::string_view source) {
  if (!p) raiseNoObject(source);
  auto* r = dynamic_cast<Impl*>(p);
  if (!r)
    plat::raiseError(plat::rt::TypeMismatch, std::string(source),
                     "The object does not belong to this library");
  return r;
}

// A text stored as a shared immutable block: copies share it.
class Text {
 public:
  Text() = default;
  Text(std::string_view s) { set(s); }
  const std::string& get() const { return v_.str(); }
  std::string str() const { return v_.isString() ? v_.str() : std::string(); }
  void set(std::string_view s) {
    if (s.empty())
      v_.clear();
    else
      v_ = Variant(s);
  }
  bool empty() const { return !v_.isString() || v_.str().empty(); }
  friend bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }
  std::string_view view() const {
    return v_.isString() ? std::string_view(v_.str()) : std::string_view();
  }

 private:
  Variant v_;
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
  // UseExactKind compares equal where either side is Null.
  bool equals(const KindRule& o) const {
    return variantEqualNullEqual(useExactKind.deref(), o.useExactKind.deref()) &&
           kindUsed == o.kindUsed;
  }
};

// ---- text form -----------------------------------------------------------------------------

// The text of a value; "" where it has none.
std::string valueText(const Variant& v);
inline const char* boolText(bool b) { return b ? "True" : "False"; }
// Appends the text of an object's ToString at a level (nothing when absent or Empty).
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
  virtual ComPtr<plat::Unknown> topCopy() = 0;
  virtual bool topCompare(plat::Unknown* other) = 0;
  virtual Variant topText(std::int16_t level) = 0;
};

// Definitions owned by objects.
ComPtr<_CDefinition> newDefinition(std::string_view name, enumDDObjectKind kind);
ComPtr<_CDefinition> newDefinition();  // uninitialised: "unknown", -1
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
ComPtr<_CVariableDefinitionSet> newVariableDefinitionSet();
ComPtr<_CEnumeratorSet> newEnumeratorSet();
ComPtr<_CBitEnumeratorSet> newBitEnumeratorSet();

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

}  // namespace VXRHartTypes

namespace VXRHartTypes {

// Base of the ten top-level classes: their private interface answered through their public one.
template <class Self, class I>
class TopLevel : public Dual<I, IDDTopLevel> {
 public:
  _CDefinition* ownDefinition() override { return self()->def_.get(); }
  ComPtr<plat::Unknown> topCopy() override {
    ComPtr<I> c = self()->GetCopy();
    return ComPtr<plat::Unknown>(static_cast<plat::Unknown*>(c.get()));
  }
  bool topCompare(plat::Unknown* other) override {
    ComPtr<I> o = plat::query<I>(other);
    return o && self()->Compare(o.get());
  }
  Variant topText(std::int16_t level) override { return self()->ToString(level); }
  ComPtr<_CObject> MakeObject() override { return newObjectWrapper(static_cast<I*>(this)); }

 protected:
  // Stores a definition of the class's own kind; any other kind is refused.
  void checkedDefinition(_CDefinition* v, enumDDObjectKind kind, std::string_view source) {
    if (!v) raiseNoObject(source);
    if (v->Kind() != kind) raiseArg(source, kWrongKind);
    self()->def_ = v;
  }

 private:
  Self* self() { return static_cast<Self*>(this); }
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

}  // namespace VXRHartTypes
