// Locals, prompts and status bytes of the method bodies.
#include "drivers/common/method_locals.h"

namespace DriverFramework {

using namespace VXRHartTypes;

void ignoreAllStatus(VXRHartComps::IDDBuiltinLib& lib) {
  lib.SetDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetAllRespCode(VXRHartComps::ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetXmtrAllRespCode(VXRHartComps::ddbhT__IGNORE__);
}

ComPtr<_CCharArray> charArray(std::int32_t size) {
  auto a = create<_CCharArray>();
  a->Size(size);
  return a;
}

plat::Variant local(_CCharArray* array) {
  return plat::Variant::dispatch(ComPtr<plat::Unknown>(array));
}

plat::Variant longArray(std::uint32_t count) {
  plat::Variant a = plat::Variant::array(plat::VT_I4, 0, count);
  for (std::uint32_t i = 0; i < count; ++i)
    a.arrayForWrite().put(static_cast<std::int32_t>(i), plat::Variant(std::int32_t{0}));
  return a;
}

std::string putPrompt(MethodRun& run, _CCharArray* local, std::string_view text) {
  local->text(run.lib().LangText(text));
  return local->text();
}

std::int16_t statusByte(_CCharArray* status, std::int32_t index) {
  return static_cast<std::int16_t>(status->Char(index));
}

}  // namespace DriverFramework
