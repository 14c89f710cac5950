#include "stdlib/hostdata/document_support.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "ddtypes/hart_date.h"
#include "interfaces/hartcomps/gui.h"
#include "platform/automation/format.h"
#include "platform/automation/oledate.h"
#include "platform/registry/registry.h"
#include "platform/sys/files.h"
#include "platform/sys/process.h"
#include "platform/win/clock.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/vaziruze_error.h"
#include "stdlib/infra/xml_converter_detail.h"
#include "stdlib/infra/xml_tools.h"

namespace VXRHCRVH__000Vav::documents {

using plat::Variant;
using plat::XmlNode;

namespace {

constexpr const char* kSource = "FDT documents";

template <class Convert>
Variant readAttribute(const XmlNode& element, std::string_view name, Convert&& convert) {
  return xmldetail::readAttribute(element, name, convert, kSource);
}

Variant asText(const Variant& v) { return Variant(v.toText()); }

Variant asReal(const Variant& v) {
  const double x = plat::Val(v.toText());
  if (!std::isfinite(x)) plat::raiseError(plat::rt::Overflow, kSource);
  return Variant(x);
}

// Whether the attribute's text starts with a number as Val reads one (blanks, tabs and line
// feeds skipped, a sign, digits or a point before a digit, an "&H" or "&O" number); a missing
// attribute counts as one, for the reading's own rule.
bool startsWithNumber(const XmlNode& element, std::string_view name) {
  const std::optional<std::string> text = element ? element.getAttribute(name) : std::nullopt;
  if (!text) return true;
  const std::string_view s = *text;
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n')) ++i;
  };
  const auto digitAt = [&](std::size_t at, std::string_view digits) {
    return at < s.size() && digits.find(s[at]) != std::string_view::npos;
  };
  skipBlanks();
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    ++i;
    skipBlanks();
  }
  constexpr std::string_view kDecimal = "0123456789", kHex = "0123456789abcdefABCDEF";
  if (digitAt(i, kDecimal)) return true;
  if (i < s.size() && s[i] == '.') return digitAt(i + 1, kDecimal);
  if (i + 1 < s.size() && s[i] == '&') {
    if (s[i + 1] == 'H' || s[i + 1] == 'h') return digitAt(i + 2, kHex);
    if (s[i + 1] == 'O' || s[i + 1] == 'o') return digitAt(i + 2, "01234567");
  }
  return false;
}

Variant asShort(const Variant& v) { return Variant(v.toI2()); }

// A 16-bit integer, a 32-bit one where it does not fit 16 bits.
Variant asInteger(const Variant& v) {
  Variant result;
  if (plat::ignoreErrors([&] { result = Variant(v.toI2()); }) == 0) return result;
  return Variant(v.toI4());
}

// The three-byte HART date of a date text (years 1900 to 2155); the text itself otherwise.
Variant hartDateOf(const Variant& read) {
  if (!read.isString()) return read;
  Variant result = read;
  plat::ignoreErrors([&] {
    std::optional<plat::DateParts> parts = plat::dateToParts(read.toDate());
    if (parts && parts->year >= 1900 && parts->year <= 2155)
      result = Variant(VXRHartTypes::encodeHartDate(parts->day, parts->month, parts->year));
  });
  return result;
}

enum class Reading { Text, Real, Integer, Date, Enumerator, BitEnumerator };

struct TypeReading {
  std::string_view dataType;
  Reading reading;
  std::string_view attribute;
};

constexpr TypeReading kReadings[] = {
    {"ascii", Reading::Text, "string"},
    {"packedAscii", Reading::Text, "string"},
    {"password", Reading::Text, "string"},
    {"bitString", Reading::Text, "string"},
    {"hexString", Reading::Text, "string"},
    {"float", Reading::Real, "number"},
    {"double", Reading::Real, "number"},
    {"int", Reading::Integer, "number"},
    {"unsigned", Reading::Integer, "number"},
    {"index", Reading::Integer, "number"},
    {"date", Reading::Date, "time"},
    {"time", Reading::Text, "time"},
    {"dateAndTime", Reading::Text, "time"},
    {"duration", Reading::Text, "time"},
    {"binary", Reading::Text, "binData"},
    {"enumerator", Reading::Enumerator, "index"},
    {"bitEnumerator", Reading::BitEnumerator, "index"},
};
static_assert(std::size(kReadings) == 17,
              "every FDT data type the converter writes, and hexString");

Variant bitEnumeratorValue(const XmlNode& variant, const ValueRules& rules) {
  XmlNode entries;
  if (rules.bitEntriesOfBitEnumeratorVariable)
    entries = required(
        required(variant.getElementsByTagName("fdt:BitEnumeratorVariable").item(0)).firstChild());
  else
    entries = required(variant.getElementsByTagName("fdt:Variable").item(0));
  std::int64_t total = 0;
  for (XmlNode entry = entries.firstChild(); entry; entry = entry.nextSibling()) {
    if (entry.nodeType() != plat::XmlNodeType::Element) continue;
    const Variant index = readAttribute(entry, "index", asShort);
    const std::int32_t bits = index.isString() ? Variant(index.str()).toI4() : index.toI4();
    total = rules.bitEntriesOfBitEnumeratorVariable ? total + bits : (total | bits);
    if (total < INT32_MIN || total > INT32_MAX)
      plat::raiseError(plat::rt::Overflow, kSource, "The bit enumerator's entries overflow");
  }
  return Variant(static_cast<std::int32_t>(total));
}

}  // namespace

XmlNode required(XmlNode node) {
  if (!node) plat::raiseError(plat::rt::ObjectNotSet, kSource);
  return node;
}

std::string escaped(std::string_view text) {
  // What XmlEscape writes for the text as a variant, without the variant's copy of it.
  std::string out;
  xmlTools::AppendEscapedText(out, text);
  return out;
}

std::string readTemplate(std::string_view name) {
  std::string folder;
  return xmlTools::ReadTemplateFile(name, folder);
}

std::string keyText(const RegistryKey& key, std::string_view name, std::string_view fallback) {
  return RegUtil::ReadKeyValue(key, name, Variant(std::string(fallback))).toText();
}

void fill(std::string& text, std::string_view placeholder, std::string_view value) {
  if (placeholder.empty()) return;
  // One place (as in most documents) is filled in place, without a copy of the whole text.
  const std::size_t first = text.find(placeholder);
  if (first == std::string::npos) return;
  if (text.find(placeholder, first + placeholder.size()) == std::string::npos) {
    text.replace(first, placeholder.size(), value);
    return;
  }
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, from)) {
    out.append(text, from, at - from);
    out += value;
    from = at + placeholder.size();
  }
  if (from == 0) return;
  out.append(text, from, std::string::npos);
  text = std::move(out);
}

namespace {
DataModelClassReader& dataModelClassReader() {
  static DataModelClassReader reader = nullptr;
  return reader;
}
}  // namespace

void installDataModelClassReader(DataModelClassReader reader) { dataModelClassReader() = reader; }

std::string dataModelClassOf(VXRHartComps::IDDComponents* model) {
  const DataModelClassReader reader = dataModelClassReader();
  return reader && model ? reader(model) : std::string();
}

RegistryKey openDriverKey(VXRHartComps::IDDComponents* model) {
  // Built by appending: GCC 12 takes `std::string(view) + ...` here for a copy past the
  // string's own buffer (-Warray-bounds), a false report.
  std::string path(kLibraryKey);
  path += '\\';
  path += dataModelClassOf(model);
  std::optional<RegistryKey> key;
  if (!dataModelClassOf(model).empty())
    plat::ignoreErrors([&] { key.emplace(RegistryKey::open(path)); });
  if (!key) VAZIruzeError::CommErrorText(plat::E_FAIL, "");
  return *key;
}

std::string driverKeyName(const RegistryKey& key) {
  const plat::RegKey* k = plat::registry().openKey(key.path());
  if (!k) plat::raiseError(plat::rt::FileNotFound, kSource, "Registry key not found");
  return k->name();
}

std::string languageOf(VXRHartComps::IDDComponents* model) {
  std::string language;
  if (model)
    if (plat::ComPtr<VXRHartComps::IDDDTMGUI> gui = model->DDGUI()) language = gui->LanguageID();
  return language.empty() ? std::string("en") : language;
}

std::string languageText(std::string_view text, std::string_view language) {
  return StdCodeLibCompat::LangText(
      text, Variant(language.empty() ? std::string("en") : std::string(language)));
}

plat::ComPtr<FDT::IDtmEvents> frameEventsOf(IFdtModelProvider* provider) {
  if (!provider) return {};
  return plat::query<FDT::IDtmEvents>(provider->ParentContainer().get());
}

void sendErrorMessage(IFdtModelProvider* provider, std::string_view text) {
  plat::ComPtr<FDT::IDtmEvents> events = frameEventsOf(provider);
  if (!events) plat::raiseError(plat::rt::ObjectNotSet, kSource, "The frame offers no IDtmEvents");
  events->OnErrorMessage(provider->systemTag(), text);
}

plat::ComPtr<VXRHartTypes::_CDefinition> variableDefinition(std::string_view name) {
  auto definition = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  definition->Initialize(name, VXRHartTypes::ddoKVariableDef);
  return definition;
}

std::string classificationOf(std::string_view description) {
  static constexpr std::string_view kWords[] = {
      "flow",         "level",        "pressure",      "temperature",
      "valve",        "positioner",   "actuator",      "nc_rc",
      "encoder",      "speedDrive",   "hmi",           "analogInput",
      "analogOutput", "digitalInput", "digitalOutput", "electrochemicalAnalyser",
      "dtmSpecific"};
  static_assert(std::size(kWords) == 17, "the frame's device classifications");
  while (!description.empty() && description.front() == ' ') description.remove_prefix(1);
  const std::string_view word = description.substr(0, description.find(' '));
  const std::string lower = plat::toLowerAscii(word);
  for (std::string_view w : kWords)
    if (!word.empty() && plat::toLowerAscii(w) == lower) return std::string(w);
  return "dtmSpecific";
}

std::string todayText() { return xmlTools::DateText(plat::currentClock().now()); }

std::string driverFileDate(VXRHartComps::IKernelInformation* information) {
  std::string date;
  plat::ignoreErrors([&] {
    const std::string file =
        plat::libraryFileOf(information->ServerPath() + "\\" + information->ServerName());
    if (file.empty()) return;
    if (auto modified = plat::fileModified(file))
      date = xmlTools::DateText(plat::oleDateLocal(*modified));
  });
  return date.empty() ? todayText() : date;
}

std::string framePath(std::string_view path) { return plat::resolvePath(path); }

std::string defaultDeviceIconPath() { return deviceIconPathIn(xmlTools::DefaultTemplateFolder()); }

std::string deviceIconPathIn(std::string_view templateFolder) {
  std::string path(templateFolder);
  path += "\\DevIcon.ico";
  return framePath(path);
}

bool isSecret(VXRHartTypes::_CVariable* variable) {
  if (!variable) return false;
  std::int32_t kind = -1;
  plat::ignoreErrors([&] { kind = variable->TypeInfo()->Kind(); });
  return VXRHartTypes::isSecretVariable(kind, variable->Definition()->Name());
}

void maskSecretValue(std::string& element, VXRHartTypes::_CVariable* variable, std::size_t from) {
  if (!isSecret(variable)) return;
  static constexpr std::string_view kOpen = "<fdt:Variant";
  static constexpr std::string_view kClose = "</fdt:Variant>";
  const std::size_t begin = element.find(kOpen, from);
  const std::size_t close = element.find(kClose, begin);
  std::string masked;
  if (begin != std::string::npos && close != std::string::npos) {
    // The value of a text type stays a text of its type; any other becomes a display.
    static constexpr std::string_view kTextTypes[] = {"\"ascii\"", "\"packedAscii\"",
                                                      "\"password\"", "\"bitString\""};
    const std::string_view head =
        std::string_view(element).substr(begin, element.find('>', begin) - begin);
    std::string_view textType;
    for (std::string_view t : kTextTypes)
      if (head.find(t) != std::string_view::npos) textType = t;
    if (!textType.empty())
      masked = "<fdt:Variant dataType=" + std::string(textType) + "><fdt:StringData string=\"" +
               std::string(VXRHartTypes::kSecretMask) + "\"/></fdt:Variant>";
    else
      masked = "<fdt:Display string=\"" + std::string(VXRHartTypes::kSecretMask) + "\"/>";
    element.replace(begin, close + kClose.size() - begin, masked);
    return;
  }
  // A value shown as a display only.
  static constexpr std::string_view kDisplay = "<fdt:Display";
  const std::size_t display = element.find(kDisplay, from);
  if (display == std::string::npos) return;
  const std::size_t end = element.find("/>", display);
  if (end == std::string::npos) return;
  element.replace(display, end + 2 - display,
                  "<fdt:Display string=\"" + std::string(VXRHartTypes::kSecretMask) + "\"/>");
}

Variant readVariantValue(const XmlNode& variant, const ValueRules& rules) {
  required(variant);
  const std::optional<std::string> dataType = variant.getAttribute("dataType");
  if (!dataType) plat::raiseError(plat::rt::ObjectNotSet, kSource, "The variant has no data type");
  const TypeReading* reading = nullptr;
  for (const TypeReading& r : kReadings)
    if (r.dataType == *dataType) reading = &r;
  if (!reading) return {};

  const XmlNode data = variant.firstChild();
  switch (reading->reading) {
    case Reading::Text: return readAttribute(data, reading->attribute, asText);
    case Reading::Real:
      if (rules.noNumberIsNoValue && !startsWithNumber(data, reading->attribute)) return {};
      return readAttribute(data, reading->attribute, asReal);
    case Reading::Integer: return readAttribute(data, reading->attribute, asInteger);
    case Reading::Date: {
      const Variant read = readAttribute(data, reading->attribute, asText);
      return rules.hartDate ? hartDateOf(read) : read;
    }
    case Reading::Enumerator: {
      const XmlNode variable = required(variant.getElementsByTagName("fdt:Variable").item(0));
      return readAttribute(required(variable.firstChild()), reading->attribute, asShort);
    }
    case Reading::BitEnumerator: return bitEnumeratorValue(variant, rules);
  }
  return {};
}

}  // namespace VXRHCRVH__000Vav::documents
