// Late binding of the DD types: every interface of the library is dual, so each class answers
// IDispatch through a member table of its interface, and a late-bound call reaches the same
// virtual member as the early-bound one.
//
// DISPIDs follow the declaration order of the interface: member n (counting from 0, a
// property's get and put being one member) has 0x60030000 + n. On collections Item is the
// default member (DISPID_VALUE) and NewEnum is DISPID_NEWENUM, also by the name "_NewEnum";
// both still take their place in the count. Arguments convert with the automation rules; a
// Variant argument reaches the member as passed (a reference stays a reference); an object
// argument must answer the member's interface (else type mismatch), Nothing passes null.
// Objects return as VT_DISPATCH (the enumerators as VT_UNKNOWN).
//
// A table lists its entries with the DDT_* macros below inside a function where `I` names
// the interface; DDT_TABLE numbers them, checks the numbers are distinct and keeps the table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "ddtypes/ddtypes.h"
#include "platform/base/ascii.h"
#include "platform/dispatch/dispatch.h"

namespace VXRHartTypes {

inline constexpr plat::DispId kFirstMemberId = 0x60030000;

// ---- the tables ----------------------------------------------------------------------------

// The table of each interface, defined beside its class.
const plat::DispatchTable& dualTable(const _DDEnums*);
const plat::DispatchTable& dualTable(const _DDTypes*);
const plat::DispatchTable& dualTable(const _CDefinition*);
const plat::DispatchTable& dualTable(const _CObject*);
const plat::DispatchTable& dualTable(const _CVariableClass*);
const plat::DispatchTable& dualTable(const _CMethodClass*);
const plat::DispatchTable& dualTable(const _CStatusClass*);
const plat::DispatchTable& dualTable(const _CType*);
const plat::DispatchTable& dualTable(const _CEnumerator*);
const plat::DispatchTable& dualTable(const _CBitEnumerator*);
const plat::DispatchTable& dualTable(const _CCharArray*);
const plat::DispatchTable& dualTable(const _CVariable*);
const plat::DispatchTable& dualTable(const _CCommand*);
const plat::DispatchTable& dualTable(const _CTransaction*);
const plat::DispatchTable& dualTable(const _CDataItem*);
const plat::DispatchTable& dualTable(const _CResponseCode*);
const plat::DispatchTable& dualTable(const _CTransactionDef*);
const plat::DispatchTable& dualTable(const _COutputStatusClass*);
const plat::DispatchTable& dualTable(const _CMenu*);
const plat::DispatchTable& dualTable(const _CMenuItem*);
const plat::DispatchTable& dualTable(const _CEditDisplay*);
const plat::DispatchTable& dualTable(const _CEditDisplayItem*);
const plat::DispatchTable& dualTable(const _CVariableItem*);
const plat::DispatchTable& dualTable(const _CMethod*);
const plat::DispatchTable& dualTable(const _CRefresh*);
const plat::DispatchTable& dualTable(const _CUnit*);
const plat::DispatchTable& dualTable(const _CWriteAsOne*);
const plat::DispatchTable& dualTable(const _CCollection*);
const plat::DispatchTable& dualTable(const _CMember*);
const plat::DispatchTable& dualTable(const _CArray*);
const plat::DispatchTable& dualTable(const _CElement*);
const plat::DispatchTable& dualTable(const _CDefinitionList*);
const plat::DispatchTable& dualTable(const _CDataItemList*);
const plat::DispatchTable& dualTable(const _CValueList*);
const plat::DispatchTable& dualTable(const _CMenuItemList*);
const plat::DispatchTable& dualTable(const _CElementList*);
const plat::DispatchTable& dualTable(const _CEditDisplayItemList*);
const plat::DispatchTable& dualTable(const _CVariableItemList*);
const plat::DispatchTable& dualTable(const _CValueSet*);
const plat::DispatchTable& dualTable(const _COutputStatusClassSet*);
const plat::DispatchTable& dualTable(const _CResponseCodeSet*);
const plat::DispatchTable& dualTable(const _CTransactionSet*);
const plat::DispatchTable& dualTable(const _CDefinitionSet*);
const plat::DispatchTable& dualTable(const _CMemberSet*);
const plat::DispatchTable& dualTable(const _CVariableDefinitionSet*);
const plat::DispatchTable& dualTable(const _CObjectSet*);
const plat::DispatchTable& dualTable(const _CEnumeratorSet*);
const plat::DispatchTable& dualTable(const _CBitEnumeratorSet*);

// Base of every class of the library: the listed interfaces, IDispatch answered from the
// table of the first (the default interface). Adds no data to the object.
template <class I, class... More>
class Dual : public plat::Implements<I, More...> {
 public:
  // The interfaces Implements answers, in its order, with its comparisons of the identifiers
  // made in place: callers ask a variable for its look once per entry of a save.
  [[gnu::flatten]] plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    return plat::Implements<I, More...>::QueryInterface(iid, out);
  }
  plat::HRESULT GetIDsOfNames(std::string_view name, plat::DispId* id) override {
    return dualTable(static_cast<const I*>(nullptr)).idOfName(name, id);
  }
  plat::HRESULT Invoke(plat::DispId id, std::uint16_t flags, std::vector<Variant>& args,
                       Variant* result) override {
    return dualTable(static_cast<const I*>(nullptr))
        .invoke(static_cast<I*>(this), id, flags, args, result);
  }
};

// Numbers the entries of a table by the rule above.
template <std::size_t N>
constexpr std::array<plat::DispatchMember, N> numbered(const plat::DispatchMember (&m)[N]) {
  bool collection = false;
  for (const auto& e : m) collection = collection || e.name == "NewEnum";
  std::array<plat::DispatchMember, N> out{};
  plat::DispId position = 0;
  for (std::size_t i = 0; i < N; ++i) {
    out[i] = m[i];
    if (m[i].name == "_NewEnum") {
      out[i].id = plat::DISPID_NEWENUM;
      continue;
    }
    out[i].id = m[i].name == "NewEnum"              ? plat::DISPID_NEWENUM
                : collection && m[i].name == "Item" ? plat::DISPID_VALUE
                                                    : kFirstMemberId + position;
    ++position;
  }
  return out;
}

// Whether every name and every DISPID of a table is its own (the "_NewEnum" alias apart).
template <std::size_t N>
constexpr bool distinctMembers(const std::array<plat::DispatchMember, N>& m) {
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j) {
      if (plat::equalsNoCaseAscii(m[i].name, m[j].name)) return false;
      if (m[i].id == m[j].id && m[j].name != "_NewEnum") return false;
    }
  return true;
}

// ---- arguments and results -----------------------------------------------------------------

// One argument, converted to the parameter type of the member it is passed to.
class DualArg {
 public:
  explicit DualArg(const Variant& v) : v_(v) {}

  template <class T>
  operator T() const {
    if constexpr (std::is_same_v<T, Variant>) {
      return v_;
    } else if constexpr (std::is_pointer_v<T>) {
      return static_cast<T>(object(std::remove_cv_t<std::remove_pointer_t<T>>::iid));
    } else if constexpr (std::is_same_v<T, std::string_view>) {
      text_ = v_.deref().toText();
      return text_;
    } else if constexpr (std::is_same_v<T, bool>) {
      return v_.deref().toBool();
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
      return v_.deref().toUI1();
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
      return v_.deref().toI2();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      return v_.deref().toI4();
    } else if constexpr (std::is_same_v<T, double>) {
      return v_.deref().toR8();
    } else {
      static_assert(std::is_enum_v<T>, "no conversion of an argument to this type");
      return static_cast<T>(v_.deref().toI4());
    }
  }

 private:
  // The object of the argument as the interface iid (kept while the argument lives); null
  // for Nothing or Empty.
  void* object(const plat::Iid& iid) const;

  Variant v_;
  mutable std::string text_;
  mutable ComPtr<plat::Unknown> held_;
};

// A member's result as a Variant.
template <class T>
Variant dualResult(const T& r) {
  if constexpr (std::is_enum_v<T>) {
    return Variant(static_cast<std::int32_t>(r));
  } else if constexpr (std::is_same_v<T, ComPtr<plat::IEnumVariant>>) {
    return Variant::unknown(ComPtr<plat::Unknown>(r));
  } else if constexpr (std::is_same_v<T, ComPtr<plat::Unknown>>) {
    return plat::query<plat::IDispatch>(r) ? Variant::dispatch(r) : Variant::unknown(r);
  } else if constexpr (std::is_convertible_v<T, ComPtr<plat::Unknown>>) {
    return Variant::dispatch(ComPtr<plat::Unknown>(r));
  } else {
    return Variant(r);
  }
}
// The result of a call (Empty for a member without one).
template <class F>
Variant dualCall(F&& f) {
  if constexpr (std::is_void_v<decltype(f())>) {
    f();
    return {};
  } else {
    return dualResult(f());
  }
}

// A by-reference argument: the member writes the value of type T, which goes back to the
// caller's variable; without the argument the member gets null.
template <class T, class F>
Variant dualByRef(plat::DispatchArgs& a, std::size_t i, F&& f) {
  if (!a.has(i)) return dualCall([&] { return f(static_cast<T*>(nullptr)); });
  T v = DualArg(a.raw(i));
  Variant r = dualCall([&] { return f(&v); });
  a.setRef(i, dualResult(v));
  return r;
}

// ---- entries -------------------------------------------------------------------------------

inline constexpr std::uint16_t kGetPut = plat::DISPATCH_PROPERTYGET | plat::DISPATCH_PROPERTYPUT;
inline constexpr std::uint16_t kGetPutRef =
    plat::DISPATCH_PROPERTYGET | plat::DISPATCH_PROPERTYPUTREF;

#define DDT_FN(...)                                                 \
  [](void* self_, [[maybe_unused]] std::uint16_t kind_,             \
     [[maybe_unused]] plat::DispatchArgs& args_) -> plat::Variant { \
    [[maybe_unused]] auto* o = static_cast<I*>(self_);              \
    __VA_ARGS__                                                     \
  }
// Argument i; with a fallback where the caller left it out.
#define DDT_ARG(i) ::VXRHartTypes::DualArg(args_.raw(i))
#define DDT_OPT(i, fallback) \
  ::VXRHartTypes::DualArg(args_.has(i) ? args_.raw(i) : plat::Variant(fallback))
#define DDT_PUT_VALUE ::VXRHartTypes::DualArg(args_.raw(args_.count() - 1))
#define DDT_IS_PUT (kind_ & (plat::DISPATCH_PROPERTYPUT | plat::DISPATCH_PROPERTYPUTREF))

// A method of minArgs..maxArgs arguments; the call is an expression on `o`. A member without
// a put answers as a method and as a property get alike: a caller cannot tell a read-only
// property from a function.
inline constexpr std::uint16_t kCall = plat::DISPATCH_METHOD | plat::DISPATCH_PROPERTYGET;
#define DDT_METHOD(Name, minArgs, maxArgs, ...)                               \
  plat::DispatchMember {                                                      \
#Name, 0, ::VXRHartTypes::kCall, minArgs, maxArgs,                        \
        DDT_FN(return ::VXRHartTypes::dualCall([&] { return __VA_ARGS__; });) \
  }
// A method without arguments, or a read-only property.
#define DDT_CALL(Name) DDT_METHOD(Name, 0, 0, o->Name())
// A property read and written (kinds kGetPut, or kGetPutRef for an object property).
#define DDT_PROP_OF(Name, kinds)                     \
  plat::DispatchMember {                             \
#Name, 0, kinds, 0, 0, DDT_FN(if (DDT_IS_PUT) {  \
      o->Name(DDT_PUT_VALUE);                        \
      return {};                                     \
    } return ::VXRHartTypes::dualResult(o->Name());) \
  }
#define DDT_PROP(Name) DDT_PROP_OF(Name, ::VXRHartTypes::kGetPut)
#define DDT_REF(Name) DDT_PROP_OF(Name, ::VXRHartTypes::kGetPutRef)
// A property with an index.
#define DDT_INDEXED_OF(Name, kinds)                            \
  plat::DispatchMember {                                       \
#Name, 0, kinds, 1, 1, DDT_FN(if (DDT_IS_PUT) {            \
      o->Name(DDT_ARG(0), DDT_PUT_VALUE);                      \
      return {};                                               \
    } return ::VXRHartTypes::dualResult(o->Name(DDT_ARG(0)));) \
  }
#define DDT_INDEXED(Name) DDT_INDEXED_OF(Name, ::VXRHartTypes::kGetPut)
#define DDT_INDEXED_REF(Name) DDT_INDEXED_OF(Name, ::VXRHartTypes::kGetPutRef)

// The members every DD type has, and those of the ordered lists and keyed sets.
#define DDT_COMMON_ENTRIES                                                          \
  DDT_CALL(GetCopy), DDT_METHOD(SetFromObject, 1, 1, o->SetFromObject(DDT_ARG(0))), \
      DDT_METHOD(Compare, 1, 1, o->Compare(DDT_ARG(0)))
#define DDT_TO_STRING DDT_METHOD(ToString, 0, 1, o->ToString(DDT_OPT(0, std::int16_t{1})))
#define DDT_NEW_ENUM                                             \
  DDT_CALL(NewEnum), plat::DispatchMember {                      \
    "_NewEnum", 0, ::VXRHartTypes::kCall, 0, 0,                  \
        DDT_FN(return ::VXRHartTypes::dualResult(o->NewEnum());) \
  }
#define DDT_ITEM                                                        \
  plat::DispatchMember {                                                \
    "Item", 0, ::VXRHartTypes::kCall, 1, 1,                             \
        DDT_FN(return ::VXRHartTypes::dualResult(o->Item(DDT_ARG(0)));) \
  }

// Defines the table of interface Iface from its entries, in declaration order.
#define DDT_TABLE(Iface, ...)                                                                \
  const plat::DispatchTable& dualTable(const Iface*) {                                       \
    using I = Iface;                                                                         \
    static constexpr auto kMembers = ::VXRHartTypes::numbered({__VA_ARGS__});                \
    static_assert(::VXRHartTypes::distinctMembers(kMembers));                                \
    static const plat::DispatchTable table{std::span<const plat::DispatchMember>(kMembers)}; \
    return table;                                                                            \
  }
// The table of an interface without members.
#define DDT_EMPTY_TABLE(Iface)                                                       \
  const plat::DispatchTable& dualTable(const Iface*) {                               \
    static const plat::DispatchTable table{std::span<const plat::DispatchMember>()}; \
    return table;                                                                    \
  }

}  // namespace VXRHartTypes
