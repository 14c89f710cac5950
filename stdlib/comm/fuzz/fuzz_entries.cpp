#include "stdlib/comm/fuzz/fuzz_entries.h"

#include <string>

#include "ddtypes/ddtypes.h"
#include "stdlib/comm/comm_wrapper.h"
#include "testing/comm_wrapper_probe.h"

namespace VXRHCRVH__000Vav::fuzz {
namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

}  // namespace

ComPtr<_CDataItem> variableItem(std::string_view name, enumDDVariableType kind, std::int16_t size,
                                std::int32_t mask, bool info) {
  auto d = create<_CDefinition>();
  d->Initialize(name, ddoKVariableDef);
  auto t = create<_CType>();
  t->Kind(kind);
  if (kind != ddvTFloat && kind != ddvTDouble) t->Size(size);
  auto v = create<_CVariable>();
  v->Definition(d.get());
  v->TypeInfo(t.get());
  auto i = create<_CDataItem>();
  i->Initialize(dddiTDefinition);
  i->Definition(d.get());
  i->Variable(v.get());
  i->Mask(mask);
  i->Info(info);
  return i;
}

namespace {

ComPtr<_CDataItem> item(std::string_view name, enumDDVariableType kind, std::int16_t size,
                        std::int32_t mask = 0, bool info = false) {
  return variableItem(name, kind, size, mask, info);
}

ComPtr<_CTransaction> everyKind() {
  auto reply = create<_CDataItemList>();
  auto constant = create<_CDataItem>();
  constant->Initialize(dddiTValue);
  reply->Add(item("rc", ddvTUnsigned, 1).get());
  reply->Add(item("ds", ddvTUnsigned, 1).get());
  reply->Add(item("low", ddvTUnsigned, 1, 0x0F).get());
  reply->Add(item("high", ddvTUnsigned, 1, 0xF0).get());
  reply->Add(constant.get());
  reply->Add(item("f", ddvTFloat, 4).get());
  reply->Add(item("d", ddvTDouble, 8).get());
  reply->Add(item("i", ddvTInt, 2).get());
  reply->Add(item("e", ddvTEnumerator, 1, 0, true).get());
  reply->Add(item("tag", ddvTPackedASCII, 8).get());
  reply->Add(item("text", ddvTASCII, 4).get());
  reply->Add(item("date", ddvTDate, 3).get());
  auto t = create<_CTransaction>();
  t->Request(create<_CDataItemList>().get());
  t->Reply(reply.get());
  return t;
}

}  // namespace

void readResponse(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::uint8_t mode = data[0];
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  auto wrapper = plat::makeObject<CDDCommWrapper>();
  auto request = plat::makeObject<CCommunicationObject>();
  ComPtr<_CTransaction> t = everyKind();
  request->InitializeSync(nullptr, "fuzz", crkTransaction, (mode & 2) ? 768 : 3, t.get());
  request->ComParent = wrapper.get();
  try {
    if ((mode & 1) == 0) {
      CommWrapperProbe::ParseDataExchangeResponse(*wrapper, request.get(), rest);
    } else {
      static constexpr char kDigits[] = "0123456789ABCDEF";
      std::string hex;
      for (unsigned char c : rest) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
      }
      if (!hex.empty()) request->ResponseData->HexString(0, hex);
      request->ReadReply();
    }
  } catch (const plat::ComError&) {
    // A member's error is a clear answer to bad input.
  }
}

}  // namespace VXRHCRVH__000Vav::fuzz
