// The test wrapper's data items: the request and the proposed reply as bytes and named values,
// the program's answer into status, long address, error codes and values, and the DDL error
// messages.
#include <cmath>
#include <optional>
#include <utility>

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

constexpr std::uint8_t kLongFrameMarker = 254;
constexpr std::uint8_t kCommunicationStatusBit = 0x80;
constexpr std::uint8_t kBusyBit = 0x20;
constexpr std::int32_t kLastStandardCode = 64;  // the texts 1700 to 1764

using HartItemCodec::fieldBytes;
using HartItemCodec::itemName;
using HartItemCodec::kProgramOptions;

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

bool CDDTestCommWrapper::ItemFault(std::int32_t textId, bool critical, std::string_view name) {
  ReportMessage(textId, critical, name);
  return lastResult_ == VXRHartComps::BI_ERROR;
}

std::string CDDTestCommWrapper::ReplyTooShort() {
  if (status_[0] == 0) lastResult_ = VXRHartComps::BI_ERROR;
  return resourceText(kTextTooShort);
}

// ---- encoding ------------------------------------------------------------------------------

CDDTestCommWrapper::Encoded CDDTestCommWrapper::EncodeItems(_CDataItemList* items,
                                                            const ValueOverrides* overrides) {
  // The values go straight into the program's value list.
  struct InfoListValues final : HartItemCodec::NamedValues {
    ComPtr<IInfoList> list = newInfoList();
    void Add(std::string_view name, const Variant& value) override { list->Add(name, value); }
    void Clear() override { list = newInfoList(); }
  } values;
  lastResult_ = VXRHartComps::BI_SUCCESS;
  const HartItemCodec::HartStream s =
      HartItemCodec::encodeItems(kProgramOptions, *this, items, 0, &values, overrides);
  return Encoded{s.hex(), values.list};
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
  HartItemCodec::HartStream s(kProgramOptions.errorSource);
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
    HartItemCodec::decodeItems(kProgramOptions, *this, replyItems.get(), 0, s);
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
  HartItemCodec::HartStream address(kProgramOptions.errorSource);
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

void CDDTestCommWrapper::DecodeValues(_CDataItemList* items, IInfoList* values) {
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDataItem> item = items->Item(Variant(i));
    if (item->Kind() != dddiTDefinition) continue;
    ComPtr<_CVariable> var = item->Variable();
    if (!var) continue;
    std::int32_t size = 0;
    const enumDDVariableType kind = HartItemCodec::variableKind(var.get(), size);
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
    HartItemCodec::storeDecoded(kProgramOptions, item.get(), var.get(), *value);
  }
}

}  // namespace VXRHartLib
