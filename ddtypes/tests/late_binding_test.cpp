// Late-bound calls on the DD types: every class, created by ProgID, answers IDispatch, and a
// call by name or by DISPID reaches the same member as the early-bound call.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ddtypes/tests/test_util.h"

using namespace ddtest;
using plat::Variant;

namespace {

constexpr std::uint16_t kGet = plat::DISPATCH_PROPERTYGET;
constexpr std::uint16_t kPut = plat::DISPATCH_PROPERTYPUT;
constexpr std::uint16_t kPutRef = plat::DISPATCH_PROPERTYPUTREF;
constexpr std::uint16_t kCall = plat::DISPATCH_METHOD | plat::DISPATCH_PROPERTYGET;

template <class I>
ComPtr<I> as(plat::Unknown* u) {
  auto p = plat::query<I>(u);
  if (!p) ADD_FAILURE() << "the object lacks the interface";
  return p;
}
template <class I>
Variant obj(const ComPtr<I>& p) {
  return Variant::dispatch(ComPtr<plat::Unknown>(static_cast<plat::Unknown*>(p.get())));
}

// An early-bound result as a Variant, for comparing with the late-bound one.
template <class T>
Variant early(const T& r) {
  if constexpr (std::is_enum_v<T>)
    return Variant(static_cast<std::int32_t>(r));
  else if constexpr (std::is_convertible_v<T, ComPtr<plat::Unknown>>)
    return Variant::dispatch(ComPtr<plat::Unknown>(r));
  else
    return Variant(r);
}

// Two results are the same: equal values of the same type, or the same object, or objects of
// the same text (members that hand out copies).
bool same(const Variant& a, const Variant& b) {
  if (a.isObject() && b.isObject()) {
    if (!a.objectPtr() || !b.objectPtr()) return !a.objectPtr() && !b.objectPtr();
    if (plat::query<plat::Unknown>(a.object()) == plat::query<plat::Unknown>(b.object()))
      return true;
    Variant level(std::int16_t{5});
    return plat::callByName(a.objectPtr(), "ToString", {level})
        .identical(plat::callByName(b.objectPtr(), "ToString", {level}));
  }
  return a.identical(b);
}
std::string shown(const Variant& v) {
  if (v.isObject()) return v.objectPtr() ? "<object>" : "<Nothing>";
  return plat::vtName(v.vt()) + " " + (v.isEmpty() ? "" : v.toText());
}

// One late-bound call. The early-bound counterpart runs after it: for a get or a method its
// result must equal the late-bound one, for a put it reads back the value put. Where expected
// is given, the late-bound result must also be that value. A call without counterpart only
// has to succeed.
struct Call {
  std::string_view name;
  std::uint16_t flags;
  std::vector<Variant> args;
  std::function<Variant(plat::Unknown*)> early;
  Variant expected = {};
};
#define EARLY(I, expr) [=](plat::Unknown* u) -> Variant { return early(as<I>(u)->expr); }

struct LateBoundClass {
  std::string_view progId;
  std::function<void(plat::Unknown*)> setup;
  std::vector<Call> calls;
};

// The rows of an ordered list holding one element.
template <class L, class E>
std::vector<Call> listRows(const ComPtr<E>& element) {
  return {
      {"Add", kCall, {obj(element)}, nullptr},
      {"Count", kCall, {}, EARLY(L, Count()), Variant(1)},
      {"Item", kCall, {Variant(1)}, EARLY(L, Item(Variant(1))), obj(element)},
      {"FindFirst", kCall, {obj(element)}, EARLY(L, FindFirst(element.get())), Variant(1)},
      {"ToString", kCall, {Variant(std::int16_t{2})}, EARLY(L, ToString(2))},
  };
}
// The rows of a keyed set holding one element, found again by findArgs.
template <class S, class E>
std::vector<Call> setRows(const ComPtr<E>& element, std::vector<Variant> findArgs,
                          std::function<Variant(S*)> earlyFind) {
  return {
      {"Add", kCall, {obj(element)}, nullptr},
      {"Count", kCall, {}, EARLY(S, Count()), Variant(1)},
      {"Item", kCall, {Variant(1)}, EARLY(S, Item(1))},
      {"FindItem", kCall, findArgs, [=](plat::Unknown* u) { return earlyFind(as<S>(u).get()); }},
      {"IsInSet", kCall, {obj(element)}, EARLY(S, IsInSet(element.get())), Variant(true)},
      {"ToString", kCall, {Variant(std::int16_t{2})}, EARLY(S, ToString(2))},
  };
}

std::vector<LateBoundClass> classCases() {
  auto level = def("level", ddoKVariableDef);
  auto menuDef = def("root_menu", ddoKMenuDef);
  auto variable = create<_CVariable>();
  variable->Definition()->Name("pressure");
  auto command = create<_CCommand>();
  command->Number(3);
  auto valueSet = create<_CValueSet>();
  auto osSet = create<_COutputStatusClassSet>();
  auto bitClass = create<_CVariableClass>();
  auto rc = create<_CResponseCode>();
  rc->Value(16);
  rc->Description("busy");
  auto tr = create<_CTransaction>();
  tr->TNo(2);
  auto en = create<_CEnumerator>();
  en->Value(4);
  auto bit = create<_CBitEnumerator>();
  bit->Value(8);
  auto os = create<_COutputStatusClass>();
  os->Kind(ddosCAO);
  os->Range(1);
  auto member = create<_CMember>();
  member->Ident("DIGITAL");
  auto wrapper = variable->MakeObject();
  auto dataItem = create<_CDataItem>();
  auto menuItem = create<_CMenuItem>();
  auto element = create<_CElement>();
  auto editItem = create<_CEditDisplayItem>();
  auto varItem = create<_CVariableItem>();

  auto withList = [](std::vector<Call> head, std::vector<Call> tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };

  return {
      {"VXRHartTypes.CDefinition",
       nullptr,
       {{"Initialize", kCall, {Variant("pv"), Variant(0)}, nullptr},
        {"kind", kCall, {}, EARLY(_CDefinition, Kind()), Variant(0)},
        {"Name", kGet, {}, EARLY(_CDefinition, Name()), Variant("pv")},
        {"Name", kPut, {Variant("level")}, EARLY(_CDefinition, Name())},
        {"ToString", kCall, {}, EARLY(_CDefinition, ToString())}}},
      {"VXRHartTypes.CObject",
       [=](plat::Unknown* u) { as<_CObject>(u)->UntypedObject(variable.get()); },
       {{"ObjectDefinition", kCall, {}, EARLY(_CObject, ObjectDefinition())},
        {"MakeVariable", kCall, {}, EARLY(_CObject, MakeVariable()), obj(variable)},
        {"ChangeLevel", kPut, {Variant(7)}, EARLY(_CObject, ChangeLevel())},
        {"UntypedObject", kPutRef, {obj(command)}, EARLY(_CObject, UntypedObject())},
        {"MakeCommand", kCall, {}, EARLY(_CObject, MakeCommand()), obj(command)}}},
      {"VXRHartTypes.CVariableClass",
       nullptr,
       {{"ClassInfo",
         kPut,
         {Variant(ddvCDevice), Variant(true)},
         EARLY(_CVariableClass, ClassInfo(ddvCDevice))},
        {"ClassInfo",
         kGet,
         {Variant(ddvCInput)},
         EARLY(_CVariableClass, ClassInfo(ddvCInput)),
         Variant(false)},
        {"ToString", kCall, {Variant(std::int16_t{2})}, EARLY(_CVariableClass, ToString(2))}}},
      {"VXRHartTypes.CMethodClass",
       nullptr,
       {{"ClassInfo",
         kPut,
         {Variant(ddmCHart), Variant(true)},
         EARLY(_CMethodClass, ClassInfo(ddmCHart))},
        {"ToString", kCall, {Variant(std::int16_t{2})}, EARLY(_CMethodClass, ToString(2))}}},
      {"VXRHartTypes.CStatusClass",
       nullptr,
       {{"Other",
         kPut,
         {Variant(ddsoTMode), Variant(true)},
         EARLY(_CStatusClass, Other(ddsoTMode))},
        {"Output", kGet, {}, EARLY(_CStatusClass, Output())},
        {"Output", kPutRef, {obj(osSet)}, EARLY(_CStatusClass, Output())}}},
      {"VXRHartTypes.CType",
       [](plat::Unknown* u) { as<_CType>(u)->MaxRangeNo(0); },
       {{"Kind", kPut, {Variant(ddvTInt)}, EARLY(_CType, Kind())},
        {"Size", kPut, {Variant(std::int16_t{2})}, EARLY(_CType, Size())},
        {"MinValues", kPut, {Variant(0), Variant(-5)}, EARLY(_CType, MinValues(0))},
        {"MinValues", kGet, {Variant(0)}, EARLY(_CType, MinValues(0)), Variant(-5)},
        {"EnumeratorSet", kGet, {}, EARLY(_CType, EnumeratorSet())},
        {"ToString", kCall, {Variant(std::int16_t{3})}, EARLY(_CType, ToString(3))}}},
      {"VXRHartTypes.CType",
       [](plat::Unknown* u) { as<_CType>(u)->Kind(ddvTIndex); },
       {{"Domain", kPutRef, {obj(valueSet)}, EARLY(_CType, Domain())},
        {"Domain", kGet, {}, EARLY(_CType, Domain()), obj(valueSet)}}},
      {"VXRHartTypes.CEnumerator",
       nullptr,
       {{"Value", kPut, {Variant(3)}, EARLY(_CEnumerator, Value())},
        {"Description", kPut, {Variant("On")}, EARLY(_CEnumerator, Description())},
        {"ToString", kCall, {}, EARLY(_CEnumerator, ToString())}}},
      {"VXRHartTypes.CBitEnumerator",
       nullptr,
       {{"Value", kPut, {Variant(16)}, EARLY(_CBitEnumerator, Value())},
        {"Class", kPutRef, {obj(bitClass)}, EARLY(_CBitEnumerator, Class())},
        {"Method", kGet, {}, EARLY(_CBitEnumerator, Method())},
        {"ToString", kCall, {}, EARLY(_CBitEnumerator, ToString())}}},
      {"VXRHartTypes.CCharArray",
       nullptr,
       {{"Size", kPut, {Variant(4)}, EARLY(_CCharArray, Size())},
        {"text", kPut, {Variant("AB")}, nullptr},
        {"text", kGet, {}, EARLY(_CCharArray, text())},
        {"Char", kGet, {Variant(1)}, EARLY(_CCharArray, Char(1))},
        {"ToString", kCall, {}, EARLY(_CCharArray, ToString())}}},
      {"VXRHartTypes.CVariable",
       [](plat::Unknown* u) {
         auto t = as<_CVariable>(u)->TypeInfo();
         t->Kind(ddvTUnsigned);
         t->Size(1);
       },
       {{"Label", kPut, {Variant("Level")}, EARLY(_CVariable, Label())},
        {"label", kGet, {}, EARLY(_CVariable, Label()), Variant("Level")},
        {"TypeInfo", kGet, {}, EARLY(_CVariable, TypeInfo())},
        {"Value", kPut, {Variant(7)}, EARLY(_CVariable, Value())},
        {"Value", kGet, {}, EARLY(_CVariable, Value())},
        {"IsInteger",
         kCall,
         {Variant(300), Variant(1)},
         EARLY(_CVariable, IsInteger(Variant(300), 1))},
        {"IsLegalValue", kCall, {Variant(9)}, EARLY(_CVariable, IsLegalValue(Variant(9)))},
        {"Handling",
         kPut,
         {Variant(ddvhTRead), Variant(true)},
         EARLY(_CVariable, Handling(ddvhTRead))},
        {"Definition", kPutRef, {obj(level)}, EARLY(_CVariable, Definition())},
        {"ToString", kCall, {Variant(std::int16_t{3})}, EARLY(_CVariable, ToString(3))}}},
      {"VXRHartTypes.CCommand",
       nullptr,
       {{"Number", kPut, {Variant(48)}, EARLY(_CCommand, Number())},
        {"Operation", kPut, {Variant(ddcoTWrite)}, EARLY(_CCommand, Operation())},
        {"Transactions", kGet, {}, EARLY(_CCommand, Transactions())},
        {"ToString", kCall, {}, EARLY(_CCommand, ToString())}}},
      {"VXRHartTypes.CTransaction",
       nullptr,
       {{"TNo", kPut, {Variant(2)}, EARLY(_CTransaction, TNo())},
        {"Request", kGet, {}, EARLY(_CTransaction, Request())},
        {"ToString", kCall, {}, EARLY(_CTransaction, ToString())}}},
      {"VXRHartTypes.CDataItem",
       nullptr,
       {{"Initialize", kCall, {Variant(dddiTValue)}, nullptr},
        {"Kind", kCall, {}, EARLY(_CDataItem, Kind()), Variant(dddiTValue)},
        {"Value", kPut, {Variant(5)}, EARLY(_CDataItem, Value())},
        {"Mask", kPut, {Variant(255)}, EARLY(_CDataItem, Mask())},
        {"ToString", kCall, {}, EARLY(_CDataItem, ToString())}}},
      {"VXRHartTypes.CResponseCode",
       nullptr,
       {{"Value", kPut, {Variant(16)}, EARLY(_CResponseCode, Value())},
        {"Kind", kPut, {Variant(ddrcTMODE_ERROR)}, EARLY(_CResponseCode, Kind())},
        {"Description", kPut, {Variant("busy")}, EARLY(_CResponseCode, Description())},
        {"ToString", kCall, {}, EARLY(_CResponseCode, ToString())}}},
      {"VXRHartTypes.CTransactionDef",
       nullptr,
       {{"Number", kPut, {Variant(1)}, EARLY(_CTransactionDef, Number())},
        {"Command", kPutRef, {obj(command)}, EARLY(_CTransactionDef, Command())},
        {"ToString", kCall, {}, EARLY(_CTransactionDef, ToString())}}},
      {"VXRHartTypes.COutputStatusClass",
       nullptr,
       {{"Range", kPut, {Variant(2)}, EARLY(_COutputStatusClass, Range())},
        {"Kind", kPut, {Variant(ddosCTV)}, EARLY(_COutputStatusClass, Kind())},
        {"Mode",
         kPut,
         {Variant(ddosMode1), Variant(true)},
         EARLY(_COutputStatusClass, Mode(ddosMode1))},
        {"ToString", kCall, {}, EARLY(_COutputStatusClass, ToString())}}},
      {"VXRHartTypes.CMenu",
       nullptr,
       {{"Label", kPut, {Variant("Root")}, EARLY(_CMenu, Label())},
        {"Review", kPut, {Variant(true)}, EARLY(_CMenu, Review())},
        {"Items", kGet, {}, EARLY(_CMenu, Items())},
        {"Definition", kPutRef, {obj(menuDef)}, EARLY(_CMenu, Definition())},
        {"ToString", kCall, {}, EARLY(_CMenu, ToString())}}},
      {"VXRHartTypes.CMenuItem",
       nullptr,
       {{"Definition", kPutRef, {obj(level)}, EARLY(_CMenuItem, Definition())},
        {"Qualification",
         kPut,
         {Variant(ddmiqTReadOnly), Variant(true)},
         EARLY(_CMenuItem, Qualification(ddmiqTReadOnly))},
        {"ToString", kCall, {}, EARLY(_CMenuItem, ToString())}}},
      {"VXRHartTypes.CEditDisplay",
       nullptr,
       {{"Label", kPut, {Variant("Edit")}, EARLY(_CEditDisplay, Label())},
        {"EditItems", kGet, {}, EARLY(_CEditDisplay, EditItems())},
        {"ToString", kCall, {}, EARLY(_CEditDisplay, ToString())}}},
      {"VXRHartTypes.CEditDisplayItem",
       nullptr,
       {{"Definition", kPutRef, {obj(level)}, EARLY(_CEditDisplayItem, Definition())},
        {"ToString", kCall, {}, EARLY(_CEditDisplayItem, ToString())}}},
      {"VXRHartTypes.CVariableItem",
       nullptr,
       {{"Variable", kPutRef, {obj(variable)}, EARLY(_CVariableItem, Variable())},
        {"ToString", kCall, {}, EARLY(_CVariableItem, ToString())}}},
      {"VXRHartTypes.CMethod",
       nullptr,
       {{"Label", kPut, {Variant("Zero trim")}, EARLY(_CMethod, Label())},
        {"Uid", kPut, {Variant(4)}, EARLY(_CMethod, Uid())},
        {"Class", kGet, {}, EARLY(_CMethod, Class())},
        {"ToString", kCall, {}, EARLY(_CMethod, ToString())}}},
      {"VXRHartTypes.CRefresh",
       nullptr,
       {{"InRecursion", kPut, {Variant(true)}, EARLY(_CRefresh, InRecursion())},
        {"Reread", kGet, {}, EARLY(_CRefresh, Reread())},
        {"ToString", kCall, {}, EARLY(_CRefresh, ToString())}}},
      {"VXRHartTypes.CUnit",
       nullptr,
       {{"Unit", kPutRef, {obj(level)}, EARLY(_CUnit, Unit())},
        {"ToString", kCall, {}, EARLY(_CUnit, ToString())}}},
      {"VXRHartTypes.CWriteAsOne",
       nullptr,
       {{"InProgress", kPut, {Variant(true)}, EARLY(_CWriteAsOne, InProgress())},
        {"Modified", kGet, {}, EARLY(_CWriteAsOne, Modified())},
        {"ToString", kCall, {}, EARLY(_CWriteAsOne, ToString())}}},
      {"VXRHartTypes.CCollection",
       nullptr,
       {{"Label", kPut, {Variant("Group")}, EARLY(_CCollection, Label())},
        {"Members", kGet, {}, EARLY(_CCollection, Members())},
        {"ToString", kCall, {}, EARLY(_CCollection, ToString())}}},
      {"VXRHartTypes.CMember",
       nullptr,
       {{"Ident", kPut, {Variant("DIGITAL")}, EARLY(_CMember, Ident())},
        {"Help", kPut, {Variant("help")}, EARLY(_CMember, Help())},
        {"ToString", kCall, {}, EARLY(_CMember, ToString())}}},
      {"VXRHartTypes.CArray",
       nullptr,
       {{"Label", kPut, {Variant("Table")}, EARLY(_CArray, Label())},
        {"Elements", kGet, {}, EARLY(_CArray, Elements())},
        {"ToString", kCall, {}, EARLY(_CArray, ToString())}}},
      {"VXRHartTypes.CElement",
       nullptr,
       {{"Value", kPut, {Variant(std::int16_t{3})}, EARLY(_CElement, Value())},
        {"Description", kPut, {Variant("third")}, EARLY(_CElement, Description())},
        {"ToString", kCall, {}, EARLY(_CElement, ToString())}}},
      {"VXRHartTypes.CDefinitionList", nullptr,
       withList({{"UseExactKind", kPut, {Variant(true)}, EARLY(_CDefinitionList, UseExactKind())},
                 {"Add", kCall, {obj(menuDef)}, nullptr},
                 {"KindUsed", kGet, {}, EARLY(_CDefinitionList, KindUsed()), Variant(ddoKMenuDef)}},
                {{"Add", kCall, {obj(menuDef), Variant(1)}, nullptr},
                 {"Count", kCall, {}, EARLY(_CDefinitionList, Count()), Variant(2)},
                 {"FindFirst",
                  kCall,
                  {obj(menuDef), Variant(2)},
                  EARLY(_CDefinitionList, FindFirst(menuDef.get(), 2)),
                  Variant(2)}})},
      {"VXRHartTypes.CDataItemList", nullptr, listRows<_CDataItemList>(dataItem)},
      {"VXRHartTypes.CMenuItemList", nullptr, listRows<_CMenuItemList>(menuItem)},
      {"VXRHartTypes.CElementList", nullptr, listRows<_CElementList>(element)},
      {"VXRHartTypes.CEditDisplayItemList", nullptr, listRows<_CEditDisplayItemList>(editItem)},
      {"VXRHartTypes.CVariableItemList", nullptr, listRows<_CVariableItemList>(varItem)},
      {"VXRHartTypes.CValueList",
       nullptr,
       {{"Add", kCall, {Variant(5)}, nullptr},
        {"Add", kCall, {Variant("x"), Variant(1)}, nullptr},
        {"Item", kCall, {Variant(1)}, EARLY(_CValueList, Item(Variant(1))), Variant("x")},
        {"FindFirst", kCall, {Variant(5)}, EARLY(_CValueList, FindFirst(Variant(5))), Variant(2)},
        {"ToString", kCall, {}, EARLY(_CValueList, ToString())}}},
      {"VXRHartTypes.CDefinitionSet", nullptr,
       setRows<_CDefinitionSet>(level, {Variant("LEVEL")},
                                [](_CDefinitionSet* s) { return early(s->FindItem("LEVEL")); })},
      {"VXRHartTypes.CVariableDefinitionSet", nullptr,
       setRows<_CVariableDefinitionSet>(
           level, {Variant("level")},
           [](_CVariableDefinitionSet* s) { return early(s->FindItem("level")); })},
      {"VXRHartTypes.COutputStatusClassSet", nullptr,
       setRows<_COutputStatusClassSet>(
           os, {Variant(ddosCAO), Variant(1)},
           [](_COutputStatusClassSet* s) { return early(s->FindItem(ddosCAO, 1)); })},
      {"VXRHartTypes.CResponseCodeSet", nullptr,
       setRows<_CResponseCodeSet>(rc, {Variant(16)},
                                  [](_CResponseCodeSet* s) { return early(s->FindItem(16)); })},
      {"VXRHartTypes.CTransactionSet", nullptr,
       setRows<_CTransactionSet>(tr, {Variant(2)},
                                 [](_CTransactionSet* s) { return early(s->FindItem(2)); })},
      {"VXRHartTypes.CObjectSet", nullptr,
       setRows<_CObjectSet>(
           wrapper, {obj(variable->Definition())},
           [=](_CObjectSet* s) { return early(s->FindItem(variable->Definition().get())); })},
      {"VXRHartTypes.CEnumeratorSet", nullptr,
       setRows<_CEnumeratorSet>(en, {Variant(4)},
                                [](_CEnumeratorSet* s) { return early(s->FindItem(4)); })},
      {"VXRHartTypes.CBitEnumeratorSet", nullptr,
       setRows<_CBitEnumeratorSet>(bit, {Variant(8)},
                                   [](_CBitEnumeratorSet* s) { return early(s->FindItem(8)); })},
      {"VXRHartTypes.CMemberSet", nullptr,
       setRows<_CMemberSet>(member, {Variant("digital")},
                            [](_CMemberSet* s) { return early(s->FindItem("digital")); })},
      {"VXRHartTypes.CValueSet",
       nullptr,
       {{"Add", kCall, {Variant(5)}, nullptr},
        {"Insert", kCall, {Variant("x")}, nullptr},
        {"Count", kCall, {}, EARLY(_CValueSet, Count()), Variant(2)},
        {"Item", kCall, {Variant(2)}, EARLY(_CValueSet, Item(2))},
        {"IsInSet", kCall, {Variant("X")}, EARLY(_CValueSet, IsInSet(Variant("X")))},
        {"ToString", kCall, {}, EARLY(_CValueSet, ToString())}}},
  };
}

plat::DispId idOf(plat::Unknown* o, std::string_view name) {
  plat::DispId id = plat::DISPID_UNKNOWN;
  EXPECT_EQ(plat::query<plat::IDispatch>(o)->GetIDsOfNames(name, &id), plat::S_OK) << name;
  return id;
}

}  // namespace

TEST(LateBinding, EveryClassAnswersByNameAndByDispIdAsItsEarlyBoundMembers) {
  for (const LateBoundClass& c : classCases()) {
    for (bool byId : {false, true}) {
      SCOPED_TRACE(std::string(c.progId) + (byId ? " by DISPID" : " by name"));
      ComPtr<plat::Unknown> o = plat::CreateObject(c.progId);
      ASSERT_TRUE(plat::query<plat::IDispatch>(o));
      if (c.setup) c.setup(o.get());
      for (const Call& call : c.calls) {
        SCOPED_TRACE(call.name);
        Variant late =
            byId ? plat::invokeById(o.get(), idOf(o.get(), call.name), call.flags, call.args)
                 : plat::invokeByName(o.get(), call.name, call.flags, call.args);
        bool put = call.flags == kPut || call.flags == kPutRef;
        if (!call.expected.isEmpty()) {
          EXPECT_TRUE(same(late, call.expected)) << shown(late) << " / " << shown(call.expected);
        }
        if (!call.early) continue;
        Variant want = call.early(o.get());
        // A put reads back as the value put, converted to the property's type.
        Variant got = put ? call.args.back() : late;
        bool equal = put && !got.isObject() ? plat::compare(got, want, 0) == plat::VarCmp::Eq
                                            : same(got, want);
        EXPECT_TRUE(equal) << shown(got) << " / " << shown(want);
        if (!put && want.isObject()) {
          EXPECT_EQ(late.vt(), plat::VT_DISPATCH);
        }
      }
    }
  }
}

TEST(LateBinding, TheClassesWithoutMembersStillAnswerIDispatch) {
  for (std::string_view progId : {"VXRHartTypes.DDEnums", "VXRHartTypes.DDTypes"}) {
    ComPtr<plat::Unknown> o = plat::CreateObject(progId);
    auto d = plat::query<plat::IDispatch>(o);
    ASSERT_TRUE(d) << progId;
    plat::DispId id = 0;
    EXPECT_EQ(d->GetIDsOfNames("Anything", &id), plat::DISP_E_UNKNOWNNAME);
  }
}

TEST(LateBinding, DispIdsFollowTheDeclarationOrderWithItemAndNewEnumReserved) {
  struct Row {
    std::string_view progId;
    std::string_view name;
    plat::DispId id;
  };
  const Row rows[] = {
      {"VXRHartTypes.CVariable", "Class", 0x60030000},
      {"VXRHartTypes.CVariable", "LABEL", 0x60030006},
      {"VXRHartTypes.CVariable", "InReadRecursion", 0x60030033},
      {"VXRHartTypes.CDefinition", "ToString", 0x60030006},
      {"VXRHartTypes.CMenu", "Review", 0x60030008},
      {"VXRHartTypes.CDataItemList", "Add", 0x60030000},
      {"VXRHartTypes.CDataItemList", "Item", plat::DISPID_VALUE},
      {"VXRHartTypes.CDataItemList", "Remove", 0x60030002},
      {"VXRHartTypes.CDataItemList", "NewEnum", plat::DISPID_NEWENUM},
      {"VXRHartTypes.CDataItemList", "_NewEnum", plat::DISPID_NEWENUM},
      {"VXRHartTypes.CDataItemList", "FindFirst", 0x60030005},
      {"VXRHartTypes.CDefinitionSet", "Item", plat::DISPID_VALUE},
      {"VXRHartTypes.CDefinitionSet", "FindItem", 0x60030006},
      {"VXRHartTypes.CDataItem", "Index", 0x60030001},
  };
  for (const Row& r : rows) {
    ComPtr<plat::Unknown> o = plat::CreateObject(r.progId);
    EXPECT_EQ(idOf(o.get(), r.name), r.id) << r.progId << "." << r.name;
  }
}

TEST(LateBinding, CollectionsAnswerTheirDefaultMemberAndEnumerator) {
  auto list = create<_CDefinitionList>();
  auto a = def("a", ddoKVariableDef);
  auto b = def("b", ddoKVariableDef);
  list->Add(a.get());
  list->Add(b.get());
  Variant second = plat::invokeById(list.get(), plat::DISPID_VALUE, kGet, {Variant(2)});
  EXPECT_EQ(second.objectPtr(), static_cast<plat::Unknown*>(b.get()));
  auto e = plat::enumeratorOf(list.get());
  EXPECT_EQ(enumerated(e), enumerated(list->NewEnum()));
  Variant v;
  std::uint32_t got = 0;
  e->Reset();
  ASSERT_EQ(e->Next(1, &v, &got), plat::S_OK);
  EXPECT_EQ(v.vt(), plat::VT_DISPATCH);
  EXPECT_EQ(plat::getProperty(list.get(), "_NewEnum").vt(), plat::VT_UNKNOWN);
}

TEST(LateBinding, OptionalArgumentsTakeTheEarlyBoundDefaults) {
  auto v = create<_CVariable>();
  v->Label("Level");
  EXPECT_TRUE(plat::callByName(v.get(), "ToString").identical(v->ToString()));
  EXPECT_TRUE(plat::callByName(v.get(), "ToString", {Variant::missing()}).identical(v->ToString()));

  auto list = create<_CValueList>();
  list->Add(Variant(1));
  list->Add(Variant(2));
  // Before left out, After given: the value goes after position 1.
  plat::callByName(list.get(), "Add", {Variant(9), Variant::missing(), Variant(1)});
  EXPECT_TRUE(list->Item(Variant(2)).identical(Variant(9)));
  EXPECT_EQ(plat::callByName(list.get(), "FindFirst", {Variant(9)}).toI4(), 2);
  EXPECT_EQ(plat::callByName(list.get(), "FindFirst", {Variant(9), Variant(3)}).toI4(),
            list->FindFirst(Variant(9), 3));
}

TEST(LateBinding, ByReferenceArgumentsReceiveWhatTheMemberHandsBack) {
  auto v = create<_CVariable>();
  auto t = v->TypeInfo();
  t->Kind(ddvTASCII);
  t->Size(12);
  std::int32_t earlySize = -1;
  bool earlyResult = v->IsString(Variant("abc"), &earlySize);

  std::int32_t size = -1;
  Variant r = plat::callByName(v.get(), "IsString", {Variant("abc"), Variant::byRef(&size)});
  EXPECT_TRUE(r.identical(Variant(earlyResult)));
  EXPECT_EQ(size, earlySize);
  EXPECT_NE(size, -1);

  Variant kind(-1);
  plat::callByName(v.get(), "IsLegalValue", {Variant("abc"), Variant::byRef(&kind)});
  EXPECT_EQ(kind.toI4(), ddvTASCII);

  // Passed by value the argument is left as it was.
  std::vector<Variant> args{Variant("abc"), Variant(-1)};
  plat::invokeByName(v.get(), "IsString", kCall, args);
  EXPECT_EQ(args[1].toI4(), -1);
}

TEST(LateBinding, ErrorsReachTheCallerAsTheMemberRaisesThem) {
  struct Row {
    std::string_view what;
    std::function<void()> early;
    std::function<void()> late;
  };
  auto set = create<_CDefinitionSet>();
  auto list = create<_CDefinitionList>();
  auto type = create<_CType>();
  type->Kind(ddvTFloat);
  auto values = create<_CValueList>();
  auto menu = create<_CMenu>();
  const Row rows[] = {
      {"a set's item out of range", [&] { set->Item(5); },
       [&] { plat::callByName(set.get(), "Item", {Variant(5)}); }},
      {"a list's default member out of range", [&] { list->Item(Variant(3)); },
       [&] { plat::invokeById(list.get(), plat::DISPID_VALUE, kGet, {Variant(3)}); }},
      {"a value list's removal out of range", [&] { values->Remove(Variant(9)); },
       [&] { plat::callByName(values.get(), "Remove", {Variant(9)}); }},
      {"a fixed kind changed", [&] { type->Kind(ddvTInt); },
       [&] { plat::putProperty(type.get(), "Kind", Variant(ddvTInt)); }},
      {"a definition of the wrong kind", [&] { menu->Definition(def("x", ddoKVariableDef).get()); },
       [&] { plat::putProperty(menu.get(), "Definition", obj(def("x", ddoKVariableDef))); }},
  };
  for (const Row& r : rows) {
    plat::ComError want = raised(r.early);
    plat::ComError got = raised(r.late);
    EXPECT_EQ(got.number(), want.number()) << r.what;
    EXPECT_EQ(got.source(), want.source()) << r.what;
    EXPECT_EQ(got.description(), want.description()) << r.what;
  }
}

TEST(LateBinding, CallsTheInterfaceCannotTakeAreRefused) {
  auto menu = create<_CMenu>();
  auto variable = create<_CVariable>();
  auto list = create<_CDefinitionList>();
  struct Row {
    std::string_view what;
    std::function<void()> call;
    std::int32_t number;
  };
  const Row rows[] = {
      {"an unknown name", [&] { plat::callByName(menu.get(), "Labels"); }, plat::rt::NoSuchMember},
      {"too many arguments", [&] { plat::callByName(menu.get(), "GetCopy", {Variant(1)}); },
       plat::rt::WrongArgumentCount},
      {"a required argument left out", [&] { plat::callByName(list.get(), "Add"); },
       plat::rt::ArgumentNotOptional},
      {"an object of another interface",
       [&] { plat::putProperty(menu.get(), "Definition", obj(variable)); }, plat::rt::TypeMismatch},
      {"a value where an object belongs",
       [&] { plat::callByName(list.get(), "Add", {Variant(3)}); }, plat::rt::TypeMismatch},
      {"a put of a member without one", [&] { plat::putProperty(menu.get(), "MakeObject", 1); },
       plat::rt::NoSuchMember},
  };
  for (const Row& r : rows) EXPECT_EQ(testing_support::errorOf(r.call), r.number) << r.what;
  EXPECT_EQ(list->Count(), 0);
}
