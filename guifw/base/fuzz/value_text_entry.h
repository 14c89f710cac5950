// The fuzz entry's step, shared with the replay of its corpus: a value, a format, a data type
// and texts from any bytes, run through what a display control asks of its parameter
// information (FormatValue, GetValueText, CheckValue with and without ranges, FindIndexByName);
// false when an answer is out of what the rules allow.
//
// The bytes: the data type (0 to 44), the kind of value (a 32-bit signed or unsigned integer or
// a double from the bytes that follow the header, a text, Null, Empty), the switches (bit 0
// ranges set from the value, bit 1 a list that is no array, bit 2 a conditional format, bits 4
// and 5 the locale: English, German, Russian), then the format, the value's bytes or text, the
// text to check and the name to find, separated by 0x01.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/base/enum_parameter_info.h"
#include "guifw/base/range_part.h"
#include "platform/automation/locale.h"
#include "testing/locales.h"

namespace guifw_base_fuzz {

inline std::vector<std::string_view> fields(std::string_view text, std::size_t n) {
  std::vector<std::string_view> out;
  while (out.size() + 1 < n) {
    const std::size_t at = text.find('\x01');
    if (at == std::string_view::npos) break;
    out.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  out.push_back(text);
  out.resize(n);
  return out;
}

inline plat::Variant valueOf(std::uint8_t kind, std::string_view bytes) {
  char raw[8] = {};
  if (!bytes.empty())
    std::memcpy(raw, bytes.data(), std::min<std::size_t>(bytes.size(), sizeof raw));
  switch (kind % 6) {
    case 0: {
      std::int32_t v = 0;
      std::memcpy(&v, raw, sizeof v);
      return plat::Variant(v);
    }
    case 1: {
      std::uint32_t v = 0;
      std::memcpy(&v, raw, sizeof v);
      return plat::Variant(v);
    }
    case 2: {
      double v = 0;
      std::memcpy(&v, raw, sizeof v);
      return plat::Variant(v);
    }
    case 3: return plat::Variant(bytes);
    case 4: return plat::Variant::null();
    default: return {};
  }
}

inline bool answerValueTexts(std::string_view input) {
  if (input.size() < 3) return true;
  const auto type = static_cast<std::int32_t>(static_cast<std::uint8_t>(input[0]) % 45);
  const auto kind = static_cast<std::uint8_t>(input[1]);
  const auto switches = static_cast<std::uint8_t>(input[2]);
  const std::vector<std::string_view> f = fields(input.substr(3), 4);
  const plat::Locale locales[] = {plat::Locale::english(), testing_support::germanLocale(),
                                  testing_support::russianLocale()};
  plat::LocaleScope scope(locales[((switches >> 4) & 3) % 3]);

  GuiFrameworkBase::LibraryShare share;
  GuiFrameworkBase::CEnumParameterInfo info(share);
  info.m_eVarType = static_cast<GuiFrameworkBase::CParameterInfo::VarType>(type);
  info.m_strFormat = f[0];
  info.m_bConditionalFormat = (switches & 4) != 0 ? 1 : 0;
  std::vector<std::vector<plat::Variant>> rows = {
      {plat::Variant("Zero"), plat::Variant(0), plat::Variant(""), plat::Variant("X")},
      {plat::Variant("One"), plat::Variant(1), plat::Variant("1"), plat::Variant("Y")},
      {plat::Variant("Five"), plat::Variant(5), plat::Variant(""), plat::Variant("")},
      {plat::Variant("Minus"), plat::Variant(-2), plat::Variant(""), plat::Variant("  a b  ")}};
  plat::Variant table = plat::Variant::array2(plat::VT_VARIANT, 0, 4, 0, 4);
  for (std::int32_t r = 0; r < 4; ++r)
    for (std::int32_t c = 0; c < 4; ++c) table.arrayForWrite().put(r, c, rows[r][c]);
  info.m_items.Build(table, true);

  const plat::Variant value = valueOf(kind, f[1]);
  std::string text;
  const plat::HRESULT formatted = info.FormatValue(&text, value);
  if (formatted != plat::S_OK && !plat::failed(formatted)) return false;
  if (type == 42 && text.find_first_not_of('*') != std::string::npos) return false;
  const plat::HRESULT shown = info.GetValueText(&text, value);
  if (shown != plat::S_OK && shown != plat::S_FALSE && !plat::failed(shown)) return false;

  GuiFrameworkBase::RangePart range(info);
  range.SetTypeBounds(type);
  if (switches & 1) {
    plat::Variant ends = plat::Variant::array(plat::VT_VARIANT, 0, 5);
    ends.arrayForWrite().put(0, value);
    ends.arrayForWrite().put(3, value);
    ends.arrayForWrite().put(4, plat::Variant(f[2]));
    range.SetRange(ends);
  }
  if (switches & 2) range.SetRange(value);
  range.CheckValue(f[2], range.m_nMaxTextLength);
  range.CheckValue(f[2], 3);

  std::int32_t index = -1;
  const plat::HRESULT found = info.m_items.FindIndexByName(f[3], &index);
  if (found == plat::S_OK && (index < 0 || index >= 4)) return false;
  if (found != plat::S_OK && found != plat::S_FALSE) return false;
  return true;
}

}  // namespace guifw_base_fuzz
