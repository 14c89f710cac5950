// The run helper every method body stands on: the run's own builtin library, the method state
// of by-reference locals, the abort test and the abort sequence through the running driver.
//
// Contract:
// - A run takes a new builtin library from the component model, bound to Obj and the method's
//   name; null only where the model has none (then every builtin call fails with an error).
// - The abort test follows every builtin the drivers' bodies list (the named members below,
//   nothing else): when the library's abort flag is set and the run is no abort method itself,
//   the abort sequence runs and the body's statements end (the Aborted exception unwinds them;
//   runBody turns it into a normal return).
// - An abort the statements did not see (set by an unlisted builtin, or by a builtin's internal
//   error, which keeps the abort methods) runs the sequence at the next test, or when the
//   statements end with the flag set.
// - The abort sequence: each abort method of a copy of the list, in order, through the running
//   driver's dispatcher with InAbort true and this run's Obj (an entry that names no method in
//   the worker database ends the run with an error; an aborting abort method does not stop the
//   sequence); then the kernel is asked for each method of a new copy of the list.
// - The method state handed before every prompt holds one by-reference entry per local.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "drivers/common/driver_frame.h"
#include "interfaces/hartcomps/builtins.h"
#include "platform/automation/collection.h"

namespace DriverFramework {

class MethodRun {
 public:
  MethodRun(const Context& context, VXRHartTypes::_CObject* obj, bool inAbort);

  // Unwinds a body's statements after its abort sequence has run.
  struct Aborted {};

  VXRHartComps::IDDBuiltinLib& lib();
  const Context& context() const noexcept { return context_; }
  VXRHartTypes::_CObject* object() const noexcept { return obj_; }
  bool inAbort() const noexcept { return inAbort_; }

  // One method-state entry: a local's DD name and a by-reference Variant to it.
  using Local = std::pair<std::string_view, plat::Variant>;
  // Hands a new method state of these locals to the library.
  void methodState(std::initializer_list<Local> locals);

  // The builtins followed by the abort test.
  VXRHartComps::enumDDBuiltinResponses Acknowledge(
      std::string_view prompt, const plat::Variant& ids = plat::Variant::missing());
  std::int32_t SelectFromList(std::string_view prompt, const plat::Variant& ids,
                              std::string_view options);
  void Delay(std::int32_t seconds, std::string_view prompt,
             const plat::Variant& ids = plat::Variant::missing());
  VXRHartComps::enumDDBuiltinResponses GetDevVarValue(std::string_view prompt,
                                                      const plat::Variant& ids,
                                                      std::string_view variable);
  VXRHartComps::enumDDBuiltinResponses GetLocalVarValue(std::string_view prompt,
                                                        const plat::Variant& ids,
                                                        plat::Variant& local);
  void PutMessage(std::string_view message, const plat::Variant& ids = plat::Variant::missing());
  void DisplayResponseStatus(std::int16_t command, std::int16_t responseCode);
  VXRHartComps::enumDDBuiltinResponses Send(std::int16_t command,
                                            VXRHartTypes::_CCharArray* status);
  VXRHartComps::enumDDBuiltinResponses SendTrans(std::int16_t command, std::int16_t transaction,
                                                 VXRHartTypes::_CCharArray* status);
  VXRHartComps::enumDDBuiltinResponses SendCommand(std::int16_t command);
  VXRHartComps::enumDDBuiltinResponses SendCommandTrans(std::int16_t command,
                                                        std::int16_t transaction);
  std::int16_t VARID(std::string_view variable);
  void ProcessAbort();
  void Abort(bool userNotify = false);

  // The abort test: runs the abort sequence and throws Aborted when it holds.
  void abortTest();
  // After the statements: an abort they left runs its sequence now.
  void finish();

 private:
  friend struct MethodRunProbe;

  void abortSequence();

  const Context& context_;
  VXRHartTypes::_CObject* obj_;
  bool inAbort_;
  bool sequenceRan_ = false;
  plat::ComPtr<VXRHartComps::IDDBuiltinLib> lib_;
};

// Runs a body's statements on a run of their own: an abort ends them with a normal return.
void runBody(const Context& context, VXRHartTypes::_CObject* obj, bool inAbort,
             void (*statements)(MethodRun&));

}  // namespace DriverFramework
