// The modal message object of the GUI library for tests of the business object: created by
// the ProgID "VXRHCRVH__000Ctrl.clsModalMessage" once a test registers it (registerClass), and
// serving as the GUI managers' message control.
// - fdtDialog (late bound: get, let and set) holds the frame dialog provider; setting the
//   object's ComponentModel sets the same model on it.
// - ShowUserMessage answers BI_ERROR without a provider; a critical message goes to the frame's
//   OnErrorMessage (the provider's model provider's container and system tag, the prompt as
//   given) and answers BI_ABORT; any other message goes to the provider's ShowUserMessage
//   while the provider's PrivateDialogsEnabled is False, and is shown in the object's own form
//   otherwise: recorded as "Form <title> <prompt>" and answered with privateAnswer (BI_SUCCESS),
//   its input variable given privateInput when one is set.
// Every message is recorded in messages(), in order, as "<icon> <title> <prompt>". The last
// object made is kept in last().
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/gui_defaults.h"
#include "platform/dispatch/dispatch.h"

namespace testing_support {

inline constexpr std::string_view kModalMessageProgId = "VXRHCRVH__000Ctrl.clsModalMessage";

struct ModalMessageClass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{7D2F4C19-8B3E-4A61-9C57-2E0B6D8F1A41}",
                       "{7D2F4C19-8B3E-4A61-9C57-2E0B6D8F1A42}");
};

class MessageControlDouble final
    : public plat::DispatchObject<MessageControlDouble, ModalMessageClass,
                                  VXRHartComps::GuiDefaults> {
 public:
  template <class T>
  using ComPtr = plat::ComPtr<T>;
  using enumDDBuiltinResponses = VXRHartComps::enumDDBuiltinResponses;

  MessageControlDouble();
  ~MessageControlDouble() override;

  // Puts the class into the class table under its ProgID, in place of a class held there.
  static void registerClass();
  // The object made last (null before the first).
  static MessageControlDouble* last();

  static const plat::DispatchTable& dispatchTable();

  // --- script and record --------------------------------------------------------------------
  const std::vector<std::string>& messages() const { return messages_; }
  void privateAnswer(enumDDBuiltinResponses a) { privateAnswer_ = a; }
  // What the own form's answer puts into a message's input variable (the option chosen, the
  // value entered); without one the variable keeps its value.
  void privateInput(std::optional<plat::Variant> v) { privateInput_ = std::move(v); }
  const ComPtr<plat::Unknown>& fdtDialog() const { return dialog_; }
  void fdtDialog(ComPtr<plat::Unknown> d) { dialog_ = std::move(d); }

  // --- IDDDTMGUI ------------------------------------------------------------------------------
  void ComponentModel(VXRHartComps::IDDComponents* v) override;
  ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return model_; }
  enumDDBuiltinResponses ShowUserMessage(std::int32_t& DisplayId,
                                         VXRHartComps::enumDDMessageIcon Icon,
                                         std::string_view Title, std::string_view Prompt,
                                         std::string_view HelpString, std::int32_t DelayTime,
                                         VXRHartTypes::_CVariable* InputVar) override;

 private:
  ComPtr<plat::Unknown> dialog_;
  ComPtr<VXRHartComps::IDDComponents> model_;
  std::vector<std::string> messages_;
  enumDDBuiltinResponses privateAnswer_ = VXRHartComps::BI_SUCCESS;
  std::optional<plat::Variant> privateInput_;
};

}  // namespace testing_support
