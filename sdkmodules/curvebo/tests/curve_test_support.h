// What the curve business object's tests drive it with: the two builds as a test sees them, a
// scripted communication server in front of a small curve device, and a client that writes down
// what it is told.
//
// - ScriptedCommServer records "Attach", "RequestExclusive", "ReleaseExclusive", "Detach" and
//   "Transaction <command> <request bytes>" (decimal, blank-separated). Exclusive access is
//   granted (Result True, then sdkASDone) or refused (Result False, sdkASError) inside the call,
//   or waits for grantExclusive/refuseExclusive; a transaction puts sdkASRunning and is answered
//   inside the call or waits for answer(), oldest first. An answer fills the protocol record
//   with the next scripted reply (ReplyData, ErrorCode, Status), else the device's (its ErrorCode
//   empty), then
//   Result True and sdkASDone; a request the caller broke (sdkASBreakByCaller) ends as
//   sdkASBreakByCallee with the record untouched. Any call may be refused with a result code.
// - CurveDevice answers the summary command with its points, a width of 7750, its rejection
//   points and a threshold of 30 (bytes 0-1, 2-3, 4, 5), as kTestConfiguration lays it out, and
//   a curve command {curve, index high, index low} with up to partSize points from the index:
//   echo point i is 10 + i, rejection point j is 50 + j (each modulo 256); status 0 for both.
// - RecordingClient writes "Summary <values>" (an empty value "-"), "Curve <values>", "RJ
//   <values>", "Progress <percent>", "Finished", "Refreshed", "Error <code>", "Units <code>",
//   "Variable <name> <value> '<unit>' <type> <items>" (values as shownValue writes them),
//   "Invalid <name>", "MeasType <code>"; onLine runs after each line is written (a client
//   calling back in).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdkmodules/curve_bo.h"
#include "testing/typed_value_text.h"

namespace curve_bo_tests {

using plat::ComPtr;
using plat::HRESULT;
using plat::Variant;
using Lines = std::vector<std::string>;
namespace sdk = SdkTypeCatalog;

// The two builds.
struct CommonBuild {
  using Interface = TKCRVCOMMONBOLibrary::ITKCRVBO;
  using Callback = TKCRVCOMMONBOLibrary::ITKCRVBOCallback;
  static constexpr std::string_view kProgId = TKCRVCOMMONBOLibrary::kProgId;
  static constexpr std::string_view kModuleIdentifier = TKCRVCOMMONBOLibrary::kModuleIdentifier;
  static constexpr bool kRadar = false;
};
struct RadarBuild {
  using Interface = TKCRVHARTBOLib::ITKCVECBO;
  using Callback = TKCRVHARTBOLib::ITKCVHBOCallback;
  static constexpr std::string_view kProgId = TKCRVHARTBOLib::kProgId;
  static constexpr std::string_view kModuleIdentifier = TKCRVHARTBOLib::kModuleIdentifier;
  static constexpr bool kRadar = true;
};
using BothBuilds = ::testing::Types<CommonBuild, RadarBuild>;
struct BuildName {
  template <class B>
  static std::string GetName(int) {
    return B::kRadar ? "Radar" : "Common";
  }
};

// A configuration with the HART commands 199 and 226, a summary of four values and the number
// of rejection points in the third, one byte (as both builds read it).
inline constexpr std::string_view kTestConfiguration =
    "<?xml version=\"1.0\"?><Config><HARTCommands><ReadCurveSummary>199</ReadCurveSummary>"
    "<ReadCurveData>226</ReadCurveData></HARTCommands><CurveSummary>"
    "<Data BytePos=\"0\" Length=\"2\"/><Data BytePos=\"2\" Length=\"2\"/>"
    "<Data BytePos=\"4\" Length=\"1\"/><Data BytePos=\"5\" Length=\"1\"/>"
    "<NumberOfRJPoints BytePos=\"4\"/></CurveSummary>"
    "<UnitsVariable>level_units</UnitsVariable></Config>";

inline std::string bytesText(const Variant& v) {
  std::string out;
  if (v.vt() != (plat::VT_ARRAY | plat::VT_UI1)) return out;
  const plat::SafeArray& a = v.array();
  for (std::size_t i = 0; i < a.size(); ++i) out += (i ? " " : "") + std::to_string(a.bytes()[i]);
  return out;
}

struct DeviceReply {
  std::int32_t status = 0;
  std::vector<std::uint8_t> bytes;
  bool noBytes = false;                  // ReplyData empty rather than an array
  std::vector<std::uint8_t> error = {};  // the bytes of a communication error
};

struct CurveDevice {
  std::uint16_t echoPoints = 5;
  std::uint8_t rejectionPoints = 3;
  std::size_t partSize = 2;
  std::uint16_t summaryCommand = 199;
  std::uint16_t dataCommand = 226;

  std::vector<std::uint8_t> summary() const {
    return {static_cast<std::uint8_t>(echoPoints >> 8),
            static_cast<std::uint8_t>(echoPoints),
            0x1E,
            0x46,
            static_cast<std::uint8_t>(rejectionPoints),
            30};
  }
  DeviceReply answer(std::int32_t command, const std::vector<std::uint8_t>& request) const {
    if (command == summaryCommand) return {0, summary()};
    if (command != dataCommand || request.size() < 3) return {5, {}};
    const std::size_t index = static_cast<std::size_t>(request[1]) << 8 | request[2];
    const bool rejection = request[0] == 1;
    const std::size_t end = rejection ? rejectionPoints : echoPoints;
    DeviceReply r;
    for (std::size_t i = index; i < end && r.bytes.size() < partSize; ++i)
      r.bytes.push_back(static_cast<std::uint8_t>((rejection ? 50 : 10) + i));
    if (r.bytes.empty()) r.status = 2;
    return r;
  }
};

class ScriptedCommServer final : public plat::Implements<sdk::ISDKCommServer> {
 public:
  enum class Exclusive { Grant, Refuse, Wait };

  HRESULT Attach(sdk::ISDKCommClient* client) override {
    calls.push_back("Attach");
    if (attachAnswer == plat::S_OK) client_ = client;
    return attachAnswer;
  }
  HRESULT RequestExclusive(sdk::ISDKAsyncStatus* status) override {
    calls.push_back("RequestExclusive");
    if (exclusiveAnswer != plat::S_OK) return exclusiveAnswer;
    status->put_Status(sdk::sdkASRunning);
    if (exclusive == Exclusive::Wait)
      exclusiveWaiting_ = status;
    else
      endExclusive(status, exclusive == Exclusive::Grant);
    return plat::S_OK;
  }
  HRESULT ReleaseExclusive() override {
    calls.push_back("ReleaseExclusive");
    return plat::S_OK;
  }
  HRESULT OnPreparedToReleaseCommServer() override { return plat::S_OK; }
  HRESULT Detach() override {
    calls.push_back("Detach");
    client_ = nullptr;
    return plat::S_OK;
  }
  HRESULT SynchronousTransaction(sdk::ISDKAsyncStatus*, sdk::ISDKHProtocol*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT AsynchronousTransaction(sdk::ISDKAsyncStatus* status,
                                  sdk::ISDKHProtocol* protocol) override {
    std::int32_t command = 0;
    protocol->get_Command(&command);
    Variant request;
    protocol->get_RequestData(&request);
    const std::string bytes = bytesText(request);
    calls.push_back("Transaction " + std::to_string(command) + (bytes.empty() ? "" : " ") + bytes);
    if (transactionAnswer != plat::S_OK) return transactionAnswer;
    status->put_WorkerData(Variant::unknown(ComPtr<plat::Unknown>(protocol)));
    status->put_Status(sdk::sdkASRunning);
    pending_.push_back({status, protocol});
    if (atOnce) answer();
    return plat::S_OK;
  }

  // Answers the oldest waiting transaction; false when none waits.
  bool answer() {
    if (pending_.empty()) return false;
    const Pending p = pending_.front();
    pending_.pop_front();
    sdk::enumSDKAsyncStatus now = sdk::sdkASInitialized;
    p.status->get_Status(&now);
    if (now == sdk::sdkASBreakByCaller) {
      p.status->put_Status(sdk::sdkASBreakByCallee);
      return true;
    }
    std::int32_t command = 0;
    p.protocol->get_Command(&command);
    Variant request;
    p.protocol->get_RequestData(&request);
    std::vector<std::uint8_t> bytes;
    if (request.vt() == (plat::VT_ARRAY | plat::VT_UI1))
      bytes.assign(request.array().bytes(), request.array().bytes() + request.array().size());
    DeviceReply reply = device.answer(command, bytes);
    if (!replies.empty()) {
      reply = replies.front();
      replies.pop_front();
    }
    p.protocol->put_ReplyData(
        reply.noBytes ? Variant() : Variant::bytes(reply.bytes.data(), reply.bytes.size()));
    p.protocol->put_ErrorCode(Variant::bytes(reply.error.data(), reply.error.size()));
    p.protocol->put_Status(reply.status);
    p.status->put_Result(Variant(true));
    p.status->put_Status(sdk::sdkASDone);
    return true;
  }
  // Fails the oldest waiting transaction (sdkASError); false when none waits.
  bool fail() {
    if (pending_.empty()) return false;
    const Pending p = pending_.front();
    pending_.pop_front();
    p.status->put_ErrorInformation("failed");
    p.status->put_Status(sdk::sdkASError);
    return true;
  }
  // Answers every transaction until none waits (at most limit).
  int answerAll(int limit = 1000) {
    int n = 0;
    while (n < limit && answer()) ++n;
    return n;
  }
  std::size_t waiting() const { return pending_.size(); }
  void grantExclusive() { endWaitingExclusive(true); }
  void refuseExclusive() { endWaitingExclusive(false); }
  bool exclusiveWaiting() const { return exclusiveWaiting_ != nullptr; }
  sdk::ISDKAsyncStatus* lastStatus() const {
    return pending_.empty() ? nullptr : pending_.back().status.get();
  }
  bool attached() const { return client_ != nullptr; }

  // The transactions asked so far, without their command: "226 0 0 2" as "0 0 2".
  Lines transactions(std::int32_t command) const {
    Lines out;
    const std::string head = "Transaction " + std::to_string(command);
    for (const std::string& c : calls)
      if (c.starts_with(head))
        out.push_back(c.size() > head.size() ? c.substr(head.size() + 1) : "");
    return out;
  }

  Lines calls;
  CurveDevice device;
  std::deque<DeviceReply> replies;
  bool atOnce = false;
  Exclusive exclusive = Exclusive::Grant;
  HRESULT attachAnswer = plat::S_OK;
  HRESULT exclusiveAnswer = plat::S_OK;
  HRESULT transactionAnswer = plat::S_OK;

 private:
  struct Pending {
    ComPtr<sdk::ISDKAsyncStatus> status;
    ComPtr<sdk::ISDKHProtocol> protocol;
  };
  static void endExclusive(sdk::ISDKAsyncStatus* status, bool granted) {
    status->put_Result(Variant(granted));
    status->put_Status(granted ? sdk::sdkASDone : sdk::sdkASError);
  }
  void endWaitingExclusive(bool granted) {
    const ComPtr<sdk::ISDKAsyncStatus> status = std::move(exclusiveWaiting_);
    if (status) endExclusive(status.get(), granted);
  }
  ComPtr<sdk::ISDKCommClient> client_;
  ComPtr<sdk::ISDKAsyncStatus> exclusiveWaiting_;
  std::deque<Pending> pending_;
};

inline std::string valuesText(const Variant* v) {
  std::string out;
  if (!v || !v->isArray()) return "?";
  const plat::SafeArray& a = v->array();
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Variant e = a.at(i);
    out += (i ? " " : "");
    out += e.vt() == plat::VT_EMPTY ? std::string("-") : std::to_string(e.toI4());
  }
  return out;
}

// A value with its type (testing/typed_value_text.h).
inline std::string shownValue(const Variant& v) { return testing_support::typedValueText(v); }

template <class Callback>
class RecordingClient final : public plat::Implements<Callback> {
 public:
  HRESULT OnGetCurveData(Variant* varData) override { return line("Curve " + valuesText(varData)); }
  HRESULT OnGetSummaryData(Variant* varData) override {
    return line("Summary " + valuesText(varData));
  }
  HRESULT OnDataFinished() override { return line("Finished"); }
  HRESULT OnErrorInfo(const Variant& varMessage) override {
    return line("Error " + std::to_string(varMessage.toI4()));
  }
  HRESULT OnUnitsChanged(TKCRVCOMMONBOLibrary::enumHARTUnits NewUnits) override {
    return line("Units " + std::to_string(NewUnits));
  }
  HRESULT OnProgress(const Variant& message, const Variant& progress) override {
    EXPECT_EQ(message.vt(), plat::VT_EMPTY);
    EXPECT_EQ(progress.vt(), plat::VT_UI1);
    return line("Progress " + std::to_string(progress.toI4()));
  }
  HRESULT OnGetVariable(std::string_view name, const Variant& value, std::string_view unit,
                        const Variant& type, const Variant& items) override {
    return line("Variable " + std::string(name) + " " + shownValue(value) + " '" +
                std::string(unit) + "' " + shownValue(type) + " " + shownValue(items));
  }
  HRESULT OnDataRefreshed() override { return line("Refreshed"); }
  HRESULT OnInvalidVariable(std::string_view name) override {
    return line("Invalid " + std::string(name));
  }
  HRESULT OnMeasTypeChanged(std::int32_t code) override {
    return line("MeasType " + std::to_string(code));
  }
  HRESULT OnGetRJData(Variant* varData) override { return line("RJ " + valuesText(varData)); }
  HRESULT OnGetEnumItems(std::string_view, const Variant&) override { return line("EnumItems"); }
  HRESULT OnGetUnit(std::string_view, std::string_view) override { return line("Unit"); }
  HRESULT OnGetValue(std::string_view, const Variant&) override { return line("Value"); }

  // The lines, and the lines without those that start with a prefix.
  Lines without(std::string_view prefix) const {
    Lines out;
    for (const std::string& l : lines)
      if (!l.starts_with(prefix)) out.push_back(l);
    return out;
  }

  Lines lines;
  std::function<void(const std::string&)> onLine;
  HRESULT answer = plat::S_OK;  // what every callback answers

 private:
  HRESULT line(std::string text) {
    lines.push_back(text);
    if (onLine) onLine(text);
    return answer;
  }
};

}  // namespace curve_bo_tests
