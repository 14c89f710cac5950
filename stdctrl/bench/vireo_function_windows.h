// A configured Vireo 3x R2 instance on the stand-in frame, offline, its function list read as a
// frame does, and the windows (GUI containers) of one of its functions on a shown form, opened
// and released window after window; the function may be a registry function of the driver that
// starts a menu on a page control. For benchmark programs: the caller registers the servers
// first (registerServersForProcess) and keeps the deterministic text metric; a failure aborts.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "interfaces/fdt/activex_control.h"
#include "platform/registry/registry.h"
#include "platform/ui/form.h"
#include "platform/win/win.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/src/gui_container.h"
#include "testing/configured_instance.h"
#include "testing/doubles/message_control_double.h"
#include "testing/driver_function.h"
#include "testing/stand_in_frame.h"

namespace bench_support {

inline constexpr std::string_view kVireoServer = "VXRHCRV56E50202";
inline constexpr std::string_view kVireoDataModel = "VXRHCRV56E50202.DDDataModel";

class VireoFunctionWindows {
 public:
  // A registry function of the driver: its label, the menu it starts and the page's ProgID.
  struct RegistryFunction {
    std::string_view label, startObject, startControl;
  };

  // The windows of the driver's function with the identifier, or of the registry function
  // given (identifier 20).
  explicit VireoFunctionWindows(std::string_view functionId)
      : call_(R"(<FDT><FDTFunctionCall func:functionId=")" + std::string(functionId) +
              R"("/></FDT>)") {
    instance();
  }
  explicit VireoFunctionWindows(const RegistryFunction& function)
      : call_(R"(<FDT><FDTFunctionCall func:functionId="20"/></FDT>)") {
    registryFunction(function);
    instance();
  }
  ~VireoFunctionWindows() {
    FDT::FdtBool ok = 0;
    dtm->PrepareToRelease(&ok);
    frame->remove("DTM1");
  }
  VireoFunctionWindows(const VireoFunctionWindows&) = delete;
  VireoFunctionWindows& operator=(const VireoFunctionWindows&) = delete;

  // A window of the function, initialised; its start signal's refresh runs at the next pump.
  VXRHCRVH__000Ctrl::ctrlGUIContainer* open() {
    plat::IHostedControl* c = form.Controls().Add(VXRHCRVH__000Ctrl::kGuiContainerProgId, "window");
    form.Controls().Visible("window", true);
    auto* container = dynamic_cast<VXRHCRVH__000Ctrl::ctrlGUIContainer*>(c);
    FDT::FdtBool ok = 0;
    plat::query<FDT::IDtmActiveXControl>(c)->Init("{BENCH}", call_, dtm.get(), &ok);
    if (!ok) std::abort();
    return container;
  }
  void close(VXRHCRVH__000Ctrl::ctrlGUIContainer* container) {
    FDT::FdtBool ok = 0;
    static_cast<FDT::IDtmActiveXControl*>(container)->PrepareToRelease(&ok);
    form.Controls().Remove("window");
    pump();
    // The stand-in frame records every call it gets for the tests to read: a few lines a
    // window, which would otherwise grow the process window after window.
    frame->clearCalls();
  }
  static void pump() {
    plat::MSG m;
    while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) plat::DispatchMessage(m);
  }

  plat::ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  plat::ComPtr<FDT::IDtm> dtm;
  plat::Form form;

 private:
  static constexpr std::string_view kDriverKey =
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000\\VXRHCRV56E50202.DDDataModel";

  static std::string driverKey() { return std::string(kDriverKey); }
  static void registryFunction(const RegistryFunction& function) {
    testing_support::addDriverFunction(driverKey(), "Bench", 20, function.label, false,
                                       function.startObject, function.startControl);
  }
  void instance() {
    testing_support::MessageControlDouble::registerClass();
    plat::registry().createKey(driverKey()).setString("Description", "Model Vireo 3x R2");
    dtm = plat::createObject<FDT::IDtm>("VXRHCRVH__000Vav.clsFDT12BusinessObject");
    if (!dtm) std::abort();
    frame->host("DTM1", dtm.get());
    if (!testing_support::configureInstance(dtm.get(), kVireoDataModel)) std::abort();
    form.Show();
  }

  std::string call_;
};

}  // namespace bench_support
