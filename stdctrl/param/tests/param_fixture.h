// The standard parameter page in its real surroundings: a function window (the GUI container on
// a shown form) of a configured Vireo 3x R2 instance on the stand-in frame, driven through the
// harness on the manual clock and the deterministic text metric. The online windows run on the
// emulated device on the frame's channel (openOnline), which answers what the page writes. The page
// reaches the kernel, the worker database and the GUI manager of the instance's component model
// through its container, as in the frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ddcontrols/controls.h"
#include "interfaces/fdt/activex_control.h"
#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/registry/registry.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "stdctrl/param/src/std_param.h"
#include "stdctrl/param/tests/std_param_probe.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/tests/gui_container_probe.h"
#include "stdctrl/tools/shared_tools.h"
#include "testing/configured_instance.h"
#include "testing/doubles/message_control_double.h"
#include "testing/driver_function.h"
#include "testing/emulated_line.h"
#include "testing/profile_text.h"
#include "testing/registered_servers.h"
#include "testing/stand_in_frame.h"
#include "testing/test_driver/test_driver.h"
#include "testing/ui_harness.h"

namespace param_tests {

using plat::ComPtr;
using plat::Variant;
using VXRHCRVH__000Ctrl::ctrlGUIContainer;
using VXRHCRVH__000Ctrl::ctrlStdParam;
using VXRHCRVH__000Ctrl::StdParamProbe;

inline constexpr std::string_view kVireoServer = "VXRHCRV56E50202";
inline constexpr std::string_view kFamilyKeyPath =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
inline constexpr std::string_view kTag = "DTM1";
inline constexpr std::string_view kOfflineMenu = "offline_print_menu";

inline std::string functionCall(std::string_view id) {
  return R"(<FDT><FDTFunctionCall func:functionId=")" + std::string(id) + R"("/></FDT>)";
}

class ParamPageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerServers({}); }
  // The servers the windows need, with more a suite's pages place (registered once a process).
  static void registerServers(const std::vector<std::string>& more) {
    if (!servers_) {
      std::vector<std::string> names{std::string(kVireoServer),
                                     std::string(testing_support::kTestDriverServer),
                                     "VXRHartTypes",
                                     "VXRHartComps",
                                     "VXRAsynchronizer",
                                     "VXRFDTTools",
                                     "LoomcastLib",
                                     "VXRControls",
                                     "VXRHCRVH__000Vav"};
      names.insert(names.end(), more.begin(), more.end());
      servers_ = new testing_support::RegisteredServers(names);
    }
    testing_support::MessageControlDouble::registerClass();
  }
  ParamPageTest() {
    plat::registry()
        .createKey(std::string(kFamilyKeyPath) + "\\" + std::string(kVireoServer) + ".DDDataModel")
        .setString("Description", "Model Vireo 3x R2");
    form.Move(0, 0, 1015 * 15, 635 * 15);
    form.Show();
  }
  ~ParamPageTest() override {
    if (container) {
      FDT::FdtBool ok = 0;
      plat::query<FDT::IDtmActiveXControl>(static_cast<_ctrlGUIContainer*>(container))
          ->PrepareToRelease(&ok);
      form.Controls().Remove("window");
      container = nullptr;
    }
    ui.pump();
    if (dtm) {
      FDT::FdtBool ok = 0;
      if (line) {
        // As a frame ends a connection: prepared first, then released.
        const std::size_t from = mark();
        dtm->PrepareToReleaseCommunication(&ok);
        if (ok) frameTold("OnPreparedToReleaseCommunication", from);
        dtm->ReleaseCommunication(&ok);
      }
      dtm->PrepareToRelease(&ok);
      frame->remove(kTag);
      dtm = nullptr;
    }
    ui.pump();
    plat::registry().deleteKey(kFamilyKeyPath);
  }

  using _ctrlGUIContainer = VXRHCRVH__000Ctrl::_ctrlGUIContainer;

  // A function in the registry key of a driver (its server's name): a start object on a page
  // class (empty: the default page).
  static void driverFunction(std::string_view server, std::string_view name, std::int32_t id,
                             bool online, std::string_view startObject,
                             std::string_view startControl) {
    testing_support::addDriverFunction(
        std::string(kFamilyKeyPath) + "\\" + std::string(server) + ".DDDataModel", name, id, name,
        online, startObject, startControl);
  }
  // A function of the tests' driver in the registry: its root menu on the default page.
  static void testDriverFunction(std::int32_t id) {
    plat::registry()
        .createKey(std::string(kFamilyKeyPath) + "\\" +
                   std::string(testing_support::kTestDriverServer) + ".DDDataModel")
        .setString("Description", "Test driver");
    driverFunction(testing_support::kTestDriverServer, "Root", id, false, "root_menu", "");
  }

  // A configured instance of the Vireo, or of the subdevice type given, on the frame.
  void instance(std::string_view subDeviceType = {}) {
    dtm = plat::createObject<FDT::IDtm>("VXRHCRVH__000Vav.clsFDT12BusinessObject");
    ASSERT_TRUE(dtm);
    frame->host(kTag, dtm.get());
    const std::string type = subDeviceType.empty() ? std::string(kVireoServer) + ".DDDataModel"
                                                   : std::string(subDeviceType);
    ASSERT_TRUE(testing_support::configureInstance(dtm.get(), type));
  }

  // A configured instance and the window of one of its functions, refreshed by its start
  // signal.
  void open(std::string_view functionId, std::string_view subDeviceType = {}) {
    instance(subDeviceType);
    if (HasFatalFailure()) return;
    window(functionId);
  }
  // A configured Vireo instance connected to its emulated device.
  void connectedInstance() {
    line = std::make_unique<testing_support::EmulatedLine>(
        testing_support::builtinDevice(kVireoServer), std::string(kVireoServer) + ".DDDataModel");
    instance();
    if (HasFatalFailure()) return;
    FDT::FdtBool ok = 0;
    const std::size_t from = mark();
    ASSERT_EQ(dtm->SetCommunication(line->channel.get(), &ok), plat::S_OK);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(frameTold("OnOnlineStateChanged DTM1 1", from));
  }
  // A connected Vireo instance and the window of one of its functions.
  void openOnline(std::string_view functionId) {
    connectedInstance();
    if (HasFatalFailure()) return;
    window(functionId);
  }
  // The number of calls the frame has been told so far: the mark a wait for the answer of a
  // call made after it counts from.
  std::size_t mark() const { return frame->calls().size(); }
  // Runs the messages until the frame is told, from the mark on, what starts with prefix; false
  // when it never is.
  bool frameTold(std::string_view prefix, std::size_t from) {
    return testing_support::frameTold(*frame, prefix, from);
  }
  // The window of one of the instance's functions, refreshed by its start signal; the function
  // call is the short one of functionCall unless one is given.
  void window(std::string_view functionId, std::string_view call = {}) {
    FDT::FdtBool ok = 0;
    plat::IHostedControl* c = form.Controls().Add(VXRHCRVH__000Ctrl::kGuiContainerProgId, "window");
    form.Controls().Move("window", 0, 0, form.scale().scaleWidth(), form.scale().scaleHeight());
    form.Controls().Visible("window", true);
    container = dynamic_cast<ctrlGUIContainer*>(c);
    ASSERT_TRUE(container);
    ASSERT_EQ(plat::query<FDT::IDtmActiveXControl>(c)->Init(
                  "{INVOKE-1}", call.empty() ? functionCall(functionId) : std::string(call),
                  dtm.get(), &ok),
              plat::S_OK);
    ASSERT_TRUE(ok);
    ui.pump();
  }

  // The parameter page of the window that shows the menu.
  ctrlStdParam* pageOf(std::string_view menu) {
    for (const std::string& key : VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*container))
      if (auto* p = dynamic_cast<ctrlStdParam*>(container->Controls().Item(key)))
        if (StdParamProbe::StartMenuName(*p) == menu) return p;
    ADD_FAILURE() << "no page of " << menu;
    return nullptr;
  }
  // Clicks the tab of the page that shows the menu and has the container show it.
  ctrlStdParam* showPageOf(std::string_view menu) {
    ctrlStdParam* found = pageOf(menu);
    const std::vector<std::string> keys =
        VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*container);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (container->Controls().Item(keys[i]) != static_cast<plat::IHostedControl*>(found))
        continue;
      const plat::HWND tabs = container->Controls().windowOf("tabSelection");
      plat::RECT r{};
      plat::SendMessage(tabs, plat::TCM_GETITEMRECT, i, reinterpret_cast<plat::LPARAM>(&r));
      ui.click(tabs, plat::vbLeftButton, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
      container->UpdatePageState();
      ui.pump();
    }
    return found;
  }
  static ComPtr<VXRControls::_VXRDisplay> display(ctrlStdParam* p, std::int32_t index) {
    return plat::query<VXRControls::_VXRDisplay>(VXRHCRVH__000Ctrl::ToolsModule::controlOf(
        StdParamProbe::Stack(*p)->Pages(Variant(index)).get()));
  }
  static ComPtr<VXRControls::_VXRDisplay> top(ctrlStdParam* p) {
    return display(p, StdParamProbe::Stack(*p)->Count());
  }
  // The keys (control names) of a page's items, in order.
  static std::vector<std::string> itemKeys(VXRControls::_VXRDisplay* page) {
    std::vector<std::string> keys;
    for (std::int32_t i = 1; i <= page->Items()->Count(); ++i)
      keys.push_back(plat::getProperty(VXRHCRVH__000Ctrl::ToolsModule::PageItem(
                                           page->Items()->Item(Variant(i)).get())
                                           .Control()
                                           .get(),
                                       "Name")
                         .toText());
    return keys;
  }
  static std::int32_t indexOf(VXRControls::_VXRDisplay* page, std::string_view key) {
    return page->Items()->GetIndexOf(Variant(std::string(key)));
  }
  static ComPtr<VXRControls::_VXREdit> editOf(VXRControls::_VXRDisplay* page,
                                              std::string_view key) {
    return plat::query<VXRControls::_VXREdit>(
        VXRHCRVH__000Ctrl::ToolsModule::controlOf(
            VXRHCRVH__000Ctrl::ToolsModule::PageItem(
                page->Items()->Item(Variant(std::string(key))).get())
                .Control()
                .get())
            .get());
  }
  static plat::HWND windowOf(VXRControls::_VXRDisplay* page, std::string_view key) {
    ComPtr<plat::Unknown> control = VXRHCRVH__000Ctrl::ToolsModule::controlOf(
        VXRHCRVH__000Ctrl::ToolsModule::PageItem(
            page->Items()->Item(Variant(std::string(key))).get())
            .Control()
            .get());
    if (auto edit = plat::query<VXRControls::_VXREdit>(control.get())) return edit->hWnd();
    if (auto action = plat::query<VXRControls::_VXRMenuItem>(control.get())) return action->hWnd();
    return 0;
  }
  // The key of the first shown item of a variable on the top page of `page`.
  std::string keyOf(std::string_view variable) {
    for (const std::string& key : itemKeys(top(page).get()))
      if (key.starts_with(std::string(variable) + "^I") &&
          plat::IsWindowVisible(windowOf(top(page).get(), key)))
        return key;
    ADD_FAILURE() << "no shown item of " << variable;
    return {};
  }
  // Moves the focus into an item of the top page, as the user's click or Tab does.
  void clickValue(std::string_view key) {
    top(page)->SetItemFocus(Variant(std::string(key)));
    ui.pump();
  }
  // The key of the item in editing on `page`.
  std::string currentKey() {
    if (!StdParamProbe::CurrentItem(*page)) return {};
    return plat::getProperty(StdParamProbe::CurrentItem(*page)->Control().get(), "Name").toText();
  }
  // The window's model's stored value of a variable.
  Variant stored(std::string_view name) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    return container->ComponentModel()->DDWorkerDB()->ReadObject(d.get())->MakeVariable()->Value();
  }

  // The emulated device (openOnline); made before the instance and dropped after it.
  std::unique_ptr<testing_support::EmulatedLine> line;
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  plat::Form form;
  ComPtr<FDT::IDtm> dtm;
  ctrlGUIContainer* container = nullptr;
  // The page the item helpers work on.
  ctrlStdParam* page = nullptr;
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

}  // namespace param_tests
