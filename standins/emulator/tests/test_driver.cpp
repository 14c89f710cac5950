#include "standins/emulator/tests/test_driver.h"

#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/empty_data_model.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"

namespace HartEmulatorTest {

namespace {

using namespace VXRHartTypes;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;

struct VariableRow {
  std::string_view name;
  enumDDVariableType kind;
  std::int16_t size;
  const char* defaultText;  // null: no default
  double defaultNumber;
};

constexpr VariableRow kVariables[] = {
    {"response_code", ddvTUnsigned, 1, nullptr, 0},
    {"device_status", ddvTUnsigned, 1, nullptr, 0},
    {"level", ddvTFloat, 4, nullptr, 1.5},
    {"level_units", ddvTEnumerator, 1, nullptr, 45},
    {"alarm_high", ddvTBitEnumerator, 1, nullptr, 0},
    {"alarm_low", ddvTBitEnumerator, 1, nullptr, 0},
    {"device_name", ddvTPackedASCII, 8, "LEVEL", 0},
    {"sensor_index", ddvTIndex, 1, nullptr, 0},
    {"sensor_0", ddvTFloat, 4, nullptr, 10},
    {"sensor_1", ddvTFloat, 4, nullptr, 11},
    {"total", ddvTDouble, 8, nullptr, 0},
    {"offset", ddvTInt, 2, nullptr, -2},
    {"install_date", ddvTDate, 3, nullptr, 0x01027C},  // 1.2.2024
    {"serial", ddvTASCII, 4, "AB12", 0},
    {"uptime", ddvTTime, 4, nullptr, 0},
};

// A data item: a variable name, or a constant when name is empty.
struct ItemRow {
  std::string_view name;
  std::int32_t mask = 0;
  bool info = false;
  bool index = false;
  std::int32_t constant = 0;
};

struct CommandRow {
  std::string_view name;
  std::int16_t number;
  enumDDCommandOperationType operation;
  std::initializer_list<ItemRow> request;
  std::initializer_list<ItemRow> reply;  // after response_code and device_status
};

// The reply variable of read_sensor that the kernel's current index selects.
constexpr std::string_view kIndexedReply = "sensor_<index>";

const CommandRow kCommands[] = {
    {"read_level",
     130,
     ddcoTRead,
     {},
     {{"level_units"}, {"level"}, {"alarm_high", 0xF0}, {"alarm_low", 0x0F}, {"device_name"}}},
    {"write_level",
     131,
     ddcoTWrite,
     {{"level_units"}, {"level"}, {"device_name"}},
     {{"level_units"}, {"level"}, {"device_name"}}},
    {"read_sensor",
     132,
     ddcoTRead,
     {{"sensor_index", 0, false, true}},
     {{"sensor_index"}, {kIndexedReply}}},
    {"write_offset", 133, ddcoTWrite, {{"level_units", 0, true}, {"offset"}}, {{"offset"}}},
    {"read_constant", 134, ddcoTRead, {}, {{"", 0, false, false, 7}, {"offset"}}},
    {"read_totals", 1000, ddcoTRead, {}, {{"total"}, {"offset"}, {"install_date"}, {"serial"}}},
    {"read_uptime", 135, ddcoTRead, {}, {{"uptime"}}},
};

// Commands of several transactions with one request length, told apart by constant bytes.
struct TransactionRow {
  std::initializer_list<ItemRow> request;
  std::initializer_list<ItemRow> reply;  // after response_code and device_status
};
struct SelectorCommandRow {
  std::string_view name;
  std::int16_t number;
  enumDDCommandOperationType operation;
  std::initializer_list<TransactionRow> transactions;  // numbered from 0
};
constexpr ItemRow constant(std::int32_t value) { return {"", 0, false, false, value}; }

const SelectorCommandRow kSelectorCommands[] = {
    {"read_by_code",
     136,
     ddcoTRead,
     {{{constant(79)}, {{"level"}}},
      {{constant(95)}, {{"offset"}}},
      {{constant(255)}, {{"serial"}}}}},
    {"write_sensor_at",
     137,
     ddcoTWrite,
     {{{{"sensor_0"}, constant(0), constant(0)}, {{"sensor_0"}}},
      {{{"sensor_1"}, constant(1), constant(2)}, {{"sensor_1"}}}}},
    {"read_by_list",
     138,
     ddcoTRead,
     {{{constant(0), constant(0)}, {{"level"}}}, {{constant(0), {"level_units"}}, {{"offset"}}}}},
};

ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

ComPtr<_CDataItem> item(const ItemRow& row) {
  auto i = create<_CDataItem>();
  if (row.name.empty()) {
    i->Initialize(dddiTValue);
    i->Value(plat::Variant(row.constant));
  } else {
    i->Initialize(dddiTDefinition);
    i->Definition(definition(row.name, ddoKVariableDef).get());
  }
  i->Mask(row.mask);
  i->Info(row.info);
  i->Index(row.index);
  return i;
}

class SmallDriver final : public VXRHartComps::EmptyDataModel {
 public:
  void InitVariables(IDDComponents* model, _CDefinitionList*, _CDefinitionList*) override {
    for (const VariableRow& r : kVariables) {
      auto v = create<_CVariable>();
      v->Definition()->Name(r.name);
      model->DDWorkerDB()->AddObject(v->MakeObject().get());
    }
  }
  void InitCommands(IDDComponents* model, _CDefinitionList* commands, _CDefinitionList*) override {
    for (const CommandRow& r : kCommands) {
      auto c = create<_CCommand>();
      c->Definition()->Name(r.name);
      model->DDWorkerDB()->AddObject(c->MakeObject().get());
      commands->Add(c->Definition().get());
    }
    for (const SelectorCommandRow& r : kSelectorCommands) {
      auto c = create<_CCommand>();
      c->Definition()->Name(r.name);
      model->DDWorkerDB()->AddObject(c->MakeObject().get());
      commands->Add(c->Definition().get());
    }
  }

  ComPtr<_CVariable> ComputeVarAttrs(IDDKernel*, IDDComponents*, std::string_view name,
                                     _CVariable* v) override {
    for (const VariableRow& r : kVariables) {
      if (r.name != name) continue;
      v->TypeInfo()->Kind(r.kind);
      if (r.kind != ddvTFloat && r.kind != ddvTDouble) v->TypeInfo()->Size(r.size);
      if (r.defaultText)
        v->DefaultValue(plat::Variant(r.defaultText));
      else
        v->DefaultValue(plat::Variant(r.defaultNumber));
    }
    return ComPtr<_CVariable>(v);
  }

  ComPtr<_CCommand> ComputeCmdAttrs(IDDKernel* kernel, IDDComponents*, std::string_view name,
                                    _CCommand* c) override {
    for (const CommandRow& r : kCommands) {
      if (r.name != name) continue;
      c->Number(r.number);
      c->Operation(r.operation);
      auto t = create<_CTransaction>();
      t->TNo(0);
      for (const ItemRow& i : r.request) t->Request()->Add(item(i).get());
      t->Reply()->Add(item({"response_code"}).get());
      t->Reply()->Add(item({"device_status"}).get());
      for (const ItemRow& i : r.reply) {
        if (i.name != kIndexedReply) {
          t->Reply()->Add(item(i).get());
          continue;
        }
        // The element of the index's current value, as the kernel gives it.
        const std::int32_t index =
            kernel->GetVariable(definition("sensor_index", ddoKVariableDef).get())->Value().toI4();
        t->Reply()->Add(item({"sensor_" + std::to_string(index)}).get());
      }
      c->Transactions()->Add(t.get());
    }
    for (const SelectorCommandRow& r : kSelectorCommands) {
      if (r.name != name) continue;
      c->Number(r.number);
      c->Operation(r.operation);
      std::int16_t tno = 0;
      for (const TransactionRow& row : r.transactions) {
        auto t = create<_CTransaction>();
        t->TNo(tno++);
        for (const ItemRow& i : row.request) t->Request()->Add(item(i).get());
        t->Reply()->Add(item({"response_code"}).get());
        t->Reply()->Add(item({"device_status"}).get());
        for (const ItemRow& i : row.reply) t->Reply()->Add(item(i).get());
        c->Transactions()->Add(t.get());
      }
    }
    return ComPtr<_CCommand>(c);
  }

  ComPtr<_CArray> ComputeArrayAttrs(IDDKernel*, IDDComponents*, std::string_view,
                                    _CArray* o) override {
    return ComPtr<_CArray>(o);
  }
  ComPtr<_CCollection> ComputeCollectionAttrs(IDDKernel*, IDDComponents*, std::string_view,
                                              _CCollection* o) override {
    return ComPtr<_CCollection>(o);
  }
  ComPtr<_CEditDisplay> ComputeEditDisplayAttrs(IDDKernel*, IDDComponents*, std::string_view,
                                                _CEditDisplay* o) override {
    return ComPtr<_CEditDisplay>(o);
  }
  ComPtr<_CMenu> ComputeMenuAttrs(IDDKernel*, IDDComponents*, std::string_view,
                                  _CMenu* o) override {
    return ComPtr<_CMenu>(o);
  }
  ComPtr<_CMethod> ComputeMethodAttrs(IDDKernel*, IDDComponents*, std::string_view,
                                      _CMethod* o) override {
    return ComPtr<_CMethod>(o);
  }
  ComPtr<_CRefresh> ComputeRefreshSpecifier(IDDKernel*, IDDComponents*, std::string_view,
                                            _CRefresh* o) override {
    return ComPtr<_CRefresh>(o);
  }
  ComPtr<_CUnit> ComputeUnitSpecifier(IDDKernel*, IDDComponents*, std::string_view,
                                      _CUnit* o) override {
    return ComPtr<_CUnit>(o);
  }
  ComPtr<_CWriteAsOne> ComputeWriteAsOneSpecifier(IDDKernel*, IDDComponents*, std::string_view,
                                                  _CWriteAsOne* o) override {
    return ComPtr<_CWriteAsOne>(o);
  }
  bool ComputeMethodValidity(IDDKernel*, IDDComponents*, std::string_view, _CMethod*) override {
    return true;
  }
  ComPtr<_CVariable> ComputeVarType(IDDKernel* k, IDDComponents* m, std::string_view name,
                                    _CVariable* v) override {
    return ComputeVarAttrs(k, m, name, v);
  }
  bool ComputeVarValidity(IDDKernel*, IDDComponents*, std::string_view, _CVariable*) override {
    return true;
  }
};

}  // namespace

plat::ComPtr<VXRHartComps::IDDDataModel> makeSmallDriver() {
  return plat::makeObject<SmallDriver>();
}

void registerSmallDriver() {
  static const plat::ClassEntry kEntry{"DDDataModel",
                                       plat::guid("{5E0C44B1-2B7D-4C41-9A0E-7F3D2C1B6A01}"),
                                       kSmallDriverProgId,
                                       {},
                                       plat::ThreadingModel::Apartment,
                                       &plat::createInstance<SmallDriver>};
  plat::addClass(kEntry);
}

}  // namespace HartEmulatorTest
