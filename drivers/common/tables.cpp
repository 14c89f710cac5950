// The generic fillers of the table toolkit.
#include "drivers/common/tables.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "drivers/common/binary_shift.h"

namespace DriverFramework {

using namespace VXRHartTypes;

namespace {

ComPtr<_CDefinition> definitionOf(const Ref& r) { return tableDefinition(r.name, r.kind); }
// A row's item: its reference resolved (null where it fails), else the named item.
ComPtr<_CDefinition> definitionOf(const Context& c, const Ref& r, const Reference* reference) {
  return reference ? resolve(c, *reference) : definitionOf(r);
}

ComPtr<_CVariableDefinitionSet> variableSet(std::span<const std::string_view> names) {
  auto set = create<_CVariableDefinitionSet>();
  for (std::string_view n : names) set->Add(tableDefinition(n, ddoKVariableDef).get());
  return set;
}

ComPtr<_CDefinitionList> methodList(std::span<const std::string_view> names) {
  auto list = create<_CDefinitionList>();
  for (std::string_view n : names) list->Add(tableDefinition(n, ddoKMethodDef).get());
  return list;
}

// A record without a label (`{}`) is labelled with its name; "" is the empty label.
std::string_view labelOr(std::string_view label, const Context& c) {
  return label.data() == nullptr ? c.name : label;
}

void fillType(const Context& c, _CVariable* v, const VariableRecord& r) {
  ComPtr<_CType> t = v->TypeInfo();
  t->Kind(r.type);
  if (r.type != ddvTFloat && r.type != ddvTDouble) t->Size(r.size);
  if (!r.enumerators.empty()) {
    // The value check takes MaxEnumIndex as the highest value an enumeration holds; set
    // before the values, as setting it empties the set.
    std::int32_t highest = 0;
    for (const EnumeratorRow& e : r.enumerators) highest = std::max(highest, e.value);
    if (r.type == ddvTEnumerator) t->MaxEnumIndex(highest);
    auto set = create<_CEnumeratorSet>();
    for (const EnumeratorRow& e : r.enumerators) {
      auto en = create<_CEnumerator>();
      en->Value(e.value);
      en->Description(e.description);
      set->Add(en.get());
    }
    t->EnumeratorSet(set.get());
  }
  if (!r.ranges.empty()) {
    t->MaxRangeNo(static_cast<std::int16_t>(r.ranges.size() - 1));
    std::int32_t i = 0;
    for (const RangeRow& range : r.ranges) {
      t->MinValues(i, plat::Variant(range.min));
      t->MaxValues(i, plat::Variant(range.max));
      ++i;
    }
  }
  if (!r.indexedArray.empty()) {
    auto array = create<_CArray>();
    array->Definition(definition(r.indexedArray, ddoKArrayDef).get());
    array = dispatch(c.driver.dispatch.arrays, c.index ? &c.index->arrays : nullptr,
                     Context{c.kernel, c.model, r.indexedArray, c.driver, nullptr, c.index},
                     array.get());
    t->ArrayObject(array.get());
  }
}

ComPtr<_CDataItemList> itemList(const Context& c, const CommandRecord& command,
                                std::span<const DataItemRow> rows) {
  auto list = create<_CDataItemList>();
  for (const DataItemRow& r : rows) {
    auto item = create<_CDataItem>();
    if (r.reference) {
      item->Initialize(dddiTDefinition);
      if (ComPtr<_CDefinition> d = resolve(c, *r.reference)) item->Definition(d.get());
    } else if (r.name.empty()) {
      item->Initialize(dddiTValue);
      item->Value(plat::Variant(r.value));
    } else {
      item->Initialize(dddiTDefinition);
      std::string selected;
      std::string_view name = r.name;
      if (name.front() == '[' && command.resolve) {
        selected = command.resolve(c, name.substr(1, name.size() - 2));
        name = selected;
      }
      item->Definition(definition(name, ddoKVariableDef).get());
    }
    item->Info(r.info);
    item->Index(r.index);
    item->Mask(r.mask);
    list->Add(item.get());
  }
  return list;
}

}  // namespace

ComPtr<_CVariable> fillVariable(const Context& c, _CVariable* obj) {
  const auto& r = recordOf<VariableRecord>(c);
  ComPtr<_CVariable> v(obj);
  if (r.validity) v = r.validity(c, v.get());
  ComPtr<_CVariableClass> classes = v->Class();
  ClearVariableClass(classes.get());
  for (enumDDVariableClassType k : r.classes) classes->ClassInfo(k, true);
  ClearVariableHandling(v.get());
  v->Handling(ddvhTRead, r.read);
  v->Handling(ddvhTWrite, r.write);
  fillType(c, v.get(), r);
  v->Label(labelOr(r.label, c));
  if (r.defaultKind == DefaultValue::Real) v->DefaultValue(plat::Variant(r.defaultValue));
  if (r.defaultKind == DefaultValue::Integer)
    v->DefaultValue(plat::Variant(static_cast<std::int32_t>(r.defaultValue)));
  if (!r.unitVariable.empty()) v->UnitVariable(definition(r.unitVariable, ddoKVariableDef).get());
  if (!r.preWriteActions.empty()) v->PreWriteActions(methodList(r.preWriteActions).get());
  if (!r.postReadActions.empty()) v->PostReadActions(methodList(r.postReadActions).get());
  return v;
}

ComPtr<_CCommand> fillCommand(const Context& c, _CCommand* obj) {
  const auto& r = recordOf<CommandRecord>(c);
  obj->Number(r.number);
  obj->Operation(r.operation);
  auto transactions = create<_CTransactionSet>();
  for (const TransactionRecord& tr : r.transactions) {
    auto t = create<_CTransaction>();
    t->TNo(tr.number);
    t->Request(itemList(c, r, tr.request).get());
    t->Reply(itemList(c, r, tr.reply).get());
    transactions->Add(t.get());
  }
  obj->Transactions(transactions.get());
  obj->ResponseCodes(keptResponseCodeSet(r.responseCodes.data(), r.responseCodes).get());
  return obj;
}

ComPtr<_CMenu> fillMenu(const Context& c, _CMenu* obj) {
  const auto& r = recordOf<MenuRecord>(c);
  obj->Label(labelOr(r.label, c));
  auto items = create<_CMenuItemList>();
  obj->Items(items.get());
  Condition group = nullptr, inner = nullptr;
  bool groupValue = true, inElse = false, innerHolds = true;
  for (const MenuItemRow& row : r.items) {
    if (row.condition != group || (inElse && !row.otherwise)) {
      group = row.condition;
      groupValue = !group || group(c);
      inElse = false;
      inner = nullptr;
      innerHolds = true;
    }
    if (row.otherwise && !inElse) {
      inElse = true;
      inner = nullptr;
      innerHolds = true;
    }
    if (row.otherwise == groupValue) continue;
    if (row.inner != inner) {
      inner = row.inner;
      innerHolds = !inner || inner(c);
    }
    if (!innerHolds) continue;
    auto item = create<_CMenuItem>();
    if (row.reference) {
      if (ComPtr<_CDefinition> d = resolve(c, *row.reference)) item->Definition(d.get());
    } else if (row.member.empty()) {
      item->Definition(definitionOf(row.item).get());
    } else {
      ComPtr<_CCollection> collection = c.kernel->GetCollection(definitionOf(row.item).get());
      ComPtr<_CObject> member =
          c.kernel->ReadCollectionMember(collection.get(), plat::Variant(row.member));
      if (!member)
        plat::raiseError(plat::rt::ObjectNotSet, std::string(c.driver.identity.project),
                         std::string(row.item.name) + " has no member " + std::string(row.member));
      item->Definition(member->ObjectDefinition().get());
    }
    if (row.qualifiers & kDisplayValue) item->Qualification(ddmiqTDisplayValue, true);
    if (row.qualifiers & kReadOnly) item->Qualification(ddmiqTReadOnly, true);
    items->Add(item.get());
  }
  return obj;
}

ComPtr<_CEditDisplay> fillEditDisplay(const Context& c, _CEditDisplay* obj) {
  const auto& r = recordOf<EditDisplayRecord>(c);
  auto items = [](std::span<const Ref> refs) {
    auto list = create<_CEditDisplayItemList>();
    for (const Ref& ref : refs) {
      auto item = create<_CEditDisplayItem>();
      item->Definition(definitionOf(ref).get());
      list->Add(item.get());
    }
    return list;
  };
  obj->DisplayItems(items(r.displayItems).get());
  obj->EditItems(items(r.editItems).get());
  if (!r.preEditActions.empty()) obj->PreEditActions(methodList(r.preEditActions).get());
  obj->Label(labelOr(r.label, c));
  return obj;
}

ComPtr<_CArray> fillArray(const Context& c, _CArray* obj) {
  const auto& r = recordOf<ArrayRecord>(c);
  auto elements = create<_CElementList>();
  for (const ElementRow& row : r.elements) {
    auto e = create<_CElement>();
    e->Value(row.index);
    if (ComPtr<_CDefinition> d = definitionOf(c, row.item, row.reference)) e->Definition(d.get());
    e->Description(row.description);
    elements->Add(e.get());
  }
  obj->Elements(elements.get());
  obj->Label(labelOr(r.label, c));
  return obj;
}

ComPtr<_CCollection> fillCollection(const Context& c, _CCollection* obj) {
  const auto& r = recordOf<CollectionRecord>(c);
  auto members = create<_CMemberSet>();
  for (const MemberRow& row : r.members) {
    auto member = create<_CMember>();
    member->Ident(row.ident);
    if (ComPtr<_CDefinition> d = definitionOf(c, row.item, row.reference))
      member->Definition(d.get());
    member->Description(row.description);
    members->Add(member.get());
  }
  obj->Members(members.get());
  obj->Label(labelOr(r.label, c));
  return obj;
}

ComPtr<_CMethod> fillMethod(const Context& c, _CMethod* obj) {
  const auto& r = recordOf<MethodRecord>(c);
  if (r.setsValidity || r.validWhen) obj->Validity(true);
  if (r.validWhen) obj->Validity(r.validWhen(c));
  if (r.setsClass) {
    ComPtr<_CMethodClass> classes = obj->Class();
    ClearMethodClass(classes.get());
    for (enumDDMethodClass k : r.classes) classes->ClassInfo(k, true);
  }
  if (r.label) obj->Label(*r.label);
  if (r.help) obj->Help(*r.help);
  return obj;
}

ComPtr<_CMethod> conditionalMethodValidity(const Context& c, _CMethod* obj) {
  const auto& r = recordOf<MethodRecord>(c);
  obj->Validity(true);
  if (r.validWhen) obj->Validity(r.validWhen(c));
  return obj;
}

bool readEquals(const Context& c, std::string_view variable,
                std::initializer_list<std::int32_t> values) {
  // Read anew for every value compared; the kernel changes no definition it reads, so one
  // serves every read.
  bool holds = false;
  const ComPtr<_CDefinition> d = definition(variable, ddoKVariableDef);
  for (std::int32_t v : values) {
    ComPtr<_CVariable> read = c.kernel->ReadVariable(d.get());
    if (plat::compare(read->Value(), plat::Variant(v)) == plat::VarCmp::Eq) holds = true;
  }
  return holds;
}

bool readAbove(const Context& c, std::string_view variable, std::int32_t bound) {
  ComPtr<_CVariable> read = c.kernel->ReadVariable(definition(variable, ddoKVariableDef).get());
  return plat::compare(read->Value(), plat::Variant(bound)) == plat::VarCmp::Gt;
}

ComPtr<_CRefresh> fillRefresh(const Context& c, _CRefresh* obj) {
  const auto& r = recordOf<RefreshRecord>(c);
  obj->Changed(variableSet(r.changed).get());
  ComPtr<_CVariableDefinitionSet> reread = variableSet(r.reread);
  for (const Reference& ref : r.rereadReferences)
    if (ComPtr<_CDefinition> d = resolve(c, ref)) reread->Add(d.get());
  obj->Reread(reread.get());
  return obj;
}

ComPtr<_CUnit> fillUnit(const Context& c, _CUnit* obj) {
  const auto& r = recordOf<UnitRecord>(c);
  if (!r.unitReference)
    obj->Unit(definition(r.unit, ddoKVariableDef).get());
  else if (ComPtr<_CDefinition> d = resolve(c, *r.unitReference))
    obj->Unit(d.get());
  obj->Reread(variableSet(r.reread).get());
  return obj;
}

ComPtr<_CWriteAsOne> fillWriteAsOne(const Context& c, _CWriteAsOne* obj) {
  const auto& r = recordOf<WriteAsOneRecord>(c);
  auto items = create<_CVariableItemList>();
  for (std::string_view n : r.modified) {
    auto item = create<_CVariableItem>();
    item->Definition(definition(n, ddoKVariableDef).get());
    items->Add(item.get());
  }
  obj->Modified(items.get());
  return obj;
}

ComPtr<_CResponseCodeSet> responseCodeSet(std::span<const ResponseCodeRow> rows) {
  auto codes = create<_CResponseCodeSet>();
  for (const ResponseCodeRow& rc : rows) {
    auto code = create<_CResponseCode>();
    code->Value(rc.value);
    code->Kind(rc.kind);
    code->Description(rc.description);
    code->Help(rc.help);
    codes->Add(code.get());
  }
  return codes;
}

namespace {

// A set made for a record, with the rows it was made of (their texts copied: a record's place
// may be taken by another one's of a library loaded later). Never changed once filed: each
// fill takes a copy, which lends the set's response codes (IDDElementLending) until it hands
// one out.
struct KeptRow {
  std::int16_t value;
  enumDDResponseCodeType kind;
  std::string description;
  std::string help;
};
struct KeptCodes {
  std::vector<KeptRow> rows;
  ComPtr<_CResponseCodeSet> set;
};

bool sameRows(const std::vector<KeptRow>& kept, std::span<const ResponseCodeRow> rows) {
  return std::equal(kept.begin(), kept.end(), rows.begin(), rows.end(),
                    [](const KeptRow& k, const ResponseCodeRow& r) {
                      return k.value == r.value && k.kind == r.kind &&
                             k.description == r.description && k.help == r.help;
                    });
}

// Made and never released: copies are handed out until the process ends.
std::mutex& keptCodesLock() {
  static auto* lock = new std::mutex;
  return *lock;
}
std::map<const void*, KeptCodes>& keptCodes() {
  static auto* kept = new std::map<const void*, KeptCodes>;
  return *kept;
}

}  // namespace

ComPtr<_CResponseCodeSet> keptResponseCodeSet(const void* record,
                                              std::span<const ResponseCodeRow> rows) {
  const KeptCodes* kept = nullptr;
  {
    std::lock_guard<std::mutex> hold(keptCodesLock());
    auto it = keptCodes().find(record);
    if (it != keptCodes().end()) kept = &it->second;
  }
  // A filed entry stays as it was filed (the map's nodes keep their places).
  if (kept) return sameRows(kept->rows, rows) ? kept->set->GetCopy() : responseCodeSet(rows);
  ComPtr<_CResponseCodeSet> made = responseCodeSet(rows);
  // Its copies hand out response codes of their own where a caller could change one.
  lendElements(made.get());
  {
    std::lock_guard<std::mutex> hold(keptCodesLock());
    auto [it, added] = keptCodes().try_emplace(record);
    if (added) {
      for (const ResponseCodeRow& r : rows)
        it->second.rows.push_back(
            {r.value, r.kind, std::string(r.description), std::string(r.help)});
      it->second.set = made;
    }
  }
  return made->GetCopy();
}

ComPtr<_CVariable> keepVariableValidity(const Context&, _CVariable* obj) { return obj; }
ComPtr<_CMethod> keepMethodValidity(const Context&, _CMethod* obj) { return obj; }
ComPtr<_CMethod> alwaysValidMethod(const Context&, _CMethod* obj) {
  obj->Validity(true);
  return obj;
}

}  // namespace DriverFramework
