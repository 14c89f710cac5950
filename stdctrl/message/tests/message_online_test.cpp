// The user messages of a Vireo 3x R2 instance online on its emulated device, through the real
// objects: the online model's GUI manager hands a message with an input to the focused online
// parameter window, whose message window takes the typed value with Enter and nothing with
// Esc; without a focused window the business object's modal message object shows a timed
// message on its own window until it closes itself.
#include "interfaces/library/gui_manager_class.h"
#include "stdctrl/message/src/modal_message.h"
#include "stdctrl/message/src/msg_box.h"
#include "stdctrl/message/tests/message_fixture.h"
#include "stdctrl/param/tests/param_fixture.h"

namespace param_tests {
namespace {

using message_tests::ShownBox;
using VXRHartComps::BI_ABORT;
using VXRHartComps::BI_SUCCESS;
using VXRHCRVH__000Ctrl::frmModalMessage;

class OnlineMessageTest : public ParamPageTest {
 protected:
  static void SetUpTestSuite() {
    ParamPageTest::SetUpTestSuite();
    // The control library's own modal message object, in place of the fixture's double.
    static const plat::ClassEntry real = VXRHCRVH__000Ctrl::modalMessageClassEntry();
    if (const auto held = plat::findClass(VXRHCRVH__000Ctrl::kModalMessageProgId))
      plat::removeClass(held->clsid);
    plat::addClass(real);
  }

  ComPtr<VXRHCRVH__000Vav::_CDDDTMGUI> manager() {
    return plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(container->ComponentModel()->DDGUI());
  }
  // The variable as the kernel hands it to a method: typed.
  ComPtr<VXRHartTypes::_CVariable> variable(std::string_view name) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    return container->ComponentModel()->DDKernel()->GetVariable(d.get());
  }
  static ShownBox boxOf(plat::HWND w) {
    return ShownBox(dynamic_cast<frmModalMessage*>(plat::Form::fromWindow(w))->MsgBox()->Page());
  }
};

TEST_F(OnlineMessageTest, TheFocusedWindowAsksForAValueThatOnlyEnterWrites) {
  openOnline("64");
  if (HasFatalFailure()) return;
  plat::invokeByName(form.Controls().Extender("window").get(), "SetFocus", plat::DISPATCH_METHOD,
                     {});
  ui.pump();
  ASSERT_EQ(manager()->ActiveControl().get(), static_cast<VXRHartComps::IDDDTMGUI*>(container));
  struct Case {
    int key;
    VXRHartComps::enumDDBuiltinResponses answer;
    std::int32_t value;
  };
  for (const Case& c :
       {Case{plat::VK_RETURN, BI_SUCCESS, 1234}, Case{plat::VK_ESCAPE, BI_ABORT, 0}}) {
    ComPtr<VXRHartTypes::_CVariable> password = variable("EnteredPassword");
    password->Value(Variant(0));
    std::string prompt;
    ui.onNextModal([&](plat::HWND w) {
      const ShownBox box = boxOf(w);
      prompt = box.message()->Caption();
      EXPECT_EQ(box.page->Items()->Count(), 2);
      ui.type("1234");
      EXPECT_EQ(box.edit()->ValueText(), "1234");
      EXPECT_TRUE(box.buttonEnabled(1));
      ui.key(c.key);
    });
    std::int32_t id = 0;
    EXPECT_EQ(
        container->ComponentModel()->DDGUI()->ShowUserMessage(
            id, VXRHartComps::ddmiInput, "Password", "Enter the password", "", -1, password.get()),
        c.answer);
    EXPECT_EQ(prompt, "Enter the password");
    EXPECT_EQ(password->Value().toI4(), c.value);
  }
}

TEST_F(OnlineMessageTest, ATimedMessageWithoutFocusedWindowClosesItselfOnTheObjectsWindow) {
  openOnline("64");
  if (HasFatalFailure()) return;
  manager()->ActiveControl(nullptr);
  // The business object's message object, titled with the driver's name.
  auto control = plat::query<VXRHCRVH__000Vav::IGuiCtrl>(manager()->MessageControl());
  ASSERT_TRUE(plat::query<VXRHCRVH__000Ctrl::_clsModalMessage>(control));
  EXPECT_EQ(control->Title(), kVireoServer);
  std::vector<std::string> captions;
  std::string title;
  ui.onNextModal([&](plat::HWND w) {
    title = plat::Form::fromWindow(w)->Caption();
    const ShownBox box = boxOf(w);
    ui.advance(150);
    for (int i = 0; i < 3; ++i) {
      captions.push_back(box.buttonCaption(1));
      ui.advance(1000);
    }
  });
  std::int32_t id = 0;
  EXPECT_EQ(container->ComponentModel()->DDGUI()->ShowUserMessage(
                id, VXRHartComps::ddmiInformation, "Zero trim", "Please wait", "", 2, nullptr),
            BI_SUCCESS);
  EXPECT_EQ(captions, (std::vector<std::string>{"0.0%", "50.0%", "100.0%"}));
  EXPECT_EQ(title, "Zero trim");
}

}  // namespace
}  // namespace param_tests

namespace param_tests {
namespace {

// A download the frame asks while the online window is focused, with private dialogs: the
// driver's check before the download finds the password set offline refused by the device (it
// answers the test write of the password with 16) and says so inside the job's wait; the
// focused window shows the message in its message window, Enter acknowledges it, and the
// download ends as the method decides: aborted before anything is written.
TEST_F(OnlineMessageTest, ADownloadsPasswordCheckAsksInTheFocusedWindowInsideTheJob) {
  openOnline("64");
  if (HasFatalFailure()) return;
  FDT::FdtBool ok = 0;
  ASSERT_EQ(dtm->PrivateDialogEnabled(-1, &ok), plat::S_OK);
  ASSERT_TRUE(ok);
  plat::invokeByName(form.Controls().Extender("window").get(), "SetFocus", plat::DISPATCH_METHOD,
                     {});
  ui.pump();
  ASSERT_EQ(manager()->ActiveControl().get(), static_cast<VXRHartComps::IDDDTMGUI*>(container));
  HartEmulator::Fault refused;
  refused.command = 160;
  refused.arg = 16;
  line->device.addFault(refused);
  line->device.clearTranscript();
  std::string prompt, caption;
  int buttons = 0;
  bool active = false;
  ui.onNextModal([&](plat::HWND w) {
    const ShownBox box = boxOf(w);
    prompt = box.message()->Caption();
    buttons = box.buttonEnabled(1) ? 1 : 0;
    caption = plat::Form::fromWindow(w)->Caption();
    active = plat::GetActiveWindow() == w;
    ui.key(plat::VK_RETURN);
  });
  auto online = plat::query<FDT::IDtmOnlineParameter>(dtm.get());
  ASSERT_TRUE(online);
  const std::size_t from = mark();
  ASSERT_EQ(online->DownloadRequest("dl", "FDT", &ok), plat::S_OK);
  ASSERT_TRUE(ok);
  ASSERT_TRUE(frameTold("OnDownloadFinished DTM1 dl", from));
  EXPECT_NE(prompt.find("The password set in the offline menu is wrong!"), std::string::npos)
      << prompt;
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(caption, "check before download");
  EXPECT_TRUE(active);
  EXPECT_TRUE(frameTold("OnDownloadFinished DTM1 dl 0", from));
  bool told = false;
  for (const std::string& call : frame->calls())
    told = told ||
           call.find("Download aborted by user, password does not match.") != std::string::npos;
  EXPECT_TRUE(told);
  // The test write was refused; no write command of the data set followed it.
  std::vector<int> sent;
  for (const HartEmulator::Exchange& e : line->device.transcript()) sent.push_back(e.command);
  EXPECT_NE(std::find(sent.begin(), sent.end(), 160), sent.end());
  for (int command : sent)
    EXPECT_TRUE(command == 159 || command == 160 || command < 100 || command == 171) << command;
}

}  // namespace
}  // namespace param_tests
