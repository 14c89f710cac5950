// The library's choice of one language's part of a multi-language text ("Flow|ru|..."), for
// tests of the texts a driver stores. Link the library's objects.
#pragma once

#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "stdlib/builtins/dd_printf.h"

namespace testing_support {

inline std::string languagePart(std::string_view text, std::string_view language) {
  return VXRHCRVH__000Vav::modDDPrintF::SelectLanguageText(text,
                                                           plat::Variant(std::string(language)));
}

}  // namespace testing_support
