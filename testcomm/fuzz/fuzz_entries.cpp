// The fuzz entry of the test wrapper's reply processing.
#include "testcomm/fuzz/fuzz_entries.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "interfaces/emulator/comm_emulator.h"
#include "platform/com/classes.h"
#include "testcomm/src/internal.h"

namespace VXRHartLib::fuzz {
namespace {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;
using namespace CommEmulatorApp;

struct Spec {
  const char* name;
  enumDDVariableType kind;
  std::int16_t size;
  std::int32_t mask;
  bool info;
};

// The reply of one transaction of every item kind the wrapper decodes.
constexpr Spec kReply[] = {
    {"response_code", ddvTUnsigned, 1, 0, false},
    {"device_status", ddvTBitEnumerator, 1, 0, false},
    {"manufacturer_id", ddvTEnumerator, 1, 0, false},
    {"device_type", ddvTUnsigned, 2, 0, false},
    {"pv", ddvTFloat, 0, 0, false},
    {"total", ddvTDouble, 0, 0, false},
    {"offset", ddvTInt, 2, 0, false},
    {"high", ddvTUnsigned, 1, 0xF0, false},
    {"low", ddvTUnsigned, 1, 0x0F, false},
    {"tag", ddvTPackedASCII, 8, 0, false},
    {"message", ddvTASCII, 6, 0, false},
    {"date", ddvTDate, 3, 0, false},
    {"info_only", ddvTUnsigned, 1, 0, true},
    {"device_id", ddvTUnsigned, 3, 0, false},
    {"edited", ddvTUnsigned, 2, 0, false},
};
constexpr const char* kForeignName = "not_a_reply_variable";

ComPtr<_CVariable> newVariable(const Spec& s) {
  auto v = create<_CVariable>();
  auto d = create<_CDefinition>();
  d->Initialize(s.name, ddoKVariableDef);
  v->Definition(d.get());
  v->TypeInfo()->Kind(s.kind);
  if (s.size > 0) v->TypeInfo()->Size(s.size);
  return v;
}

Variant valueOf(std::uint8_t kind, const std::uint8_t* p, std::size_t n) {
  switch (kind % 4) {
    case 0: {
      std::int32_t v = 0;
      for (std::size_t i = 0; i < n && i < 4; ++i) v = v << 8 | p[i];
      return Variant(v);
    }
    case 1: {
      float f = 0;
      if (n >= 4) std::memcpy(&f, p, 4);
      return Variant(f);
    }
    case 2: return Variant(std::string(reinterpret_cast<const char*>(p), n));
    default: return Variant();
  }
}

}  // namespace

void processReply(const std::uint8_t* data, std::size_t size, RegisterProgram registerProgram) {
  if (size == 0) return;
  static const bool registered = (registerProgram(), true);
  (void)registered;
  const std::uint8_t mode = data[0];
  ++data;
  --size;

  auto wrapper = plat::makeObject<CDDTestCommWrapper>();
  auto t = create<_CTransaction>();
  std::vector<ComPtr<_CVariable>> vars;
  for (const Spec& s : kReply) {
    auto v = newVariable(s);
    v->Value(Variant(std::int32_t{7}));
    auto i = create<_CDataItem>();
    i->Initialize(dddiTDefinition);
    i->Definition(v->Definition().get());
    i->Variable(v.get());
    i->Mask(s.mask);
    i->Info(s.info);
    t->Reply()->Add(i.get());
    vars.push_back(v);
  }
  auto constantItem = create<_CDataItem>();
  constantItem->Initialize(dddiTValue);
  constantItem->Value(Variant(std::int32_t{1}));
  t->Reply()->Add(constantItem.get());
  ComPtr<_CVariable> edited = vars.back();
  edited->ToBeWritten(true);
  auto foreign = newVariable({kForeignName, ddvTUnsigned, 1, 0, false});
  foreign->Value(Variant(std::int32_t{3}));

  ComPtr<CommunicationData> d;
  plat::check(plat::createInstance(kCommunicationDataClass, CommunicationData::iid, d.putVoid()),
              "fuzz");
  d->Command((mode & 2) ? 0 : 3);
  d->CommandStatus((mode & 4) ? kStatusInProgress : kStatusFinished);
  if (mode & 1) {
    d->ResponseType(1);
    ComPtr<IInfoList> values = d->ResponseInfo();
    for (std::size_t at = 0; at + 3 <= size;) {
      const std::uint8_t nameIndex = data[at], kind = data[at + 1];
      std::size_t n = data[at + 2];
      at += 3;
      n = std::min(n, size - at);
      const char* name = nameIndex < std::size(kReply) ? kReply[nameIndex].name : kForeignName;
      values->Add(name, valueOf(kind, data + at, n));
      at += n;
    }
  } else {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (std::size_t i = 0; i < size; ++i) {
      if (i) hex += ' ';
      hex += kDigits[data[i] >> 4];
      hex += kDigits[data[i] & 15];
    }
    d->ResponseData(hex);
  }
  wrapper->ProcessReply(t.get(), nullptr, d.get());
  const std::vector<std::uint8_t> status = wrapper->LastStatus();
  if (status.size() != 3) std::abort();
  const auto result = wrapper->LastResult();
  if (result != VXRHartComps::BI_SUCCESS && result != VXRHartComps::BI_ERROR &&
      result != VXRHartComps::BI_NO_DEVICE)
    std::abort();
  if (edited->Value().toI4() != 7 || !edited->ToBeWritten()) std::abort();
  if (foreign->Value().toI4() != 3) std::abort();
  (void)wrapper->LastData();
}

}  // namespace VXRHartLib::fuzz
