// The standard parameter page on the offline parameter window of a configured Vireo 3x R2
// instance on the stand-in frame: the window opened through the container with its second page
// (the 70 offline variables) to the first painted frame, and closed; one refresh cycle's
// collection of that page's refresh data.
#include <malloc.h>

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "ddcontrols/controls.h"
#include "interfaces/fdt/activex_control.h"
#include "interfaces/fdt/fdt.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/registry/registry.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/win/win.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/param/src/std_param.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/tools/shared_tools.h"
#include "testing/doubles/message_control_double.h"
#include "testing/registered_servers.h"
#include "testing/stand_in_frame.h"

namespace {

using plat::ComPtr;
using plat::Variant;
using VXRHCRVH__000Ctrl::ctrlStdParam;
namespace tools = VXRHCRVH__000Ctrl::ToolsModule;

constexpr std::string_view kVireoServer = "VXRHCRV56E50202";
constexpr std::string_view kLibraryKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
constexpr std::string_view kCall = R"(<FDT><FDTFunctionCall func:functionId="1"/></FDT>)";
constexpr std::string_view kOfflineMenu = "offline_print_menu";
constexpr std::string_view kUploadAction = "upload_variables_show^I0002";

void pump() {
  plat::MSG m;
  while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) {
    plat::TranslateMessage(m);
    plat::DispatchMessage(m);
  }
}

ComPtr<VXRControls::_VXRDisplay> display(ctrlStdParam* page, std::int32_t index) {
  return plat::query<VXRControls::_VXRDisplay>(
      tools::controlOf(page->Stack()->Pages(Variant(index)).get()));
}

ComPtr<plat::Unknown> itemControl(VXRControls::_VXRDisplay* page, std::string_view key) {
  return tools::controlOf(
      tools::PageItem(page->Items()->Item(Variant(std::string(key))).get()).Control().get());
}

plat::HWND windowOf(plat::Unknown* control) {
  if (auto edit = plat::query<VXRControls::_VXREdit>(control)) return edit->hWnd();
  if (auto action = plat::query<VXRControls::_VXRMenuItem>(control)) return action->hWnd();
  return 0;
}

void click(plat::HWND window, int x, int y) {
  plat::POINT p{x, y};
  plat::ClientToScreen(window, &p);
  plat::ui::Input::mouseButton(plat::vbLeftButton, true, p);
  pump();
  plat::ui::Input::mouseButton(plat::vbLeftButton, false, p);
  pump();
}

// A configured Vireo instance on the stand-in frame and a form for its windows.
struct Vireo {
  Vireo() {
    testing_support::registerServersForProcess({std::string(kVireoServer), "VXRHartTypes",
                                                "VXRHartComps", "VXRAsynchronizer", "VXRFDTTools",
                                                "LoomcastLib", "VXRControls", "VXRHCRVH__000Vav"});
    testing_support::MessageControlDouble::registerClass();
    plat::registry()
        .createKey(std::string(kLibraryKey) + "\\" + std::string(kVireoServer) + ".DDDataModel")
        .setString("Description", "Model Vireo 3x R2");
    dtm = plat::createObject<FDT::IDtm>("VXRHCRVH__000Vav.clsFDT12BusinessObject");
    if (!dtm) std::abort();
    frame->host("DTM1", dtm.get());
    FDT::FdtBool ok = 0;
    dtm->InitNew(R"(<FDT xmlns:fdt="urn:fdt"><fdt:DtmDeviceType subDeviceType=")" +
                     std::string(kVireoServer) + R"(.DDDataModel"/></FDT>)",
                 &ok);
    dtm->Config(
        R"(<FDT><FDTUserInformation userLevel="planningEngineer" projectName="P" userName="U"/></FDT>)",
        &ok);
    // As a frame does, the function list first: the user level reaches the variables.
    std::string functions;
    dtm->GetFunctions(R"(<FDT operationPhase="engineering"/>)", &functions);
    form.Move(0, 0, 1015 * 15, 635 * 15);
    form.Show();
  }

  // The offline window, its start signal served; aborts when it has no parameter page.
  ctrlStdParam* open() {
    plat::IHostedControl* c = form.Controls().Add(VXRHCRVH__000Ctrl::kGuiContainerProgId, "window");
    form.Controls().Move("window", 0, 0, form.scale().scaleWidth(), form.scale().scaleHeight());
    form.Controls().Visible("window", true);
    container = dynamic_cast<VXRHCRVH__000Ctrl::ctrlGUIContainer*>(c);
    FDT::FdtBool ok = 0;
    plat::query<FDT::IDtmActiveXControl>(c)->Init("{BENCH}", kCall, dtm.get(), &ok);
    if (!ok) std::abort();
    pump();
    const std::vector<std::string> keys = container->PageKeys();
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (auto* p = dynamic_cast<ctrlStdParam*>(container->Controls().Item(keys[i])))
        if (p->StartMenuName() == kOfflineMenu) {
          // Its tab chosen, as by a click.
          plat::SendMessage(container->Controls().windowOf("tabSelection"), plat::TCM_SETCURSEL, i);
          container->UpdatePageState();
          pump();
          return p;
        }
    std::abort();
  }
  // The second page opened by a click on its action, painted.
  void openSecondPage(ctrlStdParam* page) {
    ComPtr<plat::Unknown> action = itemControl(display(page, 1).get(), kUploadAction);
    click(windowOf(action.get()), 2, 2);
    if (page->Stack()->Count() != 2) std::abort();
    plat::UpdateWindow(form.hWnd());
    pump();
  }
  void close() {
    FDT::FdtBool ok = 0;
    plat::query<FDT::IDtmActiveXControl>(
        static_cast<VXRHCRVH__000Ctrl::_ctrlGUIContainer*>(container))
        ->PrepareToRelease(&ok);
    form.Controls().Remove("window");
    container = nullptr;
    pump();
  }

  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric{fixed};
  ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  ComPtr<FDT::IDtm> dtm;
  plat::Form form;
  VXRHCRVH__000Ctrl::ctrlGUIContainer* container = nullptr;
};

Vireo& vireo() {
  static Vireo* v = new Vireo;
  return *v;
}

// The window opened, its second page opened and painted, and the window closed; the heap the
// open window holds beside.
void BM_OfflineWindowAndItsSecondPage(benchmark::State& state) {
  Vireo& v = vireo();
  double held = 0;
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    ctrlStdParam* page = v.open();
    v.openSecondPage(page);
    held = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    v.close();
  }
  state.counters["held_MB"] = held / (1024.0 * 1024.0);
}
BENCHMARK(BM_OfflineWindowAndItsSecondPage)->Unit(benchmark::kMillisecond);

// One refresh cycle's collection on the 70 items of the second page, as online.
void BM_CollectRefreshDataOfTheSecondPage(benchmark::State& state) {
  Vireo& v = vireo();
  ctrlStdParam* page = v.open();
  v.openSecondPage(page);
  page->IsOnline(true);
  for (auto _ : state) {
    auto set = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
    page->CollectRefreshData(set.get());
    benchmark::DoNotOptimize(set->Count());
  }
  page->IsOnline(false);
  v.close();
}
BENCHMARK(BM_CollectRefreshDataOfTheSecondPage)->Unit(benchmark::kMicrosecond);

}  // namespace
