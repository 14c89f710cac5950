// The display dialog as a frame uses it, everything through the registry, on the real reader, the
// type converter stand-in and the display controls, on the SDK manager of a Vireo 3x R2 instance
// connected to its emulated device:
// - the basic setup page of the shipped description shows the device's tag, and a tag typed into
//   its edit control reaches the device;
// - the tests' own page of the tag, descriptor, level unit, damping, the read-only change counter
//   and a method shows the device's values and the valid online state of each value, as each
//   control painted it, and a tag typed into the page's first edit control reaches the device.
// The pages are rendered (GUIFW_PNG_DIR keeps the pictures).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "guifw/displaydlg/display_dialog.h"
#include "interfaces/guifw/display_contract.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/library/data_extensions.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/form.h"
#include "testing/sdk_manager_instance.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace {

namespace lib = CRVH__000DTMDISPLAYDLGCTRLLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
using namespace testing_support::sdk_instance;
using plat::HRESULT;
using plat::S_OK;

class PageOnTheManager : public SdkManagerTest {
 protected:
  static void SetUpTestSuite() {
    registerServers({"CRVH__000GuiXmlReader", "CRVH__000DtmBaseDisplayCtrl",
                     "CRVH__000DtmStaticDisplayCtrl", "CRVH__000DtmEditDisplayCtrl",
                     "CRVH__000DtmEnumDisplayCtrl", "CRVH__000DtmButtonDisplayCtrl",
                     "KWTypeConverter", "CRVH__000DtmDisplayDlgCtrl"});
    SdkManagerTest::SetUpTestSuite();
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();  // as the generic frame does
  }
  void TearDown() override {
    if (dialog) dialog->Disconnect();
    dialog = nullptr;
    if (host) plat::DestroyWindow(host);
    form.reset();
    model_ = nullptr;
    endInstance();
  }
  // The basic setup page, online, shown in a window of 700 x 420.
  void showPage() {
    connectedInstance();
    ASSERT_FALSE(HasFatalFailure());
    const std::string folder =
        VXRHartComps::DriverDataFolder(*model(sdkAToffline)->KernelInformation()) + "\\";
    showPage(folder, "basic_setup_menu", "page_basic_setup_menu", "basic_setup_menu");
  }
  // The tests' own page of Vireo variables, online, on the device's menu of that name or on
  // none: the description and its localisation beside the reader's schemas in a folder of the
  // test's own.
  void showOwnPage(const char* deviceMenu) {
    connectedInstance();
    ASSERT_FALSE(HasFatalFailure());
    const auto source = testing_support::sourceTree();
    for (const char* file : {"vadade.xml", "vadadeloc.xml"})
      own_.make(file, testing_support::TempFolder::read(
                          (source / "guifw/displaydlg/tests/descriptions" / file).string()));
    for (const char* schema : {"vadade.xsd", "vadadeloc.xsd"})
      own_.make(schema, testing_support::TempFolder::read(
                            (source / "guifw/xmlreader/data" / schema).string()));
    showPage(own_.path() + "/", "review_menu", "page_review_menu", deviceMenu);
  }
  // A page of the description in the folder, online, shown in a window of 700 x 420, on the
  // device's menu of that name (none without a name).
  void showPage(const std::string& folder, const char* menu, const char* page,
                const char* deviceMenu) {
    plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(model(sdkATonline)->DDWorkerDB().get())
        ->IsSynchronized(true);
    model_ = plat::createObject<guixml::IGuiXmlModel>("CRVH__000Gui.GuiXmlModel");
    ASSERT_EQ(model_->Initialize(folder, "vadade.xml", "vadadeloc.xml", "en", 20011, 0), S_OK);
    form = std::make_unique<plat::Form>();
    form->Show();
    plat::SetWindowPos(form->hWnd(), plat::HWND_TOP, 0, 0, 760, 480, plat::SWP_NOZORDER);
    host = plat::CreateWindowEx(0, plat::kAxHostClass, lib::kDisplayDlgControlProgId,
                                plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 700, 420, form->hWnd());
    dialog = plat::query<lib::IDisplayDlgControl>(plat::ui::hostedControl(host));
    ASSERT_TRUE(dialog);
    std::int32_t window = 0;
    dialog->GetControlWindow(&window);
    pane = static_cast<plat::HWND>(window);
    plat::MoveWindow(pane, 0, 0, 700, 420);
    const HRESULT hr = dialog->Initialize(
        "parameter", menu, page, model_.get(), manager(), processing().get(),
        deviceMenu ? id(sdkATonline, deviceMenu).get() : nullptr, 0, 0, 1, lib::DISPLAY_CUSTOM);
    ASSERT_FALSE(plat::failed(hr)) << std::hex << hr;
    dialog->DisplayActivation(1);
    ui.pump();
  }
  // The page's controls in window order: their item kinds and windows.
  struct Shown {
    plat::HWND window;
    std::int32_t parType, varType, ctrlType;
  };
  std::vector<Shown> controls() const {
    std::vector<Shown> out;
    for (plat::HWND w = plat::GetWindow(pane, plat::GW_CHILD); w;
         w = plat::GetWindow(w, plat::GW_HWNDNEXT)) {
      auto c = plat::query<contract::IBaseDisplayCtrl>(plat::ui::hostedControl(w));
      if (!c) continue;
      Shown s{w, 0, 0, 0};
      c->GetType(&s.parType, &s.varType, &s.ctrlType);
      out.push_back(s);
    }
    return out;
  }
  // Every text a window and its children painted, in order.
  void paintedTexts(plat::HWND w, std::vector<std::string>& out) {
    if (const plat::Canvas* list = ui.displayList(w))
      for (const auto& op : list->ops())
        if (!op.text.empty()) out.push_back(op.text);
    for (plat::HWND c = plat::GetWindow(w, plat::GW_CHILD); c;
         c = plat::GetWindow(c, plat::GW_HWNDNEXT))
      paintedTexts(c, out);
  }
  bool painted(plat::HWND w, std::string_view text) {
    std::vector<std::string> texts;
    paintedTexts(w, texts);
    for (const std::string& t : texts)
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
  // Lets the clock run, a second at a time, until the page shows the text (at most a minute).
  bool shows(std::string_view text) {
    for (int i = 0; i < 60 && !painted(pane, text); ++i) {
      plat::pumpMessagesFor(1000);
      ui.pump();
    }
    return painted(pane, text);
  }

  // The page rendered to a picture (kept in GUIFW_PNG_DIR when that is set).
  void render(const std::string& name) {
    const char* dir = std::getenv("GUIFW_PNG_DIR");
    testing_support::TempFolder folder;
    const std::string path = std::string(dir ? dir : folder.path().c_str()) + "/" + name;
    ui.renderPng(form->hWnd(), path);
    std::ifstream png(path, std::ios::binary);
    EXPECT_TRUE(png.good()) << path;
  }
  // The text of the state icon among a window's descendants ("state(n)"), empty without one.
  static std::string stateOf(plat::HWND w) {
    for (plat::HWND c = plat::GetWindow(w, plat::GW_CHILD); c;
         c = plat::GetWindow(c, plat::GW_HWNDNEXT)) {
      const std::string text = plat::GetWindowText(c);
      if (text.starts_with("state(")) return text;
      if (std::string inner = stateOf(c); !inner.empty()) return inner;
    }
    return {};
  }
  // The tag typed into the field of the edit control's window and entered: it reaches the
  // device and comes back to the page.
  void typeTag(plat::HWND control, const std::string& tag) {
    plat::HWND field = 0;
    for (plat::HWND c = plat::GetWindow(control, plat::GW_CHILD); c && !field;
         c = plat::GetWindow(c, plat::GW_CHILD))
      field = plat::FindWindowEx(c, 0, plat::kEditClass, {});
    ASSERT_TRUE(field);
    const plat::HWND editDialog = plat::GetParent(field);
    line->device.clearTranscript();
    plat::SendMessage(editDialog, guixml::WM_KW_SETFOCUS, 0, 0);
    plat::SendMessage(field, plat::EM_SETSEL, 0, -1);
    plat::SendMessage(field, plat::EM_REPLACESEL, 0, reinterpret_cast<plat::LPARAM>(tag.c_str()));
    plat::SendMessage(editDialog, plat::WM_CHAR, 13, 0);
    for (int i = 0; i < 10 && line->device.state().profile.tag != tag; ++i)
      plat::pumpMessagesFor(1000);
    EXPECT_EQ(line->device.state().profile.tag, tag);
    EXPECT_TRUE(shows(tag));
  }

  // The tests' fixed text metric, unless a picture is kept for review (then the real fonts).
  plat::FixedTextMetric fixed_;
  std::optional<plat::ScopedTextMetric> scoped_ =
      std::getenv("GUIFW_PNG_DIR") ? std::nullopt
                                   : std::make_optional<plat::ScopedTextMetric>(fixed_);
  testing_support::UiHarness ui;
  std::unique_ptr<plat::Form> form;
  plat::HWND host = 0, pane = 0;
  plat::ComPtr<lib::IDisplayDlgControl> dialog;
  plat::ComPtr<guixml::IGuiXmlModel> model_;
  testing_support::TempFolder own_;
};

TEST_F(PageOnTheManager, TheBasicSetupPageShowsTheDeviceAndWritesANewTag) {
  showPage();
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<Shown> shown = controls();
  // The headline, then a control for every item: edits, the combo box, the read-only counter.
  ASSERT_GE(shown.size(), 8u);
  EXPECT_EQ(shown[0].ctrlType, contract::CONTROL_HEADLINE);
  EXPECT_EQ(shown[1].ctrlType, contract::CONTROL_EDIT);
  bool combo = false, readOnly = false;
  for (const Shown& s : shown) {
    combo |= s.ctrlType == contract::CONTROL_COMBO;
    readOnly |= s.ctrlType == contract::CONTROL_STATIC;
  }
  EXPECT_TRUE(combo);
  EXPECT_TRUE(readOnly);
  // Laid out in one column, each row below the one before.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    plat::RECT a, b;
    plat::GetWindowRectInParent(shown[i - 1].window, &a);
    plat::GetWindowRectInParent(shown[i].window, &b);
    EXPECT_GE(b.top, a.bottom) << i;
    EXPECT_EQ(b.left, 5) << i;
  }
  const std::string tag = line->device.state().profile.tag;
  ASSERT_TRUE(shows(tag)) << "the device's tag";
  // The device's integers that the description formats by the automatic notation shown as
  // integers: the polling address, the final assembly number and the change counter.
  ASSERT_TRUE(shows("104233"));
  std::vector<std::string> texts;
  paintedTexts(pane, texts);
  for (const char* number : {"0", "104233", " 12"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), number), texts.end()) << number;

  render("display_dialog.png");
  ASSERT_FALSE(HasFatalFailure());

  typeTag(shown[1].window, "PAGETAG1");
}

// Without a device menu behind the page no menu's extended items hide what the menu does not
// list: every item is on the page with its own handling and validity.
TEST_F(PageOnTheManager, APageOfTheDevicesVariablesShowsTheirValuesAndStates) {
  showOwnPage(nullptr);
  ASSERT_FALSE(HasFatalFailure());
  const auto& device = line->device.state().profile;
  // Each control as it painted itself once the device's values arrived: its kind, its texts in
  // window order and the state its icon shows: the manager's dynamic start for the variables read
  // once, the first phase of a value read cyclically for the counter, no state for the method.
  // The level unit's item of the device's code 45, the damping by its format with the unit the
  // manager gives it, the counter as the integer it is.
  struct Expected {
    std::int32_t ctrlType;
    std::vector<std::string> texts;
    std::string state;
  };
  const std::vector<Expected> expected = {
      {contract::CONTROL_HEADLINE, {"Review"}, "state(0)"},
      {contract::CONTROL_EDIT, {"Tag: ", device.tag}, "state(5)"},
      {contract::CONTROL_EDIT, {"Descriptor: ", device.descriptor}, "state(5)"},
      {contract::CONTROL_COMBO, {"Level Units: ", " m"}, "state(5)"},
      {contract::CONTROL_EDIT, {"Damping: ", "1.0", "s"}, "state(5)"},
      {contract::CONTROL_STATIC, {"Cfg chng count: ", " 12"}, "state(6)"},
      {contract::CONTROL_BUTTON, {"Reset Config Chgd: ", ">>"}, "state(-1)"},
  };
  ASSERT_TRUE(shows(device.descriptor)) << "the device's values";
  const std::vector<Shown> shown = controls();
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[i].ctrlType, expected[i].ctrlType);
    std::vector<std::string> texts;
    paintedTexts(shown[i].window, texts);
    EXPECT_EQ(texts, expected[i].texts);
    EXPECT_EQ(stateOf(shown[i].window), expected[i].state);
  }
  render("display_dialog_own_page.png");
}

// On the device's basic setup menu the page keeps what that menu lists (the tag, the descriptor
// and the read-only counter) and leaves the rest off; a tag typed into it reaches the device.
TEST_F(PageOnTheManager, OnTheDevicesMenuThePageKeepsWhatTheMenuListsAndWritesANewTag) {
  showOwnPage("basic_setup_menu");
  ASSERT_FALSE(HasFatalFailure());
  const std::string descriptor = line->device.state().profile.descriptor;
  ASSERT_TRUE(shows(descriptor)) << "the device's values";
  const std::vector<Shown> shown = controls();
  std::vector<std::int32_t> kinds;
  for (const Shown& s : shown) kinds.push_back(s.ctrlType);
  EXPECT_EQ(kinds, (std::vector<std::int32_t>{contract::CONTROL_HEADLINE, contract::CONTROL_EDIT,
                                              contract::CONTROL_EDIT, contract::CONTROL_STATIC}));
  EXPECT_FALSE(painted(pane, "Level Units"));
  EXPECT_FALSE(painted(pane, "Reset Config Chgd"));
  ASSERT_GE(shown.size(), 2u);
  typeTag(shown[1].window, "PAGETAG2");
  EXPECT_TRUE(shows(descriptor)) << "the descriptor as it was";
  EXPECT_TRUE(shows(" 13")) << "the counter of the device's changes";
}

}  // namespace
