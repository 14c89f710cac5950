#include "stdlib/infra/ini_collection.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/automation/locale.h"
#include "platform/automation/oledate.h"
#include "platform/sys/ini.h"
#include "platform/win/clock.h"

namespace VXRHCRVH__000Vav {
namespace {

// The integer value of a type entry; 0 when it is no number.
std::int32_t typeCodeOf(std::string_view text) {
  std::int32_t code = 0;
  plat::ignoreErrors([&] { code = plat::Variant(text).toI4(); });
  return code;
}

// Splits a section line "key=value" (a line without "=" is a key without value).
std::pair<std::string_view, std::string_view> splitLine(std::string_view line) {
  std::size_t p = line.find('=');
  if (p == std::string_view::npos) return {line, {}};
  return {line.substr(0, p), line.substr(p + 1)};
}

// The date a typed date entry reads as when its text is no date.
plat::Variant defaultDate() { return plat::Variant::date(plat::oleDateFromParts(2000, 1, 1)); }

// The first type and the first value line of each name in a section. Keys match exactly: the
// name followed by ".TYPE" or ".Value", with regard to case.
struct TypedLines {
  std::optional<std::int32_t> code;
  std::optional<std::string_view> text;
};
std::unordered_map<std::string, TypedLines> typedEntriesOf(const std::vector<std::string>& lines) {
  static constexpr std::string_view kType = ".TYPE", kValue = ".Value";
  std::unordered_map<std::string, TypedLines> entries;
  for (const std::string& line : lines) {
    auto [k, v] = splitLine(line);
    auto hasSuffix = [&k = k](std::string_view suffix) {
      return k.size() > suffix.size() && k.ends_with(suffix);
    };
    const bool isType = hasSuffix(kType);
    if (!isType && !hasSuffix(kValue)) continue;
    const std::string_view base = k.substr(0, k.size() - (isType ? kType : kValue).size());
    TypedLines& e = entries[std::string(base)];
    if (isType && !e.code) e.code = typeCodeOf(v);
    if (!isType && !e.text) e.text = v;
  }
  return entries;
}

}  // namespace

CIniCollection::CIniCollection() {
  pointIsDecimal_ = true;
  plat::ignoreErrors(
      [&] { pointIsDecimal_ = plat::Variant(1.1).toText().find('.') != std::string::npos; });
}

std::string CIniCollection::ApplicationToInifileName(std::string_view name) {
  std::size_t sep = name.find_last_of("\\/");
  std::string_view folder =
      sep == std::string_view::npos ? std::string_view{} : name.substr(0, sep + 1);
  std::string_view file = sep == std::string_view::npos ? name : name.substr(sep + 1);
  std::string out(folder);
  if (file.empty()) return out + "$$$.ini";
  std::size_t dot = file.rfind('.');
  if (dot == std::string_view::npos) return out.append(file).append(".ini");
  return out.append(file.substr(0, dot + 1)).append("ini");
}

std::optional<plat::Variant> CIniCollection::ConvertTyped(std::int32_t typeCode,
                                                          std::string_view text) const {
  const plat::Variant zero(std::int16_t{0});
  auto convert = [&](plat::VarType vt, std::string_view t, const plat::Variant& fallback) {
    if (t.empty()) return fallback;
    plat::Variant out = fallback;
    plat::ignoreErrors([&] { out = plat::Variant(t).changeType(vt); });
    return out;
  };
  switch (typeCode) {
    case plat::VT_I2:
    case plat::VT_I4:
    case plat::VT_CY:
    case plat::VT_UI1: return convert(static_cast<plat::VarType>(typeCode), text, zero);
    case plat::VT_R4:
    case plat::VT_R8:
    case plat::VT_DECIMAL: {
      // A point is a decimal separator under every locale, so that files written with
      // points read alike everywhere; under a point locale a comma counts as a point too.
      std::string t(text);
      const std::string& sep = plat::Locale::current().decimalSeparator;
      if (pointIsDecimal_) {
        for (char& c : t)
          if (c == ',') c = '.';
      } else if (sep != "." && t.find(sep) == std::string::npos) {
        for (std::size_t p; (p = t.find('.')) != std::string::npos;) t.replace(p, 1, sep);
      }
      return convert(static_cast<plat::VarType>(typeCode), t, zero);
    }
    case plat::VT_DATE: {
      plat::Variant serial = convert(plat::VT_R8, text, defaultDate());
      if (serial.vt() != plat::VT_R8) return serial;
      const double d = serial.toR8();
      if (!(d >= plat::oleDateMin && d <= plat::oleDateMax)) return std::nullopt;
      return plat::Variant::date(d);
    }
    case plat::VT_BSTR: return plat::Variant(text);
    case plat::VT_BOOL: return convert(plat::VT_BOOL, text, plat::Variant(false));
    default: return plat::Variant();
  }
}

bool CIniCollection::WriteIniFileTypedEntry(std::string_view filename, std::string_view key,
                                            std::string_view Name, const plat::Variant& Value) {
  bool written = false;
  plat::ignoreErrors([&] {
    plat::Variant v = Value.deref();
    const plat::VarType code = v.vt();
    if (!plat::WritePrivateProfileString(key, std::string(Name) + ".TYPE", std::to_string(code),
                                         filename))
      return;
    if (code == plat::VT_DATE) v = plat::Variant(v.dateValue());
    std::string text = v.toText();
    written = plat::WritePrivateProfileString(key, std::string(Name) + ".Value", text, filename);
  });
  return written;
}

bool CIniCollection::ReadIniFileTypedEntry(std::string_view filename, std::string_view key,
                                           std::string_view Name, plat::Variant& Value) {
  bool found = false;
  plat::ignoreErrors([&] {
    std::int32_t code = 0;
    plat::ignoreErrors([&] {
      code = typeCodeOf(
          plat::GetPrivateProfileString(key, std::string(Name) + ".TYPE", "-1", filename));
    });
    std::string text =
        plat::GetPrivateProfileString(key, std::string(Name) + ".Value", "", filename);
    std::optional<plat::Variant> v = ConvertTyped(code, text);
    Value = v ? std::move(*v) : defaultDate();
    found = v && !text.empty();
  });
  return found;
}

bool CIniCollection::ReadIniFile(std::string_view filename, std::string_view key,
                                 plat::Collection& col) {
  col = plat::Collection();
  return plat::ignoreErrors([&] {
           const std::vector<std::string> lines = plat::GetPrivateProfileSection(key, filename);
           const auto entries = typedEntriesOf(lines);
           std::string previous;
           for (std::size_t i = 0; i < lines.size(); ++i) {
             const std::string& line = lines[i];
             std::size_t dot = line.find('.');
             std::string name = dot == std::string::npos || dot == 0 ? line : line.substr(0, dot);
             const bool skip = name.empty() || name == previous || col.Contains(name);
             previous = name;
             if (skip) continue;
             const auto entry = entries.find(name);
             if (entry == entries.end() || !entry->second.text) continue;
             const TypedLines& e = entry->second;
             if (std::optional<plat::Variant> v = ConvertTyped(e.code.value_or(0), *e.text))
               col.Add(std::move(*v), plat::Variant(name));
           }
         }) == 0;
}

}  // namespace VXRHCRVH__000Vav
