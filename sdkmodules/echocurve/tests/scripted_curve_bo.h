// A business object for the echo curve control's tests and fuzz entry: it records every call
// as "<member> <arguments>", keeps the control it attached and answers reads as the test sets;
// and the arrays it hands its clients (one Variant per element).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/sdkmodules/curve_bo.h"
#include "platform/automation/variant.h"

namespace echo_control_tests {

using plat::ComPtr;
using plat::Variant;
using Lines = std::vector<std::string>;

// A business object that records every call as "<member> <arguments>", keeps the control it
// attached and answers reads as the test sets.
class ScriptedCurveBO final : public plat::Implements<TKCRVCOMMONBOLibrary::ITKCRVBO> {
 public:
  using Callback = TKCRVCOMMONBOLibrary::ITKCRVBOCallback;
  Lines calls;
  ComPtr<Callback> client;
  std::int32_t handle = 7;
  std::int32_t readAnswer = 1;
  // What a read hands the client inside MakeTransaction or MakePartialTransaction (a server
  // answering at once), when set; with the target rejection asked for or not.
  std::function<void(Callback& client, bool targetRejection)> onRead;
  bool targetRejection = false;

  Lines take() { return std::exchange(calls, {}); }

  plat::HRESULT Attach(Callback* ctrlGUI, std::int32_t* hHandle) override {
    calls.push_back("Attach");
    client = ctrlGUI;
    *hHandle = handle;
    return plat::S_OK;
  }
  plat::HRESULT AttachSaveModule(Callback*, std::int32_t, std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT Detach(std::int32_t h) override {
    calls.push_back("Detach " + std::to_string(h));
    client = nullptr;
    return plat::S_OK;
  }
  plat::HRESULT DetachSaveModule(std::int32_t) override { return plat::E_NOTIMPL; }
  plat::HRESULT MakeSingleTransaction(std::int32_t, std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT MakeMultipleTransaction(std::int32_t, std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT CancelRequest(std::int32_t) override { return plat::E_NOTIMPL; }
  plat::HRESULT GetVariable(std::int32_t, std::int32_t, std::string_view, std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT GetOnlineStatus(std::int32_t*) override { return plat::E_NOTIMPL; }
  plat::HRESULT SetOnlineStatus(std::int32_t) override { return plat::E_NOTIMPL; }
  plat::HRESULT get_GetDataActive(std::int32_t*) override { return plat::E_NOTIMPL; }
  plat::HRESULT put_GetDataActive(std::int32_t) override { return plat::E_NOTIMPL; }
  plat::HRESULT AttachTankView(Callback*, std::int32_t*) override { return plat::E_NOTIMPL; }
  plat::HRESULT DetachTankView(std::int32_t) override { return plat::E_NOTIMPL; }
  plat::HRESULT AllocateResource(std::int32_t h, std::int32_t resource, std::int32_t allocate,
                                 std::int32_t* bResult) override {
    calls.push_back("AllocateResource " + std::to_string(h) + " " + std::to_string(resource) + " " +
                    std::to_string(allocate));
    *bResult = 1;
    return plat::S_OK;
  }
  plat::HRESULT SetCyclicMode(std::int32_t h, std::int32_t on) override {
    calls.push_back("SetCyclicMode " + std::to_string(h) + " " + std::to_string(on));
    return plat::S_OK;
  }
  plat::HRESULT MakeTransaction(std::int32_t h, std::int32_t* bResult) override {
    calls.push_back("MakeTransaction " + std::to_string(h));
    *bResult = readAnswer;
    read();
    return plat::S_OK;
  }
  plat::HRESULT MakePartialTransaction(std::int32_t h, std::int32_t index, std::int32_t length,
                                       std::int32_t* bResult) override {
    calls.push_back("MakePartialTransaction " + std::to_string(h) + " " + std::to_string(index) +
                    " " + std::to_string(length));
    *bResult = readAnswer;
    read();
    return plat::S_OK;
  }
  plat::HRESULT SetTargetRejection(std::int32_t h, std::int32_t on) override {
    calls.push_back("SetTargetRejection " + std::to_string(h) + " " + std::to_string(on));
    targetRejection = on != 0;
    return plat::S_OK;
  }

 private:
  void read() {
    if (!onRead || !client) return;
    const ComPtr<Callback> c = client;
    onRead(*c, targetRejection);
  }
};

// An array of values as the business object hands it: one Variant per element.
inline Variant echoArray(std::initializer_list<double> values, std::int32_t lower = 0) {
  Variant a = Variant::array(plat::VT_VARIANT, lower, static_cast<std::uint32_t>(values.size()));
  std::int32_t i = lower;
  for (double v : values) a.arrayForWrite().put(i++, Variant(static_cast<std::int32_t>(v)));
  return a;
}
inline Variant echoArray(const std::vector<double>& values, std::int32_t lower = 0) {
  Variant a = Variant::array(plat::VT_VARIANT, lower, static_cast<std::uint32_t>(values.size()));
  std::int32_t i = lower;
  for (double v : values) a.arrayForWrite().put(i++, Variant(static_cast<std::int32_t>(v)));
  return a;
}

}  // namespace echo_control_tests
