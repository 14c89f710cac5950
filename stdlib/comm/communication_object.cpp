// The request record: building request and reply bytes, decoding replies, time-outs.
#include "stdlib/comm/communication_object.h"

#include <cmath>

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "stdlib/infra/resource_text.h"

namespace VXRHCRVH__000Vav {
namespace {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

constexpr std::int32_t kTextUndefined = 1000;
constexpr std::int32_t kTextMaskOpen = 1010;
constexpr std::int32_t kTextUnsupported = 1011;
constexpr std::int32_t kTextTooShort = 1012;
constexpr std::string_view kFloatNaN = "7F A0 00 00";
constexpr std::string_view kDoubleNaN = "7F F8 00 00 00 00 00 00";

std::int32_t clockTicks() {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(plat::currentClock().ticks()));
}

// The number of bytes up to the highest set bit of the mask (1 to 4).
std::int32_t maskWidth(std::int32_t mask) {
  const auto m = static_cast<std::uint32_t>(mask);
  if (m > 0xFFFFFFu) return 4;
  if (m > 0xFFFFu) return 3;
  if (m > 0xFFu) return 2;
  return 1;
}

bool groupFull(std::int32_t groupMask, std::int32_t width) {
  const std::uint32_t full = width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1u;
  return (static_cast<std::uint32_t>(groupMask) & full) == full;
}

// A packed-ASCII field of n characters takes n * 3 / 4 bytes, halves to the even number.
std::int32_t packedBytes(std::int32_t chars) {
  return static_cast<std::int32_t>(std::nearbyint(chars * 3.0 / 4.0));
}

// The masked group that items share while it is open.
struct MaskGroup {
  bool open = false;
  std::int32_t mask = 0;
  std::int32_t width = 0;
  void take(std::int32_t itemMask) {
    if (!open) {
      open = true;
      mask = itemMask;
      width = maskWidth(itemMask);
    } else {
      mask |= itemMask;
    }
  }
  // Closes a full group; answers the bytes to advance.
  std::int32_t closeIfFull() {
    if (!groupFull(mask, width)) return 0;
    open = false;
    mask = 0;
    return width;
  }
  std::int32_t close() {
    open = false;
    mask = 0;
    return width;
  }
  // An unmasked item closes a group left open: reported, and its bytes passed over.
  template <class Report>
  std::int32_t closeBeforeUnmasked(Report&& report) {
    if (!open) return 0;
    report(kTextMaskOpen, std::int16_t{1}, std::string_view{});
    return close();
  }
};

// Thrown inside ReadReply when an item cannot be decoded.
struct DecodeFailure {};

// The value decoded for one variable of a type; false for a type the reply cannot carry.
bool readTyped(const HartStream& s, std::int32_t& pos, _CVariable* var, Variant& out) {
  ComPtr<_CType> type = var->TypeInfo();
  const enumDDVariableType kind = type ? type->Kind() : ddvTUndefined;
  // Floats and doubles have no size of their own.
  const std::int32_t size = kind == ddvTFloat || kind == ddvTDouble || !type ? 0 : type->Size();
  switch (kind) {
    case ddvTFloat:
      // Kept a single: widened, 6.1 would read 6.09999990463257 in every document.
      out = Variant(s.Float(pos));
      pos += 4;
      return true;
    case ddvTDouble:
      out = Variant(s.Double(pos));
      pos += 8;
      return true;
    case ddvTInt:
      out = Variant(s.Signed(pos, size));
      pos += size;
      return true;
    case ddvTUnsigned:
    case ddvTEnumerator:
    case ddvTBitEnumerator:
    case ddvTIndex:
      out = Variant(s.Unsigned(pos, size));
      pos += size;
      return true;
    case ddvTASCII:
    case ddvTPassword:
      out = Variant(s.ASCII(pos, size));
      pos += size;
      return true;
    case ddvTPackedASCII:
      out = Variant(s.CompressedASCII(pos, size));
      pos += packedBytes(size);
      return true;
    case ddvTDate: {
      Variant v(s.Signed(pos, 3));
      pos += 3;
      enumDDVariableType own = static_cast<enumDDVariableType>(-1);
      if (!var->IsLegalValue(v, &own)) v = Variant(kDefaultDate);
      out = v;
      return true;
    }
    default: return false;
  }
}

// Writes one variable by its type; answers the bytes it takes, or -1 for a type no request can
// carry.
std::int32_t writeTyped(HartStream& s, std::int32_t pos, _CVariable* var) {
  ComPtr<_CType> type = var->TypeInfo();
  const enumDDVariableType kind = type ? type->Kind() : ddvTUndefined;
  const std::int32_t size = kind == ddvTFloat || kind == ddvTDouble || !type ? 0 : type->Size();
  std::int32_t advance = -1;
  switch (kind) {
    case ddvTFloat: advance = 4; break;
    case ddvTDouble: advance = 8; break;
    case ddvTInt:
    case ddvTUnsigned:
    case ddvTEnumerator:
    case ddvTBitEnumerator:
    case ddvTIndex:
    case ddvTASCII:
    case ddvTPassword: advance = size; break;
    case ddvTPackedASCII: advance = packedBytes(size); break;
    case ddvTDate: advance = 3; break;
    default: return -1;
  }
  // A value that cannot be written is stepped over: the field keeps its place.
  plat::ignoreErrors([&] {
    const Variant value = var->Value();
    switch (kind) {
      case ddvTFloat: {
        const double d = value.toR8();
        if (!std::isfinite(d) || !std::isfinite(static_cast<float>(d)))
          s.HexString(pos, kFloatNaN);
        else
          s.Float(pos, static_cast<float>(d));
        break;
      }
      case ddvTDouble: {
        const double d = value.toR8();
        if (!std::isfinite(d))
          s.HexString(pos, kDoubleNaN);
        else
          s.Double(pos, d);
        break;
      }
      case ddvTInt: s.Signed(pos, size, value.toI4()); break;
      case ddvTASCII:
      case ddvTPassword: s.ASCII(pos, size, value.toText()); break;
      case ddvTPackedASCII: s.CompressedASCII(pos, size, value.toText()); break;
      case ddvTDate: s.Signed(pos, 3, value.toI4()); break;
      default: s.Unsigned(pos, size, value.toI4()); break;
    }
  });
  // A field the value left short still takes its size.
  if (advance > 0 && s.Length() < pos + advance)
    plat::ignoreErrors([&] { s.Unsigned(pos + advance - 1, 1, 0); });
  return advance;
}

std::string itemName(_CDataItem* item) {
  std::string name;
  plat::ignoreErrors([&] {
    if (ComPtr<_CDefinition> d = item->Definition()) name = d->Name();
  });
  return name;
}

// A variable item whose reference evaluated to nothing: its definition names no DD object.
bool isUnresolved(_CDataItem* item) {
  if (item->Kind() != dddiTDefinition || item->Variable()) return false;
  ComPtr<_CDefinition> d = item->Definition();
  return !d || d->Kind() == ddoKUndefined;
}

// Whether an item after position `from` has a variable to decode.
bool variableFollows(_CDataItemList* items, std::int32_t from) {
  const std::int32_t n = items->Count();
  for (std::int32_t j = from + 1; j <= n; ++j) {
    ComPtr<_CDataItem> item = items->Item(Variant(j));
    if (item->Kind() == dddiTDefinition && !isUnresolved(item.get())) return true;
  }
  return false;
}

bool isSecretItemList(_CDataItemList* list) {
  if (!list) return false;
  const std::int32_t n = list->Count();
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDataItem> item = list->Item(Variant(i));
    if (!item || item->Kind() != dddiTDefinition) continue;
    std::int32_t kind = -1;
    if (ComPtr<_CVariable> v = item->Variable())
      if (ComPtr<_CType> t = v->TypeInfo()) kind = t->Kind();
    if (isSecretVariable(kind, itemName(item.get()))) return true;
  }
  return false;
}

}  // namespace

bool transactionCarriesSecret(_CTransaction* t) {
  bool secret = false;
  plat::ignoreErrors([&] {
    if (t) secret = isSecretItemList(t->Request().get()) || isSecretItemList(t->Reply().get());
  });
  return secret;
}

CCommunicationObject::~CCommunicationObject() {
  plat::ignoreErrors([&] {
    ComPtr<VXRHartComps::IDDComponents> m = components.get();
    if (m && TransactionDef) {
      if (ComPtr<VXRHartComps::IDDDTMGUI> gui = m->DDGUI())
        gui->LifeSignal(VXRHartComps::glsAsyncCommunicationFinished,
                        Variant::dispatch(ComPtr<plat::Unknown>(TransactionDef)));
    }
    TransactionDef = nullptr;
  });
  LockObject.reset();
  plat::ignoreErrors([&] {
    if (!plat::FindWindowEx(0, 0, {}, kResponseMonitorWindow)) return;
    auto monitor = plat::createObject<plat::Unknown>(kResponseMonitorProgId);
    plat::invokeByName(monitor.get(), "DeleteEntry", plat::DISPATCH_METHOD, {Variant(m_InvokeID)});
  });
  components.reset();
}

void CCommunicationObject::stamp() {
  ResponseData = std::make_unique<HartStream>();
  RequestData = std::make_unique<HartStream>();
  LockObject.reset();
  finished_ = false;
  TimeStamp = clockTicks();
  StartTime = plat::currentClock().now();
}

void CCommunicationObject::InitializeSync(VXRHartComps::IDDComponents* nComponents,
                                          std::string_view nInvokeID, std::int32_t nKind,
                                          std::int16_t nNumber, _CTransaction* nTransaction) {
  stamp();
  m_IsAsync = false;
  m_InvokeID = nInvokeID;
  number = nNumber;
  Kind = nKind;
  components = nComponents;
  Transaction = nTransaction;
}

void CCommunicationObject::InitializeASync(VXRHartComps::IDDComponents* nComponents,
                                           std::string_view nInvokeID, std::int32_t nKind,
                                           _CTransactionDef* nTransactionDef) {
  stamp();
  m_IsAsync = true;
  m_InvokeID = nInvokeID;
  Kind = nKind;
  components = nComponents;
  TransactionDef = nTransactionDef;
  number = nTransactionDef->Command()->Number();
}

bool CCommunicationObject::IsTimeOut(std::int32_t TimeOutMS, bool, bool) {
  if (TimeStamp == 0 || TimedOut) return TimedOut;
  ComPtr<plat::Unknown> monitor;
  bool overdue = false;
  if (plat::FindWindowEx(0, 0, {}, kResponseMonitorWindow)) {
    plat::ignoreErrors(
        [&] { monitor = plat::createObject<plat::Unknown>(kResponseMonitorProgId); });
  } else {
    // Elapsed on the wrapping 32-bit counter: a wrap between stamp and now still counts.
    const std::uint32_t elapsed =
        static_cast<std::uint32_t>(clockTicks()) - static_cast<std::uint32_t>(TimeStamp);
    if (TimeOutMS >= 0 && elapsed > static_cast<std::uint32_t>(TimeOutMS)) {
      overdue = true;
      plat::ignoreErrors(
          [&] { monitor = plat::createObject<plat::Unknown>(kResponseMonitorProgId); });
    }
  }
  if (!monitor) {
    // No monitor: a request older than the time-out is a device that does not answer.
    if (overdue) SetTimeOut(true);
    return overdue;
  }
  const char* kind = Kind == crkTransaction ? (TransactionDef ? "ASyncTrans" : "SyncTrans")
                     : Kind == crkConnect   ? "Connect"
                                            : "Disconnect";
  bool alive = false;
  plat::ignoreErrors([&] {
    alive = plat::invokeByName(monitor.get(), "CheckEntry", plat::DISPATCH_METHOD,
                               {Variant(m_InvokeID), Variant(kind), plat::Variant::date(StartTime)})
                .toBool();
  });
  if (alive) return false;
  SetTimeOut(true);
  return true;
}

void CCommunicationObject::SetTimeOut(bool Verbatime) {
  TimedOut = true;
  finished_ = true;
  if (!Verbatime || !components.get()) return;
  plat::ignoreErrors([&] {
    const std::string text = timeoutText();
    if (!text.empty()) ShowCommunicationWarning(text);
  });
}

std::string CCommunicationObject::timeoutText() const {
  if (Kind == crkConnect) return "ConnectRequest " + m_InvokeID + " timed out!";
  if (Kind == crkDisconnect) return "DisconnectRequest " + m_InvokeID + " timed out!";
  std::int32_t tno = 0;
  if (Transaction)
    tno = Transaction->TNo();
  else if (TransactionDef)
    tno = TransactionDef->Number();
  else
    return {};
  return "Transaction " + m_InvokeID + ":C" + std::to_string(number) + "T" + std::to_string(tno) +
         " timed out!";
}

void CCommunicationObject::ShowCommunicationWarning(const std::string& text) {
  ComPtr<VXRHartComps::IDDComponents> m = components.get();
  ComPtr<VXRHartComps::IDDDTMGUI> gui = m ? m->DDGUI() : nullptr;
  if (!gui) return;
  std::int32_t id = 0;
  plat::ignoreErrors([&] {
    gui->ShowUserMessage(id, VXRHartComps::ddmiCritical, "Communication Warning", text, "", -1);
  });
  plat::ignoreErrors([&] {
    if (auto tracer = gui->TraceObject()) tracer->TraceText(-100, text);
  });
}

void CCommunicationObject::report(std::int32_t textId, std::int16_t severity,
                                  std::string_view name) {
  if (ComParent) ComParent->ReportDDLError(textId, severity, name);
}

void CCommunicationObject::BuildRequestData() {
  if (Transaction) BuildData(Transaction->Request().get(), *RequestData);
}

void CCommunicationObject::BuildReplyData() {
  ResponseData->Length(0);
  if (Transaction) BuildData(Transaction->Reply().get(), *ResponseData);
}

void CCommunicationObject::BuildData(_CDataItemList* items, HartStream& target) {
  HartStream s;
  std::int32_t pos = 0;
  if (static_cast<std::uint16_t>(number) > 255) {
    s.Signed(pos, 2, number);
    pos += 2;
  }
  MaskGroup group;
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDataItem> item = items->Item(Variant(i));
    const std::int32_t mask = item->Mask();
    const bool isVariable = item->Kind() == dddiTDefinition;
    if (mask != 0) {
      Variant value(0);
      if (isVariable) {
        ComPtr<_CVariable> var = item->Variable();
        if (var)
          value = var->Value();
        else
          report(kTextUndefined, 2, itemName(item.get()));
      } else {
        value = item->Value();
      }
      group.take(mask);
      plat::ignoreErrors([&] { s.MaskUnsigned(pos, group.width, mask, value.toI4()); });
      pos += group.closeIfFull();
      continue;
    }
    pos += group.closeBeforeUnmasked([&](std::int32_t id, std::int16_t severity,
                                         std::string_view name) { report(id, severity, name); });
    if (!isVariable) {
      plat::ignoreErrors([&] { s.Unsigned(pos, 1, item->Value().toI4()); });
      pos += 1;
      continue;
    }
    ComPtr<_CVariable> var = item->Variable();
    if (!var) {
      report(kTextUndefined, 2, itemName(item.get()));
      continue;
    }
    const bool inRecursion = var->InRecursion();
    if (inRecursion) {
      plat::ignoreErrors([&] {
        ComPtr<VXRHartComps::IDDComponents> m = components.get();
        if (!m) return;
        ComPtr<_CObject> stored = m->DDWorkerDB()->ReadObject(var->Definition().get());
        if (ComPtr<_CVariable> current = stored ? stored->MakeVariable() : nullptr) var = current;
      });
    }
    const std::int32_t advance = writeTyped(s, pos, var.get());
    if (advance < 0) {
      if (inRecursion) break;
      report(kTextUnsupported, 2, itemName(item.get()));
      continue;
    }
    pos += advance;
  }
  if (s.Length() > 0) target.HexString(0, s.HexString(0, -1));
}

bool CCommunicationObject::ReadReply() {
  if (!Transaction) return true;
  ComPtr<_CDataItemList> items = Transaction->Reply();
  const std::int32_t n = items ? items->Count() : 0;
  HartStream s;
  if (ResponseData->Length() > 0) s.HexString(0, ResponseData->HexString(0, -1));
  std::int32_t pos = 0;
  MaskGroup group;
  std::int32_t i = 1;
  // A decoded value carries no error: the code goes with the text (the status evaluation that
  // follows gives the reply's own).
  auto store = [](_CDataItem* item, _CVariable* var, const Variant& v) {
    if (item->Info() || var->ToBeWritten()) return;
    var->ErrorCode(0);
    var->ErrorText("");
    var->Value(v);
    var->Available(true);
  };
  try {
    for (; i <= n; ++i) {
      if (i == 3 && static_cast<std::uint16_t>(number) > 255) {
        try {
          (void)s.Signed(pos, 2);
        } catch (const plat::ComError&) {
          throw DecodeFailure{};
        }
        pos += 2;
      }
      ComPtr<_CDataItem> item = items->Item(Variant(i));
      const std::int32_t mask = item->Mask();
      const bool isVariable = item->Kind() == dddiTDefinition;
      // The reply ends in items whose reference reached nothing (a dynamic-variable slot the
      // device does not use): what the device sent for them is passed over.
      if (isVariable && isUnresolved(item.get())) {
        if (variableFollows(items.get(), i)) throw DecodeFailure{};
        return true;
      }
      try {
        if (mask != 0) {
          group.take(mask);
          const Variant value(s.MaskUnsigned(pos, group.width, mask));
          if (isVariable) {
            if (ComPtr<_CVariable> var = item->Variable())
              store(item.get(), var.get(), value);
            else
              report(kTextUndefined, 2, itemName(item.get()));
          }
          pos += group.closeIfFull();
          continue;
        }
        pos +=
            group.closeBeforeUnmasked([&](std::int32_t id, std::int16_t severity,
                                          std::string_view name) { report(id, severity, name); });
        if (!isVariable) {
          (void)s.Unsigned(pos, 1);
          pos += 1;
          continue;
        }
        ComPtr<_CVariable> var = item->Variable();
        if (!var) throw DecodeFailure{};
        Variant value;
        if (!readTyped(s, pos, var.get(), value)) {
          if (var->InRecursion()) return true;
          throw DecodeFailure{};
        }
        store(item.get(), var.get(), value);
      } catch (const plat::ComError&) {
        throw DecodeFailure{};
      }
    }
  } catch (const DecodeFailure&) {
    const std::string text = StdCodeLibCompat::ResStringVar(kTextTooShort).toText();
    for (std::int32_t j = i; j <= n; ++j) {
      plat::ignoreErrors([&] {
        ComPtr<_CDataItem> item = items->Item(Variant(j));
        if (item->Kind() != dddiTDefinition) return;
        ComPtr<_CVariable> var = item->Variable();
        if (!var || var->ErrorCode() != 0) return;
        var->ErrorCode(kReplyTooShortCode);
        var->ErrorText(text);
      });
    }
    plat::ignoreErrors([&] {
      ComPtr<VXRHartComps::IDDComponents> m = components.get();
      ComPtr<VXRHartComps::IDDCommWrapper> comm = m ? m->HARTComm() : nullptr;
      if (comm && comm->LastStatus().at(0) == 0) comm->LastResult(VXRHartComps::BI_ERROR);
    });
    return false;
  }
  return true;
}

}  // namespace VXRHCRVH__000Vav
