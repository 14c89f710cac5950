#include "sdkmodules/savetofile/src/parameter_texts.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "interfaces/library/library_tools.h"
#include "platform/automation/format.h"
#include "platform/automation/locale.h"
#include "platform/automation/oledate.h"
#include "platform/com/classes.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/xml/xml.h"
#include "sdkmodules/savetofile/src/text_tools.h"

namespace TKCRVSaveToFile {
namespace {

constexpr std::string_view kEnglish = "en";
constexpr std::string_view kGlobalScope = "GLOBAL";

bool isElement(const plat::XmlNode& n, std::string_view name) {
  return n && n.nodeType() == plat::XmlNodeType::Element && n.nodeName() == name;
}

// The first element child of that name after (and including) n.
plat::XmlNode elementFrom(plat::XmlNode n, std::string_view name) {
  while (n && !isElement(n, name)) n = n.nextSibling();
  return n;
}

// The node after n in document order, or null past the end; into n's children unless skipped.
plat::XmlNode nextNodeOf(plat::XmlNode n, bool intoChildren) {
  if (intoChildren)
    if (plat::XmlNode child = n.firstChild()) return child;
  for (; n; n = n.parentNode())
    if (plat::XmlNode next = n.nextSibling()) return next;
  return {};
}

// The "#" and comma clean-up of a value text: a comma at its end, every comma right before a
// "#" and every "#" removed.
void cleanMarks(std::string& s) {
  s += '#';
  replaceAll(s, ",#", "");
  replaceAll(s, "#", "");
}

// The width in bits of a bit enumeration type (16 to 19); 0 for another type.
int bitWidth(std::int32_t enumType) {
  return enumType >= 16 && enumType <= 19 ? 8 * (enumType - 15) : 0;
}

}  // namespace

std::string ShortDateText(int year, int month, int day) {
  const plat::Locale& locale = plat::Locale::current();
  if (month >= 1 && month <= 12 && day >= 1 && day <= plat::daysInMonth(year, month))
    if (const std::optional<double> date = plat::partsToDate(year, month, day))
      return plat::dateText(*date, locale);
  // No day of the calendar (a device that never had its date set): the numbers as they stand,
  // in the places and widths of the locale's pattern.
  std::string out;
  const std::string_view pattern = locale.shortDate;
  for (std::size_t at = 0; at < pattern.size();) {
    const char c = pattern[at];
    std::size_t run = 1;
    while (at + run < pattern.size() && pattern[at + run] == c) ++run;
    const int number = c == 'y' ? year : c == 'M' ? month : c == 'd' ? day : -1;
    if (number < 0) {
      out.append(pattern.substr(at, run));
    } else {
      const int shown = c == 'y' && run <= 2 ? number % 100 : number;
      std::string digits = std::to_string(shown);
      if (digits.size() < std::min<std::size_t>(run, 4))
        digits.insert(0, std::min<std::size_t>(run, 4) - digits.size(), '0');
      out += digits;
    }
    at += run;
  }
  return out;
}

std::string FindExtInfoText(const plat::Variant& ExtInfo, std::string_view key) {
  std::string text;
  try {
    if (ExtInfo.isArray()) return {};
    text = ExtInfo.toText();
  } catch (const plat::ComError&) {
    return {};
  }
  const std::string_view wanted = trimBlanks(key);
  std::string_view rest = text;
  std::size_t at = rest.find(kSepToken);
  if (at == std::string_view::npos) return {};
  rest.remove_prefix(at + kSepToken.size());
  // Each element that a token follows; the one after the last token is never taken.
  while ((at = rest.find(kSepToken)) != std::string_view::npos) {
    const std::string_view element = rest.substr(0, at);
    rest.remove_prefix(at + kSepToken.size());
    const std::size_t colon = element.find(':');
    if (colon == std::string_view::npos) continue;
    if (trimBlanks(element.substr(0, colon)) == wanted)
      return std::string(trimBlanks(element.substr(colon + 1)));
  }
  return {};
}

clsXmlParameters::clsXmlParameters() = default;
clsXmlParameters::~clsXmlParameters() = default;

bool clsXmlParameters::ReadLabelsFromText(std::string_view text) {
  localisation_.clear();
  try {
    plat::XmlDocument document;
    if (text.size() > kLargestLocalisation || !document.loadXML(text)) return false;
    // LANG elements anywhere; in each the GLOBAL scopes' ID elements, in document order.
    for (plat::XmlNode n = document.node(); n;) {
      if (!isElement(n, "LANG")) {
        n = nextNodeOf(n, true);
        continue;
      }
      const std::optional<std::string> language = n.getAttribute("ID");
      if (language) {
        Names& names = localisation_[*language];
        for (plat::XmlNode scope = elementFrom(n.firstChild(), "SCOPE"); scope;
             scope = elementFrom(scope.nextSibling(), "SCOPE")) {
          if (scope.getAttribute("ID") != kGlobalScope) continue;
          for (plat::XmlNode id = elementFrom(scope.firstChild(), "ID"); id;
               id = elementFrom(id.nextSibling(), "ID")) {
            const std::optional<std::string> name = id.getAttribute("NAME");
            if (!name) continue;
            auto [it, first] = names.try_emplace(*name);
            Entry& e = it->second;
            for (plat::XmlNode c = id.firstChild(); c; c = c.nextSibling()) {
              if (!e.label && isElement(c, "LABEL")) e.label = c.text();
              if (first && isElement(c, "ENUM"))
                if (std::optional<std::string> value = c.getAttribute("ID"))
                  e.enums.push_back({std::move(*value), c.getAttribute("DDSTRING"), c.text()});
            }
          }
        }
      }
      // A LANG inside a LANG counts too.
      n = nextNodeOf(n, true);
    }
    return true;
  } catch (const plat::ComError&) {
    localisation_.clear();
    return false;
  }
}

bool clsXmlParameters::ReadLabels() {
  const std::string path = plat::resolvePath(DataPath + std::string(kLocalisationFile));
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(path, failed);
  if (failed || size > kLargestLocalisation) {
    localisation_.clear();
    return false;
  }
  std::string text;
  try {
    text = plat::readFile(path);
  } catch (const plat::ComError&) {
    localisation_.clear();
    return false;
  }
  return ReadLabelsFromText(text);
}

const clsXmlParameters::Entry* clsXmlParameters::entry(std::string_view language,
                                                       std::string_view name) const {
  const auto names = localisation_.find(language);
  if (names == localisation_.end()) return nullptr;
  const auto it = names->second.find(name);
  return it == names->second.end() ? nullptr : &it->second;
}

std::string clsXmlParameters::GetLabel(std::string_view id) const {
  if (holdsQuote(id) || holdsQuote(LanguageID)) return std::string(id);
  for (std::string_view language : {std::string_view(LanguageID), kEnglish})
    if (const Entry* e = entry(language, id); e && e->label) return *e->label;
  return std::string(id);
}

std::string clsXmlParameters::ParceValue(std::string_view id, const plat::Variant& val,
                                         std::int32_t enumType,
                                         const plat::Variant& ExtInfo) const {
  if (enumType == 20) {
    const auto v = static_cast<std::uint32_t>(val.toI4());
    return ShortDateText(static_cast<int>((v & 0xFF) + 1900), static_cast<int>((v >> 8) & 0xFF),
                         static_cast<int>((v >> 16) & 0xFF));
  }
  std::string s = ParceValueInt(id, val, enumType, LanguageID, ExtInfo);
  if (s.empty()) s = ParceValueInt(id, val, enumType, kEnglish, ExtInfo);
  return s;
}

std::string clsXmlParameters::ParceValueInt(std::string_view id, const plat::Variant& val,
                                            std::int32_t enumType, std::string_view LangID,
                                            const plat::Variant& ExtInfo) const {
  try {
    return valueText(id, val, enumType, LangID, ExtInfo);
  } catch (const plat::ComError&) {
    return {};
  }
}

std::string clsXmlParameters::valueText(std::string_view id, const plat::Variant& val,
                                        std::int32_t enumType, std::string_view LangID,
                                        const plat::Variant& ExtInfo) const {
  std::string s;
  const plat::Variant items = ExtInfo.deref();
  // The items of an enumeration; the empty list a variable of another type comes with is none.
  if (items.isArray() && items.array().size() > 0) {
    const plat::SafeArray& list = items.array();
    struct Item {
      std::int32_t key;
      std::string label;
    };
    std::vector<Item> parsed;
    parsed.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string text = list.at(i).toText();
      const std::size_t colon = text.find(':');
      if (colon == std::string::npos)
        plat::raiseError(plat::rt::TypeMismatch, "clsXmlParameters", "An item without \":\"");
      parsed.push_back({plat::Variant(text.substr(0, colon)).toI4(),
                        LanguagePart(std::string_view(text).substr(colon + 1), LangID)});
    }
    const std::int32_t v = val.toI4();
    bool equal = false;
    for (const Item& item : parsed)
      if (item.key == v) {
        s = item.label;
        equal = true;
      }
    if (!equal)
      for (const Item& item : parsed)
        if ((item.key & v) != 0) {
          if (!s.empty()) s += kLineToken;
          s += item.label;
        }
    cleanMarks(s);
  } else {
    s = val.deref().toText();
  }
  if (!s.empty()) return s;

  const std::string d = FindExtInfoText(items, "");
  if (holdsQuote(LangID) || holdsQuote(id) || holdsQuote(d)) return {};
  const Entry* e = entry(LangID, id);
  if (!e) return {};
  // The ENUM element of a value's text: with the extra text as DDSTRING first, then any.
  auto enumText = [&](std::string_view value) -> const std::string* {
    if (holdsQuote(value)) return nullptr;
    for (const EnumText& t : e->enums)
      if (t.id == value && t.ddString == d) return &t.text;
    for (const EnumText& t : e->enums)
      if (t.id == value) return &t.text;
    return nullptr;
  };
  if (enumType >= 12 && enumType <= 15) {
    const std::string* text = enumText(val.deref().toText());
    return text ? *text : std::string();
  }
  const int width = bitWidth(enumType);
  if (width == 0) return {};
  const auto v = static_cast<std::uint32_t>(val.toI4());
  std::string answer;
  for (int bit = 0; bit < width; ++bit) {
    const std::uint32_t mask = std::uint32_t{1} << bit;
    if ((v & mask) == 0) continue;
    const std::string* text = enumText(std::to_string(mask));
    if (!text) return {};
    answer += *text;
    answer += kLineToken;
  }
  cleanMarks(answer);
  return answer;
}

std::string clsXmlParameters::LanguagePart(std::string_view text, std::string_view language) const {
  if (text.find('|') == std::string_view::npos) return std::string(text);
  if (!toolsAsked_) {
    toolsAsked_ = true;
    plat::ignoreErrors([&] {
      tools_ = plat::createObject<VXRHCRVH__000Vav::_Tools>(VXRHCRVH__000Vav::kToolsProgId);
    });
  }
  std::string part(text);
  // A report whose language is not known is in English.
  const std::string code(language.empty() ? kEnglish : language);
  if (tools_) plat::ignoreErrors([&] { part = tools_->LangText(text, plat::Variant(code)); });
  return part;
}

// ---- the variable list ----------------------------------------------------------------------

bool clsXmlParameters::ReadVariables(bool bOnline) {
  varNames_.clear();
  varHasValue_.clear();
  varNodesTaken_ = false;
  nextNode_ = 0;
  m_VarList.reset();
  try {
    auto document = std::make_unique<plat::XmlDocument>();
    const std::string path =
        plat::resolvePath(DataPath + (bOnline ? "Varlist_online.xml" : "Varlist_offline.xml"));
    if (!document->load(path)) return false;
    m_VarList = std::move(document);
    return true;
  } catch (const plat::ComError&) {
    return false;
  }
}

std::string clsXmlParameters::GetFirstVariable() {
  if (!m_VarList) return {};
  try {
    varNames_.clear();
    varHasValue_.clear();
    for (const plat::XmlNode& n : m_VarList->selectNodes("//varlist/var")) {
      std::optional<std::string> value = n.getAttribute("value");
      varHasValue_.push_back(value.has_value());
      varNames_.push_back(value.value_or(std::string()));
    }
    varNodesTaken_ = true;
    nextNode_ = 0;
    m_VarIndex = 0;
    if (OnProgress) OnProgress(varNames_.empty() ? 100 : 0);
    return nextVariable();
  } catch (const plat::ComError&) {
    return {};
  }
}

std::string clsXmlParameters::nextVariable() {
  if (nextNode_ >= varNames_.size()) return {};
  const std::size_t node = nextNode_++;
  if (!varHasValue_[node]) return {};
  ++m_VarIndex;
  return varNames_[node];
}

std::string clsXmlParameters::GetNextVariable() {
  if (!varNodesTaken_) return {};
  // The share is formed from a 16-bit product: past 32767 it overflows and the call fails.
  const std::int32_t product = std::int32_t{m_VarIndex} * 100;
  if (product > 32767) return {};
  const std::int16_t share =
      varNames_.empty()
          ? std::int16_t{100}
          : static_cast<std::int16_t>(std::nearbyint(static_cast<double>(product) /
                                                     static_cast<double>(varNames_.size())));
  if (OnProgress) OnProgress(share);
  return nextVariable();
}

}  // namespace TKCRVSaveToFile
