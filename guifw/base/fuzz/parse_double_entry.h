// The fuzz entry's step, shared with the replay of its corpus: the text read by ParseDouble
// under the separators of three locales; false when an answer is out of what the text allows.
#pragma once

#include <string_view>

#include "guifw/base/locale_texts.h"
#include "platform/automation/locale.h"
#include "testing/locales.h"

namespace guifw_base_fuzz {

inline bool readUnderEveryLocale(std::string_view text) {
  static const GuiFrameworkBase::LocaleTexts* const kTexts = [] {
    static GuiFrameworkBase::LocaleTexts texts[3];
    const plat::Locale locales[] = {testing_support::germanLocale(), plat::Locale::english(),
                                    testing_support::russianLocale()};
    for (int i = 0; i < 3; ++i) {
      plat::LocaleScope scope(locales[i]);
      texts[i].InitLocaleTexts();
    }
    return texts;
  }();
  for (int i = 0; i < 3; ++i) {
    double value = 0;
    const std::int32_t n = kTexts[i].ParseDouble(text, &value);
    if (n < 0 || static_cast<std::size_t>(n) > text.size()) return false;
    if (text.empty() && n != 0) return false;
  }
  return true;
}

}  // namespace guifw_base_fuzz
