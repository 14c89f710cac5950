// Cost of the builtins a method body calls most, against a data set of doubles: the library's
// own share of a variable read, a command sent with a scripted reply, and a whole short run.
#include <benchmark/benchmark.h>

#include "stdlib/builtins/library/tests/method_run_doubles.h"

namespace {

using namespace builtins_test;

struct Model {
  Model() {
    model->workerDB(data.store);
    model->kernel(kernel);
    model->gui(gui);
    model->comm(comm);
    gui->LanguageID("en");
    model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
    data.add(variable("level", ddvTFloat, Variant(2.5f))->MakeObject());
    data.add(command(3, {0})->MakeObject());
    data.add(variable("3_rc", ddvTUnsigned, Variant(std::uint8_t{0}))->MakeObject());
    data.add(variable("3_ds", ddvTUnsigned, Variant(std::uint8_t{0}))->MakeObject());
    comm->reply(3, 0, std::vector<std::uint8_t>{});
  }
  ~Model() {
    model->kernel(nullptr);
    model->workerDB(nullptr);
    model->gui(nullptr);
    model->comm(nullptr);
  }
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  DataSet data;
  ComPtr<DataSetKernel> kernel = plat::makeObject<DataSetKernel>();
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
};

void BM_FloatValueOfAStoredVariable(benchmark::State& state) {
  Model m;
  auto lib = m.model->DDBuiltinLib(nullptr, "method");
  for (auto _ : state) benchmark::DoNotOptimize(lib->FloatValue("level"));
}
BENCHMARK(BM_FloatValueOfAStoredVariable);

void BM_SendCommandWithAScriptedReply(benchmark::State& state) {
  Model m;
  auto lib = m.model->DDBuiltinLib(nullptr, "method");
  for (auto _ : state) benchmark::DoNotOptimize(lib->SendCommand(3));
  m.kernel->sent.clear();
}
BENCHMARK(BM_SendCommandWithAScriptedReply);

// A library made, one assignment, and the release that puts it back.
void BM_ShortMethodRun(benchmark::State& state) {
  Model m;
  for (auto _ : state) {
    auto lib = m.model->DDBuiltinLib(nullptr, "method");
    benchmark::DoNotOptimize(lib->AssignFloat("level", 3.5f));
  }
}
BENCHMARK(BM_ShortMethodRun);

}  // namespace
