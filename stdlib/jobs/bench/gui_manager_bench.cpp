// Cost of the GUI manager on the path every value change of an upload takes: ShowObject of
// 1,600 variables whose values keep changing, through the change filter of two registered
// containers. The containers do nothing with what they get.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/library/gui_interfaces.h"
#include "stdlib/jobs/gui_manager.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;

constexpr int kVariables = 1600;

// A GUI container that takes what it is shown and does nothing with it.
class QuietContainer final
    : public plat::Implements<VXRHartComps::IDDDTMGUI, VXRHCRVH__000Vav::IGuiCont2> {
 public:
  void ErrorHandler(VXRHartComps::IDDErrorHandler*) override {}
  ComPtr<VXRHartComps::IDDErrorHandler> ErrorHandler() override { return {}; }
  void ComponentModel(VXRHartComps::IDDComponents*) override {}
  ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return {}; }
  void LanguageID(std::string_view) override {}
  std::string LanguageID() override { return {}; }
  ComPtr<VXRHartComps::IDDDebugTracer> TraceObject() override { return {}; }
  void ShowObject(_CObject*) override { ++shown; }
  void HideObject(_CObject*) override {}
  void ObjectError(_CObject*, std::int32_t) override {}
  void ResponseCodeError(std::span<const std::uint8_t>, _CTransactionDef*) override {}
  void EvaluationError(std::string_view) override {}
  plat::Variant GetObjectValue(_CObject*) override { return {}; }
  VXRHartComps::enumDDBuiltinResponses ShowUserMessage(std::int32_t&,
                                                       VXRHartComps::enumDDMessageIcon,
                                                       std::string_view, std::string_view,
                                                       std::string_view, std::int32_t,
                                                       _CVariable*) override {
    return VXRHartComps::BI_SUCCESS;
  }
  void HideUserMessage(std::int32_t) override {}
  void LifeSignal(VXRHartComps::enumGuiLifeSignal, const plat::Variant&) override {}
  void StopCurrentEditing() override {}
  std::int32_t SetUILock() override { return 0; }
  bool IsUILocked() override { return false; }
  void ReleaseUILock(std::int32_t) override {}
  std::int32_t threadid() override { return 0; }
  std::int32_t hAppInstance() override { return 0; }
  void CollectRefreshData(_CDefinitionSet*) override {}
  void CollectObservedData(_CDefinitionSet*) override {}

  std::int64_t shown = 0;
};

void BM_ShowChangingVariablesThroughTheChangeFilter(benchmark::State& state) {
  auto gui = plat::makeObject<VXRHCRVH__000Vav::CDDDTMGUI>();
  auto first = plat::makeObject<QuietContainer>(), second = plat::makeObject<QuietContainer>();
  gui->RegisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(first.get()));
  gui->RegisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(second.get()));
  std::vector<ComPtr<_CVariable>> variables;
  for (int i = 0; i < kVariables; ++i) {
    ComPtr<_CDefinition> d = create<_CDefinition>();
    d->Initialize("device_variable_" + std::to_string(i), ddoKVariableDef);
    ComPtr<_CVariable> v = create<_CVariable>();
    v->Definition(d.get());
    v->TypeInfo()->Kind(ddvTFloat);
    variables.push_back(v);
  }
  double value = 0;
  for (auto _ : state) {
    value += 1;
    for (const auto& v : variables) {
      v->Value(plat::Variant(value));
      gui->ShowObject(v->MakeObject().get());
    }
  }
  if (first->shown != second->shown ||
      first->shown != static_cast<std::int64_t>(state.iterations()) * kVariables)
    state.SkipWithError("a changed variable did not reach a container");
  state.SetItemsProcessed(state.iterations() * kVariables);
  gui->UnregisterCtrl(nullptr);
}
BENCHMARK(BM_ShowChangingVariablesThroughTheChangeFilter)->Unit(benchmark::kMillisecond);

}  // namespace
