// clsFdtDialogProvider: the user messages of DD methods shown as dialogs of the frame. Used
// as a GUI manager (IDDDTMGUI), it serves ShowUserMessage only; the other members do nothing
// or answer nothing.
//
// Contract of ShowUserMessage:
// - A critical message (icon 16) goes to the frame's OnErrorMessage and answers BI_SUCCESS;
//   a frame without IDtmEvents makes it fail.
// - Any other message fills "FdtDialogMessage.xml" ($(TYPE), $(BUTTONS), $(BUTTON_DEFAULT) by
//   the icon, left as they are for an icon outside the table; $(TITLE) escaped; $(BODY) the
//   prompt in the model's language and, with an input variable, its fdt:DtmVariable, a
//   secret's value masked) and hands it to the frame's IDtmDialog. Without IDtmDialog, or
//   when UserDialog fails, the frame gets "Parent Container doesn't support IDtmDialog
//   interface" (when it offers IDtmEvents) and the answer is BI_ABORT.
// - The answer is BI_SUCCESS only when its FDTUserMessage reads resultMessage "buttonOk";
//   only then is an entered value written into the input variable (a secret answered with
//   its mask keeps its value). An answer without FDTUserMessage gives BI_ABORT; an answer that
//   does not parse, or lacks what the value needs after "buttonOk", fails the call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/library/frame_dialog_provider.h"
#include "interfaces/library/model_provider.h"
#include "platform/com/weak_ref.h"
#include "platform/xml/xml.h"

namespace VXRHCRVH__000Vav {

class clsFdtDialogProvider final
    : public plat::Implements<_clsFdtDialogProvider, VXRHartComps::GuiDefaults> {
 public:
  void Initialize(IFdtModelProvider* ModelProvider) override { provider_ = ModelProvider; }
  plat::ComPtr<IFdtModelProvider> ModelProvider() override { return provider_.get(); }
  bool PrivateDialogsEnabled() override {
    const plat::ComPtr<IFdtModelProvider> provider = provider_.get();
    return !provider || provider->PrivateDialogsEnabled();
  }

  void ComponentModel(VXRHartComps::IDDComponents* v) override;
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return model_.get(); }
  VXRHartComps::enumDDBuiltinResponses ShowUserMessage(
      std::int32_t& DisplayId, VXRHartComps::enumDDMessageIcon Icon, std::string_view Title,
      std::string_view Prompt, std::string_view HelpString = {}, std::int32_t DelayTime = -1,
      VXRHartTypes::_CVariable* InputVar = nullptr) override;

  // The value of an answer document for the input variable (Empty when the answer's data type
  // is unknown); raises when the answer lacks what its data type needs.
  static plat::Variant AnswerValue(const plat::XmlDocument& answer);

 private:
  // The component model and the model provider are back references: the model's GUI and the
  // provider's message control hold the dialog provider. The provider lists
  // plat::WeakReferenceable (the business object does).
  plat::WeakRef<VXRHartComps::IDDComponents> model_;
  plat::WeakRef<IFdtModelProvider> provider_;
};

}  // namespace VXRHCRVH__000Vav
