// Ordered lists: elements by position 1..Count, duplicates kept, inserted before or after a
// position. Copies are deep: a copied list holds copies of the elements (each shared with the
// source until either hands it out).
#include "ddtypes/definition_look.h"
#include "ddtypes/src/internal.h"
#include "platform/dispatch/dispatch.h"

namespace VXRHartTypes {
namespace {

[[noreturn]] void raiseListPosition(std::string_view source) {
  plat::raiseError(plat::rt::SubscriptOutOfRange, std::string(source),
                   "The position is outside the list");
}

// The position named by an index argument; lists file no keys, so a text is refused.
std::int32_t positionOf(const Variant& Index, std::string_view source) {
  if (Index.vt() == plat::VT_I4) return Index.toI4();  // most callers count 1..Count
  Variant v = Index.deref();
  if (v.isString())
    plat::raiseError(plat::rt::InvalidCall, std::string(source), "A list has no keys");
  return v.toI4();
}

// Where Add puts an element among n: before Before, else after After, else at the end.
std::size_t insertPosition(std::size_t n, std::int32_t Before, std::int32_t After,
                           std::string_view source) {
  if (n > 0 && Before > 0) {
    if (static_cast<std::size_t>(Before) > n) raiseListPosition(source);
    return static_cast<std::size_t>(Before - 1);
  }
  if (n > 0 && After > 0) {
    if (static_cast<std::size_t>(After) > n) raiseListPosition(source);
    return static_cast<std::size_t>(After);
  }
  return n;
}

// The shared shape of the object lists. Derived gives label, source, checkAdd, copyFlags and
// flagsEqual.
template <class Derived, class I, class E, class... More>
class ObjectList : public Dual<I, More...> {
 public:
  void Add(E* NewElement, std::int32_t Before, std::int32_t After) override {
    if (!NewElement) raiseNoObject(Derived::source);
    self()->checkAdd(NewElement);
    std::size_t at = insertPosition(items_.size(), Before, After, Derived::source);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at),
                  SharedPart<E>(ComPtr<E>(NewElement)));
  }
  ComPtr<E> Item(const Variant& Index) override {
    return items_[slot(positionOf(Index, Derived::source))].own();
  }
  void Remove(const Variant& Index) override {
    items_.erase(items_.begin() +
                 static_cast<std::ptrdiff_t>(slot(positionOf(Index, Derived::source))));
  }
  std::int32_t Count() override { return static_cast<std::int32_t>(items_.size()); }
  ComPtr<plat::IEnumVariant> NewEnum() override {
    std::vector<Variant> out;
    out.reserve(items_.size());
    for (auto& e : items_)
      out.push_back(
          Variant::dispatch(ComPtr<plat::Unknown>(static_cast<plat::Unknown*>(e.own().get()))));
    return plat::makeVariantEnumerator(std::move(out));
  }
  std::int32_t FindFirst(E* obj, std::int32_t Start) override {
    if (Start <= 0) raiseListPosition(Derived::source);
    if (!obj) raiseNoObject(Derived::source);
    std::size_t n = items_.size();
    for (std::size_t i = static_cast<std::size_t>(Start); i <= n && i <= items_.size(); ++i)
      if (obj->Compare(items_[i - 1].peek())) return static_cast<std::int32_t>(i);
    return -1;
  }
  ComPtr<I> GetCopy() override {
    auto c = plat::makeObject<Derived>();
    c->SetFromObject(self());
    return c;
  }
  void SetFromObject(I* ToCopy) override {
    Derived* o = impl<Derived>(ToCopy, Derived::source);
    self()->copyFlags(o);
    if (o == self()) {
      for (auto& e : items_) e.copyFrom(e);
      return;
    }
    items_.clear();
    items_.resize(o->items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i].copyFrom(o->items_[i]);
  }
  bool Compare(I* ToCompare) override {
    Derived* o = impl<Derived>(ToCompare, Derived::source);
    if (!self()->flagsEqual(o)) return false;
    if (items_.size() != o->items_.size()) return false;
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (!items_[i].peek()->Compare(o->items_[i].peek())) return false;
    return true;
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = Derived::label + std::to_string(items_.size());
    if (InfoLevel >= 2) {
      s += ", Items: {";
      for (auto& e : items_) {
        appendItem(s, ComPtr<E>(e.peek()), InfoLevel);
      }
      s += "}";
    }
    s += "}";
    return Variant(s);
  }

  void checkAdd(E*) {}
  void copyFlags(Derived*) {}
  bool flagsEqual(Derived*) { return true; }
  bool partsPrivate() const {
    for (const auto& e : items_)
      if (!e.isPrivate()) return false;
    return true;
  }
  // The element at a position as the list stores it, for a look in place; raises as Item does.
  E* stored(std::int32_t position) const { return items_[slot(position)].peek(); }
  bool bindsParts() const {
    for (const auto& e : items_)
      if (e.binds()) return true;
    return false;
  }
  // A copy of every field: each element shared again on the side it was, or cloned.
  ComPtr<I> clone() {
    auto c = plat::makeObject<Derived>();
    c->copyFlags(self());
    c->items_.resize(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) c->items_[i].cloneFrom(items_[i]);
    return c;
  }
  // The elements as stored, to read in place.
  std::size_t storedCount() const { return items_.size(); }
  E* storedAt(std::size_t i) const { return items_[i].peek(); }

 protected:
  std::size_t slot(std::int32_t position) const {
    if (position < 1 || static_cast<std::size_t>(position) > items_.size())
      raiseListPosition(Derived::source);
    return static_cast<std::size_t>(position - 1);
  }
  Derived* self() { return static_cast<Derived*>(this); }
  std::vector<SharedPart<E>> items_;
};

class CDefinitionList final
    : public ObjectList<CDefinitionList, _CDefinitionList, _CDefinition, IDDDefinitionListLook> {
 public:
  static constexpr const char* source = "CDefinitionList";
  static constexpr const char* label = "DefinitionList{Count:";

  _CDefinition* LookAtEntry(std::int32_t Position) override { return stored(Position); }

  Variant UseExactKind() override { return rule_.useExactKind; }
  void UseExactKind(const Variant& v) override { rule_.useExactKind = v.deref(); }
  enumDDObjectKind KindUsed() override { return rule_.kindUsed; }
  void KindUsed(enumDDObjectKind v) override { rule_.setKindUsed(v); }

  void checkAdd(_CDefinition* d) { rule_.checkAdd(d); }
  void copyFlags(CDefinitionList* o) { rule_.copyFrom(o->rule_); }
  bool flagsEqual(CDefinitionList* o) { return rule_.equals(o->rule_); }
  // What Compare answers between this list and a new one, without the new one: a new list's
  // Compare with this one where newFirst, else this one's Compare with a new list.
  bool comparedWithNew(bool newFirst) const {
    const KindRule fresh;
    if (!(newFirst ? fresh.equals(rule_) : rule_.equals(fresh))) return false;
    return storedCount() == 0;
  }

 private:
  KindRule rule_;
};

#define DDT_PLAIN_LIST(Class, Elem, Label)                       \
  class Class final : public ObjectList<Class, _##Class, Elem> { \
   public:                                                       \
    static constexpr const char* source = #Class;                \
    static constexpr const char* label = Label;                  \
  };
DDT_PLAIN_LIST(CDataItemList, _CDataItem, "DataItemList{Count:")
DDT_PLAIN_LIST(CMenuItemList, _CMenuItem, "MenuItemList{Count:")
DDT_PLAIN_LIST(CElementList, _CElement, "CElementList{Count:")
DDT_PLAIN_LIST(CEditDisplayItemList, _CEditDisplayItem, "EditDisplayItemList{Count:")
DDT_PLAIN_LIST(CVariableItemList, _CVariableItem, "DataItemList{Count:")
#undef DDT_PLAIN_LIST

class CValueList final : public Dual<_CValueList> {
 public:
  static constexpr const char* source = "CValueList";

  void Add(const Variant& NewElement, std::int32_t Before, std::int32_t After) override {
    std::size_t at = insertPosition(items_.size(), Before, After, source);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), NewElement.deref());
  }
  Variant Item(const Variant& Index) override { return items_[slot(positionOf(Index, source))]; }
  void Remove(const Variant& Index) override {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(slot(positionOf(Index, source))));
  }
  std::int32_t Count() override { return static_cast<std::int32_t>(items_.size()); }
  ComPtr<plat::IEnumVariant> NewEnum() override { return plat::makeVariantEnumerator(items_); }
  std::int32_t FindFirst(const Variant& Value, std::int32_t Start) override {
    if (Start <= 0) raiseListPosition(source);
    Variant v = Value.deref();
    for (std::size_t i = static_cast<std::size_t>(Start); i <= items_.size(); ++i)
      if (variantEqual(v, items_[i - 1])) return static_cast<std::int32_t>(i);
    return -1;
  }
  ComPtr<_CValueList> GetCopy() override {
    auto c = plat::makeObject<CValueList>();
    c->items_ = items_;
    return c;
  }
  void SetFromObject(_CValueList* ToCopy) override {
    items_ = impl<CValueList>(ToCopy, source)->items_;
  }
  bool Compare(_CValueList* ToCompare) override {
    auto* o = impl<CValueList>(ToCompare, source);
    if (items_.size() != o->items_.size()) return false;
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (!variantEqualNullEqual(items_[i], o->items_[i])) return false;
    return true;
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = "ValueList{Count:" + std::to_string(items_.size());
    if (InfoLevel >= 2) {
      s += ", Items: {";
      for (auto& v : items_) s += " (" + valueText(v) + ")";
      s += "}";
    }
    s += "}";
    return Variant(s);
  }

 private:
  std::size_t slot(std::int32_t position) const {
    if (position < 1 || static_cast<std::size_t>(position) > items_.size())
      raiseListPosition(source);
    return static_cast<std::size_t>(position - 1);
  }
  std::vector<Variant> items_;
};

}  // namespace

ComPtr<_CDefinitionList> newDefinitionList() { return plat::makeObject<CDefinitionList>(); }
ComPtr<_CDataItemList> newDataItemList() { return plat::makeObject<CDataItemList>(); }
ComPtr<_CMenuItemList> newMenuItemList() { return plat::makeObject<CMenuItemList>(); }
ComPtr<_CElementList> newElementList() { return plat::makeObject<CElementList>(); }
ComPtr<_CEditDisplayItemList> newEditDisplayItemList() {
  return plat::makeObject<CEditDisplayItemList>();
}
ComPtr<_CVariableItemList> newVariableItemList() { return plat::makeObject<CVariableItemList>(); }

bool innerPartsPrivate(_CDefinitionList* p) { return implPartsPrivate<CDefinitionList>(p); }
std::uint32_t referenceCount(_CDefinitionList* p) { return referencesOf<CDefinitionList>(p); }
bool definitionListComparedWithNew(_CDefinitionList* l, bool newFirst, bool& equal) {
  const auto* c = exactImpl<CDefinitionList>(l);
  if (!c) return false;
  equal = c->comparedWithNew(newFirst);
  return true;
}
bool innerPartsPrivate(_CElementList* p) { return implPartsPrivate<CElementList>(p); }

void lookAtElements(_CElementList* l, std::vector<DDElementLook>& elements) {
  auto add = [&](_CElement* e) {
    DDElementLook look;
    look.value = e->Value();
    if (ComPtr<_CDefinition> d = e->Definition()) {
      look.defined = true;
      look.kind = d->Kind();
      if (look.kind >= 0) look.name = d->Name();
    }
    elements.push_back(std::move(look));
  };
  auto* list = implOrNull<CElementList>(l);
  if (!list) {
    // A list of another library answers through its members.
    const std::int32_t count = l->Count();
    for (std::int32_t i = 1; i <= count; ++i) add(l->Item(Variant(i)).get());
    return;
  }
  elements.reserve(elements.size() + list->storedCount());
  for (std::size_t i = 0; i < list->storedCount(); ++i) add(list->storedAt(i));
}

bool innerPartsPrivate(_CMenuItemList* p) { return implPartsPrivate<CMenuItemList>(p); }
bool innerPartsPrivate(_CEditDisplayItemList* p) {
  return implPartsPrivate<CEditDisplayItemList>(p);
}
bool innerBindsParts(_CMenuItemList* p) {
  auto* o = implOrNull<CMenuItemList>(p);
  return o && o->bindsParts();
}
bool innerBindsParts(_CEditDisplayItemList* p) {
  auto* o = implOrNull<CEditDisplayItemList>(p);
  return o && o->bindsParts();
}
_CMenuItem* storedMenuItem(_CMenuItemList* list, std::int32_t position) {
  auto* o = exactImpl<CMenuItemList>(list);
  return o ? o->stored(position) : nullptr;
}
ComPtr<_CMenuItemList> partCopy(_CMenuItemList* p) { return implClone<CMenuItemList>(p); }
ComPtr<_CEditDisplayItemList> partCopy(_CEditDisplayItemList* p) {
  return implClone<CEditDisplayItemList>(p);
}

DDT_CREATOR(CDefinitionList)
DDT_CREATOR(CDataItemList)
DDT_CREATOR(CValueList)
DDT_CREATOR(CMenuItemList)
DDT_CREATOR(CElementList)
DDT_CREATOR(CEditDisplayItemList)
DDT_CREATOR(CVariableItemList)

}  // namespace VXRHartTypes

// ---- late binding --------------------------------------------------------------------------

namespace VXRHartTypes {

#define DDT_LIST_ENTRIES                                                                        \
  DDT_METHOD(Add, 1, 3, o->Add(DDT_ARG(0), DDT_OPT(1, 0), DDT_OPT(2, 0))), DDT_ITEM,            \
      DDT_METHOD(Remove, 1, 1, o->Remove(DDT_ARG(0))), DDT_CALL(Count), DDT_NEW_ENUM,           \
      DDT_METHOD(FindFirst, 1, 2, o->FindFirst(DDT_ARG(0), DDT_OPT(1, 1))), DDT_COMMON_ENTRIES, \
      DDT_TO_STRING

DDT_TABLE(_CDefinitionList, DDT_PROP(UseExactKind), DDT_PROP(KindUsed), DDT_LIST_ENTRIES)
DDT_TABLE(_CDataItemList, DDT_LIST_ENTRIES)
DDT_TABLE(_CMenuItemList, DDT_LIST_ENTRIES)
DDT_TABLE(_CElementList, DDT_LIST_ENTRIES)
DDT_TABLE(_CEditDisplayItemList, DDT_LIST_ENTRIES)
DDT_TABLE(_CVariableItemList, DDT_LIST_ENTRIES)
DDT_TABLE(_CValueList, DDT_LIST_ENTRIES)

#undef DDT_LIST_ENTRIES

}  // namespace VXRHartTypes
