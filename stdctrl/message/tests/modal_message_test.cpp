// The modal message object: where a message goes and what is answered, its windows kept and
// closed, its own window's delay, buttons and close box, and the members it does not serve.
#include "stdctrl/message/src/modal_message.h"
#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/library/frame_dialog_provider.h"
#include "interfaces/library/gui_manager_class.h"
#include "platform/ui/form.h"
#include "stdctrl/message/src/msg_box.h"
#include "stdctrl/message/tests/message_fixture.h"
#include "stdctrl/message/tests/modal_message_probe.h"
#include "stdctrl/support/std_code_ctl_compat.h"
#include "stdctrl/tools/tests/tools_fixture.h"
#include "testing/doubles/business_object_double.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/gui_manager_class_double.h"
#include "testing/error_of.h"
#include "testing/stand_in_frame.h"

namespace message_tests {
namespace {

using VXRHartComps::BI_ABORT;
using VXRHartComps::BI_CONTINUE;
using VXRHartComps::BI_ERROR;
using VXRHartComps::BI_SUCCESS;
using VXRHCRVH__000Ctrl::clsModalMessage;
using VXRHCRVH__000Ctrl::frmModalMessage;

// Who showed a message, as a line: the GUI and its prompt.
using Shown = std::vector<std::string>;

// A GUI that answers every message with BI_CONTINUE and notes it.
class AnsweringGui final : public plat::Implements<VXRHartComps::GuiDefaults> {
 public:
  AnsweringGui(std::string who, Shown& shown) : who_(std::move(who)), shown_(shown) {}
  VXRHartComps::enumDDBuiltinResponses ShowUserMessage(std::int32_t&,
                                                       VXRHartComps::enumDDMessageIcon,
                                                       std::string_view, std::string_view Prompt,
                                                       std::string_view, std::int32_t,
                                                       VXRHartTypes::_CVariable*) override {
    shown_.push_back(who_ + " " + std::string(Prompt));
    return BI_CONTINUE;
  }
  void ComponentModel(VXRHartComps::IDDComponents* v) override { model = v; }
  ComPtr<VXRHartComps::IDDComponents> model;

 private:
  std::string who_;
  Shown& shown_;
};

// The frame's dialog provider: its model provider decides on private dialogs.
class ProviderDouble final
    : public plat::Implements<VXRHCRVH__000Vav::_clsFdtDialogProvider, VXRHartComps::GuiDefaults> {
 public:
  explicit ProviderDouble(Shown& shown)
      : gui_(plat::makeObject<AnsweringGui>("frame dialog", shown)) {}
  void Initialize(VXRHCRVH__000Vav::IFdtModelProvider* p) override { provider_ = p; }
  ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> ModelProvider() override { return provider_; }
  bool PrivateDialogsEnabled() override { return !provider_ || provider_->PrivateDialogsEnabled(); }
  void ComponentModel(VXRHartComps::IDDComponents* v) override { model = v; }
  VXRHartComps::enumDDBuiltinResponses ShowUserMessage(std::int32_t& id,
                                                       VXRHartComps::enumDDMessageIcon icon,
                                                       std::string_view t, std::string_view p,
                                                       std::string_view h, std::int32_t d,
                                                       VXRHartTypes::_CVariable* v) override {
    return gui_->ShowUserMessage(id, icon, t, p, h, d, v);
  }
  ComPtr<VXRHartComps::IDDComponents> model;

 private:
  ComPtr<AnsweringGui> gui_;
  ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> provider_;
};

using ManagerDouble = testing_support::GuiManagerClassDouble;

class ModalMessageTest : public tools_tests::HostedEditTest {
 protected:
  ModalMessageTest() {
    dtm->systemTag("DTM1");
    dtm->parentContainer(ComPtr<plat::Unknown>(static_cast<FDT::IDtmEvents*>(frame.get())));
    provider->Initialize(dtm.get());
    model->gui(manager);
    message->m_DTMTitle("Vireo");
    message->fdtDialog(provider.get());
    message->ComponentModel(model.get());
  }
  ~ModalMessageTest() override { message->QueryClose(); }

  VXRHartComps::enumDDBuiltinResponses show(std::int32_t icon, std::int32_t delay = -1) {
    std::int32_t id = 0;
    return message->ShowUserMessage(id, static_cast<VXRHartComps::enumDDMessageIcon>(icon), "Level",
                                    "Fill the tank", "", delay, nullptr);
  }
  // The message window of a modal loop and its box's page.
  static frmModalMessage* formOf(plat::HWND w) {
    return dynamic_cast<frmModalMessage*>(plat::Form::fromWindow(w));
  }
  static ShownBox boxOf(plat::HWND w) { return ShownBox(formOf(w)->MsgBox()->Page()); }
  // Answers the next message window by clicking its button, noting its caption.
  void answerWith(std::int32_t button) {
    ui.onNextModal([this, button](plat::HWND w) {
      shown.push_back("window " + plat::Form::fromWindow(w)->Caption());
      ui.click(boxOf(w).buttonWindow(button));
    });
  }

  Shown shown;
  ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  ComPtr<testing_support::BusinessObjectDouble> dtm =
      plat::makeObject<testing_support::BusinessObjectDouble>();
  ComPtr<ProviderDouble> provider = plat::makeObject<ProviderDouble>(shown);
  ComPtr<ManagerDouble> manager = plat::makeObject<ManagerDouble>();
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<clsModalMessage> message = plat::makeObject<clsModalMessage>();
};

TEST_F(ModalMessageTest, RoutesEachMessageAndPassesTheAnswerOn) {
  struct Case {
    const char* name;
    std::int32_t icon;
    bool provider, privateDialogs, active, inplace;
    Shown shown;
    VXRHartComps::enumDDBuiltinResponses answer;
  };
  const Case cases[] = {
      {"no provider", 48, false, true, false, false, {}, BI_ERROR},
      {"no provider, critical", 16, false, false, false, false, {}, BI_ERROR},
      {"critical, frame dialogs", 16, true, false, false, false, {"frame error"}, BI_ABORT},
      {"critical, private dialogs", 16, true, true, false, false, {"frame error"}, BI_ABORT},
      {"critical, active control", 16, true, true, true, false, {"frame error"}, BI_ABORT},
      {"frame dialogs", 48, true, false, true, false, {"frame dialog Fill the tank"}, BI_CONTINUE},
      {"frame dialogs, note",
       64,
       true,
       false,
       false,
       true,
       {"frame dialog Fill the tank"},
       BI_CONTINUE},
      {"active control", 64, true, true, true, false, {"active Fill the tank"}, BI_CONTINUE},
      {"active control before acknowledgement",
       48,
       true,
       true,
       true,
       true,
       {"active Fill the tank"},
       BI_CONTINUE},
      {"acknowledged in place", 64, true, true, false, true, {}, BI_SUCCESS},
      {"own window", 48, true, true, false, false, {"window Level"}, BI_SUCCESS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shown.clear();
    frame->clearCalls();
    message->fdtDialog(c.provider ? provider.get() : nullptr);
    dtm->privateDialogsEnabled(c.privateDialogs);
    manager->active = c.active ? plat::makeObject<AnsweringGui>("active", shown) : nullptr;
    manager->inplace = c.inplace;
    if (c.shown == Shown{"window Level"}) answerWith(1);
    EXPECT_EQ(show(c.icon), c.answer);
    Shown seen = shown;
    for (const std::string& call : frame->calls())
      if (call == "OnErrorMessage DTM1 Fill the tank") seen.push_back("frame error");
    EXPECT_EQ(seen, c.shown);
  }
}

TEST_F(ModalMessageTest, ACriticalMessageFailsWhenTheFrameTakesNoEvents) {
  frame->script().offersEvents = false;
  EXPECT_NE(testing_support::errorOf([&] { show(16); }), 0);
  EXPECT_TRUE(shown.empty());
}

TEST_F(ModalMessageTest, OwnWindowIsKeptUnderItsHandleCaptionedWithTheTitleAndTopmost) {
  std::int32_t id = 0;
  ui.onNextModal([&](plat::HWND w) {
    EXPECT_EQ(VXRHCRVH__000Ctrl::ModalMessageProbe::FormKeys(*message),
              (std::vector<std::string>{"H" + std::to_string(w)}));
    frmModalMessage* f = formOf(w);
    EXPECT_EQ(f->Caption(), "Level");
    EXPECT_TRUE(f->Topmost());
    EXPECT_TRUE(plat::ui::modalLoopDepth() > 0);
    ui.click(boxOf(w).buttonWindow(2));
  });
  EXPECT_EQ(
      message->ShowUserMessage(id, VXRHartComps::ddmiQuestion, "Level", "Fill?", "", -1, nullptr),
      BI_ABORT);
  ASSERT_EQ(VXRHCRVH__000Ctrl::ModalMessageProbe::FormKeys(*message),
            (std::vector<std::string>{"H" + std::to_string(id)}));
  EXPECT_TRUE(
      VXRHCRVH__000Ctrl::ModalMessageProbe::Form(*message, "H" + std::to_string(id))->Unloaded());
  message->HideUserMessage(id + 1);  // no such window: purges the closed one
  EXPECT_TRUE(VXRHCRVH__000Ctrl::ModalMessageProbe::FormKeys(*message).empty());
}

TEST_F(ModalMessageTest, HideUserMessageFromInsideTheLoopEndsTheMessageAsAborted) {
  std::int32_t id = 0;
  ui.onNextModal([&](plat::HWND) {
    ui.advance(300);
    message->HideUserMessage(id);
  });
  EXPECT_EQ(
      message->ShowUserMessage(id, VXRHartComps::ddmiInformation, "Level", "Wait", "", -1, nullptr),
      BI_ABORT);
  EXPECT_TRUE(VXRHCRVH__000Ctrl::ModalMessageProbe::FormKeys(*message).empty());
}

TEST_F(ModalMessageTest, QueryCloseClosesEveryWindowAndNeverRefuses) {
  std::vector<VXRHartComps::enumDDBuiltinResponses> answers;
  ui.onNextModal([&](plat::HWND) {
    ui.onNextModal([&](plat::HWND) {
      EXPECT_EQ(VXRHCRVH__000Ctrl::ModalMessageProbe::FormKeys(*message).size(), 2u);
      EXPECT_FALSE(message->QueryClose());
      EXPECT_TRUE(VXRHCRVH__000Ctrl::ModalMessageProbe::FormKeys(*message).empty());
    });
    answers.push_back(show(48));
  });
  answers.push_back(show(64));
  EXPECT_EQ(answers, (std::vector<VXRHartComps::enumDDBuiltinResponses>{BI_ABORT, BI_ABORT}));
}

TEST_F(ModalMessageTest, ATimedMessageShowsItsProgressAndClosesItselfAfterItsDelay) {
  struct Case {
    std::int32_t delay;
    std::vector<std::string> captions;  // at the activation and after each further second
  };
  const Case cases[] = {
      {0, {"0.0%", "50.0%", "100.0%"}},
      {1, {"0.0%", "50.0%", "100.0%"}},
      {2, {"0.0%", "50.0%", "100.0%"}},
      {5, {"0.0%", "20.0%", "40.0%", "60.0%", "80.0%", "100.0%"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    std::vector<std::string> seen;
    bool okEnabledAtFirst = true;
    ui.onNextModal([&](plat::HWND w) {
      const ShownBox box = boxOf(w);
      okEnabledAtFirst = box.buttonEnabled(1);
      ui.advance(150);  // a tick after the activation
      for (std::size_t i = 0; i < c.captions.size(); ++i) {
        seen.push_back(box.buttonCaption(1));
        ui.advance(1000);
      }
    });
    EXPECT_EQ(show(64, c.delay), BI_SUCCESS);
    EXPECT_FALSE(okEnabledAtFirst);
    EXPECT_EQ(seen, c.captions);
  }
}

TEST_F(ModalMessageTest, AMessageWithoutDelayWaitsForItsButtonAndAnythingButOkAborts) {
  for (const auto& [how, answer] : kClosings) {
    SCOPED_TRACE(static_cast<int>(how));
    ui.onNextModal([&, how = how](plat::HWND w) {
      const ShownBox box = boxOf(w);
      ui.advance(5000);
      EXPECT_EQ(box.buttonCaption(1), "OK");
      EXPECT_TRUE(box.buttonEnabled(1));
      closeMessage(ui, w, box, how);
      EXPECT_EQ(formOf(w), nullptr);
    });
    EXPECT_EQ(show(48), answer);
  }
}

TEST_F(ModalMessageTest, AnotherActivationDrawsTheBoxAnewAndRestartsTheDelay) {
  plat::Form other;
  std::vector<std::string> seen;
  ui.onNextModal([&](plat::HWND w) {
    frmModalMessage* f = formOf(w);
    ui.advance(1150);
    seen.push_back(boxOf(w).buttonCaption(1));
    const std::int32_t firstPage = f->MsgBox()->Handle();
    other.Show();
    ui.pump();
    f->Activate();
    ui.advance(150);
    seen.push_back(boxOf(w).buttonCaption(1));
    EXPECT_NE(f->MsgBox()->Handle(), firstPage);
    ui.advance(2000);
    seen.push_back(boxOf(w).buttonCaption(1));
    ui.advance(1000);
  });
  EXPECT_EQ(show(64, 2), BI_SUCCESS);
  EXPECT_EQ(seen, (std::vector<std::string>{"50.0%", "0.0%", "100.0%"}));
  other.Unload();
}

TEST_F(ModalMessageTest, AnErrorWhileDrawingClosesTheWindowAsCancelled) {
  // A variable named as the message item cannot become an item of the page.
  ComPtr<VXRHartTypes::_CVariable> broken =
      tools_tests::variableOf("vxrMsg", VXRHartTypes::ddvTInt);
  frmModalMessage form;
  ui.onNextModal([](plat::HWND) {});
  form.CreateMsgBox(80, "Level", "Enter", "", -1, broken.get());
  EXPECT_EQ(form.MsgBoxResult(), -2);
  EXPECT_TRUE(form.Unloaded());
}

TEST_F(ModalMessageTest, TheMembersItDoesNotServeRaiseNotImplementedWithoutText) {
  VXRHartComps::IDDDTMGUI* gui = message.get();
  VXRHCRVH__000Vav::IGuiCtrl* ctrl = message.get();
  const std::function<void()> calls[] = {
      [&] { gui->ErrorHandler(nullptr); },
      [&] { gui->ErrorHandler(); },
      [&] { gui->LanguageID(); },
      [&] { gui->TraceObject(); },
      [&] { gui->ShowObject(nullptr); },
      [&] { gui->HideObject(nullptr); },
      [&] { gui->ObjectError(nullptr, 0); },
      [&] { gui->ResponseCodeError({}, nullptr); },
      [&] { gui->EvaluationError("x"); },
      [&] { gui->GetObjectValue(nullptr); },
      [&] { gui->LifeSignal({}, Variant()); },
      [&] { ctrl->SetStartMenu("m"); },
      [&] { ctrl->Enabled(); },
      [&] { ctrl->Enabled(true); },
      [&] { ctrl->CollectRefreshData(nullptr); },
      [&] { ctrl->IsOnline(); },
      [&] { ctrl->IsOnline(true); },
      [&] { ctrl->ActionType(); },
      [&] { ctrl->ActionType({}); },
      [&] { ctrl->RefreshAllData(); },
      [&] { ctrl->SynchronousMode(); },
      [&] { ctrl->SynchronousMode(true); },
  };
  const plat::ComError notImplemented =
      testing_support::raised([] { plat::raiseError(plat::E_NOTIMPL); });
  for (std::size_t i = 0; i < std::size(calls); ++i) {
    const plat::ComError e = testing_support::raised(calls[i]);
    EXPECT_EQ(static_cast<std::uint32_t>(e.number()), 0x80004001u) << i;
    // No text of its own: the platform's text of the number.
    EXPECT_EQ(e.description(), notImplemented.description()) << i;
    EXPECT_EQ(e.source(), "") << i;
  }
  // The locks are answered.
  EXPECT_EQ(gui->SetUILock(), 0);
  EXPECT_FALSE(gui->IsUILocked());
  gui->ReleaseUILock(1);
  gui->StopCurrentEditing();
}

TEST_F(ModalMessageTest, TitleLanguageDialogAndModelAsTheBusinessObjectSetsThem) {
  auto fresh = plat::makeObject<clsModalMessage>();
  auto dialog = plat::makeObject<ProviderDouble>(shown);
  plat::Unknown* late = static_cast<VXRHCRVH__000Ctrl::_clsModalMessage*>(fresh.get());
  plat::invokeByName(
      late, "fdtDialog", plat::DISPATCH_PROPERTYPUTREF,
      {Variant::dispatch(ComPtr<plat::Unknown>(plat::query<plat::Unknown>(dialog)))});
  plat::invokeByName(late, "m_DTMTitle", plat::DISPATCH_PROPERTYPUT,
                     {Variant(std::string("VXRHCRV56E50202"))});
  EXPECT_EQ(fresh->Title(), "VXRHCRV56E50202");
  plat::query<VXRHCRVH__000Vav::IGuiCtrl>(fresh)->Title("Vireo");
  EXPECT_EQ(plat::invokeByName(late, "m_DTMTitle", plat::DISPATCH_PROPERTYGET, {}).toText(),
            "Vireo");
  EXPECT_EQ(fresh->fdtDialog().get(), static_cast<VXRHartComps::IDDDTMGUI*>(dialog.get()));
  fresh->ComponentModel(model.get());
  EXPECT_EQ(dialog->model.get(), static_cast<VXRHartComps::IDDComponents*>(model.get()));
  EXPECT_EQ(fresh->ComponentModel().get(), static_cast<VXRHartComps::IDDComponents*>(model.get()));
  tools_tests::LanguageScope keep("");
  fresh->LanguageID("de");
  EXPECT_EQ(VXRHCRVH__000Ctrl::StdCodeCtlCompat::LanguageKey(), "|de");
}

}  // namespace
}  // namespace message_tests
