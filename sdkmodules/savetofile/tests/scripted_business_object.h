// A save-to-file business object for the module's tests: it answers variable requests from a
// script and records every call.
//
// - Calls recorded: "Attach <handle>", "Detach <handle>", "GetVariableExt <handle> <online 1|0>
//   <name>", "ExecuteMethod <name>".
// - Variables: value(name, ...) scripts an answer (value, unit, type, items). A request for a
//   scripted name is answered inside GetVariableExt when answersAtOnce, else kept until
//   answerOldest(); a name without a script is kept unanswered for ever (the module's time
//   limit has to end it). answerAgain(name) sends a scripted answer outside any request.
// - Methods: ExecuteMethod answers methodStarts (true at first); the method's end comes with
//   endMethod(result), to the callback it was given; methodEndsAtOnce ends it inside the call.
// - nestedRequest tells whether a request came while an answer inside another was delivered.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "interfaces/sdkmodules/stf_bo.h"
#include "platform/automation/variant.h"

namespace save_to_file_tests {

struct ScriptedAnswer {
  plat::Variant value;
  std::string unit;
  plat::Variant type;
  plat::Variant items;
};

class ScriptedBusinessObject final : public plat::Implements<TKCRVSTFBOLibrary::IBO> {
 public:
  using Callback = TKCRVSTFBOLibrary::ICRVBOSTFCallback;

  void value(const std::string& name, plat::Variant v, std::string unit = {},
             plat::Variant type = plat::Variant(std::int32_t{6}), plat::Variant items = {}) {
    answers[name] = {std::move(v), std::move(unit), std::move(type), std::move(items)};
  }
  // Answers the oldest request still waiting; false when none waits.
  bool answerOldest() {
    while (!waiting_.empty()) {
      Request r = waiting_.front();
      waiting_.pop_front();
      if (answer(r)) return true;
    }
    return false;
  }
  std::size_t requestsWaiting() const { return waiting_.size(); }
  // Sends the scripted answer of the name to the last callback, as if the object answered twice.
  void answerAgain(const std::string& name) { answer({name, last_}); }
  void endMethod(bool result) {
    plat::ComPtr<Callback> callback = std::move(methodCallback_);
    if (callback) callback->OnExecuteMethod(plat::Variant(result));
  }
  // The requests' names, in order.
  std::vector<std::string> requested() const {
    std::vector<std::string> names;
    for (const std::string& c : calls)
      if (c.starts_with("GetVariableExt ")) names.push_back(c.substr(c.rfind(' ') + 1));
    return names;
  }

  plat::HRESULT Attach(Callback* ctrlGUI, std::int32_t* hHandle) override {
    *hHandle = nextHandle_++;
    attached_[*hHandle] = ctrlGUI;
    calls.push_back("Attach " + std::to_string(*hHandle));
    return plat::S_OK;
  }
  plat::HRESULT Detach(std::int32_t hHandle, std::int32_t* hRetHandle) override {
    calls.push_back("Detach " + std::to_string(hHandle));
    *hRetHandle = attached_.erase(hHandle) ? hHandle : -1;
    waiting_.clear();
    last_ = nullptr;
    return plat::S_OK;
  }
  plat::HRESULT GetVariable(std::int32_t, std::int32_t, std::string_view, std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT ExecuteMethod(std::string_view MethodName, Callback* callbk,
                              std::int16_t* Result) override {
    calls.push_back("ExecuteMethod " + std::string(MethodName));
    *Result = methodStarts ? plat::VARIANT_TRUE : plat::VARIANT_FALSE;
    if (methodStarts) methodCallback_ = callbk;
    if (methodStarts && methodEndsAtOnce) endMethod(true);
    return plat::S_OK;
  }
  plat::HRESULT GetVariableExt(std::int32_t hHandle, std::int16_t isOnline, std::string_view bstrId,
                               Callback* callbk, std::int32_t* Result) override {
    calls.push_back("GetVariableExt " + std::to_string(hHandle) + " " + (isOnline ? "1 " : "0 ") +
                    std::string(bstrId));
    *Result = 1;
    last_ = callbk;
    if (inRequest_) nestedRequest = true;
    inRequest_ = true;
    const Request r{std::string(bstrId), callbk};
    if (answersAtOnce)
      answer(r);
    else
      waiting_.push_back(r);
    inRequest_ = false;
    return plat::S_OK;
  }

  std::vector<std::string> calls;
  std::map<std::string, ScriptedAnswer> answers;
  bool answersAtOnce = false;
  bool methodStarts = true;
  bool methodEndsAtOnce = false;
  // A request was made inside the answer of another.
  bool nestedRequest = false;

 private:
  struct Request {
    std::string name;
    plat::ComPtr<Callback> callback;
  };
  bool answer(const Request& r) {
    const auto it = answers.find(r.name);
    if (it == answers.end() || !r.callback) return false;
    const ScriptedAnswer& a = it->second;
    r.callback->OnGetVariable(r.name, plat::Variant(), a.value, a.unit, a.type, a.items);
    return true;
  }

  bool inRequest_ = false;
  std::int32_t nextHandle_ = 0;
  std::map<std::int32_t, plat::ComPtr<Callback>> attached_;
  std::deque<Request> waiting_;
  plat::ComPtr<Callback> last_;
  plat::ComPtr<Callback> methodCallback_;
};

}  // namespace save_to_file_tests
