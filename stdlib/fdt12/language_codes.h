// The two-letter language code of a Windows locale identifier, and the English locales.
//
// Contract:
// - GetLanguageCode answers the lower-case code of the locale's language from the table of the
//   locales the DTMs know; every other locale (the English ones among them) gives "en". Hebrew
//   gives "iw", Indonesian "in" and Polish "po", as the DTMs have always written them.
// - IsEnglishLocale: the thirteen English locales 1033, 2057, ... 13321.
#pragma once

#include <cstdint>
#include <string_view>

namespace VXRHCRVH__000Vav::LanguageCodes {

std::string_view GetLanguageCode(std::int32_t localeId) noexcept;
bool IsEnglishLocale(std::int32_t localeId) noexcept;

}  // namespace VXRHCRVH__000Vav::LanguageCodes
