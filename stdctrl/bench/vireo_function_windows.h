// A configured Vireo 3x R2 instance on the stand-in frame, offline, with a registry function 20
// of the driver that starts a menu on a page control, and the function windows of that function
// (GUI containers) on a shown form, opened and released window after window. For benchmark
// programs: the caller registers the servers first (registerServersForProcess) and keeps the
// deterministic text metric; a failure aborts.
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
#include "testing/doubles/message_control_double.h"
#include "testing/stand_in_frame.h"

namespace bench_support {

inline constexpr std::string_view kVireoServer = "VXRHCRV56E50202";

class VireoFunctionWindows {
 public:
  // The function's label, the menu it starts and the page control's ProgID.
  VireoFunctionWindows(std::string_view label, std::string_view startObject,
                       std::string_view startControl) {
    testing_support::MessageControlDouble::registerClass();
    const std::string driver =
        std::string(kLibraryKey) + "\\" + std::string(kVireoServer) + ".DDDataModel";
    plat::registry().createKey(driver).setString("Description", "Model Vireo 3x R2");
    plat::RegKey& f = plat::registry().createKey(driver + "\\Functions\\Bench");
    f.setDword("FUNCTIONID", 20);
    f.setString("LABEL", label);
    f.setString("NAME", "Bench");
    f.setDword("ONLINEUSE", 0);
    f.setString("STARTOBJECT", startObject);
    f.setString("STARTCONTROL", startControl);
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
    form.Show();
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
    plat::query<FDT::IDtmActiveXControl>(c)->Init("{BENCH}", kCall, dtm.get(), &ok);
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
  static constexpr std::string_view kLibraryKey =
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
  static constexpr std::string_view kCall = R"(<FDT><FDTFunctionCall func:functionId="20"/></FDT>)";
};

}  // namespace bench_support
