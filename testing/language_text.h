// The library's choice of one language's part of a multi-language text ("Flow|ru|..."), for
// tests of the texts a driver stores (link the library's objects), and the languages a text
// carries.
#pragma once

#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "stdlib/infra/dd_printf.h"

namespace testing_support {

inline std::string languagePart(std::string_view text, std::string_view language) {
  return VXRHCRVH__000Vav::modDDPrintF::SelectLanguageText(text,
                                                           plat::Variant(std::string(language)));
}

// The languages a text carries after its English part: "fr+de+kt", "de+kt", ..., "en" for none,
// "" for the empty text.
inline std::string languagesOf(std::string_view text) {
  if (text.empty()) return {};
  std::string out;
  for (std::size_t bar = text.find('|'); bar != std::string_view::npos;) {
    const std::size_t close = text.find('|', bar + 1);
    if (close == std::string_view::npos) break;
    if (!out.empty()) out += '+';
    out += text.substr(bar + 1, close - bar - 1);
    bar = text.find('|', close + 1);
  }
  return out.empty() ? "en" : out;
}

}  // namespace testing_support
