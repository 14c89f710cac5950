// The server library of the tests' hand-made device driver: its data model registers and
// computes the DD objects listed in testing/test_driver/test_driver.h from the tables below.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/builtins.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/server.h"
#include "testing/test_driver/test_driver.h"

namespace VXRHCRVTestDriver {

using namespace VXRHartTypes;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;

struct _DDDataModel : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{5B1E0C40-7A52-4C9B-8E11-3D2A6F0B7C01}",
                       "{5B1E0C40-7A52-4C9B-8E11-3D2A6F0B7C02}");
};
struct _KernelInformation : VXRHartComps::IKernelInformation {
  PLAT_CLASS_INTERFACE(VXRHartComps::IKernelInformation, "{5B1E0C40-7A52-4C9B-8E11-3D2A6F0B7C03}",
                       "{5B1E0C40-7A52-4C9B-8E11-3D2A6F0B7C04}");
};

namespace {

// ---- tables ----------------------------------------------------------------------------------

struct Enumerator {
  std::int32_t value;
  const char* description;
};
inline constexpr Enumerator kUnits[] = {{32, "degC"}, {33, "degF"}};
inline constexpr Enumerator kModes[] = {{0, "Normal"}, {1, "Service"}};

enum Flags : unsigned {
  kRead = 1,
  kWrite = 2,
  kLocal = 4,
  kDynamic = 8,
  kUnitFromPv = 16,   // unit variable "pv_unit"
  kModeValid = 32,    // valid only while "mode" is 1
  kDampingActs = 64,  // the actions of "damping"
  kRanges = 128,      // ranges 0..2 and 5..9
};

struct VariableRow {
  const char* name;
  enumDDVariableType type;
  std::int16_t size;
  unsigned flags;
  double defaultValue;
  const char* index;  // the array an index variable selects in
};
inline constexpr VariableRow kVariables[] = {
    {"response_code", ddvTEnumerator, 1, kRead, 0, nullptr},
    {"device_status", ddvTBitEnumerator, 1, kRead, 0, nullptr},
    {"manufacturer_id", ddvTEnumerator, 1, kRead, 0, nullptr},
    {"device_type", ddvTUnsigned, 1, kRead, 0, nullptr},
    {"polling_address", ddvTUnsigned, 1, kRead, 0, nullptr},
    {"pv", ddvTFloat, 4, kRead | kDynamic | kUnitFromPv, 0, nullptr},
    {"pv_unit", ddvTEnumerator, 1, kRead | kWrite, 32, nullptr},
    {"pv_scaled", ddvTFloat, 4, kRead | kDynamic | kUnitFromPv, 0, nullptr},
    {"tag", ddvTASCII, 8, kRead | kWrite, 0, nullptr},
    {"mode", ddvTEnumerator, 1, kRead | kWrite, 0, nullptr},
    {"damping", ddvTFloat, 4, kRead | kWrite | kDampingActs, 1, nullptr},
    {"limit", ddvTFloat, 4, kRead | kWrite | kRanges | kModeValid, 20, nullptr},
    {"cond_value", ddvTInt, 2, kRead | kModeValid, 5, nullptr},
    {"alarm_low", ddvTUnsigned, 1, kRead, 0, nullptr},
    {"alarm_high", ddvTUnsigned, 1, kRead, 0, nullptr},
    {"password", ddvTPassword, 8, kWrite, 0, nullptr},
    {"local_counter", ddvTInt, 2, kRead | kWrite | kLocal, 0, nullptr},
    {"method_log", ddvTASCII, 200, kRead | kWrite | kLocal, 0, nullptr},
    {"trim_index", ddvTIndex, 1, kRead | kWrite, 1, "trim_points"},
    {"trim_value_1", ddvTFloat, 4, kRead | kWrite, 0, nullptr},
    {"trim_value_2", ddvTFloat, 4, kRead | kWrite, 0, nullptr},
    {"trim_value_3", ddvTFloat, 4, kRead | kWrite, 0, nullptr},
    {"trim_value_4", ddvTFloat, 4, kRead | kWrite, 0, nullptr},
    {"hist_index_a", ddvTIndex, 1, kRead | kWrite, 1, "history"},
    {"hist_index_b", ddvTIndex, 1, kRead | kWrite, 2, "history"},
    {"hist_1", ddvTFloat, 4, kRead, 0, nullptr},
    {"hist_2", ddvTFloat, 4, kRead, 0, nullptr},
    {"hist_3", ddvTFloat, 4, kRead, 0, nullptr},
    {"hist_4", ddvTFloat, 4, kRead, 0, nullptr},
    {"orphan", ddvTFloat, 4, kRead | kWrite, 0, nullptr},
};

// A data item: a variable by name, a constant (name null), or "[index]": the element of the
// index variable's array that the variable's current value selects.
struct ItemRow {
  const char* name;
  std::int32_t value = 0;
  bool info = false;
  bool index = false;
  std::int32_t mask = 0;
};
using Items = std::array<ItemRow, 10>;  // up to the first row without name and value

struct ResponseRow {
  std::int16_t value;
  enumDDResponseCodeType kind;
  const char* description;
};
inline constexpr ResponseRow kTagCodes[] = {
    {5, ddrcTDATA_ENTRY_ERROR, "Too few data bytes"},
    {7, ddrcTMODE_ERROR, "In write protect mode"},
    {8, ddrcTDATA_ENTRY_WARNING, "Set to nearest value"},
    {32, ddrcTMISC_ERROR, "Busy"},
};

struct CommandRow {
  const char* name;
  std::int16_t number;
  enumDDCommandOperationType operation;
  Items request;
  Items reply;
  bool tagCodes;
};
constexpr ItemRow rc{"response_code"}, ds{"device_status"};
inline const CommandRow kCommands[] = {
    {"read_unique_identifier",
     0,
     ddcoTRead,
     {},
     {rc, ds, {nullptr, 254}, {"manufacturer_id"}, {"device_type"}, {"polling_address"}},
     false},
    {"read_pv", 1, ddcoTRead, {}, {rc, ds, {"pv_unit"}, {"pv"}}, false},
    {"read_tag", 13, ddcoTRead, {}, {rc, ds, {"tag"}}, false},
    {"write_tag", 18, ddcoTWrite, {{{"tag"}}}, {rc, ds, {"tag"}}, true},
    {"device_reset", 42, ddcoTCommand, {}, {rc, ds}, false},
    {"read_settings",
     130,
     ddcoTRead,
     {},
     {rc,
      ds,
      {"mode"},
      {"damping"},
      {"limit"},
      {"alarm_low", 0, false, false, 0x0F},
      {"alarm_high", 0, false, false, 0xF0},
      {"cond_value"},
      {"pv"}},
     false},
    {"write_settings",
     131,
     ddcoTWrite,
     {{{nullptr, 1}, {"mode"}, {"damping"}, {"limit"}}},
     {rc, ds, {"mode"}, {"damping"}, {"limit"}},
     false},
    {"read_pv_in_unit",
     132,
     ddcoTRead,
     {{{"pv_unit", 0, true}}},
     {rc, ds, {"pv_unit"}, {"pv_scaled"}},
     false},
    {"read_trim_point",
     140,
     ddcoTRead,
     {{{"trim_index", 0, false, true}}},
     {rc, ds, {"trim_index"}, {"[trim_index]"}},
     false},
    {"read_history_pair",
     141,
     ddcoTRead,
     {{{"hist_index_a", 0, false, true}, {"hist_index_b", 0, false, true}}},
     {rc, ds, {"hist_index_a"}, {"[hist_index_a]"}, {"hist_index_b"}, {"[hist_index_b]"}},
     false},
    {"write_password", 150, ddcoTWrite, {{{"password"}}}, {rc, ds}, false},
};

inline constexpr const char* kMethods[] = {
    "method_calibrate",     "scale_damping",      "after_read_damping",
    "method_abort_cleanup", "method_aborting",    "method_failing",
    "method_invalid",       "hook_before_upload", "hook_after_download",
};

struct ListRow {
  const char* name;
  std::array<const char*, 6> entries;  // "kind:name" where a kind other than variable is meant
};
inline constexpr ListRow kMenus[] = {
    {"root_menu", {"tag", "2:settings_menu", "3:edit_settings", "4:method_calibrate"}},
    {"settings_menu", {"mode", "damping", "limit"}},
    {"upload_menu", {"tag", "mode", "damping", "limit", "pv"}},
};
inline constexpr ListRow kArrays[] = {
    {"trim_points", {"trim_value_1", "trim_value_2", "trim_value_3", "9:trim_extra"}},
    {"history", {"hist_1", "hist_2", "hist_3", "hist_4"}},
};
struct MemberRow {
  const char* collection;
  const char* ident;
  const char* entry;
};
inline constexpr MemberRow kMembers[] = {
    {"trim_extra", "INNER", "9:trim_extra_inner"},
    {"trim_extra_inner", "VALUE", "trim_value_4"},
    {"device_info", "TAG", "tag"},
    {"device_info", "MODE", "mode"},
};
inline constexpr const char* kCollections[] = {"trim_extra", "trim_extra_inner", "device_info"};

struct RelationRow {
  const char* name;
  enumDDObjectKind kind;
  const char* unitOrChanged;
  std::array<const char*, 3> affected;
};
inline constexpr RelationRow kRelations[] = {
    {"refresh_mode", ddoKRefreshDef, "mode", {"damping", "limit"}},
    {"unit_pv", ddoKUnitDef, "pv_unit", {"pv", "pv_scaled"}},
    {"woa_range", ddoKWriteAsOneDef, nullptr, {"limit", "damping"}},
    {"woa_triple", ddoKWriteAsOneDef, nullptr, {"tag", "mode", "damping"}},
};

struct EditDisplayRow {
  const char* name;
  const char* label;
  std::array<const char*, 2> display;  // "kind:name" where a kind other than variable is meant
  std::array<const char*, 3> edit;
  const char* preEdit;  // a method run when the edit display opens
};
inline constexpr EditDisplayRow kEditDisplays[] = {
    {"edit_settings", "Settings", {"pv"}, {"damping", "limit"}, nullptr},
    {"edit_triple", "Triple", {"pv"}, {"7:woa_triple"}, "method_calibrate"},
    {"edit_bad_display", "Bad display", {"4:method_calibrate"}, {"damping"}, nullptr},
    {"edit_bad_edit", "Bad edit", {"pv"}, {"damping", "2:settings_menu"}, nullptr},
};

// ---- helpers ---------------------------------------------------------------------------------

ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// "kind:name" or a variable's name.
ComPtr<_CDefinition> entryDefinition(std::string_view entry) {
  if (entry.size() > 2 && entry[1] == ':')
    return definition(entry.substr(2), static_cast<enumDDObjectKind>(entry[0] - '0'));
  return definition(entry, ddoKVariableDef);
}

template <class Row, std::size_t N>
const Row* findRow(const Row (&rows)[N], std::string_view name) {
  for (const Row& r : rows)
    if (name == r.name) return &r;
  return nullptr;
}

template <std::size_t N>
bool listed(const char* const (&names)[N], std::string_view name) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

template <class T>
void addObject(IDDComponents* cm, std::string_view name, enumDDObjectKind kind) {
  auto object = create<T>();
  object->Definition(definition(name, kind).get());
  cm->DDWorkerDB()->AddObject(object->MakeObject().get());
}

plat::Variant storedValue(IDDComponents* cm, std::string_view name) {
  ComPtr<_CObject> o = cm->DDWorkerDB()->ReadObject(definition(name, ddoKVariableDef).get());
  return o ? o->MakeVariable()->Value() : plat::Variant();
}

void fillArray(_CArray* array, const ListRow& row) {
  auto elements = create<_CElementList>();
  std::int16_t index = 1;
  for (const char* entry : row.entries) {
    if (!entry) break;
    auto e = create<_CElement>();
    e->Value(index);
    e->Description(std::string("Element ") + std::to_string(index));
    e->Definition(entryDefinition(entry).get());
    elements->Add(e.get());
    ++index;
  }
  array->Elements(elements.get());
  array->Label(row.name);
}

// The variable a reply carries for an element that is a collection (its nested member).
inline constexpr std::pair<std::string_view, std::string_view> kCollectionLeaves[] = {
    {"9:trim_extra", "trim_value_4"}};

// The variable that the index variable's current value selects (element 1 when none).
std::string selectedElement(IDDComponents* cm, std::string_view indexName) {
  const VariableRow* v = findRow(kVariables, indexName);
  const ListRow* a = findRow(kArrays, v->index);
  std::int32_t i = 1;
  plat::ignoreErrors([&] { i = storedValue(cm, indexName).toI4(); });
  if (i < 1 || i > 4 || !a->entries[static_cast<std::size_t>(i - 1)]) i = 1;
  std::string_view entry = a->entries[static_cast<std::size_t>(i - 1)];
  for (const auto& [collection, leaf] : kCollectionLeaves)
    if (entry == collection) return std::string(leaf);
  return std::string(entry);
}

ComPtr<_CDataItemList> itemList(IDDComponents* cm, const Items& rows) {
  auto list = create<_CDataItemList>();
  for (const ItemRow& r : rows) {
    if (!r.name && r.value == 0) break;
    auto item = create<_CDataItem>();
    if (!r.name) {
      item->Initialize(dddiTValue);
      item->Value(plat::Variant(r.value));
    } else {
      item->Initialize(dddiTDefinition);
      std::string_view n = r.name;
      std::string name =
          n.front() == '[' ? selectedElement(cm, n.substr(1, n.size() - 2)) : std::string(n);
      item->Definition(definition(name, ddoKVariableDef).get());
    }
    item->Info(r.info);
    item->Index(r.index);
    item->Mask(r.mask);
    list->Add(item.get());
  }
  return list;
}

void fillType(_CVariable* v, const VariableRow& row) {
  ComPtr<_CType> t = v->TypeInfo();
  t->Kind(row.type);
  if (row.type != ddvTFloat && row.type != ddvTDouble) t->Size(row.size);
  auto addEnumerators = [&](const auto& table) {
    auto set = create<_CEnumeratorSet>();
    for (const Enumerator& e : table) {
      auto en = create<_CEnumerator>();
      en->Value(e.value);
      en->Description(e.description);
      set->Add(en.get());
    }
    t->EnumeratorSet(set.get());
  };
  if (std::string_view(row.name) == "pv_unit") addEnumerators(kUnits);
  if (std::string_view(row.name) == "mode") addEnumerators(kModes);
  if (row.flags & kRanges) {
    t->MaxRangeNo(1);
    t->MinValues(0, plat::Variant(0.0));
    t->MaxValues(0, plat::Variant(2.0));
    t->MinValues(1, plat::Variant(5.0));
    t->MaxValues(1, plat::Variant(9.0));
  }
  if (row.index) {
    auto array = create<_CArray>();
    array->Definition(definition(row.index, ddoKArrayDef).get());
    fillArray(array.get(), *findRow(kArrays, row.index));
    t->ArrayObject(array.get());
  }
}

void appendLog(IDDComponents* cm, std::string_view methodName) {
  std::string log;
  plat::ignoreErrors([&] {
    const plat::Variant v = storedValue(cm, "method_log");
    if (v.isString()) log = v.str();
  });
  log.append(methodName).append(";");
  cm->DDWorkerDB()->WriteValue(definition("method_log", ddoKVariableDef).get(), plat::Variant(log));
}

// ---- the data model ------------------------------------------------------------------------

class DDDataModel final : public plat::Implements<_DDDataModel> {
 public:
  std::shared_ptr<plat::Collection> GetCompilerAttrs() override { return {}; }

  void InitVariables(IDDComponents* cm, _CDefinitionList*, _CDefinitionList*) override {
    for (const VariableRow& r : kVariables) addObject<_CVariable>(cm, r.name, ddoKVariableDef);
  }
  void InitCommands(IDDComponents* cm, _CDefinitionList* commands, _CDefinitionList*) override {
    for (const CommandRow& r : kCommands) {
      addObject<_CCommand>(cm, r.name, ddoKCommandDef);
      commands->Add(definition(r.name, ddoKCommandDef).get());
    }
  }
  void InitCollections(IDDComponents* cm, _CDefinitionList*, _CDefinitionList*) override {
    for (const char* c : kCollections) addObject<_CCollection>(cm, c, ddoKCollectionDef);
  }
  void InitMenus(IDDComponents* cm, _CDefinitionList*, _CDefinitionList*) override {
    for (const ListRow& r : kMenus) addObject<_CMenu>(cm, r.name, ddoKMenuDef);
  }
  void InitEditDisplays(IDDComponents* cm, _CDefinitionList*, _CDefinitionList*) override {
    for (const EditDisplayRow& r : kEditDisplays)
      addObject<_CEditDisplay>(cm, r.name, ddoKEditDisplayDef);
  }
  void InitMethods(IDDComponents* cm, _CDefinitionList*, _CDefinitionList*) override {
    for (const char* m : kMethods) addObject<_CMethod>(cm, m, ddoKMethodDef);
  }
  void InitRelations(IDDComponents* cm, _CDefinitionList*, _CDefinitionList* relations) override {
    for (const RelationRow& r : kRelations) {
      if (r.kind == ddoKRefreshDef) addObject<_CRefresh>(cm, r.name, r.kind);
      if (r.kind == ddoKUnitDef) addObject<_CUnit>(cm, r.name, r.kind);
      if (r.kind == ddoKWriteAsOneDef) addObject<_CWriteAsOne>(cm, r.name, r.kind);
      relations->Add(definition(r.name, r.kind).get());
    }
  }
  void InitArrays(IDDComponents* cm, _CDefinitionList*, _CDefinitionList*) override {
    for (const ListRow& r : kArrays) addObject<_CArray>(cm, r.name, ddoKArrayDef);
  }

  ComPtr<_CArray> ComputeArrayAttrs(IDDKernel*, IDDComponents*, std::string_view name,
                                    _CArray* obj) override {
    if (const ListRow* r = findRow(kArrays, name)) fillArray(obj, *r);
    return obj;
  }
  ComPtr<_CCommand> ComputeCmdAttrs(IDDKernel*, IDDComponents* cm, std::string_view name,
                                    _CCommand* obj) override {
    const CommandRow* r = findRow(kCommands, name);
    if (!r) return obj;
    obj->Number(r->number);
    obj->Operation(r->operation);
    auto t = create<_CTransaction>();
    t->TNo(0);
    t->Request(itemList(cm, r->request).get());
    t->Reply(itemList(cm, r->reply).get());
    auto transactions = create<_CTransactionSet>();
    transactions->Add(t.get());
    obj->Transactions(transactions.get());
    auto codes = create<_CResponseCodeSet>();
    if (r->tagCodes) {
      for (const ResponseRow& c : kTagCodes) {
        auto code = create<_CResponseCode>();
        code->Value(c.value);
        code->Kind(c.kind);
        code->Description(c.description);
        code->Help(std::string("help ") + std::to_string(c.value));
        codes->Add(code.get());
      }
    }
    obj->ResponseCodes(codes.get());
    return obj;
  }
  ComPtr<_CCollection> ComputeCollectionAttrs(IDDKernel*, IDDComponents*, std::string_view name,
                                              _CCollection* obj) override {
    if (!listed(kCollections, name)) return obj;
    auto members = create<_CMemberSet>();
    for (const MemberRow& m : kMembers) {
      if (name != m.collection) continue;
      auto member = create<_CMember>();
      member->Ident(m.ident);
      member->Description(m.ident);
      member->Definition(entryDefinition(m.entry).get());
      members->Add(member.get());
    }
    obj->Members(members.get());
    obj->Label(name);
    return obj;
  }
  ComPtr<_CEditDisplay> ComputeEditDisplayAttrs(IDDKernel*, IDDComponents*, std::string_view name,
                                                _CEditDisplay* obj) override {
    const EditDisplayRow* r = findRow(kEditDisplays, name);
    if (!r) return obj;
    auto items = [](const auto& entries) {
      auto list = create<_CEditDisplayItemList>();
      for (const char* e : entries) {
        if (!e) break;
        auto item = create<_CEditDisplayItem>();
        item->Definition(entryDefinition(e).get());
        list->Add(item.get());
      }
      return list;
    };
    obj->DisplayItems(items(r->display).get());
    obj->EditItems(items(r->edit).get());
    if (r->preEdit) {
      auto pre = create<_CDefinitionList>();
      pre->Add(definition(r->preEdit, ddoKMethodDef).get());
      obj->PreEditActions(pre.get());
    }
    obj->Label(r->label);
    return obj;
  }
  ComPtr<_CMenu> ComputeMenuAttrs(IDDKernel*, IDDComponents*, std::string_view name,
                                  _CMenu* obj) override {
    const ListRow* r = findRow(kMenus, name);
    if (!r) return obj;
    auto items = create<_CMenuItemList>();
    for (const char* entry : r->entries) {
      if (!entry) break;
      auto item = create<_CMenuItem>();
      item->Definition(entryDefinition(entry).get());
      items->Add(item.get());
    }
    obj->Items(items.get());
    obj->Label(name);
    return obj;
  }
  ComPtr<_CMethod> ComputeMethodAttrs(IDDKernel*, IDDComponents*, std::string_view name,
                                      _CMethod* obj) override {
    if (!listed(kMethods, name)) return obj;
    obj->Label(name);
    obj->Validity(name != "method_invalid");
    return obj;
  }
  ComPtr<_CRefresh> ComputeRefreshSpecifier(IDDKernel*, IDDComponents*, std::string_view name,
                                            _CRefresh* obj) override {
    const RelationRow* r = findRow(kRelations, name);
    if (!r || r->kind != ddoKRefreshDef) return obj;
    auto changed = create<_CVariableDefinitionSet>();
    changed->Add(definition(r->unitOrChanged, ddoKVariableDef).get());
    obj->Changed(changed.get());
    obj->Reread(affected(*r).get());
    return obj;
  }
  ComPtr<_CUnit> ComputeUnitSpecifier(IDDKernel*, IDDComponents*, std::string_view name,
                                      _CUnit* obj) override {
    const RelationRow* r = findRow(kRelations, name);
    if (!r || r->kind != ddoKUnitDef) return obj;
    obj->Unit(definition(r->unitOrChanged, ddoKVariableDef).get());
    obj->Reread(affected(*r).get());
    return obj;
  }
  ComPtr<_CVariable> ComputeVarAttrs(IDDKernel* kernel, IDDComponents*, std::string_view name,
                                     _CVariable* obj) override {
    const VariableRow* r = findRow(kVariables, name);
    if (!r) return obj;
    ComPtr<_CVariableClass> c = obj->Class();
    c->ClassInfo(r->flags & kLocal ? ddvCLocal : ddvCDevice, true);
    c->ClassInfo(ddvCDynamic, (r->flags & kDynamic) != 0);
    obj->Handling(ddvhTRead, (r->flags & kRead) != 0);
    obj->Handling(ddvhTWrite, (r->flags & kWrite) != 0);
    fillType(obj, *r);
    obj->Label(name);
    if (r->type <= ddvTIndex) obj->DefaultValue(plat::Variant(r->defaultValue));
    if (r->type == ddvTEnumerator || r->type == ddvTIndex || r->type == ddvTInt)
      obj->DefaultValue(plat::Variant(static_cast<std::int32_t>(r->defaultValue)));
    if (r->flags & kUnitFromPv) obj->UnitVariable(definition("pv_unit", ddoKVariableDef).get());
    if (r->flags & kModeValid) {
      ComPtr<_CVariable> mode = kernel->ReadVariable(definition("mode", ddoKVariableDef).get());
      obj->Validity(mode && mode->Value().toI4() == 1);
    }
    if (r->flags & kDampingActs) {
      auto pre = create<_CDefinitionList>();
      pre->Add(definition("scale_damping", ddoKMethodDef).get());
      obj->PreWriteActions(pre.get());
      auto post = create<_CDefinitionList>();
      post->Add(definition("after_read_damping", ddoKMethodDef).get());
      obj->PostReadActions(post.get());
    }
    return obj;
  }
  ComPtr<_CWriteAsOne> ComputeWriteAsOneSpecifier(IDDKernel*, IDDComponents*, std::string_view name,
                                                  _CWriteAsOne* obj) override {
    const RelationRow* r = findRow(kRelations, name);
    if (!r || r->kind != ddoKWriteAsOneDef) return obj;
    auto items = create<_CVariableItemList>();
    for (const char* n : r->affected) {
      if (!n) break;
      auto item = create<_CVariableItem>();
      item->Definition(definition(n, ddoKVariableDef).get());
      items->Add(item.get());
    }
    obj->Modified(items.get());
    return obj;
  }
  void ExecuteMethodBody(IDDKernel* kernel, IDDComponents* cm, std::string_view name, _CObject* obj,
                         bool inAbort) override {
    if (!listed(kMethods, name)) return;
    appendLog(cm, name);
    if (name == "method_calibrate") {
      std::int32_t n = 0;
      plat::ignoreErrors([&] { n = storedValue(cm, "local_counter").toI4(); });
      cm->DDWorkerDB()->WriteValue(definition("local_counter", ddoKVariableDef).get(),
                                   plat::Variant(n + 1));
    } else if (name == "method_failing") {
      plat::raiseError(testing_support::kMethodFailingError, "VXRHCRVTestDriver",
                       "method_failing failed");
    } else if (name == "method_aborting") {
      ComPtr<VXRHartComps::IDDBuiltinLib> lib = cm->DDBuiltinLib(obj, name);
      if (!lib) return;
      lib->AddAbortMethod("method_abort_cleanup");
      lib->Abort();
      if (inAbort || !lib->IsAbort()) return;
      ComPtr<_CDefinitionList> aborts = lib->AbortMethodsList();
      for (std::int32_t i = 1; aborts && i <= aborts->Count(); ++i) {
        ComPtr<_CDefinition> d = aborts->Item(plat::Variant(i));
        ExecuteMethodBody(kernel, cm, d->Name(), obj, true);
        kernel->GetMethod(d.get());
      }
    }
  }
  bool ComputeMethodValidity(IDDKernel*, IDDComponents*, std::string_view name,
                             _CMethod*) override {
    return name != "method_invalid";
  }
  ComPtr<_CVariable> ComputeVarType(IDDKernel* kernel, IDDComponents* cm, std::string_view name,
                                    _CVariable* obj) override {
    return ComputeVarAttrs(kernel, cm, name, obj);
  }
  bool ComputeVarValidity(IDDKernel*, IDDComponents*, std::string_view, _CVariable*) override {
    return true;
  }

 private:
  static ComPtr<_CVariableDefinitionSet> affected(const RelationRow& r) {
    auto set = create<_CVariableDefinitionSet>();
    for (const char* n : r.affected)
      if (n) set->Add(definition(n, ddoKVariableDef).get());
    return set;
  }
};

class KernelInformation final : public plat::Implements<_KernelInformation> {
 public:
  ComPtr<plat::Unknown> ManufacturerIcon() override { return {}; }
  std::string ManufacturerName() override { return "Corvane"; }
  ComPtr<plat::Unknown> DeviceIcon() override { return {}; }
  std::string DeviceName() override { return "Test device"; }
  std::string DeviceDescription() override { return "Hand-made driver of the tests"; }
  std::string ExternalHelpFile() override { return {}; }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys id) override {
    if (id == VXRHartComps::UploadVariables) return "upload_menu";
    if (id == VXRHartComps::OnlineParameterize || id == VXRHartComps::OfflineParameterize)
      return "root_menu";
    return {};
  }
  std::string ExtMenuEntry(std::int32_t) override { return {}; }
  void GetExtMenuDescription(std::int32_t, VXRHartComps::enumApplicationID&, std::string&,
                             std::string&) override {}
  std::string ServerPath() override { return {}; }
  std::string ServerName() override { return "VXRHCRVTestDriver.so"; }
  std::string GetLocalVersion() override { return "1.0"; }
};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<DDDataModel, _DDDataModel>("DDDataModel", "VXRHCRVTestDriver.DDDataModel"),
    plat::classEntry<KernelInformation, _KernelInformation>("KernelInformation",
                                                            "VXRHCRVTestDriver.KernelInformation"),
};

}  // namespace
}  // namespace VXRHCRVTestDriver

PLAT_SERVER(kTestDriverServer, "VXRHCRVTestDriver",
            plat::guid("{5B1E0C40-7A52-4C9B-8E11-3D2A6F0B7C00}"), VXRHCRVTestDriver::kClasses)
