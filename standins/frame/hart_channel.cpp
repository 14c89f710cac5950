#include "standins/frame/hart_channel.h"

#include <algorithm>
#include <charconv>

#include "platform/win/win.h"

namespace FdtFrame {
namespace {

using FDT::FdtBool;
using plat::VARIANT_FALSE;
using plat::VARIANT_TRUE;

constexpr std::string_view kChannelSource = "FdtFrame.HartChannel";
constexpr std::string_view kHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";
constexpr std::string_view kTail = "</FDT>";
constexpr std::string_view kBrokenDocument = "<FDT><DataExchangeResponse>";

// The channels with an answer on a timer of this thread.
thread_local std::vector<std::pair<plat::UINT_PTR, HartChannel*>> tTimers;

void answerDue(plat::HWND, plat::UINT, plat::UINT_PTR id, plat::DWORD) {
  plat::KillTimer(0, id);
  const auto it =
      std::find_if(tTimers.begin(), tTimers.end(), [id](const auto& e) { return e.first == id; });
  if (it == tTimers.end()) return;
  HartChannel* channel = it->second;
  tTimers.erase(it);
  channel->deliver(id);
}

// Answers that come at once go through the thread's queue, to a hidden window of the thread
// that lives as long as the thread (made on the first such answer, disabled, never shown): a
// message per answer, served in the order they were posted.
constexpr std::string_view kAnswerWindowClass = "FdtFrame.HartChannelAnswers";
constexpr plat::UINT kAnswerMessage = plat::WM_APP;

struct QueuedAnswers {
  plat::HWND window = 0;
  std::uintptr_t nextId = 1;
  std::vector<std::pair<std::uintptr_t, HartChannel*>> waiting;  // posted, oldest first
};
thread_local QueuedAnswers tQueued;

plat::LRESULT answerWindowProc(plat::HWND h, plat::UINT msg, plat::WPARAM id, plat::LPARAM l) {
  if (msg != kAnswerMessage) return plat::DefWindowProc(h, msg, id, l);
  auto& waiting = tQueued.waiting;
  const auto it =
      std::find_if(waiting.begin(), waiting.end(), [id](const auto& e) { return e.first == id; });
  if (it == waiting.end()) return 0;  // its channel is gone
  HartChannel* channel = it->second;
  waiting.erase(it);
  channel->deliverQueued(id);
  return 0;
}

plat::HWND answerWindow() {
  if (tQueued.window && plat::IsWindow(tQueued.window)) return tQueued.window;
  static const plat::ATOM registered =
      plat::RegisterClass(plat::WNDCLASS{kAnswerWindowClass, answerWindowProc});
  tQueued.window = registered
                       ? plat::CreateWindowEx(0, kAnswerWindowClass, {},
                                              plat::WS_POPUP | plat::WS_DISABLED, 0, 0, 0, 0, 0)
                       : 0;
  return tQueued.window;
}

void appendDecimal(std::string& out, unsigned v) {
  char buf[12];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  out.append(buf, end);
}

void appendAttribute(std::string& out, std::string_view name, std::string_view value) {
  out.push_back(' ');
  out += name;
  out += "=\"";
  appendEscaped(out, value);
  out.push_back('"');
}

void appendNumberAttribute(std::string& out, std::string_view name, unsigned value) {
  out.push_back(' ');
  out += name;
  out += "=\"";
  appendDecimal(out, value);
  out.push_back('"');
}

std::string communicationError(std::string_view text, std::string_view descriptor,
                               std::string_view errorCode) {
  std::string doc(kHead);
  doc += "<fdt:CommunicationError";
  appendAttribute(doc, "communicationError", text);
  if (!descriptor.empty()) appendAttribute(doc, "descriptor", descriptor);
  if (!errorCode.empty()) appendAttribute(doc, "errorCode", errorCode);
  doc += "/>";
  doc += kTail;
  return doc;
}

bool isHartProtocol(std::string_view id) {
  if (id.size() == kHartProtocolId.size() + 2 && id.front() == '{' && id.back() == '}')
    id = id.substr(1, id.size() - 2);
  return std::equal(id.begin(), id.end(), kHartProtocolId.begin(), kHartProtocolId.end(),
                    [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 32 : a) == b; });
}

}  // namespace

HartChannel::HartChannel() { request_.tag.reserve(64); }

HartChannel::~HartChannel() {
  for (const Pending& p : pending_) {
    if (p.queued) {
      std::erase_if(tQueued.waiting, [&](const auto& e) { return e.first == p.key; });
    } else {
      plat::KillTimer(0, p.key);
      std::erase_if(tTimers, [&](const auto& e) { return e.first == p.key; });
    }
  }
}

void HartChannel::detach(HartEmulator::HartDevice* device) { std::erase(devices_, device); }

bool HartChannel::refuse(std::string_view why, FdtBool* result) {
  lastRefusal_ = why;
  *result = VARIANT_FALSE;
  return false;
}

const ChannelFault* HartChannel::takeFault(RequestKind kind) {
  const auto it = std::find_if(faults_.begin(), faults_.end(),
                               [kind](const ChannelFault& f) { return !f.on || *f.on == kind; });
  if (it == faults_.end()) return nullptr;
  current_ = *it;
  if (it->times >= 0 && --it->times <= 0) faults_.erase(it);
  return &current_;
}

HartChannel::Connection* HartChannel::connection(std::string_view reference) {
  const auto it = connections_.find(reference);
  return it == connections_.end() ? nullptr : &it->second;
}

HartEmulator::Reply HartChannel::exchange(const HartEmulator::Request& r) {
  for (HartEmulator::HartDevice* d : devices_) {
    HartEmulator::Reply reply = d->exchange(r);
    if (!reply.silent) return reply;
  }
  HartEmulator::Reply none;
  none.silent = true;
  return none;
}

HartChannel::Pending& HartChannel::post(AnswerKind kind, FDT::IFdtCommunicationEvents* callback,
                                        std::string_view invokeId, std::string document,
                                        std::uint32_t extraDelayMs, Line line) {
  const std::uint32_t delay = delayMs_ + extraDelayMs;
  // An answer that waits for nothing comes at once, unless it would overtake one on the line.
  const bool atOnce =
      line == Line::NotUsed && delay == 0 &&
      std::all_of(pending_.begin(), pending_.end(), [](const Pending& p) { return p.queued; });
  std::uintptr_t key = 0;
  if (atOnce) {
    // Nothing to wait for: the answer comes at the next pass of the message loop.
    const plat::HWND window = answerWindow();
    key = tQueued.nextId++;
    if (!window || !plat::PostMessage(window, kAnswerMessage, key))
      plat::raiseError(plat::E_FAIL, std::string(kChannelSource), "no queue for the answer");
    tQueued.waiting.emplace_back(key, this);
  } else {
    key = plat::SetTimer(0, 0, delay, answerDue);
    if (!key)
      plat::raiseError(plat::E_FAIL, std::string(kChannelSource), "no timer for the answer");
    tTimers.emplace_back(key, this);
  }
  Pending& p = pending_.emplace_back();
  p.key = key;
  p.queued = atOnce;
  p.kind = kind;
  p.callback = plat::ComPtr<FDT::IFdtCommunicationEvents>(callback);
  p.invokeId = invokeId;
  p.document = std::move(document);
  return p;
}

void HartChannel::deliver(std::uintptr_t timer) { deliver(timer, false); }

void HartChannel::deliverQueued(std::uintptr_t id) { deliver(id, true); }

void HartChannel::deliver(std::uintptr_t key, bool queued) {
  const auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return p.key == key && p.queued == queued;
  });
  if (it == pending_.end()) return;
  Pending p = std::move(*it);
  pending_.erase(it);
  if (!p.callback) return;
  switch (p.kind) {
    case AnswerKind::Connect: p.callback->OnConnectResponse(p.invokeId, p.document); break;
    case AnswerKind::Transaction: p.callback->OnTransactionResponse(p.invokeId, p.document); break;
    case AnswerKind::Disconnect: p.callback->OnDisconnectResponse(p.invokeId, p.document); break;
    case AnswerKind::Abort: p.callback->OnAbort(p.document); break;
    case AnswerKind::IdentifyAgain:
      connect(p.callback.get(), p.invokeId, std::move(p.identify));
      break;
  }
}

plat::HRESULT HartChannel::request(FDT::IFdtCommunicationEvents* callBack,
                                   std::string_view invokeId, std::string_view protocolId,
                                   std::string_view frame, RequestKind expected, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  return plat::boundary([&]() -> plat::HRESULT {
    *result = VARIANT_FALSE;
    const RequestFault fault = readChannelRequest(frame, request_);
    if (fault != RequestFault::None) return refuse(requestFaultText(fault), result), plat::S_OK;
    if (request_.kind != expected)
      return refuse("the request does not fit the member", result), plat::S_OK;
    Connection* c = nullptr;
    if (expected == RequestKind::Connect) {
      if (!callBack) return refuse("no callback", result), plat::S_OK;
      if (!isHartProtocol(protocolId)) return refuse("not the HART protocol", result), plat::S_OK;
    } else {
      c = connection(request_.communicationReference);
      if (!c) return refuse("no connection of that reference", result), plat::S_OK;
      callBack = c->callback.get();
    }
    // Held here: ending a connection below must not release the callback before it is posted.
    const plat::ComPtr<FDT::IFdtCommunicationEvents> keep(callBack);
    lastRefusal_.clear();
    const AnswerKind answer = expected == RequestKind::Connect      ? AnswerKind::Connect
                              : expected == RequestKind::Disconnect ? AnswerKind::Disconnect
                                                                    : AnswerKind::Transaction;
    if (const ChannelFault* f = takeFault(expected)) {
      switch (f->kind) {
        case ChannelFault::Kind::Refuse: return refuse("refused as scripted", result), plat::S_OK;
        case ChannelFault::Kind::RaiseError:
          plat::raiseError(f->error, std::string(kChannelSource), "the request failed as scripted");
        case ChannelFault::Kind::NoAnswer: break;
        case ChannelFault::Kind::EmptyAnswer: post(answer, callBack, invokeId, {}, 0); break;
        case ChannelFault::Kind::CommunicationError:
          post(answer, callBack, invokeId, communicationError(f->text, f->descriptor, f->errorCode),
               0);
          break;
        case ChannelFault::Kind::Unparsable:
          post(answer, callBack, invokeId, f->text.empty() ? std::string(kBrokenDocument) : f->text,
               0);
          break;
        case ChannelFault::Kind::Abort: {
          std::string reference;
          if (c) {
            reference = c->reference;
            connections_.erase(reference);
          }
          post(AnswerKind::Abort, callBack, invokeId, reference, 0);
          break;
        }
      }
      *result = VARIANT_TRUE;
      return plat::S_OK;
    }
    *result = VARIANT_TRUE;
    switch (expected) {
      case RequestKind::Connect:
        connect(callBack, invokeId, Identify{request_.shortAddress, request_.tag, 0});
        break;
      case RequestKind::DataExchange: transact(*c, invokeId); break;
      case RequestKind::Disconnect: {
        std::string doc(kHead);
        doc += "<DisconnectResponse";
        appendAttribute(doc, "communicationReference", c->reference);
        doc += "/>";
        doc += kTail;
        connections_.erase(connections_.find(c->reference));
        post(answer, callBack, invokeId, std::move(doc), 0, Line::NotUsed);
        break;
      }
    }
    return plat::S_OK;
  });
}

void HartChannel::connect(FDT::IFdtCommunicationEvents* callback, std::string_view invokeId,
                          Identify identify) {
  HartEmulator::Request command0;
  command0.address.polling = identify.polling;
  const HartEmulator::Reply reply = exchange(command0);
  ++identify.attempts;
  if (reply.silent || reply.size < 2) {
    post(AnswerKind::Connect, callback, invokeId, communicationError(kNoDeviceError, "", ""), 0);
    return;
  }
  if (reply.responseCode() == HartEmulator::kBusy && identify.attempts < kBusyAttempts) {
    post(AnswerKind::IdentifyAgain, callback, invokeId, {}, reply.delayMs + kBusyPauseMs).identify =
        std::move(identify);
    return;
  }
  if (reply.responseCode() != 0) {
    const std::uint8_t rc = reply.responseCode();
    std::string text(kIdentityRefused);
    appendDecimal(text, rc);
    std::string code;
    appendHexBytes(code, {&rc, 1});
    post(AnswerKind::Connect, callback, invokeId, communicationError(text, "", code),
         reply.delayMs);
    return;
  }
  std::string reference = "HART";
  appendDecimal(reference, nextReference_++);
  Connection& c = connections_[reference];
  c.reference = std::move(reference);
  c.tag = std::move(identify.tag);
  c.polling = identify.polling;
  c.longAddress = reply.longAddress;
  c.callback = plat::ComPtr<FDT::IFdtCommunicationEvents>(callback);

  std::string doc(kHead);
  doc += "<ConnectResponse";
  appendAttribute(doc, "fdt:tag", c.tag);
  appendAttribute(doc, "communicationReference", c.reference);
  doc += "><LongAddress";
  appendNumberAttribute(doc, "manufacturerId", c.longAddress[0] & 0x3F);
  appendNumberAttribute(doc, "deviceTypeId", c.longAddress[1]);
  appendNumberAttribute(doc, "address1", c.longAddress[2]);
  appendNumberAttribute(doc, "address2", c.longAddress[3]);
  appendNumberAttribute(doc, "address3", c.longAddress[4]);
  doc += "/><ShortAddress";
  appendNumberAttribute(doc, "shortAddress", c.polling);
  doc += "/></ConnectResponse>";
  doc += kTail;
  post(AnswerKind::Connect, callback, invokeId, std::move(doc), reply.delayMs);
}

void HartChannel::transact(Connection& c, std::string_view invokeId) {
  HartEmulator::Request r;
  r.address.isLong = true;
  r.address.longAddr = c.longAddress;
  r.address.longAddr[0] &= 0x3F;
  r.command = request_.commandNumber;
  std::span<const std::uint8_t> data = request_.bytes();
  if (request_.commandNumber == HartEmulator::kExpandedCommand && data.size() >= 2) {
    r.command = static_cast<std::uint16_t>(data[0] << 8 | data[1]);
    r.expanded = true;
    data = data.subspan(2);
  }
  r.data = data;
  const HartEmulator::Reply reply = exchange(r);
  if (reply.silent || reply.size < 2) {
    post(AnswerKind::Transaction, c.callback.get(), invokeId,
         communicationError(kNoDeviceError, "", ""), 0);
    return;
  }
  std::string doc;
  doc.reserve(kHead.size() + 200 + 2 * reply.size);
  doc += kHead;
  doc += "<DataExchangeResponse";
  appendAttribute(doc, "communicationReference", c.reference);
  doc += "><Status";
  appendNumberAttribute(doc, "deviceStatus", reply.deviceStatus());
  doc += (reply.responseCode() & 0x80) ? "><CommunicationStatus" : "><CommandResponse";
  appendNumberAttribute(doc, "value", reply.responseCode());
  doc += "/></Status>";
  const auto bytes = reply.bytes().subspan(2);
  if (!bytes.empty()) {
    doc += "<fdt:CommunicationData byteArray=\"";
    appendHexBytes(doc, bytes);
    doc += "\"/>";
  }
  doc += "</DataExchangeResponse>";
  doc += kTail;
  post(AnswerKind::Transaction, c.callback.get(), invokeId, std::move(doc), reply.delayMs);
}

plat::HRESULT HartChannel::Abort(std::string_view communicationReference) {
  aborts_.emplace_back(communicationReference);
  if (const auto it = connections_.find(communicationReference); it != connections_.end())
    connections_.erase(it);
  return plat::S_OK;
}

plat::HRESULT HartChannel::ConnectRequest(FDT::IFdtCommunicationEvents* callBack,
                                          std::string_view invokeId, std::string_view protocolId,
                                          std::string_view fieldbusFrame, FdtBool* result) {
  return request(callBack, invokeId, protocolId, fieldbusFrame, RequestKind::Connect, result);
}

plat::HRESULT HartChannel::DisconnectRequest(std::string_view invokeId,
                                             std::string_view fieldbusFrame, FdtBool* result) {
  return request(nullptr, invokeId, {}, fieldbusFrame, RequestKind::Disconnect, result);
}

plat::HRESULT HartChannel::TransactionRequest(std::string_view invokeId,
                                              std::string_view fieldbusFrame, FdtBool* result) {
  return request(nullptr, invokeId, {}, fieldbusFrame, RequestKind::DataExchange, result);
}

plat::HRESULT HartChannel::GetSupportedProtocols(plat::Variant* result) {
  if (!result) return plat::E_POINTER;
  return plat::boundary([&] { *result = plat::Variant(kHartProtocolDocument); });
}

plat::HRESULT HartChannel::SequenceBegin(std::string_view, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = VARIANT_FALSE;
  return plat::S_OK;
}

plat::HRESULT HartChannel::SequenceEnd(std::string_view, FdtBool* result) {
  return SequenceBegin({}, result);
}

plat::HRESULT HartChannel::SequenceStart(std::string_view, FdtBool* result) {
  return SequenceBegin({}, result);
}

}  // namespace FdtFrame
