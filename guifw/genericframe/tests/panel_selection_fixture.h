// The panel manager of the selection's tests after the build, on the registered description
// reader, navigation, header, menu bar and toolbar controls with recording pages and modules and
// the scripted SDK manager; the test description with its pages declared and a module display
// of its own.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "guifw/genericframe/src/panel_manager.h"
#include "guifw/genericframe/tests/display_doubles.h"
#include "guifw/genericframe/tests/display_host_probe.h"
#include "guifw/genericframe/tests/frame_description.h"
#include "guifw/genericframe/tests/panel_manager_probe.h"
#include "guifw/genericframe/tests/panel_window.h"
#include "guifw/navigation/navigation_ctrl.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace frame_testing {

namespace selection_detail {
using namespace plat;
using namespace CRVH__000GenericDtmFrame;
using display_testing::displayLog;
using Calls = std::vector<std::string>;
namespace sdk = SdkTypeCatalog;
namespace nav = CRVH__000DtmNavigationCtrl;

// The test description with its pages declared (the level page names its neighbours), a
// module display of its own ("solo", a recording module) and the given features of "device".
inline std::string selectionAreas(const std::string& features) {
  std::string areas = frame_testing::kFrameAreas;
  const auto replace = [&](const std::string& from, const std::string& to) {
    areas.replace(areas.find(from), from.size(), to);
  };
  const std::string anchor = R"(<FEATURE NAME="InitialMenuExpandLevels" VALUE="3"/>)";
  replace(anchor, anchor + features);
  replace("</NAVIGATION_AREA>", R"(</NAVIGATION_AREA><PARDIS_AREA>
      <PARDIS_DEC PARDIS_ID="pSetup" xsi:type="dn:custompardisdecType"/>
      <PARDIS_DEC PARDIS_ID="pLevel" xsi:type="dn:custompardisdecType">
        <HOR_NAV TARGET="HOME" PARDIS_REF="setup"/><HOR_NAV TARGET="NEXT" PARDIS_REF="state"/>
      </PARDIS_DEC>
      <PARDIS_DEC PARDIS_ID="pState" xsi:type="dn:custompardisdecType"/>
      <PARDIS_DEC PARDIS_ID="pReset" xsi:type="dn:custompardisdecType"/>
      </PARDIS_AREA>)");
  replace(R"(<MODULE MOD_REF="diagnosis"/></FUNCTION_ID>)",
          R"(<MODULE MOD_REF="diagnosis"/><MODULE MOD_REF="solo"/></FUNCTION_ID>)");
  return areas + R"(
    <MODULE_DEC MOD_ID="solo" MOD_INITSTRING="x=1" MOD_INTEGRATION="NONE">
      <LINK2MODULE FREF=")" +
         std::string(display_testing::kPlainModule) + R"("/></MODULE_DEC>)";
}

// The display dialog's class of a loaded library steps aside while the recording page takes
// its ProgID (the class table keeps the first class of a ProgID).
class DisplayDialogAside {
 public:
  DisplayDialogAside() {
    if (std::optional<ClassEntry> existing =
            findClass(CRVH__000DTMDISPLAYDLGCTRLLib::kDisplayDlgControlProgId)) {
      taken_ = existing;
      removeClass(existing->clsid);
    }
  }
  ~DisplayDialogAside() {
    if (taken_) addClass(*taken_);
  }
  DisplayDialogAside(const DisplayDialogAside&) = delete;
  DisplayDialogAside& operator=(const DisplayDialogAside&) = delete;

 private:
  std::optional<ClassEntry> taken_;
};

class PanelSelectionTest : public ::testing::Test {
 protected:
  PanelSelectionTest() {
    std::tie(parent, control) = makePanelWindows(1000, 800, 800, 600);
    EXPECT_NE(control, 0u);
    panels.emplace();
    boundPanels() = &*panels;
  }
  ~PanelSelectionTest() override {
    boundPanels() = nullptr;
    panels.reset();
    DestroyWindow(parent);
  }

  // Made and built as the control does it; the selections of the build are forgotten.
  void build(const std::string& features = {}, bool offlineFunction = false) {
    std::string areas = selectionAreas(features);
    if (offlineFunction) {
      const std::string function = R"(<FUNCTION_ID ID="1")";
      areas.replace(areas.find(function), function.size(), function + R"( IS_ONLINE="FALSE")");
    }
    frame_testing::writeFrameDescription(files, areas);
    for (const char* name : {"setup", "basic", "status"}) {
      manager->knows(sdk::sdkAToffline, name);
      manager->knows(sdk::sdkATonline, name);
    }
    ASSERT_EQ(panels->Create(control), S_OK);
    panels->SetSdkContext("frame", 1, "", manager.get());
    ASSERT_EQ(
        panels->BuildGui(files.folder().path(), "vadade.xml", "vadadeloc.xml", "en", 1, nullptr, 0),
        S_OK);
    panels->SetLayoutSuppressed(false);
    MoveWindow(control, 0, 0, 800, 600);
    ui.pump();
    displayLog().clear();
    manager->clearCalls();
  }

  std::int32_t handle(std::int32_t module, const std::string& id) {
    const auto& ids =
        PanelManagerProbe::presentationModel(*panels).modules().at(module).identifiers;
    const auto found = ids.find(id);
    EXPECT_NE(found, ids.end()) << id;
    return found == ids.end() ? -1 : found->second;
  }
  // The message through the control window's map: the answer, and whether it was handled.
  std::pair<LRESULT, bool> send(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = -7;
    const bool handled = panels->ProcessWindowMessage(control, msg, wParam, lParam, result);
    ui.pump();
    return {result, handled};
  }
  std::pair<LRESULT, bool> select(std::int32_t module, const std::string& id) {
    return send(nav::WM_SELCHANGED, static_cast<WPARAM>(module), handle(module, id));
  }
  LRESULT command(WPARAM id, LPARAM lParam = 0) { return send(WM_COMMAND, id, lParam).first; }
  // The log's entries that begin with the prefix, taken out of it.
  static Calls takeLog(std::string_view prefix = "") {
    Calls out, rest;
    for (const std::string& c : displayLog()) (c.rfind(prefix, 0) == 0 ? out : rest).push_back(c);
    displayLog() = rest;
    return out;
  }
  std::vector<std::string> pagesHeld() {
    std::vector<std::string> keys;
    for (const auto& [key, entry] :
         DisplayHostProbe::entries(PanelManagerProbe::displayHost(*panels)))
      if (entry.page) keys.push_back(key);
    return keys;
  }
  LONG_PTR style(HWND w) { return GetWindowLongPtr(w, GWL_STYLE); }

  FixedTextMetric fixed_;
  ScopedTextMetric metric_{fixed_};
  testing_support::RegisteredServers servers_{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GuiXmlReader", "CRVH__000DtmNavigationCtrl",
       "CRVH__000DtmHeaderCtrl", "CRVH__000DtmMenuCtrl", "KWToolbarControl"}};
  testing_support::UiHarness ui;
  DisplayDialogAside aside_;
  display_testing::ScopedDisplayDoubles doubles_;
  testing_support::DescriptionFolder files;
  ComPtr<testing_support::RecordingSdkManager> manager =
      makeObject<testing_support::RecordingSdkManager>();
  HWND parent = 0, control = 0;
  std::optional<CGuiPanelManager> panels;
};

}  // namespace selection_detail

using selection_detail::PanelSelectionTest;

}  // namespace frame_testing
