// The builtin library object: state, context members, the procedures the builtin families
// share, abort handling and the release of a method run.
#include <bit>

#include "platform/base/ascii.h"
#include "stdlib/builtins/library/internal.h"
#include "stdlib/infra/dd_printf.h"

namespace VXRHCRVH__000Vav {

namespace {

// Start values of the status masks (and of the transmitter status masks).
constexpr CDDBuiltinLib::StatusMasks kStartMasks = {{
    {0x50, 0x00},  // response code
    {0x80, 0xFF},  // communication status
    {0x80, 0x00},  // device status
}};
static_assert(kStartMasks[ddbsTSTATUS_COMM_STATUS].AbortMask == 0x80);

// The HART NaN, most significant byte first 7F A0 00 00.
constexpr std::uint32_t kHartNaNBits = 0x7FA00000u;
static_assert(std::bit_cast<float>(kHartNaNBits) != std::bit_cast<float>(kHartNaNBits),
              "the HART NaN is a NaN");

// The action lists whose method names make a run an action of the current variable, in the
// order they are searched.
using ActionList = ComPtr<_CDefinitionList> (_CVariable::*)();
constexpr ActionList kActionLists[] = {
    &_CVariable::PreEditActions,  &_CVariable::PreReadActions,  &_CVariable::PreWriteActions,
    &_CVariable::PostEditActions, &_CVariable::PostReadActions, &_CVariable::PostWriteActions,
};
static_assert(std::size(kActionLists) == 6);

std::string cutAtNul(std::string s) {
  if (const auto nul = s.find('\0'); nul != std::string::npos) s.resize(nul);
  return s;
}

// Writes a prompt entry under a key, or into the existing entry (through it, when the body
// handed its local by reference).
void putStateEntry(plat::Collection& state, const std::string& key, const Variant& value) {
  Variant existing;
  if (!state.TryItem(Variant(key), &existing)) {
    state.Add(value, Variant(key));
    return;
  }
  if (Variant* target = existing.refTarget()) {
    *target = value;
    return;
  }
  // A plain entry: replace it in its place.
  std::int32_t position = 0;
  for (std::int32_t i = 1; i <= state.Count(); ++i)
    if (plat::equalsNoCaseAscii(state.KeyAt(i), key)) position = i;
  state.Remove(Variant(key));
  if (position <= state.Count())
    state.Add(value, Variant(key), Variant(position));
  else
    state.Add(value, Variant(key));
}

}  // namespace

// ---- definition table ---------------------------------------------------------------------

void CDDBuiltinLib::DefinitionTable::add(ComPtr<_CDefinition> d, std::string_view name) {
  for (const std::string& n : names_)
    if (plat::equalsNoCaseAscii(n, name)) return;
  defs_.push_back(std::move(d));
  names_.emplace_back(name);
}

std::int32_t CDDBuiltinLib::DefinitionTable::positionOfExact(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<std::int32_t>(i + 1);
  return 0;
}

std::shared_ptr<plat::Collection> CDDBuiltinLib::DefinitionTable::toCollection() const {
  auto c = std::make_shared<plat::Collection>();
  for (std::size_t i = 0; i < defs_.size(); ++i)
    c->Add(Variant::dispatch(defs_[i]), Variant(names_[i]));
  return c;
}

_CDefinition* CDDBuiltinLib::DefinitionTable::at(std::int32_t position) const {
  if (position < 1 || position > size()) return nullptr;
  return defs_[static_cast<std::size_t>(position - 1)].get();
}

// ---- object -------------------------------------------------------------------------------

CDDBuiltinLib::CDDBuiltinLib()
    : statusMasks_(kStartMasks),
      xmtrStatusMasks_(kStartMasks),
      abortMethods_(create<_CDefinitionList>()) {}

CDDBuiltinLib::~CDDBuiltinLib() { ReleaseRun(); }

ComPtr<IDDWorkerDB> CDDBuiltinLib::workerDB() const {
  if (!model_) plat::raiseError(plat::rt::ObjectNotSet, "CDDBuiltinLib");
  return model_->DDWorkerDB();
}
ComPtr<IDDKernel> CDDBuiltinLib::kernel() const {
  if (!model_) plat::raiseError(plat::rt::ObjectNotSet, "CDDBuiltinLib");
  return model_->DDKernel();
}
ComPtr<IDDDTMGUI> CDDBuiltinLib::gui() const {
  if (!model_) plat::raiseError(plat::rt::ObjectNotSet, "CDDBuiltinLib");
  return model_->DDGUI();
}

std::string CDDBuiltinLib::language() const { return gui()->LanguageID(); }

void CDDBuiltinLib::Initialize(_CObject* CurrentObject, std::string_view CurrentMethodName) {
  currentObject_ = CurrentObject;
  if (CurrentObject) {
    ComPtr<_CDefinition> d = CurrentObject->ObjectDefinition();
    if (d && d->Kind() == ddoKVariableDef) currentObject_ = workerDB()->ReadObject(d.get());
  }
  currentMethodName_ = CurrentMethodName;
}

std::string CDDBuiltinLib::LangText(std::string_view Text) {
  return cutAtNul(modDDPrintF::SelectLanguageText(Text, Variant(language())));
}

float CDDBuiltinLib::NaNValue() { return std::bit_cast<float>(kHartNaNBits); }

std::string CDDBuiltinLib::GetResText(std::int32_t id) {
  return LangText(DDConstants::GetResString(id));
}

// ---- variables ----------------------------------------------------------------------------

ComPtr<_CVariable> CDDBuiltinLib::GetMethodVariable(std::string_view name) {
  return GetMethodVariable(makeDefinition(name, ddoKVariableDef).get());
}

ComPtr<_CVariable> CDDBuiltinLib::GetMethodVariable(_CDefinition* definition) {
  // A variable id beyond the table names no definition.
  if (!definition) plat::raiseError(plat::rt::SubscriptOutOfRange, "CDDBuiltinLib");
  const std::string name = definition->Name();
  if (name == kNaNVariable) {
    auto v = create<_CVariable>();
    v->Definition()->Initialize(name, ddoKVariableDef);
    v->TypeInfo()->Kind(ddvTFloat);
    v->Value(Variant(NaNValue()));
    return v;
  }
  ComPtr<IDDWorkerDB> db = workerDB();
  ComPtr<_CVariable> variable;
  try {
    if (auto dataSet = plat::query<_CDDWorkerDB>(db))
      variable = dataSet->ReadVariableWithBackup(definition);
    else
      variable = kernel()->ReadVariable(definition);
  } catch (const plat::ComError&) {
    // The kernel fails on a name the data set does not hold: that is an unknown variable.
    if (db->ReadObject(definition)) throw;
  }
  if (!variable) {
    ReportVariableError(idErrVarNameNotDefined, name);
    plat::raiseError(plat::E_NOTIMPL, "CDDBuiltinLib", "Variable \"" + name + "\" not defined!");
  }
  ComPtr<_CDefinition> d = variable->Definition();
  const std::string storedName = d->Name();
  touched_.add(d, storedName);
  variableIds_.add(std::move(d), storedName);
  return variable;
}

// ---- prompts ------------------------------------------------------------------------------

std::string CDDBuiltinLib::FormatPrompt(std::string_view prompt, const Variant& globalVarIds) {
  std::string text(prompt);
  // The NUL is looked for before the last three characters only.
  if (text.size() > 3) {
    const auto nul = std::string_view(text).substr(0, text.size() - 3).find('\0');
    if (nul != std::string_view::npos) text.resize(nul);
  }
  std::string lang;
  plat::ignoreErrors([&] { lang = language(); });
  const Variant ids = globalVarIds.isByRef() ? globalVarIds.deref() : globalVarIds;
  if (ids.isArray()) {
    const plat::SafeArray& a = ids.array();
    for (std::int32_t i = a.lower(); i <= a.upper(); ++i) {
      plat::ignoreErrors([&] {
        const std::int32_t id = a.get(i).toI4();
        if (id <= 0) return;
        ComPtr<_CVariable> v = GetMethodVariable(variableIds_.at(id));
        const bool secret = isSecretVariable(v->TypeInfo()->Kind(), v->Definition()->Name());
        const std::string value =
            secret ? std::string(kSecretMask)
                   : modDDPrintF::SelectLanguageText(modDDPrintF::GetVariableDisplayString(v.get()),
                                                     Variant(lang));
        if (!methodState_) methodState_ = std::make_shared<plat::Collection>();
        const std::string key = std::to_string(i);
        putStateEntry(*methodState_, key, Variant(value));
        // The key "%[L]{i}" looks up: i followed by "LABEL".
        putStateEntry(*methodState_, key + "LABEL", Variant(LangText(v->Label())));
      });
    }
  }
  std::string result;
  plat::ignoreErrors(
      [&] { result = modDDPrintF::FormatDDString(LangText(text), methodState_.get()); });
  methodState_ = std::make_shared<plat::Collection>();
  return result;
}

std::string CDDBuiltinLib::FormatResText(
    std::int32_t id, std::initializer_list<std::pair<std::string_view, std::string>> values) {
  plat::Collection c;
  for (const auto& [key, value] : values) c.Add(Variant(value), Variant(key));
  return modDDPrintF::FormatDDString(GetResText(id), &c);
}

// ---- errors -------------------------------------------------------------------------------

void CDDBuiltinLib::ReportBuiltinError(std::string_view message) {
  HideLastMessage();
  messageDisplayId_ = -1;
  std::string text = GetResText(1900);
  text += "\r\n";
  text += GetResText(1901);
  text += "\r\n";
  text += message;
  gui()->EvaluationError(text);
  Abort(false);
}

void CDDBuiltinLib::ReportVariableError(std::int32_t id, std::string_view name) {
  ReportBuiltinError(FormatResText(id, {{"s", std::string(name)}}));
}

bool CDDBuiltinLib::CheckActionContext() {
  if (!currentObject_) return false;
  ComPtr<_CDefinition> d = currentObject_->ObjectDefinition();
  if (!d || d->Kind() != ddoKVariableDef) return false;
  ComPtr<_CVariable> variable = currentObject_->MakeVariable();
  for (ActionList list : kActionLists) {
    ComPtr<_CDefinitionList> actions = ((*variable).*list)();
    if (!actions) continue;
    for (std::int32_t i = 1; i <= actions->Count(); ++i)
      if (actions->Item(Variant(i))->Name() == currentMethodName_) return true;
  }
  ReportBuiltinError(GetResText(idErrWrongContext));
  return false;
}

std::string CDDBuiltinLib::GetMethodTitle() {
  std::string title = GetResText(idTitleMessage);
  ComPtr<_CMethod> method =
      kernel()->GetMethod(makeDefinition(currentMethodName_, ddoKMethodDef).get());
  if (method) {
    const std::string label = method->Label();
    if (label.find_first_not_of(' ') != std::string::npos) title = LangText(label);
  }
  return title;
}

ComPtr<_CDefinition> CDDBuiltinLib::FindCommandDefinition(std::int16_t number) {
  if (number == lastCommandNumber_) return lastCommandDefinition_;
  ComPtr<IDDWorkerDB> db = workerDB();
  ComPtr<IDDKernel> k = kernel();
  std::int32_t index = 0;
  for (;;) {
    index = db->FindNextObject(index + 1, ddoKCommandDef);
    if (index < 0) return {};
    ComPtr<_CCommand> stored = db->Object(Variant(index))->MakeCommand();
    ComPtr<_CCommand> command = k->GetSafeCommand(stored->Definition().get());
    if (command && command->Number() == number) {
      lastCommandNumber_ = number;
      lastCommandDefinition_ = command->Definition();
      return lastCommandDefinition_;
    }
  }
}

// ---- messages -----------------------------------------------------------------------------

void CDDBuiltinLib::HideLastMessage() {
  if (messageDisplayId_ != 0) gui()->HideUserMessage(messageDisplayId_);
}

enumDDBuiltinResponses CDDBuiltinLib::ShowUserMessage(enumDDMessageIcon icon,
                                                      std::string_view title,
                                                      std::string_view prompt,
                                                      std::int32_t delayTime,
                                                      _CVariable* inputVar) {
  ComPtr<IDDDTMGUI> g = gui();
  if (messageDisplayId_ != 0) g->HideUserMessage(messageDisplayId_);
  messageDisplayId_ = -1;
  const enumDDBuiltinResponses result =
      g->ShowUserMessage(messageDisplayId_, icon, title, prompt, {}, delayTime, inputVar);
  if (result == BI_ABORT) Abort(false);
  return result;
}

// ---- abort handling -----------------------------------------------------------------------

ComPtr<_CDefinitionList> CDDBuiltinLib::AbortMethodsList() { return abortMethods_->GetCopy(); }

void CDDBuiltinLib::Abort(bool UserNotify) {
  if (UserNotify) {
    ComPtr<IDDDTMGUI> g = gui();
    if (messageDisplayId_ != 0) g->HideUserMessage(messageDisplayId_);
    messageDisplayId_ = -1;
    const std::string title = GetMethodTitle();
    g->ShowUserMessage(messageDisplayId_, ddmiExclamation, title, GetResText(idStrAbort), {}, -1,
                       nullptr);
  }
  isAbort_ = true;
}

bool CDDBuiltinLib::AddAbortMethod(std::string_view AbortMethodName) {
  abortMethods_->Add(makeDefinition(AbortMethodName, ddoKMethodDef)->GetCopy().get(), 0, 0);
  return false;
}

bool CDDBuiltinLib::RemoveAbortMethod(std::string_view AbortMethodName) {
  ComPtr<_CDefinition> d = makeDefinition(AbortMethodName, ddoKMethodDef);
  const std::int32_t position = abortMethods_->FindFirst(d.get(), 1);
  if (position > 0)
    abortMethods_->Remove(Variant(position));
  else
    ReportVariableError(idErrMethodNotInList, AbortMethodName);
  return false;
}

void CDDBuiltinLib::RemoveAllAbortMethod() { abortMethods_ = create<_CDefinitionList>(); }

// ---- release ------------------------------------------------------------------------------

void CDDBuiltinLib::ReleaseRun() noexcept {
  if (!model_) return;
  plat::ignoreErrors(
      [&] {
        if (messageDisplayId_ != 0) gui()->HideUserMessage(messageDisplayId_);
      },
      [&] {
        if (auto dataSet = plat::query<_CDDWorkerDB>(workerDB()))
          if (touched_.size() > 0) dataSet->RestoreBackups(touched_.toCollection());
      },
      [&] {
        if (!currentObject_) return;
        ComPtr<_CDefinition> d = currentObject_->ObjectDefinition();
        if (!d || d->Kind() != ddoKVariableDef) return;
        ComPtr<_CVariable> variable = currentObject_->MakeVariable();
        ComPtr<IDDWorkerDB> db = workerDB();
        ComPtr<_CObject> stored = db->ReadObject(d.get());
        if (stored && variable->Compare(stored->MakeVariable().get())) return;
        db->WriteObject(currentObject_.get());
        db->WriteValue(d.get(), variable->Value());
        db->SetVariableToBeWritten(d.get(), false);
        db->SetVariableAvailable(d.get(), false);
        kernel()->ReadVariable(d.get());
      });
  abortMethods_ = nullptr;
  variableIds_.clear();
  touched_.clear();
  currentObject_ = nullptr;
  methodState_.reset();
  model_ = nullptr;
}

}  // namespace VXRHCRVH__000Vav
