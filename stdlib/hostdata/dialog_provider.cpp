#include "stdlib/hostdata/dialog_provider.h"

#include "stdlib/hostdata/document_support.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/xml_converter.h"
#include "stdlib/infra/xml_dom.h"
#include "stdlib/infra/xml_tools.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartComps;
using plat::ComPtr;
using plat::Variant;

namespace {

constexpr const char* kDialogProviderSource = "clsFdtDialogProvider";
constexpr std::string_view kNoDialog = "Parent Container doesn't support IDtmDialog interface";

// The dialog's kind and buttons by the message's icon.
struct IconWords {
  enumDDMessageIcon icon;
  std::string_view type, buttons, defaultButton;
};
constexpr IconWords kIconWords[] = {
    {ddmiQuestion, "messageQuestion", "buttonsOkCancel", "buttonCancel"},
    {ddmiInput, "messageQuestion", "buttonsOkCancel", "buttonCancel"},
    {ddmiExclamation, "messageExclamation", "buttonsOkCancel", "buttonCancel"},
    {ddmiInformation, "messageInformation", "buttonsOkCancel", "buttonOk"},
};
static_assert(std::size(kIconWords) == 4, "every icon but the critical one has a dialog");

// The value rules of the frame's dialog answers.
constexpr documents::ValueRules kAnswerValues{};

}  // namespace

void clsFdtDialogProvider::ComponentModel(IDDComponents* v) {
  model_ = v;
  if (!v) provider_ = nullptr;
}

Variant clsFdtDialogProvider::AnswerValue(const plat::XmlDocument& answer) {
  const plat::XmlNode variant = answer.getElementsByTagName("fdt:Variant").item(0);
  if (!variant)
    plat::raiseError(plat::rt::ObjectNotSet, kDialogProviderSource, "The answer holds no value");
  return documents::readVariantValue(variant, kAnswerValues);
}

enumDDBuiltinResponses clsFdtDialogProvider::ShowUserMessage(
    std::int32_t& /*DisplayId*/, enumDDMessageIcon Icon, std::string_view Title,
    std::string_view Prompt, std::string_view /*HelpString*/, std::int32_t /*DelayTime*/,
    VXRHartTypes::_CVariable* InputVar) {
  ComPtr<IDDComponents> model = model_.get();
  if (!model)
    plat::raiseError(plat::rt::ObjectNotSet, kDialogProviderSource, "No component model is set");
  clsXmlConverter converter;
  converter.ComponentModel(model.get());
  std::string rest = documents::languageText(Prompt, documents::languageOf(model.get()));
  const std::string text = StdCodeLibCompat::FilterCtrlChars(rest);

  std::string folder;
  std::string document = xmlTools::ReadTemplateFile("FdtDialogMessage.xml", folder);
  if (Icon == ddmiCritical) {
    documents::sendErrorMessage(provider_.get().get(), text);
    return BI_SUCCESS;
  }
  for (const IconWords& w : kIconWords)
    if (w.icon == Icon) {
      documents::fill(document, "$(TYPE)", w.type);
      documents::fill(document, "$(BUTTONS)", w.buttons);
      documents::fill(document, "$(BUTTON_DEFAULT)", w.defaultButton);
    }
  documents::fill(document, "$(TITLE)", xmlTools::XmlEscape(Variant(std::string(Title))));
  std::string body = "<TextLine ";
  body += converter.xmlConvertAttribute("fdt:string", Variant(text));
  body += "/>";
  if (InputVar) {
    std::string element = converter.xmlConvertDtmVariable(InputVar, false, "");
    documents::maskSecretValue(element, InputVar);
    body += element;
  }
  documents::fill(document, "$(BODY)", body);

  ComPtr<FDT::IDtmDialog> dialog;
  ComPtr<FDT::IDtmEvents> events;
  const ComPtr<IFdtModelProvider> provider = provider_.get();
  if (provider) {
    dialog = plat::query<FDT::IDtmDialog>(provider->ParentContainer().get());
    events = documents::frameEventsOf(provider.get());
  }
  std::string answerText;
  if (!dialog || dialog->UserDialog(provider->systemTag(), document, &answerText) < 0) {
    if (events) events->OnErrorMessage(provider->systemTag(), kNoDialog);
    return BI_ABORT;
  }

  clsXml answer;
  answer.SchemaPath(provider->SchemaPath());
  answer.XmlStream(answerText);
  plat::XmlNode message;
  plat::ignoreErrors([&] { message = answer.FindElements("FDTUserMessage").item(0); });
  if (!message) return BI_ABORT;
  std::optional<std::string> result = message.getAttribute("resultMessage");
  if (!result)
    plat::raiseError(plat::rt::ObjectNotSet, kDialogProviderSource,
                     "The answer has no resultMessage");
  if (*result != "buttonOk") return BI_ABORT;
  if (InputVar) {
    const Variant value = AnswerValue(answer.DomObj());
    if (!(documents::isSecret(InputVar) && value.isString() &&
          value.str() == VXRHartTypes::kSecretMask))
      InputVar->Value(value);
  }
  return BI_SUCCESS;
}

}  // namespace VXRHCRVH__000Vav
