#include "stdlib/infra/trace_hooks.h"

#include <string>

namespace VXRHCRVH__000Vav {

void TraceParameter(plat::Variant&, plat::Variant&) noexcept {}
void TraceLine(std::string_view) noexcept {}
void TraceEnterFunction(std::string_view text) noexcept {
  plat::ignoreErrors([&] { TraceLine(std::string(text) + " (ENTER FUNCTION)"); });
}
void TraceInitialize() noexcept {}
void TraceMessage(std::string_view, const plat::Variant&, std::int32_t) noexcept {}

}  // namespace VXRHCRVH__000Vav
