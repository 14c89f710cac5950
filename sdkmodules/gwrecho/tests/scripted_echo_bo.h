// An echo curve business object for the guided-wave radar echo control's tests, fuzz entry and
// benchmark: it records every call as "<member> <arguments>", keeps the client it attached and
// answers reads as the test sets; and the arrays it hands its clients (one Variant an element).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/sdkmodules/curve_bo.h"
#include "platform/automation/variant.h"

namespace gwr_echo_tests {

using plat::ComPtr;
using plat::Variant;
using Lines = std::vector<std::string>;

class ScriptedEchoBO final : public plat::Implements<TKCRVHARTBOLib::ITKCVECBO> {
 public:
  using Callback = TKCRVHARTBOLib::ITKCVHBOCallback;
  Lines calls;
  ComPtr<Callback> client;
  std::int32_t curveHandle = 3, variableHandle = 4;
  std::int32_t readAnswer = 1;
  bool recording = true;
  // What a read hands the client inside MakeTransaction or MakePartialTransaction (a server
  // answering at once), when set.
  std::function<void(Callback& client)> onRead;
  // What a variable request answers inside GetVariable, when set.
  std::function<void(Callback& client, std::string_view name)> onVariable;

  Lines take() { return std::exchange(calls, {}); }

  plat::HRESULT Attach(Callback* ctrlGUI, std::int32_t* hHandle) override {
    note("Attach");
    client = ctrlGUI;
    *hHandle = curveHandle;
    return plat::S_OK;
  }
  plat::HRESULT AttachSaveModule(Callback* ctrlGUI, std::int32_t online,
                                 std::int32_t* hHandle) override {
    note("AttachSaveModule " + std::to_string(online));
    client = ctrlGUI;
    *hHandle = variableHandle;
    return plat::S_OK;
  }
  plat::HRESULT Detach(std::int32_t h) override {
    note("Detach " + std::to_string(h));
    return plat::S_OK;
  }
  plat::HRESULT DetachSaveModule(std::int32_t h) override {
    note("DetachSaveModule " + std::to_string(h));
    return plat::S_OK;
  }
  plat::HRESULT MakeSingleTransaction(std::int32_t, std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT MakeMultipleTransaction(std::int32_t, std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT CancelRequest(std::int32_t) override { return plat::E_NOTIMPL; }
  plat::HRESULT GetVariable(std::int32_t h, std::int32_t online, std::string_view name,
                            std::int32_t* lResult) override {
    note("GetVariable " + std::to_string(h) + " " + std::to_string(online) + " " +
         std::string(name));
    *lResult = 1;
    if (onVariable && client && !name.empty()) {
      const ComPtr<Callback> c = client;
      onVariable(*c, name);
    }
    return plat::S_OK;
  }
  plat::HRESULT GetOnlineStatus(std::int32_t*) override { return plat::E_NOTIMPL; }
  plat::HRESULT SetOnlineStatus(std::int32_t) override { return plat::E_NOTIMPL; }
  plat::HRESULT get_GetDataActive(std::int32_t*) override { return plat::E_NOTIMPL; }
  plat::HRESULT put_GetDataActive(std::int32_t) override { return plat::E_NOTIMPL; }
  plat::HRESULT AttachTankView(Callback*, std::int32_t*) override { return plat::E_NOTIMPL; }
  plat::HRESULT DetachTankView(std::int32_t) override { return plat::E_NOTIMPL; }
  plat::HRESULT AllocateResource(std::int32_t h, std::int32_t resource, std::int32_t allocate,
                                 std::int32_t* bResult) override {
    note("AllocateResource " + std::to_string(h) + " " + std::to_string(resource) + " " +
         std::to_string(allocate));
    *bResult = 1;
    return plat::S_OK;
  }
  plat::HRESULT SetCyclicMode(std::int32_t h, std::int32_t on) override {
    note("SetCyclicMode " + std::to_string(h) + " " + std::to_string(on));
    return plat::S_OK;
  }
  plat::HRESULT MakeTransaction(std::int32_t h, std::int32_t* bResult) override {
    note("MakeTransaction " + std::to_string(h));
    *bResult = readAnswer;
    read();
    return plat::S_OK;
  }
  plat::HRESULT MakePartialTransaction(std::int32_t h, std::int32_t index, std::int32_t length,
                                       std::int32_t* bResult) override {
    note("MakePartialTransaction " + std::to_string(h) + " " + std::to_string(index) + " " +
         std::to_string(length));
    *bResult = readAnswer;
    read();
    return plat::S_OK;
  }
  plat::HRESULT SetTargetRejection(std::int32_t, std::int32_t) override { return plat::E_NOTIMPL; }

 private:
  void note(std::string call) {
    if (recording) calls.push_back(std::move(call));
  }
  void read() {
    if (!onRead || !client || readAnswer == 0) return;
    const ComPtr<Callback> c = client;
    onRead(*c);
  }
};

// An array of values as the business object hands it: one Variant per element.
inline Variant valueArray(const std::vector<double>& values, std::int32_t lower = 0) {
  Variant a = Variant::array(plat::VT_VARIANT, lower, static_cast<std::uint32_t>(values.size()));
  std::int32_t i = lower;
  for (double v : values) a.arrayForWrite().put(i++, Variant(static_cast<std::int32_t>(v)));
  return a;
}

// A summary record of the twelve elements, as the device's words.
struct GwrSummary {
  std::int32_t points = 384, width = 8345, fiducial = 436, blocking = 736, level = 5120,
               interfaceLevel = 6200, reference = 436, endOfProbe = 6536, levelOffset = 0,
               threshold = 40, interfaceThreshold = 30, eopThreshold = 60;
  Variant array(std::int32_t lower = 0) const {
    return valueArray(
        {double(points), double(width), double(fiducial), double(blocking), double(level),
         double(interfaceLevel), double(reference), double(endOfProbe), double(levelOffset),
         double(threshold), double(interfaceThreshold), double(eopThreshold)},
        lower);
  }
};

}  // namespace gwr_echo_tests
