// User interaction and status text builtins: messages, delays, selection lists, and the texts
// of communication status, device status, response codes and status variables.
#include "platform/automation/text.h"
#include "stdlib/builtins/library/internal.h"
#include "stdlib/infra/dd_printf.h"

namespace VXRHCRVH__000Vav {

namespace {

// Texts of the communication status bits 0..6 (bit 7 only marks a communication status) and of
// the device status bits 0..7.
constexpr std::int32_t kCommStatusTexts[] = {
    idCommStatusEntry, idBufferOverflow,      1102, idLongitudinalParityError, idFramingError,
    idOverrunError,    idVerticalParityError,
};
constexpr std::int32_t kDeviceStatusTexts[] = {
    idPVOutOfLimits,       idNonPVOutOfLimits, idPVAnalogOutputSaturated, idPVAnalogOutputFixed,
    idMoreStatusAvailable, idColdStart,        idConfigurationChanged,    idDeviceMalfunction,
};
static_assert(std::size(kCommStatusTexts) == 7 && kCommStatusTexts[6] == 1106);
static_assert(std::size(kDeviceStatusTexts) == 8 && kDeviceStatusTexts[7] == 1162);

// Delay times the messages pass to the GUI manager.
constexpr std::int32_t kDisplayDelay = 1;
constexpr std::int32_t kPutMessageDelay = 2;
constexpr std::int32_t kWaitForUser = -1;

// The command's description of a response code; null when it has none (the set raises).
ComPtr<_CResponseCode> findResponseCode(_CCommand* command, std::int16_t value) {
  ComPtr<_CResponseCode> code;
  plat::ignoreErrors([&] { code = command->ResponseCodes()->FindItem(value); });
  return code;
}

void appendLine(std::string& message, std::string_view text) {
  if (!message.empty()) message += "\r\n";
  message += text;
}

}  // namespace

// ---- messages -----------------------------------------------------------------------------

void CDDBuiltinLib::Display(std::string_view Prompt, const Variant& GlobalVarIds) {
  try {
    const std::string title = GetMethodTitle();
    const enumDDBuiltinResponses result =
        ShowUserMessage(ddmiInformation, title, FormatPrompt(Prompt, GlobalVarIds), kDisplayDelay);
    const Variant ids = GlobalVarIds.deref();
    if ((result != BI_SUCCESS && result != BI_CONTINUE) || !ids.isArray()) return;
    ComPtr<IDDWorkerDB> db = workerDB();
    const plat::SafeArray& a = ids.array();
    for (std::int32_t i = a.lower(); i <= a.upper(); ++i) {
      const std::int32_t id = a.get(i).toI4();
      if (id == 0) continue;
      ComPtr<_CVariable> v = GetMethodVariable(variableIds_.at(id));
      db->SetVariableAvailable(v->Definition().get(), false);
    }
  } catch (const plat::ComError&) {
    Abort(false);
  }
}

void CDDBuiltinLib::PutMessage(std::string_view message, const Variant& GlobalVarIds) {
  const std::string title = GetMethodTitle();
  ShowUserMessage(ddmiInformation, title, FormatPrompt(message, GlobalVarIds), kPutMessageDelay);
}

enumDDBuiltinResponses CDDBuiltinLib::Acknowledge(std::string_view Prompt,
                                                  const Variant& GlobalVarIds) {
  std::string prompt(Prompt);
  if (language() == "ru") prompt = modDDPrintF::ConvertCyrillicText(prompt);
  const std::string title = GetMethodTitle();
  return ShowUserMessage(ddmiInformation, title, FormatPrompt(prompt, GlobalVarIds), kWaitForUser);
}

void CDDBuiltinLib::Delay(std::int32_t DelayTime, std::string_view Prompt,
                          const Variant& GlobalVarIds) {
  const std::string prompt = Prompt.empty() ? DDConstants::GetResString(3100) : std::string(Prompt);
  const std::string title = GetMethodTitle();
  ShowUserMessage(ddmiInformation, title, FormatPrompt(prompt, GlobalVarIds), DelayTime);
}

std::int32_t CDDBuiltinLib::SelectFromList(std::string_view Prompt, const Variant& GlobalVarIds,
                                           std::string_view OptionList) {
  const std::vector<std::string> options = plat::Split(LangText(OptionList), ";");
  auto v = create<_CVariable>();
  ComPtr<_CType> type = v->TypeInfo();
  type->Kind(ddvTEnumerator);
  // A positive highest index makes a new enumerator set; index 0 needs one made here.
  const auto highest = static_cast<std::int32_t>(options.size()) - 1;
  type->MaxEnumIndex(highest);
  if (highest == 0) type->EnumeratorSet(create<_CEnumeratorSet>().get());
  for (std::int32_t i = 0; i <= highest; ++i) {
    auto e = create<_CEnumerator>();
    e->Value(i);
    e->Description(options[static_cast<std::size_t>(i)]);
    type->Enumerators(i, e.get());
  }
  v->Available(true);
  const std::string title = GetMethodTitle();
  const enumDDBuiltinResponses result = ShowUserMessage(
      ddmiQuestion, title, FormatPrompt(Prompt, GlobalVarIds), kWaitForUser, v.get());
  if (result == BI_ABORT) return 0;
  return v->Value().toI4();
}

bool CDDBuiltinLib::GetDictionaryString(std::string_view, std::string&) {
  plat::raiseError(plat::E_NOTIMPL, "CDDBuiltinLib.GetDictionaryString");
}

// ---- status texts -------------------------------------------------------------------------

std::string CDDBuiltinLib::JoinBitTexts(std::uint32_t value, std::span<const std::int32_t> ids) {
  std::string message;
  for (std::size_t bit = 0; bit < ids.size(); ++bit)
    if (value & (1u << bit)) appendLine(message, GetResText(ids[bit]));
  return message;
}

void CDDBuiltinLib::DisplayStatusBits(std::int16_t value, std::span<const std::int32_t> texts,
                                      std::int32_t notFoundId, std::int32_t titleId) {
  const std::string message = JoinBitTexts(static_cast<std::uint16_t>(value), texts);
  if (message.empty()) {
    ReportVariableError(notFoundId, std::to_string(value));
    return;
  }
  ShowUserMessage(ddmiExclamation, GetResText(titleId), LangText(message), kWaitForUser);
}

void CDDBuiltinLib::DisplayCommStatus(std::int16_t CommStatusValue) {
  DisplayStatusBits(CommStatusValue, kCommStatusTexts, idErrCommStatus, idCommStatusEntry);
}

void CDDBuiltinLib::DisplayDeviceStatus(std::int16_t DeviceStatusValue) {
  DisplayStatusBits(DeviceStatusValue, kDeviceStatusTexts, idErrDeviceStatus, idDeviceStatusEntry);
}

void CDDBuiltinLib::DisplayResponseStatus(std::int16_t CmdNumber, std::int16_t ResponseCodeValue) {
  ComPtr<_CDefinition> definition = FindCommandDefinition(CmdNumber);
  if (!definition) {
    ReportVariableError(idErrCommand, std::to_string(CmdNumber));
    return;
  }
  ComPtr<_CCommand> command = kernel()->GetCommand(definition.get());
  plat::ignoreErrors([&] {
    ComPtr<_CResponseCode> code = findResponseCode(command.get(), ResponseCodeValue);
    if (!code) {
      ReportBuiltinError(FormatResText(idErrCommandResp, {{"s1", std::to_string(ResponseCodeValue)},
                                                          {"s2", std::to_string(CmdNumber)}}));
      return;
    }
    ShowUserMessage(ddmiInformation, GetResText(idResponseCodeEntry), LangText(code->Description()),
                    kWaitForUser);
  });
}

std::optional<std::string> CDDBuiltinLib::StatusTexts(std::string_view name, std::int16_t value,
                                                      bool reduceToLanguage) {
  ComPtr<_CVariable> v = GetMethodVariable(name);
  ComPtr<_CType> type = v->TypeInfo();
  if (type->Kind() != ddvTBitEnumerator) {
    ReportVariableError(idErrWrongVarType, name);
    return std::nullopt;
  }
  std::string message;
  ComPtr<_CBitEnumeratorSet> set = type->BitEnumeratorSet();
  for (std::int32_t i = 1, n = set ? set->Count() : 0; i <= n; ++i) {
    ComPtr<_CBitEnumerator> e = set->Item(i);
    if ((value & e->Value()) != 0)
      appendLine(message, reduceToLanguage ? LangText(e->Description()) : e->Description());
  }
  return message;
}

void CDDBuiltinLib::DisplayXmtrStatus(std::string_view XmtrVariableStatusName,
                                      std::int16_t ResponseCodeValue) {
  bool shown = false;
  plat::ignoreErrors([&] {
    const std::optional<std::string> message =
        StatusTexts(XmtrVariableStatusName, ResponseCodeValue, true);
    if (!message || message->empty()) return;
    ShowUserMessage(ddmiInformation, GetResText(idDeviceStatusEntry), *message, kWaitForUser);
    shown = true;
  });
  if (!shown)
    ReportBuiltinError(FormatResText(idErrXmtrStatus, {{"s1", std::string(XmtrVariableStatusName)},
                                                       {"s2", std::to_string(ResponseCodeValue)}}));
}

void CDDBuiltinLib::GetStatusCodeString(std::string_view VariableName, std::int16_t StatusCodeValue,
                                        std::string& StatusString) {
  bool found = false;
  plat::ignoreErrors([&] {
    const std::optional<std::string> message = StatusTexts(VariableName, StatusCodeValue, false);
    if (!message) return;
    StatusString = *message;
    found = !message->empty();
  });
  if (!found)
    ReportBuiltinError(FormatResText(idErrXmtrResp, {{"s1", std::string(VariableName)},
                                                     {"s2", std::to_string(StatusCodeValue)}}));
}

void CDDBuiltinLib::RspcodeString(std::int16_t CmdNumber, std::int16_t ResponseCodeValue,
                                  _CCharArray* ResponseString, std::int16_t Length) {
  if (!ResponseString) plat::raiseError(plat::rt::ObjectNotSet, "CDDBuiltinLib.RspcodeString");
  std::string text;
  ComPtr<_CDefinition> definition = FindCommandDefinition(CmdNumber);
  if (!definition) {
    ReportVariableError(idErrCommand, std::to_string(CmdNumber));
  } else {
    plat::ignoreErrors([&] {
      ComPtr<_CResponseCode> code =
          findResponseCode(kernel()->GetCommand(definition.get()).get(), ResponseCodeValue);
      if (code) {
        text = code->Description();
        return;
      }
      ReportBuiltinError(FormatResText(idErrCommandResp, {{"s1", std::to_string(ResponseCodeValue)},
                                                          {"s2", std::to_string(CmdNumber)}}));
    });
  }
  if (Length >= 0 && plat::Len(text) > static_cast<std::size_t>(Length))
    text = plat::Left(text, Length);
  ResponseString->text(text);
}

}  // namespace VXRHCRVH__000Vav
