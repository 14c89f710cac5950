// A configured Vireo 3x R2 instance on the stand-in frame whose registry function 20 shows the
// driver's "trend_chart_menu" on a trend page, in a function window on a form of its own. The
// caller registers kVireoTrendServers first (a test's RegisteredServers, a benchmark's
// registerServersForProcess).
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/fdt/activex_control.h"
#include "platform/registry/registry.h"
#include "platform/ui/form.h"
#include "platform/win/win.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/trend/src/std_trend.h"
#include "testing/doubles/message_control_double.h"
#include "testing/stand_in_frame.h"

namespace trend_fixture {

inline constexpr std::string_view kVireoServer = "VXRHCRV56E50202";
inline const std::vector<std::string> kVireoTrendServers = {
    std::string(kVireoServer), "VXRHartTypes", "VXRHartComps",
    "VXRAsynchronizer",        "VXRFDTTools",  "LoomcastLib",
    "VXRHCRVH__000Vav",        "CURVIXLib"};

class VireoTrendWindow {
 public:
  VireoTrendWindow() {
    testing_support::MessageControlDouble::registerClass();
    const std::string driver =
        std::string(kLibraryKey) + "\\" + std::string(kVireoServer) + ".DDDataModel";
    plat::registry().createKey(driver).setString("Description", "Model Vireo 3x R2");
    plat::RegKey& f = plat::registry().createKey(driver + "\\Functions\\Trend");
    f.setDword("FUNCTIONID", 20);
    f.setString("LABEL", "Trend");
    f.setString("NAME", "Trend");
    f.setDword("ONLINEUSE", 0);
    f.setString("STARTOBJECT", "trend_chart_menu");
    f.setString("STARTCONTROL", VXRHCRVH__000Ctrl::kStdTrendProgId);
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
    form.Move(0, 0, 800 * 15, 600 * 15);
    form.Show();
  }
  ~VireoTrendWindow() {
    FDT::FdtBool ok = 0;
    if (container) static_cast<FDT::IDtmActiveXControl*>(container)->PrepareToRelease(&ok);
    dtm->PrepareToRelease(&ok);
    frame->remove("DTM1");
  }
  VireoTrendWindow(const VireoTrendWindow&) = delete;
  VireoTrendWindow& operator=(const VireoTrendWindow&) = delete;

  // The trend page of the function window, opened and refreshed on first use.
  VXRHCRVH__000Ctrl::ctrlStdTrend* page() {
    if (page_) return page_;
    plat::IHostedControl* c = form.Controls().Add(VXRHCRVH__000Ctrl::kGuiContainerProgId, "window");
    form.Controls().Visible("window", true);
    container = dynamic_cast<VXRHCRVH__000Ctrl::ctrlGUIContainer*>(c);
    FDT::FdtBool ok = 0;
    plat::query<FDT::IDtmActiveXControl>(c)->Init("{TREND}", kCall, dtm.get(), &ok);
    if (!ok) std::abort();
    plat::MSG m;
    while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) plat::DispatchMessage(m);
    const std::vector<std::string> keys = container->PageKeys();
    if (keys.empty()) std::abort();
    page_ =
        dynamic_cast<VXRHCRVH__000Ctrl::ctrlStdTrend*>(container->Controls().Item(keys.front()));
    return page_;
  }

  plat::ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  plat::ComPtr<FDT::IDtm> dtm;
  plat::Form form;
  VXRHCRVH__000Ctrl::ctrlGUIContainer* container = nullptr;

 private:
  static constexpr std::string_view kLibraryKey =
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
  static constexpr std::string_view kCall = R"(<FDT><FDTFunctionCall func:functionId="20"/></FDT>)";
  VXRHCRVH__000Ctrl::ctrlStdTrend* page_ = nullptr;
};

}  // namespace trend_fixture
