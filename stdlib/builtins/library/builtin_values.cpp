// Value builtins: assign, read, getval and setval of the current variable, user input of a
// device or local variable, variable ids and saving a run's values.
#include <cmath>

#include "stdlib/builtins/library/internal.h"

namespace VXRHCRVH__000Vav {

namespace {

double toDouble(const Variant& v) { return v.toR8(); }
std::int16_t toInt(const Variant& v) { return v.toI2(); }
std::int32_t toLong(const Variant& v) { return v.toI4(); }

}  // namespace

// ---- assign -------------------------------------------------------------------------------

bool CDDBuiltinLib::AssignValue(std::string_view name, const Variant& value) {
  try {
    ComPtr<_CVariable> v = GetMethodVariable(name);
    workerDB()->WriteValue(v->Definition().get(), value);
    return true;
  } catch (const plat::ComError&) {
    return false;
  }
}

bool CDDBuiltinLib::AssignDouble(std::string_view n, double value) {
  return AssignValue(n, Variant(value));
}
bool CDDBuiltinLib::AssignFloat(std::string_view n, float value) {
  return AssignValue(n, Variant(value));
}
bool CDDBuiltinLib::AssignLong(std::string_view n, std::int32_t value) {
  return AssignValue(n, Variant(value));
}
bool CDDBuiltinLib::AssignInt(std::string_view n, std::int16_t value) {
  return AssignLong(n, value);
}
bool CDDBuiltinLib::Dassign(std::string_view n, double value) { return AssignDouble(n, value); }
bool CDDBuiltinLib::Fassign(std::string_view n, float value) { return AssignFloat(n, value); }
bool CDDBuiltinLib::Iassign(std::string_view n, std::int16_t value) { return AssignInt(n, value); }
bool CDDBuiltinLib::Lassign(std::string_view n, std::int32_t value) { return AssignLong(n, value); }
bool CDDBuiltinLib::AssignString(std::string_view n, std::string_view text) {
  return AssignValue(n, Variant(text));
}

bool CDDBuiltinLib::AssignVar(std::string_view DestinationVarName, std::string_view SourceVarName) {
  try {
    ComPtr<_CVariable> destination = GetMethodVariable(DestinationVarName);
    ComPtr<_CVariable> source = GetMethodVariable(SourceVarName);
    workerDB()->WriteValue(destination->Definition().get(), source->Value());
    return true;
  } catch (const plat::ComError&) {
    return false;
  }
}
bool CDDBuiltinLib::Vassign(std::string_view d, std::string_view s) { return AssignVar(d, s); }

// ---- read ---------------------------------------------------------------------------------

template <class T>
T CDDBuiltinLib::ValueOf(std::string_view name, T (*convert)(const Variant&)) {
  try {
    ComPtr<_CVariable> v = GetMethodVariable(name);
    // The HART NaN has no integer value; it reads as 0 without a report.
    if constexpr (std::is_integral_v<T>)
      if (name == kNaNVariable) return 0;
    try {
      return convert(v->Value());
    } catch (const plat::ComError&) {
      ReportVariableError(idErrWrongVarType, name);
    }
  } catch (const plat::ComError&) {
  }
  return 0;
}

double CDDBuiltinLib::FloatValue(std::string_view n) { return ValueOf<double>(n, &toDouble); }
std::int16_t CDDBuiltinLib::IntValue(std::string_view n) {
  return ValueOf<std::int16_t>(n, &toInt);
}
std::int32_t CDDBuiltinLib::LongValue(std::string_view n) {
  return ValueOf<std::int32_t>(n, &toLong);
}

// ---- the current variable -----------------------------------------------------------------

Variant CDDBuiltinLib::CurrentValue() {
  if (!CheckActionContext()) return Variant(std::int16_t{0});
  return currentObject_->MakeVariable()->Value();
}

void CDDBuiltinLib::SetCurrentValue(const Variant& value) {
  ComPtr<_CDefinition> d = currentObject_->ObjectDefinition();
  ComPtr<IDDWorkerDB> db = workerDB();
  db->WriteValue(d.get(), value);
  db->SetVariableToBeWritten(d.get(), false);
  currentObject_->MakeVariable()->SetFromObject(db->ReadObject(d.get())->MakeVariable().get());
}

double CDDBuiltinLib::Fgetval() { return CurrentValue().toR8(); }
std::int16_t CDDBuiltinLib::Igetval() { return CurrentValue().toI2(); }
std::int32_t CDDBuiltinLib::Lgetval() { return CurrentValue().toI4(); }

double CDDBuiltinLib::Fsetval(double value) {
  if (!CheckActionContext()) return 0;
  SetCurrentValue(Variant(value));
  return value;
}
std::int16_t CDDBuiltinLib::Isetval(std::int16_t value) {
  if (!CheckActionContext()) return 0;
  SetCurrentValue(Variant(value));
  return value;
}
std::int32_t CDDBuiltinLib::Lsetval(std::int32_t value) {
  if (!CheckActionContext()) return 0;
  SetCurrentValue(Variant(value));
  return value;
}

// ---- user input ---------------------------------------------------------------------------

enumDDBuiltinResponses CDDBuiltinLib::AskValue(std::string_view prompt, const Variant& ids,
                                               _CVariable* input) {
  HideLastMessage();
  messageDisplayId_ = -1;
  const std::string title = GetResText(idTitleInputMessage);
  const std::string text = FormatPrompt(prompt, ids);
  return ShowUserMessage(ddmiInput, title, text, -1, input);
}

enumDDBuiltinResponses CDDBuiltinLib::GetDevVarValue(std::string_view Prompt,
                                                     const Variant& GlobalVarIds,
                                                     std::string_view DeviceVarName) {
  try {
    ComPtr<_CVariable> v = GetMethodVariable(DeviceVarName);
    if (AskValue(Prompt, GlobalVarIds, v.get()) == BI_ABORT) return BI_ABORT;
    workerDB()->WriteValue(v->Definition().get(), v->Value());
    return BI_SUCCESS;
  } catch (const plat::ComError&) {
    isAbort_ = true;
    return BI_ERROR;
  }
}

enumDDBuiltinResponses CDDBuiltinLib::GetLocalVarValue(std::string_view Prompt,
                                                       const Variant& GlobalVarIds,
                                                       Variant& LocalVar) {
  auto v = create<_CVariable>();
  ComPtr<_CType> type = v->TypeInfo();
  const Variant local = LocalVar.deref();
  switch (local.vt()) {
    case plat::VT_I2:
    case plat::VT_I4:
      type->Kind(ddvTInt);
      type->Size(4);
      v->Value(Variant(local.toI4()));
      break;
    case plat::VT_R4:
    case plat::VT_R8:
      type->Kind(ddvTDouble);
      v->Value(Variant(local.toR8()));
      break;
    default:
      type->Kind(ddvTASCII);
      v->Value(Variant(local.toText()));
      break;
  }
  v->Available(true);
  const enumDDBuiltinResponses response = AskValue(Prompt, GlobalVarIds, v.get());
  if (response != BI_ABORT) LocalVar.assign(v->Value());
  return response;
}

// ---- ids and saving -----------------------------------------------------------------------

std::int16_t CDDBuiltinLib::VARID(std::string_view VariableName) {
  try {
    GetMethodVariable(VariableName);
    if (const std::int32_t id = variableIds_.positionOfExact(VariableName); id > 0)
      return static_cast<std::int16_t>(id);
  } catch (const plat::ComError&) {
  }
  plat::ignoreErrors([&] { ReportVariableError(idErrVarNameNotDefined, VariableName); });
  return -1;
}

enumDDBuiltinResponses CDDBuiltinLib::SaveValues() {
  ComPtr<IDDWorkerDB> db = workerDB();
  if (auto dataSet = plat::query<_CDDWorkerDB>(db))
    if (touched_.size() > 0) dataSet->CommitBackups(touched_.toCollection());
  touched_.clear();
  if (currentObject_) currentObject_ = db->ReadObject(currentObject_->ObjectDefinition().get());
  return BI_SUCCESS;
}

}  // namespace VXRHCRVH__000Vav
