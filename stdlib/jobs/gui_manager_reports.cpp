// The GUI manager's error reports: evaluation errors, object errors and response-code errors,
// each traced always and shown unless the error handler answers ddhrDoNotDisplay.
#include <array>
#include <string>

#include "stdlib/infra/dd_constants.h"
#include "stdlib/infra/dd_printf.h"
#include "stdlib/infra/ext_trace_conn.h"
#include "stdlib/jobs/gui_manager.h"

namespace VXRHCRVH__000Vav {

using modDDPrintF::SelectLanguageText;
using VXRHartComps::enumDDBuiltinResponses;
using VXRHartComps::enumDDMessageIcon;
using VXRHartTypes::enumDDObjectKind;

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kEvaluationErrorTitle = "DD - Evaluation Error";

// The text entries the reports use.
constexpr std::int32_t kCyclicCommand = 1198;
constexpr std::int32_t kCyclicVariable = 1199;
constexpr std::int32_t kObjectErrorBase = idDDErrorCodes;  // 1200 + n, 1200 also the title
constexpr std::int32_t kCommunicationError = idCommStatusEntry;
constexpr std::int32_t kSpecificError = idErrorUnknown;
constexpr std::int32_t kCommandErrorTitle = idTResponsCode;
constexpr std::int32_t kResponseCodeLabel = idResponsCode;
constexpr std::int32_t kResponseCodeBase = idResponseCodeEntry;  // 1700 + c
constexpr std::uint8_t kBusyBit = 32;
static_assert(kObjectErrorBase == 1200 && kCommunicationError == 1100 && kSpecificError == 1350 &&
              kCommandErrorTitle == 1400 && kResponseCodeLabel == 1401 &&
              kResponseCodeBase == 1700);

// How an object of each kind is named in an object-error message.
enum class ObjectName { Label, DefinitionName, None };
constexpr std::array<ObjectName, 10> kObjectNames = {
    ObjectName::Label,           // variable
    ObjectName::DefinitionName,  // command
    ObjectName::Label,           // menu
    ObjectName::Label,           // edit display
    ObjectName::Label,           // method
    ObjectName::DefinitionName,  // refresh
    ObjectName::DefinitionName,  // unit
    ObjectName::DefinitionName,  // write-as-one
    ObjectName::Label,           // array
    ObjectName::Label,           // collection
};
static_assert(kObjectNames.size() == VXRHartTypes::ddoKCollectionDef + 1);

std::string labelOf(_CObject* o, enumDDObjectKind kind) {
  switch (kind) {
    case VXRHartTypes::ddoKVariableDef: return o->MakeVariable()->Label();
    case VXRHartTypes::ddoKMenuDef: return o->MakeMenu()->Label();
    case VXRHartTypes::ddoKEditDisplayDef: return o->MakeEditDisplay()->Label();
    case VXRHartTypes::ddoKMethodDef: return o->MakeMethod()->Label();
    case VXRHartTypes::ddoKArrayDef: return o->MakeArray()->Label();
    case VXRHartTypes::ddoKCollectionDef: return o->MakeCollection()->Label();
    default: return {};
  }
}

bool displayed(VXRHartComps::enumHandlerResult handled) {
  return (handled & VXRHartComps::ddhrDoNotDisplay) == 0;
}

// Whether the connection is the library's own and has no tracer, so that it drops every trace
// it is handed.
bool dropsTraces(_CExtTraceConn* connection) {
  auto* own = dynamic_cast<CExtTraceConn*>(connection);
  return own && !own->CheckConnection();
}

}  // namespace

std::string CDDDTMGUI::callStackText() const {
  std::string text;
  if (stack_)
    for (const plat::Variant& line : stack_->Items()) text.append(kCrLf).append(line.toText());
  if (!text.empty()) text.insert(0, "Call Stack Information:");
  return text;
}

std::int32_t CDDDTMGUI::stackLineCount() const { return stack_ ? stack_->Count() : 0; }

void CDDDTMGUI::reportMessage(std::int32_t& displayId, enumDDMessageIcon icon,
                              std::string_view title, std::string_view prompt,
                              std::string_view help, bool show, enumDDBuiltinResponses* answer) {
  if (!show) return;
  const enumDDBuiltinResponses a =
      ShowUserMessage(displayId, icon, title, prompt, help, -1, nullptr);
  if (answer) *answer = a;
}

void CDDDTMGUI::EvaluationError(std::string_view ErrorMessage) {
  VXRHartComps::enumHandlerResult handled = VXRHartComps::ddhrStandard;
  if (errorHandler_)
    plat::ignoreErrors([&] { handled = errorHandler_->EvaluationError(ErrorMessage); });
  // The stack's text is made only where it is read: the library's own connection drops the
  // trace without a tracer, and a message not displayed shows none.
  const bool traced = externalTracer_ && !dropsTraces(externalTracer_.get());
  const std::string stackText = traced || displayed(handled) ? callStackText() : std::string();
  plat::ComPtr<VXRHartComps::IDDComponents> model = model_.get();
  plat::ComPtr<VXRHartComps::IDDWorkerDB> db = model ? model->DDWorkerDB() : nullptr;
  if (traced)
    externalTracer_->TraceEvaluationError(
        db.get(),
        "DD - Evaluation Error: " + std::string(ErrorMessage) + std::string(kCrLf) + stackText);
  if (!displayed(handled)) return;
  std::int32_t displayId = stackLineCount() + 1;
  reportMessage(displayId, VXRHartComps::ddmiCritical, kEvaluationErrorTitle, ErrorMessage,
                stackText, true, nullptr);
  HideUserMessage(displayId);
}

void CDDDTMGUI::ObjectError(_CObject* DDObject, std::int32_t ItemIndex) {
  VXRHartComps::enumHandlerResult handled = VXRHartComps::ddhrStandard;
  if (errorHandler_) handled = errorHandler_->ObjectError(DDObject, ItemIndex);
  const bool show = displayed(handled);
  const std::string stackText = callStackText();
  const std::int32_t n = ItemIndex;
  const plat::Variant lang = language();
  plat::ComPtr<VXRHartComps::IDDComponents> model = model_.get();
  plat::ComPtr<VXRHartComps::IDDWorkerDB> db = model ? model->DDWorkerDB() : nullptr;

  plat::ComPtr<_CDefinition> def = DDObject->ObjectDefinition();
  const enumDDObjectKind kind = def->Kind();
  plat::ComPtr<VXRHartTypes::_CVariable> variable;
  if (kind == VXRHartTypes::ddoKVariableDef) {
    variable = DDObject->MakeVariable();
    if (n != 3 && variable->ErrorCode() == 0 &&
        !variable->Class()->ClassInfo(VXRHartTypes::ddvCLocal)) {
      variable->ErrorCode(n);
      variable->ErrorText(DDConstants::GetResString(kObjectErrorBase + n));
    }
    if (db) db->SetVariableError(def.get(), variable->ErrorCode(), variable->ErrorText());
  }

  std::string name;
  const ObjectName naming = kind >= 0 && static_cast<std::size_t>(kind) < kObjectNames.size()
                                ? kObjectNames[static_cast<std::size_t>(kind)]
                                : ObjectName::None;
  if (naming == ObjectName::Label) {
    name = SelectLanguageText(labelOf(DDObject, kind), lang);
    if (DDConstants::ShowDDInformation()) name += " (" + def->Name() + ")";
  } else if (naming == ObjectName::DefinitionName) {
    name = def->Name();
  }

  std::string message;
  if (n == -1 || n == -2)
    message = DDConstants::GetResString(n == -1 ? kCyclicVariable : kCyclicCommand);
  else
    message = name + ":" + std::string(kCrLf) +
              SelectLanguageText(DDConstants::GetResString(kObjectErrorBase + n), lang);

  if ((n == 4 || n == 5) && variable) variable->ToBeWritten(false);

  if (externalTracer_) {
    const std::int16_t level = static_cast<std::int16_t>(externalTracer_->GetTraceInfoLevel());
    externalTracer_->TraceObjectError(
        db.get(), "Object Error: " + message + std::string(kCrLf) + std::string(kCrLf) +
                      DDObject->ToString(level).toText() + std::string(kCrLf) + stackText);
  }

  std::int32_t displayId = 0;
  const std::string title = DDConstants::GetResString(kObjectErrorBase);
  switch (n) {
    case 1:
      if (variable) {
        if (db) db->SetVariableAvailable(def.get(), true);
        variable->Available(true);
      }
      break;
    case 2: {
      enumDDBuiltinResponses answer = VXRHartComps::BI_SUCCESS;
      reportMessage(displayId, VXRHartComps::ddmiCritical, title, message, stackText, show,
                    &answer);
      if (show && model)
        if (auto comm = model->HARTComm()) comm->LastResult(answer);
      break;
    }
    case 3:
      if (variable) {
        variable->ErrorCode(0);
        variable->ErrorText("");
        if (db) db->SetVariableError(def.get(), 0, "");
      }
      break;
    case 6:
    case 12: break;
    case -1:
    case -2:
      if (show) plat::raiseError(plat::E_UNEXPECTED, "CDDDTMGUI", message);
      break;
    default:
      reportMessage(displayId, VXRHartComps::ddmiCritical, title, message, stackText, show,
                    nullptr);
      break;
  }
  if (displayId > 0) HideUserMessage(displayId);
}

void CDDDTMGUI::ResponseCodeError(std::span<const std::uint8_t> StatusBytes,
                                  _CTransactionDef* Trans) {
  VXRHartComps::enumHandlerResult handled = VXRHartComps::ddhrStandard;
  if (errorHandler_)
    plat::ignoreErrors([&] { handled = errorHandler_->ResponseCodeError(StatusBytes, Trans); });
  const bool show = displayed(handled);
  const std::string stackText = callStackText();
  const plat::Variant lang = language();
  auto text = [&](std::int32_t id) {
    return SelectLanguageText(DDConstants::GetResString(id), lang);
  };
  const std::string title = text(kCommandErrorTitle);
  const std::uint8_t c = StatusBytes.size() > 0 ? StatusBytes[0] : 0;
  const std::uint8_t s = StatusBytes.size() > 1 ? StatusBytes[1] : 0;
  plat::ComPtr<VXRHartComps::IDDComponents> model = model_.get();
  enumDDBuiltinResponses answer = VXRHartComps::BI_SUCCESS;

  if (c != 0 || s != 0) {
    plat::ComPtr<VXRHartTypes::_CCommand> command = Trans->Command();
    const std::string commandNo = std::to_string(command->Number());
    const std::string transNo = std::to_string(Trans->Number());
    std::string prompt, help;
    bool withMessage = true;
    enumDDMessageIcon icon = VXRHartComps::ddmiCritical;
    if (c != 0) {
      const std::string header =
          DDConstants::ShowDDInformation()
              ? "Command " + commandNo + ", Transaction " + transNo + std::string(kCrLf) +
                    text(kResponseCodeLabel) + ": " + std::to_string(c) + std::string(kCrLf)
              : "Command " + commandNo + "(" + transNo + "): " + std::string(kCrLf);
      plat::ComPtr<VXRHartTypes::_CResponseCode> code;
      plat::ignoreErrors([&] {
        code = command->Transactions()->FindItem(Trans->Number())->ResponseCodes()->FindItem(c);
      });
      if (!code) plat::ignoreErrors([&] { code = command->ResponseCodes()->FindItem(c); });
      if (!code) {
        std::string entry = DDConstants::GetResString((c & kBusyBit) ? kResponseCodeBase + kBusyBit
                                                                     : kResponseCodeBase + c);
        if (entry.empty()) entry = DDConstants::GetResString(kSpecificError);
        prompt = header + SelectLanguageText(entry, lang);
        help = stackText;
      } else {
        prompt = header + SelectLanguageText(code->Description(), lang);
        help = SelectLanguageText(code->Help(), lang) + std::string(kCrLf) + std::string(kCrLf) +
               stackText;
        const VXRHartTypes::enumDDResponseCodeType kind = code->Kind();
        if (kind == VXRHartTypes::ddrcTSUCCESS)
          withMessage = false;
        else if (kind == VXRHartTypes::ddrcTDATA_ENTRY_WARNING ||
                 kind == VXRHartTypes::ddrcTMISC_WARNING)
          icon = VXRHartComps::ddmiInformation;
      }
    } else {
      prompt = showDDInformation_ ? "Command " + commandNo + ", Transaction " + transNo
                                  : "Command " + commandNo + "(" + transNo + ")";
      prompt += std::string(kCrLf) + text(kCommunicationError) + ": " + std::to_string(s);
      help = stackText;
    }
    if (externalTracer_) {
      const std::int16_t level = static_cast<std::int16_t>(externalTracer_->GetTraceInfoLevel());
      externalTracer_->TraceResponseCodeError(
          model ? model->DDWorkerDB().get() : nullptr,
          "Response Code Error: " + prompt + std::string(kCrLf) + Trans->ToString(level).toText() +
              std::string(kCrLf) + stackText);
    }
    if (show) {
      std::int32_t displayId = 0;
      if (withMessage) reportMessage(displayId, icon, title, prompt, help, true, &answer);
      HideUserMessage(displayId);
    }
  }
  if (show && model)
    if (auto comm = model->HARTComm()) comm->LastResult(answer);
}

}  // namespace VXRHCRVH__000Vav
