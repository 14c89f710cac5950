// The display dialog as a frame uses it, everything through the registry: pages of the Vireo 3x
// R2's shipped description on the real reader, the type converter stand-in and the display
// controls, on the SDK manager of an instance connected to its emulated device. The basic setup
// page shows the device's values and a tag typed into its edit control reaches the device; the
// calibration page shows its combo boxes, radio buttons, number edits and method button in two
// columns with a gap where its empty field stands; the status page its bits as read-only check
// boxes with their texts; the main page the device's picture above its values. The pages are
// rendered (GUIFW_PNG_DIR keeps the pictures).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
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
                     "CRVH__000DtmImageCtrl", "KWTypeConverter", "CRVH__000DtmDisplayDlgCtrl"});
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
  // A page of a menu (the basic setup page unless named), online, shown in a window of
  // 700 x 420.
  void showPage(const std::string& menu = "basic_setup_menu") {
    connectedInstance();
    ASSERT_FALSE(HasFatalFailure());
    plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(model(sdkATonline)->DDWorkerDB().get())
        ->IsSynchronized(true);
    model_ = plat::createObject<guixml::IGuiXmlModel>("CRVH__000Gui.GuiXmlModel");
    const std::string folder =
        VXRHartComps::DriverDataFolder(*model(sdkAToffline)->KernelInformation()) + "\\";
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
        "parameter", menu, "page_" + menu, model_.get(), manager(), processing().get(),
        id(sdkATonline, menu).get(), 0, 0, 1, lib::DISPLAY_CUSTOM);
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
  // Where a window lies in its parent.
  static plat::RECT placed(plat::HWND w) {
    plat::RECT r;
    plat::GetWindowRectInParent(w, &r);
    return r;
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

  const char* dir = std::getenv("GUIFW_PNG_DIR");
  testing_support::TempFolder folder;
  const std::string path = std::string(dir ? dir : folder.path().c_str()) + "/display_dialog.png";
  ui.renderPng(form->hWnd(), path);
  std::ifstream png(path, std::ios::binary);
  EXPECT_TRUE(png.good());

  // The tag typed into the first edit control's field and entered.
  plat::HWND field = 0;
  for (plat::HWND c = plat::GetWindow(shown[1].window, plat::GW_CHILD); c && !field;
       c = plat::GetWindow(c, plat::GW_CHILD))
    field = plat::FindWindowEx(c, 0, plat::kEditClass, {});
  ASSERT_TRUE(field);
  const plat::HWND editDialog = plat::GetParent(field);
  line->device.clearTranscript();
  plat::SendMessage(editDialog, guixml::WM_KW_SETFOCUS, 0, 0);
  plat::SendMessage(field, plat::EM_SETSEL, 0, -1);
  const std::string text = "PAGETAG1";
  plat::SendMessage(field, plat::EM_REPLACESEL, 0, reinterpret_cast<plat::LPARAM>(text.c_str()));
  plat::SendMessage(editDialog, plat::WM_CHAR, 13, 0);
  for (int i = 0; i < 10 && line->device.state().profile.tag != text; ++i)
    plat::pumpMessagesFor(1000);
  EXPECT_EQ(line->device.state().profile.tag, text);
  EXPECT_TRUE(shows(text));
}

TEST_F(PageOnTheManager, TheCalibrationPageShowsEveryKindOfEditorInTwoColumns) {
  showPage("calibration_menu");
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<Shown> shown = controls();
  // The headline, the probe's two combo boxes, the measurement type's radio buttons, the level
  // unit's combo box, then (behind the empty field) the probe length's number edit.
  ASSERT_GE(shown.size(), 6u);
  const std::vector<std::int32_t> first = {shown[0].ctrlType, shown[1].ctrlType, shown[2].ctrlType,
                                           shown[3].ctrlType, shown[4].ctrlType, shown[5].ctrlType};
  EXPECT_EQ(first, (std::vector<std::int32_t>{contract::CONTROL_HEADLINE, contract::CONTROL_COMBO,
                                              contract::CONTROL_COMBO, contract::CONTROL_RADIO,
                                              contract::CONTROL_COMBO, contract::CONTROL_EDIT}));
  // The empty field opens a gap no other pair of rows has in that column.
  const auto gap = [&](std::size_t i) {
    return placed(shown[i + 1].window).top - placed(shown[i].window).bottom;
  };
  EXPECT_GT(gap(4), gap(1));
  EXPECT_GT(gap(4), gap(3));
  // The method's button, and a second column to the right of the first.
  bool button = false;
  std::int32_t rightmost = 0;
  for (const Shown& s : shown) {
    button |= s.ctrlType == contract::CONTROL_BUTTON;
    rightmost = std::max(rightmost, static_cast<std::int32_t>(placed(s.window).left));
  }
  EXPECT_TRUE(button);
  EXPECT_GT(rightmost, placed(shown[1].window).right);
  // The damping in its number format, as the device holds it.
  const float damping = stored(sdkATonline, "damping").toR4();
  char text[32];
  std::snprintf(text, sizeof text, "%4.1f", damping);
  std::string expected = text;
  expected.erase(0, expected.find_first_not_of(' '));
  EXPECT_TRUE(shows(expected)) << expected;

  const char* dir = std::getenv("GUIFW_PNG_DIR");
  testing_support::TempFolder folder;
  const std::string path =
      std::string(dir ? dir : folder.path().c_str()) + "/display_dialog_calibration.png";
  ui.renderPng(form->hWnd(), path);
  std::ifstream png(path, std::ios::binary);
  EXPECT_TRUE(png.good());
}

// The device's status bits: check boxes that show each bit and that the user cannot change.
TEST_F(PageOnTheManager, TheStatusPageShowsTheDeviceBitsAsCheckBoxesTheUserCannotChange) {
  showPage("present_status_menu");
  ASSERT_FALSE(HasFatalFailure());
  std::size_t groups = 0, boxes = 0;
  const std::function<void(plat::HWND)> visit = [&](plat::HWND w) {
    for (plat::HWND c = plat::GetWindow(w, plat::GW_CHILD); c;
         c = plat::GetWindow(c, plat::GW_HWNDNEXT)) {
      const auto style = static_cast<plat::DWORD>(plat::GetWindowLongPtr(c, plat::GWL_STYLE));
      if (plat::GetClassName(c) == plat::kButtonClass &&
          (style & 0xF) == static_cast<plat::DWORD>(plat::BS_AUTOCHECKBOX)) {
        ++boxes;
        EXPECT_FALSE(plat::IsWindowEnabled(c));
      }
      visit(c);
    }
  };
  for (const Shown& s : controls())
    if (s.ctrlType == contract::CONTROL_CHECKBOX) {
      ++groups;
      visit(s.window);
    }
  EXPECT_EQ(groups, 4u) << "the device status, its extended status and two specific ones";
  EXPECT_GT(boxes, groups);
  EXPECT_TRUE(shows("PV Out of Limits")) << "the first bit's text";

  const char* dir = std::getenv("GUIFW_PNG_DIR");
  testing_support::TempFolder folder;
  const std::string path =
      std::string(dir ? dir : folder.path().c_str()) + "/display_dialog_status.png";
  ui.renderPng(form->hWnd(), path);
}

// The main page: its headline, the device's picture and the device's measured values.
TEST_F(PageOnTheManager, TheMainPageShowsTheDevicePictureAndTheMeasuredValues) {
  showPage("root_menu");
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<Shown> shown = controls();
  std::vector<std::int32_t> kinds;
  for (const Shown& s : shown) kinds.push_back(s.parType);
  EXPECT_EQ(kinds, (std::vector<std::int32_t>{guixml::PAR_HEADLINE, guixml::PAR_IMAGE,
                                              guixml::PAR_VARIABLE, guixml::PAR_VARIABLE,
                                              guixml::PAR_VARIABLE}));
  ASSERT_EQ(shown.size(), 5u);
  const plat::RECT picture = placed(shown[1].window);
  EXPECT_GE(picture.width(), 64);
  EXPECT_GE(picture.height(), 64);
  EXPECT_GE(placed(shown[2].window).top, picture.bottom);

  const char* dir = std::getenv("GUIFW_PNG_DIR");
  testing_support::TempFolder folder;
  ui.renderPng(form->hWnd(),
               std::string(dir ? dir : folder.path().c_str()) + "/display_dialog_main.png");
}

}  // namespace
