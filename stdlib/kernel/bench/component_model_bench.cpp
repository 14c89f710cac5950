// The cost of setting up one component model, as every device instance does twice: Initialize
// on a generated driver of 1,600 items (1,200 variables, 400 commands), then PrepareTermination.
#include <string>

#include <benchmark/benchmark.h>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/empty_data_model.h"
#include "stdlib/kernel/class_factory.h"
#include "stdlib/kernel/component_model.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/host_data_model_stub.h"

namespace {

using namespace VXRHartTypes;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;

constexpr int kVariables = 1200;
constexpr int kCommands = 400;
static_assert(kVariables + kCommands == 1600);

// A driver whose Init members register generated objects and whose Compute members leave
// every object as it is.
class GeneratedDriver final : public VXRHartComps::EmptyDataModel {
 public:
  void InitVariables(IDDComponents* cm, _CDefinitionList*, _CDefinitionList*) override {
    for (int i = 1; i <= kVariables; ++i) add<_CVariable>(cm, "variable_", i, ddoKVariableDef);
  }
  void InitCommands(IDDComponents* cm, _CDefinitionList* commands, _CDefinitionList*) override {
    for (int i = 1; i <= kCommands; ++i)
      commands->Add(add<_CCommand>(cm, "command_", i, ddoKCommandDef).get());
  }
  bool ComputeMethodValidity(IDDKernel*, IDDComponents*, std::string_view, _CMethod*) override {
    return true;
  }
  bool ComputeVarValidity(IDDKernel*, IDDComponents*, std::string_view, _CVariable*) override {
    return true;
  }

 private:
  template <class T>
  static ComPtr<_CDefinition> add(IDDComponents* cm, const char* prefix, int n,
                                  enumDDObjectKind kind) {
    auto d = create<_CDefinition>();
    d->Initialize(prefix + std::to_string(n), kind);
    auto object = create<T>();
    object->Definition(d.get());
    cm->DDWorkerDB()->AddObject(object->MakeObject().get());
    return d;
  }
};

struct DriverClass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{C0FFEE01-5A1E-4C3B-9D2A-7E6F10000031}",
                       "{C0FFEE01-5A1E-4C3B-9D2A-7E6F10000032}");
};
struct InformationClass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{C0FFEE01-5A1E-4C3B-9D2A-7E6F10000041}",
                       "{C0FFEE01-5A1E-4C3B-9D2A-7E6F10000042}");
};
struct CommClass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{C0FFEE01-5A1E-4C3B-9D2A-7E6F10000051}",
                       "{C0FFEE01-5A1E-4C3B-9D2A-7E6F10000052}");
};

const plat::ClassEntry kBenchClasses[] = {
    plat::classEntry<GeneratedDriver, DriverClass>("DDDataModel", "VXRHCRVBench.DDDataModel"),
    plat::classEntry<testing_support::DriverInformation, InformationClass>(
        "KernelInformation", "VXRHCRVBench.KernelInformation"),
    plat::classEntry<testing_support::ScriptedCommWrapper, CommClass>("CommWrapper",
                                                                      "VXRHCRVBench.CommWrapper"),
};

void BM_InitializeOnAGeneratedDriverOf1600Items(benchmark::State& state) {
  plat::addClasses(kBenchClasses);
  testing_support::ScopedHostDataModel host;
  auto previous = VXRHCRVH__000Vav::ClassFactory::installGuiManager([] {
    return plat::ComPtr<VXRHartComps::IDDDTMGUI>(
        plat::makeObject<testing_support::ScriptedGuiManager>());
  });
  for (auto _ : state) {
    auto m = plat::createObject<VXRHCRVH__000Vav::_CDDComponents>("VXRHCRVH__000Vav.CDDComponents");
    m->DataModelClass("VXRHCRVBench.DDDataModel");
    m->KernelExtensionClass("VXRHCRVH__000Vav.clsSecureKernel");
    m->CommWrapperClass("VXRHCRVBench.CommWrapper");
    m->Initialize(true);
    m->PrepareTermination();
  }
  VXRHCRVH__000Vav::ClassFactory::installGuiManager(std::move(previous));
}
BENCHMARK(BM_InitializeOnAGeneratedDriverOf1600Items)->Unit(benchmark::kMillisecond);

}  // namespace
