// The method-body run helper: abort test after the listed builtins and the abort sequence.
#include "drivers/common/method_run.h"

#include "platform/errors/errors.h"

namespace DriverFramework {

using namespace VXRHartTypes;
using VXRHartComps::enumDDBuiltinResponses;

MethodRun::MethodRun(const Context& context, _CObject* obj, bool inAbort)
    : context_(context), obj_(obj), inAbort_(inAbort) {
  lib_ = context.model->DDBuiltinLib(obj, context.name);
}

VXRHartComps::IDDBuiltinLib& MethodRun::lib() {
  if (!lib_) plat::raiseError(plat::rt::ObjectNotSet);
  return *lib_;
}

void MethodRun::methodState(std::initializer_list<Local> locals) {
  auto state = std::make_shared<plat::Collection>();
  for (const auto& [name, ref] : locals) state->AddReference(ref, plat::Variant(std::string(name)));
  lib().SetCurrentMethodState(std::move(state));
}

void MethodRun::abortTest() {
  if (inAbort_ || !lib().IsAbort()) return;
  abortSequence();
  throw Aborted{};
}

void MethodRun::finish() {
  if (inAbort_ || sequenceRan_ || !lib_ || !lib_->IsAbort()) return;
  abortSequence();
}

void MethodRun::abortSequence() {
  sequenceRan_ = true;
  ComPtr<_CDefinitionList> aborts = lib().AbortMethodsList();
  for (std::int32_t i = 1; aborts && i <= aborts->Count(); ++i) {
    ComPtr<_CDefinition> d = aborts->Item(plat::Variant(i));
    ComPtr<_CObject> o = context_.model->DDWorkerDB()->ReadObject(d.get());
    if (!o) plat::raiseError(plat::rt::ObjectNotSet);
    o->MakeMethod();
    const std::string name = d->Name();
    executeMethodBody(
        Context{context_.kernel, context_.model, name, context_.driver, nullptr, context_.index},
        obj_, true);
  }
  aborts = lib().AbortMethodsList();
  for (std::int32_t i = 1; aborts && i <= aborts->Count(); ++i) {
    ComPtr<_CDefinition> d = aborts->Item(plat::Variant(i));
    context_.kernel->GetMethod(d.get());
  }
}

// ---- the listed builtins ------------------------------------------------------------------

enumDDBuiltinResponses MethodRun::Acknowledge(std::string_view prompt, const plat::Variant& ids) {
  const auto r = lib().Acknowledge(prompt, ids);
  abortTest();
  return r;
}
std::int32_t MethodRun::SelectFromList(std::string_view prompt, const plat::Variant& ids,
                                       std::string_view options) {
  const auto r = lib().SelectFromList(prompt, ids, options);
  abortTest();
  return r;
}
void MethodRun::Delay(std::int32_t seconds, std::string_view prompt, const plat::Variant& ids) {
  lib().Delay(seconds, prompt, ids);
  abortTest();
}
enumDDBuiltinResponses MethodRun::GetDevVarValue(std::string_view prompt, const plat::Variant& ids,
                                                 std::string_view variable) {
  const auto r = lib().GetDevVarValue(prompt, ids, variable);
  abortTest();
  return r;
}
enumDDBuiltinResponses MethodRun::GetLocalVarValue(std::string_view prompt,
                                                   const plat::Variant& ids, plat::Variant& local) {
  const auto r = lib().GetLocalVarValue(prompt, ids, local);
  abortTest();
  return r;
}
void MethodRun::PutMessage(std::string_view message, const plat::Variant& ids) {
  lib().PutMessage(message, ids);
  abortTest();
}
void MethodRun::DisplayResponseStatus(std::int16_t command, std::int16_t responseCode) {
  lib().DisplayResponseStatus(command, responseCode);
  abortTest();
}
enumDDBuiltinResponses MethodRun::Send(std::int16_t command, _CCharArray* status) {
  const auto r = lib().Send(command, status);
  abortTest();
  return r;
}
enumDDBuiltinResponses MethodRun::SendTrans(std::int16_t command, std::int16_t transaction,
                                            _CCharArray* status) {
  const auto r = lib().SendTrans(command, transaction, status);
  abortTest();
  return r;
}
enumDDBuiltinResponses MethodRun::SendCommand(std::int16_t command) {
  const auto r = lib().SendCommand(command);
  abortTest();
  return r;
}
enumDDBuiltinResponses MethodRun::SendCommandTrans(std::int16_t command, std::int16_t transaction) {
  const auto r = lib().SendCommandTrans(command, transaction);
  abortTest();
  return r;
}
std::int16_t MethodRun::VARID(std::string_view variable) {
  const auto r = lib().VARID(variable);
  abortTest();
  return r;
}
void MethodRun::ProcessAbort() {
  lib().ProcessAbort();
  abortTest();
}
void MethodRun::Abort(bool userNotify) {
  lib().Abort(userNotify);
  abortTest();
}

void runBody(const Context& context, _CObject* obj, bool inAbort, void (*statements)(MethodRun&)) {
  MethodRun run(context, obj, inAbort);
  try {
    statements(run);
  } catch (const MethodRun::Aborted&) {
    return;
  }
  run.finish();
}

}  // namespace DriverFramework
