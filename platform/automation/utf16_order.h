// The order of texts as their UTF-16 forms compare, code unit by code unit (as the platform's
// wide texts compare), for maps and sorts keyed by UTF-8 texts that must keep that order.
#pragma once

#include <string_view>

#include "platform/errors/errors.h"

namespace plat {

// A byte that starts no well-formed UTF-8 sequence counts as U+FFFD.
struct PLAT_API Utf16Less {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

}  // namespace plat
