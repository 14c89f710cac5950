// The test wrapper's data items: the request and the proposed reply as bytes and named values,
// the program's answer into status, long address, error codes and values, and the DDL error
// messages.
#include <cmath>
#include <optional>

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "platform/errors/errors.h"
#include "stdlib/infra/string_table.h"
#include "testcomm/src/internal.h"

namespace VXRHartLib {
namespace {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;
using namespace CommEmulatorApp;

constexpr std::string_view kFloatNaN = "7F A0 00 00";
constexpr std::string_view kDoubleNaN = "7F F8 00 00 00 00 00 00";
constexpr std::uint8_t kLongFrameMarker = 254;
constexpr std::uint8_t kCommunicationStatusBit = 0x80;
constexpr std::uint8_t kBusyBit = 0x20;
constexpr std::int32_t kLastStandardCode = 64;  // the texts 1700 to 1764

// The bytes from the lowest byte up to the highest with a set bit of the mask (1 to 4).
std::int32_t maskWidth(std::int32_t mask) {
  const auto m = static_cast<std::uint32_t>(mask);
  if (m > 0xFFFFFFu) return 4;
  if (m > 0xFFFFu) return 3;
  if (m > 0xFFu) return 2;
  return 1;
}

bool groupFull(std::int32_t mask) {
  const std::int32_t width = maskWidth(mask);
  const std::uint32_t full = width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1u;
  return (static_cast<std::uint32_t>(mask) & full) == full;
}

std::int32_t packedBytes(std::int32_t chars) {
  return static_cast<std::int32_t>(std::nearbyint(chars * 3.0 / 4.0));
}

std::string itemName(_CDataItem* item) {
  std::string name;
  plat::ignoreErrors([&] {
    if (ComPtr<_CDefinition> d = item->Definition()) name = d->Name();
  });
  return name;
}

enumDDVariableType kindOf(_CVariable* var, std::int32_t& size) {
  ComPtr<_CType> type = var->TypeInfo();
  const enumDDVariableType kind = type ? type->Kind() : ddvTUndefined;
  size = kind == ddvTFloat || kind == ddvTDouble || !type ? 0 : type->Size();
  return kind;
}

// The bytes a variable of the kind takes; -1 for a kind no transaction carries.
std::int32_t fieldBytes(enumDDVariableType kind, std::int32_t size) {
  switch (kind) {
    case ddvTFloat: return 4;
    case ddvTDouble: return 8;
    case ddvTInt:
    case ddvTUnsigned:
    case ddvTEnumerator:
    case ddvTBitEnumerator:
    case ddvTIndex:
    case ddvTASCII:
    case ddvTPassword: return size;
    case ddvTPackedASCII: return packedBytes(size);
    case ddvTDate: return 3;
    default: return -1;
  }
}

// Writes a value by the kind; a value that cannot be written leaves its field zero.
void writeField(WrapperStream& s, std::int32_t pos, enumDDVariableType kind, std::int32_t size,
                const Variant& value) {
  plat::ignoreErrors([&] {
    switch (kind) {
      case ddvTFloat: {
        const double d = value.toR8();
        if (!std::isfinite(d) || !std::isfinite(static_cast<float>(d))) {
          WrapperStream nan;
          nan.hex(kFloatNaN);
          for (std::int32_t i = 0; i < 4; ++i) s.Unsigned(pos + i, 1, nan.Unsigned(i, 1));
        } else {
          s.Float(pos, static_cast<float>(d));
        }
        break;
      }
      case ddvTDouble: {
        const double d = value.toR8();
        if (!std::isfinite(d)) {
          WrapperStream nan;
          nan.hex(kDoubleNaN);
          for (std::int32_t i = 0; i < 8; ++i) s.Unsigned(pos + i, 1, nan.Unsigned(i, 1));
        } else {
          s.Double(pos, d);
        }
        break;
      }
      case ddvTInt:
      case ddvTDate: s.Signed(pos, kind == ddvTDate ? 3 : size, value.toI4()); break;
      case ddvTASCII:
      case ddvTPassword: s.ASCII(pos, size, value.toText()); break;
      case ddvTPackedASCII: s.CompressedASCII(pos, size, value.toText()); break;
      default: s.Unsigned(pos, size, value.toI4()); break;
    }
  });
  const std::int32_t advance = fieldBytes(kind, size);
  if (advance > 0 && s.Length() < pos + advance)
    plat::ignoreErrors([&] { s.Unsigned(pos + advance - 1, 1, 0); });
}

// Reads a value by the kind; raises when the bytes run out.
Variant readField(const WrapperStream& s, std::int32_t pos, enumDDVariableType kind,
                  std::int32_t size) {
  switch (kind) {
    case ddvTFloat: return Variant(s.Float(pos));
    case ddvTDouble: return Variant(s.Double(pos));
    case ddvTInt: return Variant(s.Signed(pos, size));
    case ddvTDate: return Variant(s.Signed(pos, 3));
    case ddvTASCII:
    case ddvTPassword: return Variant(s.ASCII(pos, size));
    case ddvTPackedASCII: return Variant(s.CompressedASCII(pos, size));
    default: return Variant(s.Unsigned(pos, size));
  }
}

// A named value converted to the kind of its variable; nothing for a kind no reply carries.
std::optional<Variant> convertByKind(const Variant& v, enumDDVariableType kind) {
  switch (kind) {
    case ddvTFloat: return Variant(static_cast<float>(v.toR8()));
    case ddvTDouble: return Variant(v.toR8());
    case ddvTInt:
    case ddvTUnsigned:
    case ddvTEnumerator:
    case ddvTBitEnumerator:
    case ddvTIndex:
    case ddvTDate: return Variant(v.toI4());
    case ddvTASCII:
    case ddvTPackedASCII:
    case ddvTPassword: return Variant(v.toText());
    default: return std::nullopt;
  }
}

// A decoded value goes in only where neither the item nor a pending edit keeps it out.
void store(_CDataItem* item, _CVariable* var, const Variant& v) {
  if (item->Info() || var->ToBeWritten()) return;
  var->ErrorText("");
  var->Value(v);
  var->Available(true);
}

// The named entry of a list; nothing when the list has none of that name.
std::optional<Variant> namedValue(IInfoList* list, std::string_view name) {
  if (!list) return std::nullopt;
  const std::int32_t n = list->Count();
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<IInfoEntry> e = list->Item(i);
    if (e && e->Name() == name) return e->Value();
  }
  return std::nullopt;
}

template <class Visit>
void forEachVariableItem(_CDataItemList* items, Visit&& visit) {
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDataItem> item = items->Item(Variant(i));
    if (!item || item->Kind() != dddiTDefinition) continue;
    if (ComPtr<_CVariable> var = item->Variable()) visit(item.get(), var.get());
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The bytes of a hexadecimal byte text (pairs of digits, blanks between them or none); nothing
// for a text that is no byte text.
std::optional<std::vector<std::uint8_t>> parseByteText(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 3 + 1);
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    const int hi = hexDigit(text[i]);
    const int lo = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    i += 2;
  }
  return out;
}

std::string byteText(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3);
  for (std::uint8_t b : bytes) {
    if (!out.empty()) out.push_back(' ');
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

ComPtr<IInfoList> newInfoList() {
  ComPtr<IInfoList> out;
  plat::check(plat::createInstance(kInfoListClass, IInfoList::iid, out.putVoid()),
              "CDDTestCommWrapper");
  return out;
}

}  // namespace

std::string resourceText(std::int32_t id) { return std::string(VXRHCRVH__000Vav::findString(id)); }

std::string languagePart(std::string_view text, std::string_view language) {
  const std::size_t firstBar = text.find('|');
  const std::string_view english = text.substr(0, firstBar);
  if (language.empty() || language == "en" || firstBar == std::string_view::npos)
    return std::string(english);
  std::size_t at = firstBar;
  while (at != std::string_view::npos) {
    const std::size_t codeEnd = text.find('|', at + 1);
    if (codeEnd == std::string_view::npos) break;
    const std::size_t partEnd = text.find('|', codeEnd + 1);
    if (text.substr(at + 1, codeEnd - at - 1) == language)
      return std::string(text.substr(codeEnd + 1, partEnd == std::string_view::npos
                                                      ? std::string_view::npos
                                                      : partEnd - codeEnd - 1));
    at = partEnd;
  }
  return std::string(english);
}

void CDDTestCommWrapper::ReportMessage(std::int32_t textId, bool critical, std::string_view name) {
  std::string prompt = resourceText(textId);
  for (std::size_t at = prompt.find("%{s}"); at != std::string::npos;
       at = prompt.find("%{s}", at + name.size()))
    prompt.replace(at, 4, name);
  VXRHartComps::enumDDBuiltinResponses answer = VXRHartComps::BI_SUCCESS;
  if (ComPtr<VXRHartComps::IDDDTMGUI> g = gui()) {
    std::int32_t id = -1;
    answer = g->ShowUserMessage(
        id, VXRHartComps::ddmiCritical,
        resourceText(critical ? kTextCriticalTitle : kTextSyntaxTitle), prompt,
        resourceText(critical ? kTextCriticalHelp : kTextSyntaxHelp), critical ? 300 : -1);
    if (id > 0) g->HideUserMessage(id);
  }
  if (critical || answer == VXRHartComps::BI_ABORT) lastResult_ = VXRHartComps::BI_ERROR;
}

// ---- encoding ------------------------------------------------------------------------------

CDDTestCommWrapper::Encoded CDDTestCommWrapper::EncodeItems(_CDataItemList* items,
                                                            const ValueOverrides* overrides) {
  lastResult_ = VXRHartComps::BI_SUCCESS;
  Encoded out;
  out.values = newInfoList();
  WrapperStream s;
  std::int32_t pos = 0;
  std::int32_t group = 0;  // the accumulated mask of the open group
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDataItem> item = items->Item(Variant(i));
    const std::int32_t mask = item->Mask();
    const bool isVariable = item->Kind() == dddiTDefinition;
    if (mask == 0 && group != 0) {
      ReportMessage(kTextMaskOpen, false, {});
      pos += maskWidth(group);
      group = 0;
    }
    Variant value(std::int32_t{0});
    ComPtr<_CVariable> var;
    bool inRecursion = false;
    if (!isVariable) {
      value = item->Value();
      out.values->Add("", value);
    } else if (!(var = item->Variable())) {
      ReportMessage(kTextUndefined, true, itemName(item.get()));
    } else {
      inRecursion = var->InRecursion();
      if (inRecursion) {
        plat::ignoreErrors([&] {
          ComPtr<VXRHartComps::IDDWorkerDB> db = workerDB();
          ComPtr<_CObject> stored = db ? db->ReadObject(var->Definition().get()) : nullptr;
          if (ComPtr<_CVariable> copy = stored ? stored->MakeVariable() : nullptr) var = copy;
        });
      }
      const auto o =
          overrides ? overrides->find(item->Variable().get()) : ValueOverrides::const_iterator{};
      if (overrides && o != overrides->end())
        value = o->second;
      else
        plat::ignoreErrors([&] { value = var->Value(); });
      out.values->Add(itemName(item.get()), value);
    }
    if (mask != 0) {
      group |= mask;
      plat::ignoreErrors([&] { s.MaskUnsigned(pos, maskWidth(group), mask, value.toI4()); });
      if (groupFull(group)) {
        pos += maskWidth(group);
        group = 0;
      }
    } else if (!isVariable) {
      plat::ignoreErrors([&] { s.Unsigned(pos, 1, value.toI4()); });
      pos += 1;
    } else if (var) {
      std::int32_t size = 0;
      const enumDDVariableType kind = kindOf(var.get(), size);
      const std::int32_t advance = fieldBytes(kind, size);
      if (advance < 0) {
        if (inRecursion) break;
        ReportMessage(kTextUnsupported, true, itemName(item.get()));
      } else {
        writeField(s, pos, kind, size, value);
        pos += advance;
      }
    }
    if (lastResult_ == VXRHartComps::BI_ERROR) {
      s.Length(0);
      out.values = newInfoList();
      break;
    }
  }
  out.hex = s.hex();
  return out;
}

ValueOverrides CDDTestCommWrapper::ProposedReply(_CTransaction* T) {
  ValueOverrides proposal;
  ComPtr<_CDataItemList> items = T ? T->Reply() : nullptr;
  if (!items) return proposal;
  std::string language;
  if (ComPtr<VXRHartComps::IDDDTMGUI> g = gui())
    plat::ignoreErrors([&] { language = g->LanguageID(); });
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  forEachVariableItem(items.get(), [&](_CDataItem*, _CVariable* var) {
    bool dynamic = false;
    plat::ignoreErrors([&] { dynamic = var->Class()->ClassInfo(ddvCDynamic); });
    if (!dynamic) return;
    std::string unit = var->VariableUnit();
    if (unit.empty()) unit = var->ConstantUnit();
    unit = languagePart(unit, language);
    const double r = uniform(noise_);
    Variant next(0.0);
    plat::ignoreErrors([&] {
      const double v = var->Value().toR8();
      const double moved =
          unit.find('%') == std::string::npos && unit.find("mA") != std::string::npos
              ? v + 0.2 * (24 - v) + (r - 0.5) * 4
              : v + 0.2 * (100 - v) + (r - 0.5) * 10;
      if (std::isfinite(moved)) next = Variant(moved);
    });
    plat::ignoreErrors([&] {
      if (!var->IsLegalValue(next)) next = var->GetLegalValue();
    });
    proposal[var] = next;
  });
  const std::int32_t n = items->Count();
  auto statusItem = [&](std::int32_t index, std::size_t byte, std::size_t needed) {
    ComPtr<_CDataItem> item = items->Item(Variant(index));
    if (item->Kind() != dddiTDefinition) return;
    if (ComPtr<_CVariable> var = item->Variable())
      proposal[var.get()] = Variant(std::int32_t{reply_.size() >= needed ? reply_[byte] : 0});
  };
  if (n >= 2) statusItem(1, 0, 2);
  if (n >= 3) statusItem(2, 1, 3);
  return proposal;
}

// ---- the answer --------------------------------------------------------------------------------

bool CDDTestCommWrapper::ProcessReply(_CTransaction* T, _CCommand* command, CommunicationData* D) {
  ComPtr<_CDataItemList> request = T ? T->Request() : nullptr;
  ComPtr<_CDataItemList> replyItems = T ? T->Reply() : nullptr;
  forEachVariableItem(request.get(), [](_CDataItem*, _CVariable* var) {
    var->ErrorCode(0);
    var->ErrorText("");
  });
  const bool byValues = D && D->ResponseType() == 1;
  std::vector<std::uint8_t> bytes;
  WrapperStream s;
  if (D) {
    if (byValues) D->ResponseData(EncodeItems(replyItems.get(), nullptr).hex);
    // Text that is no byte text is no reply.
    if (auto parsed = parseByteText(D->ResponseData())) bytes = std::move(*parsed);
    s.hex(byteText(bytes));
  }
  reply_ = bytes;
  if (bytes.size() < 2) {
    status_[0] = 0;
    status_[1] = kNoReplyCommStatus;
    status_[2] = 0;
    lastResult_ = VXRHartComps::BI_NO_DEVICE;
    return false;
  }
  if (bytes[0] & kCommunicationStatusBit) {
    status_[0] = 0;
    status_[1] = bytes[0];
  } else {
    status_[0] = bytes[0];
    status_[1] = 0;
  }
  status_[2] = bytes[1];
  const bool finished = D->CommandStatus() == kStatusFinished;
  if (D->Command() == 0 && finished) RebuildLongAddress(D, bytes);

  if (status_[1] == 0) {
    std::map<std::string, std::pair<_CDataItem*, _CVariable*>> byName;
    forEachVariableItem(request.get(), [&](_CDataItem* item, _CVariable* var) {
      if (!item->Info()) var->ToBeWritten(false);
      byName.emplace(itemName(item), std::make_pair(item, var));
    });
    forEachVariableItem(replyItems.get(), [&](_CDataItem* item, _CVariable* var) {
      auto it = byName.find(itemName(item));
      if (it == byName.end()) return;
      item->Index(it->second.first->Index());
      item->Info(it->second.first->Info());
      var->ToBeWritten(it->second.second->ToBeWritten());
    });
  }

  std::int32_t code = 0;
  std::string text;
  if (status_[0] != 0) {
    code = status_[0] + kReplyErrorBase;
    text = ResponseCodeText(status_[0], T, command ? command : nullptr);
    if (text.empty() && !command) {
      ComPtr<_CCommand> found = FindCommand(D->Command());
      text = ResponseCodeText(status_[0], nullptr, found.get());
    }
    if (text.empty()) {
      if (status_[0] & kBusyBit)
        text = resourceText(kTextBusy);
      else if (status_[0] <= kLastStandardCode)
        text = resourceText(kTextResponseBase + status_[0]);
      if (text.empty()) text = resourceText(kTextSpecificError);
    }
  } else if (status_[1] != 0) {
    code = bytes[0] + kReplyErrorBase;
    text = resourceText(kTextCommunicationError);
  }
  forEachVariableItem(replyItems.get(), [&](_CDataItem*, _CVariable* var) {
    var->ErrorCode(code);
    var->ErrorText(text);
  });

  // A reply with a communication error carries no data: its bytes are the error, not values,
  // and the variables keep the error's code and text.
  if (status_[1] != 0) return finished;
  if (byValues) {
    ComPtr<IInfoList> values = D->ResponseInfo();
    DecodeValues(replyItems.get(), values.get());
  } else if (lastResult_ == VXRHartComps::BI_SUCCESS) {
    DecodeBytes(replyItems.get(), s);
  }
  return finished;
}

std::string CDDTestCommWrapper::ResponseCodeText(std::uint8_t r, _CTransaction* T,
                                                 _CCommand* command) {
  std::string text;
  for (ComPtr<_CResponseCodeSet> set :
       {T ? T->ResponseCodes() : nullptr, command ? command->ResponseCodes() : nullptr}) {
    if (!set || !text.empty()) continue;
    plat::ignoreErrors([&] {
      if (ComPtr<_CResponseCode> c = set->FindItem(r)) text = c->Description();
    });
  }
  return text;
}

void CDDTestCommWrapper::RebuildLongAddress(CommunicationData* D,
                                            const std::vector<std::uint8_t>& b) {
  WrapperStream address;
  if (D->ResponseType() == 1) {
    // By name, as the byte form takes them: manufacturer (6 bits), device type, device id.
    ComPtr<IInfoList> values = D->ResponseInfo();
    const auto manufacturer = namedValue(values.get(), "manufacturer_id");
    const auto type = namedValue(values.get(), "device_type");
    const auto id = namedValue(values.get(), "device_id");
    if (!manufacturer || !type || !id) return;
    bool taken = false;
    plat::ignoreErrors([&] {
      address.Unsigned(0, 1, manufacturer->toI4() & 0x3F);
      address.Unsigned(1, 1, type->toI4() & 0xFF);
      address.Unsigned(2, 3, id->toI4() & 0xFFFFFF);
      taken = true;
    });
    if (!taken) return;
  } else if (b.size() > 2 && b[2] != kLongFrameMarker) {
    address.Unsigned(0, 1, D->PollingAddr() & 0xFF);
  } else if (b.size() > 13) {
    const std::uint8_t five[] = {static_cast<std::uint8_t>(b[3] & 0x3F), b[4], b[11], b[12], b[13]};
    for (std::int32_t i = 0; i < 5; ++i) address.Unsigned(i, 1, five[i]);
  } else {
    return;
  }
  D->LongAddr(address.hex());
  longAddr_ = D->LongAddr();
}

void CDDTestCommWrapper::DecodeBytes(_CDataItemList* items, WrapperStream& s) {
  const std::int32_t n = items ? items->Count() : 0;
  std::int32_t pos = 0;
  std::int32_t group = 0;
  std::int32_t i = 1;
  try {
    for (; i <= n; ++i) {
      ComPtr<_CDataItem> item = items->Item(Variant(i));
      const std::int32_t mask = item->Mask();
      const bool isVariable = item->Kind() == dddiTDefinition;
      if (mask == 0 && group != 0) {
        ReportMessage(kTextMaskOpen, false, {});
        pos += maskWidth(group);
        group = 0;
      }
      if (lastResult_ == VXRHartComps::BI_ERROR) return;
      ComPtr<_CVariable> var = isVariable ? item->Variable() : nullptr;
      if (isVariable && !var) {
        ReportMessage(kTextUndefined, true, itemName(item.get()));
        return;
      }
      if (mask != 0) {
        group |= mask;
        const Variant value(s.MaskUnsigned(pos, maskWidth(group), mask));
        if (var) store(item.get(), var.get(), value);
        if (groupFull(group)) {
          pos += maskWidth(group);
          group = 0;
        }
        continue;
      }
      if (!var) {
        (void)s.Unsigned(pos, 1);
        pos += 1;
        continue;
      }
      std::int32_t size = 0;
      const enumDDVariableType kind = kindOf(var.get(), size);
      const std::int32_t advance = fieldBytes(kind, size);
      if (advance < 0) {
        if (!var->InRecursion()) ReportMessage(kTextUnsupported, true, itemName(item.get()));
        return;
      }
      const Variant value = readField(s, pos, kind, size);
      pos += advance;
      store(item.get(), var.get(), value);
    }
  } catch (const plat::ComError&) {
    // Out of bytes: the variables from here on that carry no error yet say so.
    const std::string text = resourceText(kTextTooShort);
    for (std::int32_t j = i; j <= n; ++j) {
      ComPtr<_CDataItem> item = items->Item(Variant(j));
      if (item->Kind() != dddiTDefinition) continue;
      ComPtr<_CVariable> var = item->Variable();
      if (!var || var->ErrorCode() != 0) continue;
      var->ErrorCode(kReplyErrorBase);
      var->ErrorText(text);
    }
    if (status_[0] == 0) lastResult_ = VXRHartComps::BI_ERROR;
  }
}

void CDDTestCommWrapper::DecodeValues(_CDataItemList* items, IInfoList* values) {
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDataItem> item = items->Item(Variant(i));
    if (item->Kind() != dddiTDefinition) continue;
    ComPtr<_CVariable> var = item->Variable();
    if (!var) continue;
    std::int32_t size = 0;
    const enumDDVariableType kind = kindOf(var.get(), size);
    if (kind == ddvTUndefined) return;
    const std::optional<Variant> named = namedValue(values, itemName(item.get()));
    // A value the answer does not carry, or cannot be one of the variable's kind, leaves it.
    if (!named) continue;
    std::optional<Variant> value;
    plat::ignoreErrors([&] { value = convertByKind(*named, kind); });
    if (!value) {
      if (fieldBytes(kind, size) < 0) return;
      continue;
    }
    store(item.get(), var.get(), *value);
  }
}

}  // namespace VXRHartLib
