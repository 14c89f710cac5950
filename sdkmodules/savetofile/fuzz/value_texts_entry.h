// The fuzz entry of the save-to-file module's value texts, shared by the fuzz program
// (`make fuzz`) and the replay of its corpus in the tests. The bytes are read as lines: the
// variable's type number; its value (empty: none; "#" and a number: that number; else the
// text); then either "array" and one element of the enumeration items a line, or the rest as
// one text of items. The value's text is then asked in two languages and as a report value,
// and the items' extra texts for a few keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/errors/errors.h"
#include "sdkmodules/savetofile/src/parameter_texts.h"
#include "sdkmodules/savetofile/src/report_text.h"

namespace save_to_file_fuzz {

// A localisation of one variable in two languages, with enumeration and bit texts.
inline constexpr const char* kFuzzLocalisation = R"(<LANGUAGE_SUPPORT>
  <LANG ID="en"><SCOPE ID="GLOBAL"><ID NAME="v"><LABEL>V</LABEL><ENUM ID="1">One</ENUM>
    <ENUM ID="2" DDSTRING="x">Two of x</ENUM><ENUM ID="4">Four</ENUM><ENUM ID="">None</ENUM>
  </ID></SCOPE></LANG>
  <LANG ID="de"><SCOPE ID="GLOBAL"><ID NAME="v"><ENUM ID="1">Eins</ENUM></ID></SCOPE></LANG>
</LANGUAGE_SUPPORT>)";

struct ValueInput {
  std::int32_t type = 0;
  plat::Variant value;
  plat::Variant items;
};

inline ValueInput valueInputOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  ValueInput in;
  plat::ignoreErrors([&] { in.type = plat::Variant(std::string(lines[0])).toI4(); });
  if (lines.size() > 1 && !lines[1].empty()) {
    in.value = plat::Variant(std::string(lines[1]));
    if (lines[1].front() == '#')
      plat::ignoreErrors([&] { in.value = plat::Variant(std::string(lines[1].substr(1))).toR8(); });
  }
  if (lines.size() > 2 && lines[2] == "array") {
    in.items =
        plat::Variant::array(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(lines.size() - 3));
    for (std::size_t i = 3; i < lines.size(); ++i)
      in.items.arrayForWrite().put(static_cast<std::int32_t>(i - 3),
                                   plat::Variant(std::string(lines[i])));
  } else if (lines.size() > 2) {
    in.items = plat::Variant(std::string(text.substr(lines[2].data() - text.data())));
  }
  return in;
}

inline void valueTextsEntry(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<TKCRVSaveToFile::clsXmlParameters> parameters = [] {
    auto p = std::make_unique<TKCRVSaveToFile::clsXmlParameters>();
    p->ReadLabelsFromText(kFuzzLocalisation);
    p->LanguageID = "de";
    return p;
  }();
  const ValueInput in = valueInputOf(std::string_view(reinterpret_cast<const char*>(data), size));
  for (std::string_view language : {"en", "de", "e\"n"})
    TKCRVSaveToFile::CleanValueText(
        parameters->ParceValueInt("v", in.value, in.type, language, in.items));
  plat::ignoreErrors([&] { parameters->ParceValue("v", in.value, in.type, in.items); });
  for (std::string_view key : {"", "a", " 1 ", "\""})
    TKCRVSaveToFile::FindExtInfoText(in.items, key);
}

}  // namespace save_to_file_fuzz
