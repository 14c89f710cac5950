#include "testing/doubles/message_control_double.h"

#include "interfaces/fdt/fdt.h"
#include "platform/com/classes.h"
#include "stdlib/hostdata/dialog_provider.h"

namespace testing_support {

namespace {
MessageControlDouble* lastMade = nullptr;

plat::ComPtr<VXRHCRVH__000Vav::_clsFdtDialogProvider> providerOf(
    const plat::ComPtr<plat::Unknown>& d) {
  return plat::query<VXRHCRVH__000Vav::_clsFdtDialogProvider>(d);
}
}  // namespace

MessageControlDouble::MessageControlDouble() { lastMade = this; }
MessageControlDouble::~MessageControlDouble() {
  if (lastMade == this) lastMade = nullptr;
}

void MessageControlDouble::registerClass() {
  static const plat::ClassEntry kEntry = plat::classEntry<MessageControlDouble, ModalMessageClass>(
      "clsModalMessage", kModalMessageProgId);
  // The double takes the ProgID over from the control library's own class where a test links
  // that library in.
  if (const auto held = plat::findClass(kModalMessageProgId); held && held->clsid != kEntry.clsid)
    plat::removeClass(held->clsid);
  plat::addClass(kEntry);
}

MessageControlDouble* MessageControlDouble::last() { return lastMade; }

const plat::DispatchTable& MessageControlDouble::dispatchTable() {
  using S = MessageControlDouble;
  static const plat::DispatchTable table{
      {"fdtDialog", 1,
       plat::DISPATCH_PROPERTYGET | plat::DISPATCH_PROPERTYPUT | plat::DISPATCH_PROPERTYPUTREF, 0,
       0,
       [](void* p, std::uint16_t kind, plat::DispatchArgs& a) -> plat::Variant {
         S* self = static_cast<S*>(p);
         if (kind == plat::DISPATCH_PROPERTYGET) return plat::Variant::dispatch(self->dialog_);
         self->dialog_ = a.putValue().object();
         return {};
       }},
  };
  return table;
}

void MessageControlDouble::ComponentModel(VXRHartComps::IDDComponents* v) {
  model_ = v;
  if (auto gui = plat::query<VXRHartComps::IDDDTMGUI>(dialog_)) gui->ComponentModel(v);
}

MessageControlDouble::enumDDBuiltinResponses MessageControlDouble::ShowUserMessage(
    std::int32_t& DisplayId, VXRHartComps::enumDDMessageIcon Icon, std::string_view Title,
    std::string_view Prompt, std::string_view HelpString, std::int32_t DelayTime,
    VXRHartTypes::_CVariable* InputVar) {
  messages_.push_back(std::to_string(static_cast<int>(Icon)) + " " + std::string(Title) + " " +
                      std::string(Prompt));
  auto provider = providerOf(dialog_);
  if (!provider) return VXRHartComps::BI_ERROR;
  if (Icon == VXRHartComps::ddmiCritical) {
    if (auto modelProvider = provider->ModelProvider())
      if (auto events = plat::query<FDT::IDtmEvents>(modelProvider->ParentContainer()))
        events->OnErrorMessage(modelProvider->systemTag(), Prompt);
    return VXRHartComps::BI_ABORT;
  }
  if (!provider->PrivateDialogsEnabled()) {
    auto gui = plat::query<VXRHartComps::IDDDTMGUI>(dialog_);
    if (!gui) return VXRHartComps::BI_ERROR;
    return gui->ShowUserMessage(DisplayId, Icon, Title, Prompt, HelpString, DelayTime, InputVar);
  }
  messages_.push_back("Form " + std::string(Title) + " " + std::string(Prompt));
  return privateAnswer_;
}

}  // namespace testing_support
