#include "testing/doubles/scripted_gui.h"

#include <algorithm>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/tracing.h"
#include "platform/automation/collection.h"
#include "testing/doubles/recording_tracer.h"

namespace testing_support {

using namespace VXRHartComps;

namespace {

// The GUI managers alive on this thread, and whether one of them is locking the others.
thread_local std::vector<ScriptedGuiManager*> tManagers;
thread_local bool tLockingOthers = false;

std::string nameOf(VXRHartTypes::_CObject* o) {
  std::string name;
  if (o) {
    plat::ignoreErrors([&] {
      if (auto d = o->ObjectDefinition()) name = d->Name();
    });
  }
  return name;
}

}  // namespace

ScriptedGuiManager::ScriptedGuiManager()
    : tracer_(plat::makeObject<RecordingTracer>()), stack_(std::make_shared<plat::Collection>()) {
  stack_->Add(plat::Variant(kNoTraceInfo));
  tManagers.push_back(this);
}

ScriptedGuiManager::~ScriptedGuiManager() {
  std::erase(tManagers, this);
  for (auto& [id, lock] : locks_) releaseOthers(lock);
}

ScriptedGuiManager& ScriptedGuiManager::answer(MessageAnswer a) {
  answers_.push_back(std::move(a));
  return *this;
}

ScriptedGuiManager& ScriptedGuiManager::answer(enumDDBuiltinResponses result) {
  return answer(MessageAnswer{result, std::nullopt, std::nullopt});
}

ScriptedGuiManager& ScriptedGuiManager::answerInput(plat::Variant value,
                                                    enumDDBuiltinResponses result) {
  return answer(MessageAnswer{result, std::move(value), std::nullopt});
}

RecordingTracer* ScriptedGuiManager::recordingTracer() const {
  return dynamic_cast<RecordingTracer*>(tracer_.get());
}

void ScriptedGuiManager::record(std::string_view member, std::string_view text, std::int32_t number,
                                bool shown) {
  calls_.push_back(GuiCall{std::string(member), std::string(text), number, shown});
}

std::vector<std::string> ScriptedGuiManager::members() const {
  std::vector<std::string> out;
  for (const auto& c : calls_) out.push_back(c.member);
  return out;
}

std::vector<GuiCall> ScriptedGuiManager::callsOf(std::string_view member) const {
  std::vector<GuiCall> out;
  for (const auto& c : calls_)
    if (c.member == member) out.push_back(c);
  return out;
}

std::vector<std::int32_t> ScriptedGuiManager::heldLocks() const {
  std::vector<std::int32_t> out;
  for (const auto& [id, lock] : locks_) out.push_back(id);
  return out;
}

plat::ComPtr<IDDDebugTracer> ScriptedGuiManager::TraceObject() {
  ++traceObjectReads_;
  return tracer_;
}

void ScriptedGuiManager::ShowObject(VXRHartTypes::_CObject* DDObject) {
  record("ShowObject", nameOf(DDObject));
}
void ScriptedGuiManager::HideObject(VXRHartTypes::_CObject* DDObject) {
  record("HideObject", nameOf(DDObject));
}

void ScriptedGuiManager::ObjectError(VXRHartTypes::_CObject* DDObject, std::int32_t ItemIndex) {
  enumHandlerResult r = ddhrStandard;
  if (errorHandler_) r = errorHandler_->ObjectError(DDObject, ItemIndex);
  record("ObjectError", nameOf(DDObject), ItemIndex, (r & ddhrDoNotDisplay) == 0);
}

void ScriptedGuiManager::ResponseCodeError(std::span<const std::uint8_t> StatusBytes,
                                           VXRHartTypes::_CTransactionDef* Trans) {
  enumHandlerResult r = ddhrStandard;
  if (errorHandler_) r = errorHandler_->ResponseCodeError(StatusBytes, Trans);
  std::int32_t code = StatusBytes.empty() ? 0 : StatusBytes[0];
  record("ResponseCodeError", "", code, (r & ddhrDoNotDisplay) == 0);
}

void ScriptedGuiManager::EvaluationError(std::string_view ErrorMessage) {
  enumHandlerResult r = ddhrStandard;
  if (errorHandler_) r = errorHandler_->EvaluationError(ErrorMessage);
  record("EvaluationError", ErrorMessage, 0, (r & ddhrDoNotDisplay) == 0);
}

plat::Variant ScriptedGuiManager::GetObjectValue(VXRHartTypes::_CObject* DDObject) {
  record("GetObjectValue", nameOf(DDObject));
  return objectValue_;
}

enumDDBuiltinResponses ScriptedGuiManager::ShowUserMessage(
    std::int32_t& DisplayId, enumDDMessageIcon Icon, std::string_view Title,
    std::string_view Prompt, std::string_view HelpString, std::int32_t DelayTime,
    VXRHartTypes::_CVariable* InputVar) {
  messages_.push_back(UserMessage{DisplayId, Icon, std::string(Title), std::string(Prompt),
                                  std::string(HelpString), DelayTime, InputVar != nullptr});
  record("ShowUserMessage", Prompt, DisplayId);
  if (answers_.empty())
    throw UnexpectedUserMessage("no answer scripted for the user message \"" + std::string(Prompt) +
                                "\"");
  MessageAnswer a = std::move(answers_.front());
  answers_.pop_front();
  if (InputVar && a.input) InputVar->Value(*a.input);
  if (a.displayId) DisplayId = *a.displayId;
  return a.result;
}

void ScriptedGuiManager::HideUserMessage(std::int32_t DisplayId) {
  record("HideUserMessage", "", DisplayId);
}

void ScriptedGuiManager::LifeSignal(enumGuiLifeSignal LifeSignalCode, const plat::Variant&) {
  record("LifeSignal", "", LifeSignalCode);
}

void ScriptedGuiManager::StopCurrentEditing() { record("StopCurrentEditing"); }

void ScriptedGuiManager::lockControls(bool on) {
  record("LockControls", "", on ? 1 : 0);
  for (auto& c : containers_) {
    try {
      c(on);
    } catch (const plat::ComError& e) {
      record("ContainerError", e.description(), e.number());
    } catch (const std::exception& e) {
      record("ContainerError", e.what());
    }
  }
}

std::int32_t ScriptedGuiManager::SetUILock() {
  const bool first = locks_.empty();
  if (first) refreshTimerRunning_ = false;
  std::int32_t id = 1;
  while (locks_.count(id)) ++id;
  HeldLock& lock = locks_[id];
  record("SetUILock", "", id);
  if (first) lockControls(true);
  if (!tLockingOthers) {
    tLockingOthers = true;
    std::vector<ScriptedGuiManager*> others = tManagers;
    for (ScriptedGuiManager* m : others) {
      if (m == this) continue;
      plat::ComPtr<ScriptedGuiManager> other(m);
      std::int32_t otherId = 0;
      plat::ignoreErrors([&] { otherId = other->SetUILock(); });
      if (otherId > 0) lock.others.emplace_back(std::move(other), otherId);
    }
    tLockingOthers = false;
  }
  return id;
}

void ScriptedGuiManager::releaseOthers(HeldLock& lock) {
  auto others = std::move(lock.others);
  for (auto& [m, otherId] : others)
    plat::ignoreErrors([&, &m = m, otherId = otherId] { m->ReleaseUILock(otherId); });
}

void ScriptedGuiManager::ReleaseUILock(std::int32_t IdLock) {
  record("ReleaseUILock", "", IdLock);
  auto it = locks_.find(IdLock);
  if (it != locks_.end()) {
    HeldLock lock = std::move(it->second);
    locks_.erase(it);
    releaseOthers(lock);
    if (locks_.empty()) lockControls(false);
  }
  if (locks_.empty()) refreshTimerRunning_ = true;
}

void ScriptedGuiManager::RefreshView() { record("RefreshView"); }

bool ScriptedGuiManager::DoPrint(std::string_view FunctionID, std::string_view PrintType,
                                 plat::Variant& PrintResult) {
  record("DoPrint", FunctionID);
  for (auto& p : printers_)
    if (p->DoPrint(FunctionID, PrintType, PrintResult)) return true;
  return false;
}

}  // namespace testing_support
