// The kernel's cost per call where the wire would dominate: reading a variable that is
// available, executing a command whose reply is scripted, and running the relations of one
// variable over 40 relations. The tests' driver is loaded from the build's library folder.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "stdlib/kernel/tests/kernel_model.h"

namespace {

using namespace VXRHartTypes;
using kernel_tests::def;

// Loading the driver's library adds its classes to the class table.
void loadTestDriver() {
  static const bool loaded = [] {
    char exe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir(exe, n > 0 ? static_cast<std::size_t>(n) : 0);
    dir = dir.substr(0, dir.rfind('/'));
    const std::string lib = dir + "/../lib/VXRHCRVTestDriver.so";
    if (!dlopen(lib.c_str(), RTLD_NOW | RTLD_NODELETE)) std::abort();
    return true;
  }();
  (void)loaded;
}

struct Model : kernel_tests::KernelModel {
  explicit Model(int extraRelations = 0) {
    hostStub()->keepCalls(false);
    hostStub()->refreshRelations(extraRelations, "limit", "damping");
    initializeDB();
  }
};

void BM_ReadVariableOfAnAvailableVariable(benchmark::State& state) {
  loadTestDriver();
  Model m;
  ComPtr<_CDefinition> tag = def("tag");
  m.kernel->GetVariable(tag.get());
  m.db->WriteValue(tag.get(), plat::Variant("LT-101"));
  m.db->SetVariableAvailable(tag.get(), true);
  for (auto _ : state) {
    m.gui->recordingTracer()->clear();
    benchmark::DoNotOptimize(m.kernel->ReadVariable(tag.get()));
  }
}
BENCHMARK(BM_ReadVariableOfAnAvailableVariable);

void BM_ExecuteCommandOfAScriptedReply(benchmark::State& state) {
  loadTestDriver();
  Model m;
  ComPtr<_CDefinition> tag = def("tag");
  m.db->WriteValue(tag.get(), plat::Variant("LT-101"));
  m.db->SetVariableAvailable(tag.get(), true);
  m.comm->reply(13, 0, testing_support::replyBytes(0, 0, testing_support::packedText("LT-101", 8)));
  ComPtr<_CCommand> command = m.kernel->GetCommand(def("read_tag", ddoKCommandDef).get());
  for (auto _ : state) {
    m.gui->recordingTracer()->clear();
    m.kernel->ExecuteCommand(command.get(), 0);
  }
}
BENCHMARK(BM_ExecuteCommandOfAScriptedReply);

void BM_ExecuteRelationsOverFortyRelations(benchmark::State& state) {
  loadTestDriver();
  Model m(37);  // and the driver's own three
  ComPtr<_CDefinition> limit = def("limit");
  for (auto _ : state) {
    m.gui->recordingTracer()->clear();
    m.kernel->ExecuteRelations(limit.get());
  }
}
BENCHMARK(BM_ExecuteRelationsOverFortyRelations);

}  // namespace
