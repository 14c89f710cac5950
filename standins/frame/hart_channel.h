// The frame's parent HART channel as a DTM sees it (IFdtCommunication), in front of the
// emulated devices attached to its bus.
//
// - GetSupportedProtocols answers a bus-category document naming the HART protocol as the one
//   entry of its bus-categories element (kHartProtocolDocument), as a DTM looks it up.
// - ConnectRequest takes the HART protocol identifier (with or without braces, any case) and a
//   connect request; it asks the device at the request's polling address for its identity
//   (command 0) and, when the device answers, opens a connection: its communication reference,
//   the request's tag, the device's long address and the polling address. The connect
//   response names them (`ConnectResponse` with `fdt:tag` and `communicationReference`,
//   `LongAddress` with `manufacturerId` (the long address's first byte without the master and
//   burst bits), `deviceTypeId`, `address1` to `address3`, decimal, and `ShortAddress`).
// - TransactionRequest takes a data-exchange request of an open connection and hands the HART
//   request to the device at the connection's long address; command 31 carries the 16-bit
//   command number in its first two bytes. The response has `Status` with `deviceStatus` and
//   either `CommandResponse` or, for a first status byte with bit 7 set, `CommunicationStatus`,
//   and `fdt:CommunicationData` with `byteArray` when the reply carries bytes after the two
//   status bytes (for a 16-bit command the number's echo first).
// - DisconnectRequest closes the connection of its reference and answers `DisconnectResponse`.
// - Abort ends the connection of the reference at once; answers already on their way still
//   come. The sequence members are not offered: they answer False.
// - A device that answers command 0 busy (response code 32) is asked again after the busy pause
//   (kBusyPauseMs on top of the reply's delay), up to kBusyAttempts requests in all, as a HART
//   master repeats a busy reply; each request reaches the device at its own time.
// - A device that stays silent, or answers command 0 with an error (busy to the last attempt
//   included), gives an
//   `fdt:CommunicationError` response (kNoDeviceError, kIdentityRefused); a document that does not
//   read, an unknown communication reference or a protocol other than HART is refused (False) and
//   nothing is answered; the reason stays readable in lastRefusal().
//
// Every answer comes later, never inside the request call, through the calling thread's
// message loop. An answer that went over the line to a device (connect, data exchange), or a
// scripted fault's, comes on a timer of the thread after the scripted delay plus the device's
// reply delay (the platform's timer minimum applies: a delay of 0 still waits for it, the
// emulated line's time). A disconnect needs no device: without a scripted delay, and with no
// answer of the channel still on a timer (it never overtakes one), its answer comes at the
// loop's next pass without waiting for any clock, as a message posted to a hidden window of
// the thread; such answers come in the order they were given, ahead of timers due.
// Scripted faults apply to the next requests of their kind, in the order added, each for
// its count of requests (a negative count: for ever); a faulted request does not reach the
// device, and a faulted connect opens no connection.
//
// One thread uses a channel; attached devices must outlive it or be detached first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interfaces/fdt/fdt.h"
#include "platform/objects/unknown.h"
#include "standins/emulator/hart_device.h"
#include "standins/frame/channel_request.h"

namespace FdtFrame {

inline constexpr std::string_view kHartProtocolId = "036D1498-387B-11D4-86E1-00E0987270B9";
inline constexpr std::string_view kHartProtocolDocument =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:DTMProtocolsSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><Protocols><fdt:BusCategories>"
    "<fdt:BusCategory busCategory=\"036D1498-387B-11D4-86E1-00E0987270B9\" "
    "busCategoryName=\"HART\"/></fdt:BusCategories></Protocols></FDT>";
// The communication error of a device that does not answer, and the start of the one of a
// device that answers command 0 with an error (its response code follows, in decimal; the
// error code is the response code in hexadecimal).
inline constexpr std::string_view kNoDeviceError = "No response from the device";
inline constexpr std::string_view kIdentityRefused = "The device answered command 0 with code ";
// The requests of command 0 a connect sends in all to a device that answers busy, and the pause
// between two of them.
inline constexpr int kBusyAttempts = 5;
inline constexpr std::uint32_t kBusyPauseMs = 500;

struct ChannelFault {
  enum class Kind : std::uint8_t {
    Refuse,              // the request member answers False
    RaiseError,          // the request member fails with `error`
    NoAnswer,            // accepted, never answered
    EmptyAnswer,         // answered with an empty document
    CommunicationError,  // answered with fdt:CommunicationError (`text`, `descriptor`, `errorCode`)
    Unparsable,          // answered with `text` as it stands (a broken document by default)
    Abort,               // OnAbort of the connection instead of the answer; the connection ends
  };
  Kind kind = Kind::Refuse;
  std::optional<RequestKind> on;  // the kind of request it meets; unset: any
  int times = 1;
  plat::HRESULT error = plat::E_FAIL;
  std::string text;        // the communicationError text, or the unparsable answer
  std::string descriptor;  // "" leaves the attribute out
  std::string errorCode;   // hexadecimal text; "" leaves the attribute out
};

class HartChannel final : public plat::Implements<FDT::IFdtCommunication> {
 public:
  HartChannel();
  ~HartChannel() override;

  void attach(HartEmulator::HartDevice* device) { devices_.push_back(device); }
  void detach(HartEmulator::HartDevice* device);

  // Milliseconds between a request and its answer, on top of the device's reply delay.
  void setDelay(std::uint32_t ms) { delayMs_ = ms; }
  void addFault(ChannelFault f) { faults_.push_back(std::move(f)); }

  // The open connections' references; the requests still waiting for their answer.
  std::size_t connectionCount() const { return connections_.size(); }
  std::size_t pendingCount() const { return pending_.size(); }
  // Why the last refused request was refused ("" after an accepted one).
  const std::string& lastRefusal() const { return lastRefusal_; }
  // The references Abort was called with, in order.
  const std::vector<std::string>& aborts() const { return aborts_; }

  plat::HRESULT Abort(std::string_view communicationReference) override;
  plat::HRESULT ConnectRequest(FDT::IFdtCommunicationEvents* callBack, std::string_view invokeId,
                               std::string_view protocolId, std::string_view fieldbusFrame,
                               FDT::FdtBool* result) override;
  plat::HRESULT DisconnectRequest(std::string_view invokeId, std::string_view fieldbusFrame,
                                  FDT::FdtBool* result) override;
  plat::HRESULT TransactionRequest(std::string_view invokeId, std::string_view fieldbusFrame,
                                   FDT::FdtBool* result) override;
  plat::HRESULT GetSupportedProtocols(plat::Variant* result) override;
  plat::HRESULT SequenceBegin(std::string_view fieldbusFrame, FDT::FdtBool* result) override;
  plat::HRESULT SequenceEnd(std::string_view fieldbusFrame, FDT::FdtBool* result) override;
  plat::HRESULT SequenceStart(std::string_view fieldbusFrame, FDT::FdtBool* result) override;

  // Serves the timer of one answer (called by the thread's timer procedure), or the posted
  // message of one without delay (called by the thread's answer window).
  void deliver(std::uintptr_t timer);
  void deliverQueued(std::uintptr_t id);

 private:
  struct Connection {
    std::string reference;
    std::string tag;
    std::uint8_t polling = 0;
    std::array<std::uint8_t, 5> longAddress{};
    plat::ComPtr<FDT::IFdtCommunicationEvents> callback;
  };
  // IdentifyAgain is no answer: a connect's next request of command 0 to a busy device.
  enum class AnswerKind : std::uint8_t { Connect, Transaction, Disconnect, Abort, IdentifyAgain };
  // What a connect asks the device with: the request's polling address and tag, and the
  // requests of command 0 sent so far.
  struct Identify {
    std::uint8_t polling = 0;
    std::string tag;
    int attempts = 0;
  };
  struct Pending {
    std::uintptr_t key = 0;  // the timer, or the posted message's number
    bool queued = false;     // posted to the thread's queue rather than on a timer
    AnswerKind kind = AnswerKind::Transaction;
    plat::ComPtr<FDT::IFdtCommunicationEvents> callback;
    std::string invokeId;
    std::string document;  // the communication reference for an abort
    Identify identify;     // for IdentifyAgain
  };

  plat::HRESULT request(FDT::IFdtCommunicationEvents* callBack, std::string_view invokeId,
                        std::string_view protocolId, std::string_view frame, RequestKind expected,
                        FDT::FdtBool* result);
  bool refuse(std::string_view why, FDT::FdtBool* result);
  const ChannelFault* takeFault(RequestKind kind);
  Connection* connection(std::string_view reference);
  HartEmulator::Reply exchange(const HartEmulator::Request& r);
  // Whether an answer went over the line to a device (or stands for a fault of it).
  enum class Line : std::uint8_t { Used, NotUsed };
  Pending& post(AnswerKind kind, FDT::IFdtCommunicationEvents* callback, std::string_view invokeId,
                std::string document, std::uint32_t extraDelayMs, Line line = Line::Used);
  void deliver(std::uintptr_t key, bool queued);
  void connect(FDT::IFdtCommunicationEvents* callback, std::string_view invokeId,
               Identify identify);
  void transact(Connection& c, std::string_view invokeId);

  std::vector<HartEmulator::HartDevice*> devices_;
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // By communication reference: a lookup per request, whatever the number of connections.
  std::unordered_map<std::string, Connection, TextHash, std::equal_to<>> connections_;
  std::vector<Pending> pending_;
  std::vector<ChannelFault> faults_;
  std::vector<std::string> aborts_;
  ChannelFault current_;  // the fault met by the request in progress
  ChannelRequest request_;
  std::string lastRefusal_;
  std::uint32_t delayMs_ = 0;
  std::uint32_t nextReference_ = 1;
};

}  // namespace FdtFrame
