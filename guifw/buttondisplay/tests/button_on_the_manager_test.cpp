// The button control on the SDK manager that the business object of a Vireo 3x R2 made, online
// (slot 1) on its emulated device: a click runs the configuration-flag reset on the kernel
// inside its menu, the method's question is answered as scripted, and what the answer asks
// for reaches the device.
#include <gtest/gtest.h>

#include "guifw/buttondisplay/src/button_display_ctrl.h"
#include "guifw/buttondisplay/src/button_template.h"
#include "interfaces/library/data_extensions.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/sdk_manager_instance.h"
#include "testing/ui_harness.h"

namespace {

namespace impl = CRVH__000DtmButtonDisplayCtrl;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
using namespace testing_support::sdk_instance;
using Model = testing_support::ScriptedGuiXmlModel;

constexpr std::uint16_t kResetConfigChangedCommand = 38;

class ButtonOnTheManager : public SdkManagerTest {
 protected:
  ButtonOnTheManager() {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    Model::Parameter p;
    p.label = "Reset configuration flag";
    p.tooltip = "Clears the configuration changed flag";
    description->parameters["reset_config_changed"] = p;
  }
  ~ButtonOnTheManager() override {
    if (control) control->Disconnect();
    if (host) plat::DestroyWindow(host);
    form.reset();
  }
  // The button of the method in the present-status menu of the online data set.
  void bind() {
    form = std::make_unique<plat::Form>();
    form->Show();
    host = plat::CreateWindowEx(0, plat::kAxHostClass,
                                CRVH__000DTMBUTTONDISPLAYCTRLLib::kButtonDisplayCtrlProgId,
                                plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 282, 21, form->hWnd());
    control = dynamic_cast<impl::CButtonDisplayCtrl*>(plat::ui::hostedControl(host).get());
    ASSERT_TRUE(control);
    control->SetType(guixml::PAR_METHODE, 0, contract::CONTROL_BUTTON);
    ASSERT_EQ(control->SetVariableInfo("reset_config_changed", "", "", guixml::kDISPLAYALWAYS, "",
                                       "", static_cast<guixml::IGuiXmlModel*>(description.get()),
                                       manager(), processing().get(), 1),
              plat::S_OK);
    control->SetDDMenuID(id(sdkATonline, "present_status_menu").get(), "present_status_menu", 1);
    control->DisplayActivation(1);
    control->EnableObservers(1);
    pump();
  }
  SdkTypeCatalog::enumSDKAsyncStatus status() {
    SdkTypeCatalog::enumSDKAsyncStatus s{};
    EXPECT_EQ(control->get_Status(&s), plat::S_OK);
    return s;
  }
  bool running() {
    return status() == SdkTypeCatalog::sdkASInitialized || status() == SdkTypeCatalog::sdkASRunning;
  }
  // Lets the clock run, a second at a time, until the control's run has ended (at most a
  // minute).
  bool runEnded() {
    for (int i = 0; i < 60 && running(); ++i) plat::pumpMessagesFor(1000);
    return !running();
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  testing_support::UiHarness ui;
  plat::ComPtr<Model> description = plat::makeObject<Model>();
  std::unique_ptr<plat::Form> form;
  plat::HWND host = 0;
  impl::CButtonDisplayCtrl* control = nullptr;
};

TEST_F(ButtonOnTheManager, AClickRunsTheMethodOnTheKernelAndTheAnswerDecidesWhatTheDeviceGets) {
  const struct Case {
    const char* name;
    std::int32_t option;  // 0 No, 1 Yes
    bool sent;
  } cases[] = {{"Yes resets the flag in the device", 1, true},
               {"No leaves the device alone", 0, false}};
  connectedInstance();
  ASSERT_FALSE(HasFatalFailure());
  plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(model(sdkATonline)->DDWorkerDB().get())
      ->IsSynchronized(true);
  testing_support::MessageControlDouble* messages = testing_support::MessageControlDouble::last();
  ASSERT_TRUE(messages) << "the business object's message control";
  bind();
  ASSERT_FALSE(HasFatalFailure());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages->privateInput(Variant(c.option));
    const std::size_t asked = messages->messages().size();
    line->device.clearTranscript();
    ui.click(control->item(impl::kButtonItem));
    ASSERT_TRUE(runEnded()) << "the run ends";
    EXPECT_EQ(status(), SdkTypeCatalog::sdkASDone);
    Variant result;
    EXPECT_EQ(control->get_Result(&result), plat::S_OK);
    EXPECT_TRUE(result.toBool());
    ASSERT_GT(messages->messages().size(), asked) << "the method asked";
    bool question = false;
    for (std::size_t i = asked; i < messages->messages().size(); ++i)
      question |= messages->messages()[i].find("Are You Sure?") != std::string::npos;
    EXPECT_TRUE(question);
    bool sent = false;
    for (const HartEmulator::Exchange& x : line->device.transcript())
      sent |= x.command == kResetConfigChangedCommand;
    EXPECT_EQ(sent, c.sent);
  }
}

}  // namespace
