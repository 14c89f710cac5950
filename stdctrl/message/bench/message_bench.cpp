// User messages: an in-place message with an input item shown in the modal message window and
// closed by Enter, a thousand times (the window made, the box drawn, its item set up from the
// variable, the key routed, the window destroyed).
#include <benchmark/benchmark.h>

#include "ddtypes/ddtypes.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/input_router.h"
#include "platform/ui/modal.h"
#include "platform/win/win.h"
#include "stdctrl/message/src/modal_message.h"
#include "testing/registered_servers.h"

namespace {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

void pumpQueue() {
  plat::MSG m;
  while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) {
    plat::TranslateMessage(m);
    plat::DispatchMessage(m);
  }
}

// An integer variable of 0 to 100 holding 5.
ComPtr<_CVariable> levelVariable() {
  auto v = create<_CVariable>();
  auto d = create<_CDefinition>();
  d->Initialize("level", ddoKVariableDef);
  v->Definition(d.get());
  auto t = create<_CType>();
  t->Kind(ddvTInt);
  t->Size(4);
  t->MaxRangeNo(0);
  t->MinValues(0, Variant(0.0));
  t->MaxValues(0, Variant(100.0));
  v->TypeInfo(t.get());
  v->Validity(true);
  v->Value(Variant(5));
  return v;
}

void BM_InPlaceMessageWithInputShownAndClosed(benchmark::State& state) {
  testing_support::registerServersForProcess(
      {"VXRHCRVH__000Vav", "VXRHartTypes", "LoomcastLib", "VXRControls", "VXRAsynchronizer"});
  plat::FixedTextMetric metric;
  plat::ScopedTextMetric scoped(metric);
  ComPtr<_CVariable> level = levelVariable();
  plat::ui::ModalLoopHook before = plat::ui::setModalLoopHook([](plat::HWND) {
    pumpQueue();
    plat::ui::Input::key(plat::VK_RETURN, true);
    pumpQueue();
    plat::ui::Input::key(plat::VK_RETURN, false);
    pumpQueue();
  });
  std::int64_t confirmed = 0;
  for (auto _ : state) {
    VXRHCRVH__000Ctrl::frmModalMessage form;
    form.CreateMsgBox(80, "Level", "Enter the level", "", -1, level.get());
    confirmed += form.MsgBoxResult() == 0;
  }
  plat::ui::setModalLoopHook(std::move(before));
  if (confirmed != state.iterations()) state.SkipWithError("a message was not confirmed by Enter");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InPlaceMessageWithInputShownAndClosed)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
