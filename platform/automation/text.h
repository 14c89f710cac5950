// Text helpers on UTF-8 that count characters (code points), not bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/errors/errors.h"

namespace plat {

enum class CompareMethod { Binary = 0, Text = 1 };

// -1, 0 or 1. Binary compares code points; Text ignores case.
PLAT_API int StrComp(std::string_view a, std::string_view b, CompareMethod m = CompareMethod::Binary);

}  // namespace plat
namespace plat {
PLAT_API std::string LCase(std::string_view s);
}
