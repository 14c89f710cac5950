#include "stdctrl/message/src/modal_message.h"

#include <cmath>
#include <cstdio>

#include "interfaces/fdt/fdt.h"
#include "interfaces/library/frame_dialog_provider.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/input_router.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/win/clock.h"
#include "stdctrl/message/src/msg_box.h"
#include "stdctrl/support/ctrl_api32_helpers.h"
#include "stdctrl/support/std_code_ctl_compat.h"
#include "stdctrl/tools/shared_tools.h"

namespace VXRHCRVH__000Ctrl {
namespace {

using plat::ComPtr;
using plat::Variant;
using VXRHartComps::BI_ABORT;
using VXRHartComps::BI_ERROR;
using VXRHartComps::BI_SUCCESS;

constexpr std::int32_t kMessageClientWidth = 5100, kMessageClientHeight = 3270;  // twips
constexpr std::string_view kMessageTimer = "Timer1";
constexpr plat::DesignProperty kMessageTimerLook[] = {{"Interval", 100}};
constexpr plat::DesignedControl kMessageFormDesign[] = {
    {kMessageTimer, plat::ui::kTimerProgId, {}, 0, 0, 0, 0, kMessageTimerLook},
};
constexpr std::int32_t kMessageUndecided = -6, kMessageCancelled = -2;
constexpr std::int32_t kMessageOkText = 1362;
constexpr int kMessageArrowPointer = 1, kMessageDefaultPointer = 0;
constexpr std::int32_t kMessageCriticalIcon = 16;

// Whole seconds of an OLE date, so that two times compare by the second boundaries between them.
std::int64_t messageWholeSeconds(double oleDate) {
  return static_cast<std::int64_t>(std::floor(std::llround(oleDate * 86400000.0) / 1000.0));
}

[[noreturn]] void messageNotImplemented() { plat::raiseError(plat::E_NOTIMPL); }

}  // namespace

plat::ClassEntry modalMessageClassEntry() {
  return plat::classEntry<clsModalMessage, _clsModalMessage>("clsModalMessage",
                                                             kModalMessageProgId);
}

std::shared_ptr<ModalMessageWindow> newModalMessageWindow() {
  return std::make_shared<frmModalMessage>();
}

// ---- frmModalMessage ------------------------------------------------------------------------

class frmModalMessage::ButtonSink final : public plat::Implements<__clsMsgBox> {
 public:
  explicit ButtonSink(frmModalMessage* form) : form_(form) {}
  void ButtonClick(std::int32_t ButtonCode) override {
    if (form_) form_->m_MsgBox_ButtonClick(ButtonCode);
  }
  void drop() { form_ = nullptr; }

 private:
  frmModalMessage* form_;
};

frmModalMessage::frmModalMessage() {
  BorderStyle(plat::vbFixedDialog);
  StartUpPosition(plat::vbStartUpScreen);
  ShowInTaskbar(false);
  Move(0, 0, kMessageClientWidth, kMessageClientHeight);
}

frmModalMessage::~frmModalMessage() {
  if (sink_) sink_->drop();
  if (box_) box_->Advise(nullptr);
}

std::span<const plat::DesignedControl> frmModalMessage::designedControls() const {
  return kMessageFormDesign;
}

void frmModalMessage::Form_Load() {
  result_ = kMessageCancelled;
  unloaded_ = false;
  plat::FontSpec font = Controls().ambient().Font;
  font.name = "Arial";
  font.sizePoints = 8.25;
  Controls().setFont(font);
  Controls().setHandler(kMessageTimer, "Timer", [this](std::span<Variant>) { onTimer(); });
}

void frmModalMessage::CreateMsgBox(std::int32_t Icon, std::string_view Title,
                                   std::string_view Prompt, std::string_view HelpString,
                                   std::int32_t DelayTime, VXRHartTypes::_CVariable* InputVar) {
  if (!loaded()) Load();
  result_ = kMessageUndecided;
  box_ = plat::makeObject<clsMsgBox>();
  sink_ = plat::makeObject<ButtonSink>(this);
  box_->Advise(sink_.get());
  icon_ = Icon;
  title_ = std::string(Title);
  prompt_ = std::string(Prompt);
  help_ = std::string(HelpString);
  inputVar_ = InputVar;
  delayTime_ = DelayTime < 0 || DelayTime >= 2 ? DelayTime : 2;
  plat::ui::setScreenMousePointer(kMessageArrowPointer);
  Show(1);
  plat::ui::setScreenMousePointer(kMessageDefaultPointer);
}

void frmModalMessage::Form_Activate() {
  try {
    if (topmost_) API32Helpers::SetTopMost(hWnd(), true);
    Caption(title_);
    if (!box_) plat::raiseError(plat::rt::ObjectNotSet, "frmModalMessage");
    box_->CreateMsgBox(&Controls(), icon_, title_, prompt_, help_, delayTime_, inputVar_.get(),
                       true);
    startTime_ = plat::currentClock().now();
  } catch (const plat::ComError&) {
    // As Cancel; the window closes once its showing has ended (closed inside its own
    // activation, the window would be shown again).
    result_ = kMessageCancelled;
    plat::PostMessage(hWnd(), plat::WM_CLOSE, 0, 0);
  }
}

void frmModalMessage::onTimer() {
  if (startTime_ <= 0 || delayTime_ <= -1 || !box_) return;
  const std::int64_t elapsed =
      messageWholeSeconds(plat::currentClock().now()) - messageWholeSeconds(startTime_);
  if (elapsed > delayTime_) {
    plat::ignoreErrors([&] {
      if (ComPtr<VXRControls::_clsVXRButton> ok = box_->OkButton())
        plat::putProperty(ok->Control().get(), "Enabled", Variant(true));
    });
    okCaption(ToolsModule::standardText(kMessageOkText));
    result_ = 0;
    CloseMessage();
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(elapsed) * 100.0 / delayTime_);
  okCaption(text);
}

void frmModalMessage::okCaption(const std::string& text) {
  if (!box_) return;
  if (ComPtr<VXRControls::_clsVXRButton> ok = box_->OkButton())
    plat::putProperty(ok->Control().get(), "Caption", Variant(text));
}

void frmModalMessage::m_MsgBox_ButtonClick(std::int32_t ButtonCode) {
  result_ = ButtonCode == 1 ? 0 : kMessageCancelled;
  CloseMessage();
}

void frmModalMessage::CloseMessage() {
  if (ComPtr<clsMsgBox> box = box_) {
    box->Advise(nullptr);
    if (loaded()) box->RemoveMsgBox(&Controls());
    box_ = nullptr;
  }
  Unload();
}

void frmModalMessage::Form_Unload(int&) {
  if (ComPtr<clsMsgBox> box = box_) {
    box->Advise(nullptr);
    box->RemoveMsgBox(&Controls());
    box_ = nullptr;
  }
  startTime_ = 0;
  unloaded_ = true;
}

// ---- clsModalMessage ------------------------------------------------------------------------

const plat::DispatchTable& clsModalMessage::dispatchTable() {
  using S = clsModalMessage;
  static const plat::DispatchTable table{
      {"m_DTMTitle", 1, plat::DISPATCH_PROPERTYGET | plat::DISPATCH_PROPERTYPUT, 0, 0,
       [](void* p, std::uint16_t kind, plat::DispatchArgs& a) -> Variant {
         S* self = static_cast<S*>(p);
         if (kind == plat::DISPATCH_PROPERTYGET) return Variant(self->title_);
         self->title_ = a.putValue().toText();
         return {};
       }},
      {"fdtDialog", 2,
       plat::DISPATCH_PROPERTYGET | plat::DISPATCH_PROPERTYPUT | plat::DISPATCH_PROPERTYPUTREF, 0,
       0,
       [](void* p, std::uint16_t kind, plat::DispatchArgs& a) -> Variant {
         S* self = static_cast<S*>(p);
         if (kind == plat::DISPATCH_PROPERTYGET)
           return Variant::dispatch(ComPtr<plat::Unknown>(self->dialog_));
         self->dialog_ = plat::query<VXRHartComps::IDDDTMGUI>(a.putValue().object());
         return {};
       }},
  };
  return table;
}

clsModalMessage::clsModalMessage() = default;

clsModalMessage::~clsModalMessage() {
  for (auto& [key, form] : forms_) form->Close();
}

void clsModalMessage::ErrorHandler(VXRHartComps::IDDErrorHandler*) { messageNotImplemented(); }
ComPtr<VXRHartComps::IDDErrorHandler> clsModalMessage::ErrorHandler() { messageNotImplemented(); }

void clsModalMessage::ComponentModel(VXRHartComps::IDDComponents* v) {
  modelWeak_ = nullptr;
  modelStrong_ = nullptr;
  if (v && plat::query<plat::IWeakReferenceSource>(v))
    modelWeak_ = plat::WeakRef<VXRHartComps::IDDComponents>(v);
  else
    modelStrong_ = v;
  if (dialog_) dialog_->ComponentModel(v);
}

ComPtr<VXRHartComps::IDDComponents> clsModalMessage::ComponentModel() {
  return modelStrong_ ? modelStrong_ : modelWeak_.get();
}

void clsModalMessage::LanguageID(std::string_view v) {
  StdCodeCtlCompat::LanguageKey("|" + std::string(v));
}
std::string clsModalMessage::LanguageID() { messageNotImplemented(); }
ComPtr<VXRHartComps::IDDDebugTracer> clsModalMessage::TraceObject() { messageNotImplemented(); }
void clsModalMessage::ShowObject(VXRHartTypes::_CObject*) { messageNotImplemented(); }
void clsModalMessage::HideObject(VXRHartTypes::_CObject*) { messageNotImplemented(); }
void clsModalMessage::ObjectError(VXRHartTypes::_CObject*, std::int32_t) {
  messageNotImplemented();
}
void clsModalMessage::ResponseCodeError(std::span<const std::uint8_t>,
                                        VXRHartTypes::_CTransactionDef*) {
  messageNotImplemented();
}
void clsModalMessage::EvaluationError(std::string_view) { messageNotImplemented(); }
Variant clsModalMessage::GetObjectValue(VXRHartTypes::_CObject*) { messageNotImplemented(); }
void clsModalMessage::LifeSignal(VXRHartComps::enumGuiLifeSignal, const Variant&) {
  messageNotImplemented();
}
void clsModalMessage::SetStartMenu(std::string_view) { messageNotImplemented(); }
bool clsModalMessage::Enabled() { messageNotImplemented(); }
void clsModalMessage::Enabled(bool) { messageNotImplemented(); }
void clsModalMessage::CollectRefreshData(VXRHartTypes::_CDefinitionSet*) {
  messageNotImplemented();
}
bool clsModalMessage::IsOnline() { messageNotImplemented(); }
void clsModalMessage::IsOnline(bool) { messageNotImplemented(); }
VXRHCRVH__000Vav::enumGuiActions clsModalMessage::ActionType() { messageNotImplemented(); }
void clsModalMessage::ActionType(VXRHCRVH__000Vav::enumGuiActions) { messageNotImplemented(); }
void clsModalMessage::RefreshAllData() { messageNotImplemented(); }
bool clsModalMessage::SynchronousMode() { messageNotImplemented(); }
void clsModalMessage::SynchronousMode(bool) { messageNotImplemented(); }

clsModalMessage::enumDDBuiltinResponses clsModalMessage::ShowUserMessage(
    std::int32_t& DisplayId, VXRHartComps::enumDDMessageIcon Icon, std::string_view Title,
    std::string_view Prompt, std::string_view HelpString, std::int32_t DelayTime,
    VXRHartTypes::_CVariable* InputVar) {
  ComPtr<VXRHCRVH__000Vav::_clsFdtDialogProvider> provider;
  ComPtr<VXRHCRVH__000Vav::_CDDDTMGUI> gui;
  plat::ignoreErrors(
      [&] { provider = plat::query<VXRHCRVH__000Vav::_clsFdtDialogProvider>(dialog_); });
  plat::ignoreErrors([&] {
    if (ComPtr<VXRHartComps::IDDComponents> model = ComponentModel())
      gui = plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(model->DDGUI());
  });
  if (!provider) return BI_ERROR;
  ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> modelProvider;
  ComPtr<FDT::IDtmEvents> events;
  plat::ignoreErrors([&] {
    modelProvider = provider->ModelProvider();
    events = plat::query<FDT::IDtmEvents>(modelProvider->ParentContainer());
  });
  if (Icon == kMessageCriticalIcon) {
    if (!events) plat::raiseError(plat::rt::ObjectNotSet, "clsModalMessage");
    plat::check(events->OnErrorMessage(modelProvider->systemTag(), Prompt));
    return BI_ABORT;
  }
  if (!provider->PrivateDialogsEnabled())
    return dialog_->ShowUserMessage(DisplayId, Icon, Title, Prompt, HelpString, DelayTime,
                                    InputVar);
  if (gui)
    if (ComPtr<VXRHartComps::IDDDTMGUI> active = gui->ActiveControl())
      return active->ShowUserMessage(DisplayId, Icon, Title, Prompt, HelpString, DelayTime,
                                     InputVar);
  return ShowModalForm(DisplayId, Icon, Title, Prompt, HelpString, DelayTime, InputVar, gui.get());
}

clsModalMessage::enumDDBuiltinResponses clsModalMessage::ShowModalForm(
    std::int32_t& DisplayId, std::int32_t Icon, std::string_view Title, std::string_view Prompt,
    std::string_view HelpString, std::int32_t DelayTime, VXRHartTypes::_CVariable* InputVar,
    VXRHCRVH__000Vav::_CDDDTMGUI* gui) {
  if (gui && gui->InplaceAcknowledge()) return BI_SUCCESS;
  // The window stays alive while it is shown, also when it is taken out of the list meanwhile.
  auto form = std::make_shared<frmModalMessage>();
  form->Load();
  DisplayId = static_cast<std::int32_t>(form->hWnd());
  forms_.emplace_back("H" + std::to_string(DisplayId), form);
  form->Caption(title_ + " - " + std::string(Title));
  form->Topmost(true);
  form->CreateMsgBox(Icon, Title, Prompt, HelpString, DelayTime, InputVar);
  return form->MsgBoxResult() == 0 ? BI_SUCCESS : BI_ABORT;
}

void clsModalMessage::HideUserMessage(std::int32_t DisplayId) {
  const std::string key = "H" + std::to_string(DisplayId);
  for (auto& [k, form] : std::vector(forms_))
    if (k == key) form->Close();
  PurgeClosedForms();
}

bool clsModalMessage::QueryClose() {
  for (auto& [k, form] : std::vector(forms_)) form->Close();
  PurgeClosedForms();
  return false;
}

void clsModalMessage::PurgeClosedForms() {
  std::size_t index = 0;
  while (index < forms_.size()) {
    if (forms_[index].second->Unloaded()) {
      std::shared_ptr<frmModalMessage> form = std::move(forms_[index].second);
      forms_.erase(forms_.begin() + static_cast<std::ptrdiff_t>(index));
      form->Unload();
    } else {
      ++index;
    }
  }
}

}  // namespace VXRHCRVH__000Ctrl
