// Cost of the worker database on the paths the kernel takes for every variable it evaluates:
// ReadObject of a variable (a copy) and of a computed command (the stored object), and
// WriteValue of a changed and of an unchanged value, on a store of 1,600 objects of a
// driver's size. The store stands alone: no GUI manager is told.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "stdlib/workerdb/worker_db.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;

constexpr int kVariables = 1200;
constexpr int kCommands = 400;
static_assert(kVariables + kCommands == 1600);

ComPtr<_CDefinition> definition(const std::string& name, enumDDObjectKind kind) {
  ComPtr<_CDefinition> d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

struct Store {
  ComPtr<VXRHCRVH__000Vav::_CDDWorkerDB> db = VXRHCRVH__000Vav::newWorkerDB();
  ComPtr<VXRHartComps::IDDWorkerDB> store = plat::query<VXRHartComps::IDDWorkerDB>(db);
  std::vector<ComPtr<_CDefinition>> variables;
  std::vector<ComPtr<_CDefinition>> commands;

  Store() {
    for (int i = 0; i < kVariables; ++i) {
      ComPtr<_CVariable> v = create<_CVariable>();
      variables.push_back(definition("device_variable_" + std::to_string(i), ddoKVariableDef));
      v->Definition(variables.back().get());
      v->TypeInfo()->Kind(ddvTFloat);
      v->Value(plat::Variant(1.0 * i));
      store->AddObject(v->MakeObject().get());
    }
    for (int i = 0; i < kCommands; ++i) {
      ComPtr<_CCommand> c = create<_CCommand>();
      commands.push_back(definition("read_command_" + std::to_string(i), ddoKCommandDef));
      c->Definition(commands.back().get());
      store->AddObject(c->MakeObject().get());
      ComPtr<_CObject> o = store->ReadObject(commands.back().get());
      o->AttributesAvailable(true);
      store->WriteObject(o.get());
    }
  }
};

void BM_ReadObjectVariable(benchmark::State& state) {
  Store s;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.store->ReadObject(s.variables[i].get()));
    i = (i + 1) % s.variables.size();
  }
}
BENCHMARK(BM_ReadObjectVariable);

void BM_ReadObjectComputedCommand(benchmark::State& state) {
  Store s;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.store->ReadObject(s.commands[i].get()));
    i = (i + 1) % s.commands.size();
  }
}
BENCHMARK(BM_ReadObjectComputedCommand);

void BM_WriteValueChanged(benchmark::State& state) {
  Store s;
  std::size_t i = 0;
  double value = 0;
  for (auto _ : state) {
    s.store->WriteValue(s.variables[i].get(), plat::Variant(value += 0.5));
    i = (i + 1) % s.variables.size();
  }
}
BENCHMARK(BM_WriteValueChanged);

void BM_WriteValueUnchanged(benchmark::State& state) {
  Store s;
  const plat::Variant value(7.0);
  for (const auto& d : s.variables) s.store->WriteValue(d.get(), value);
  std::size_t i = 0;
  for (auto _ : state) {
    s.store->WriteValue(s.variables[i].get(), value);
    i = (i + 1) % s.variables.size();
  }
}
BENCHMARK(BM_WriteValueUnchanged);

}  // namespace
