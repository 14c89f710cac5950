#include "standins/frame/parameter_values.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/base/ascii.h"
#include "platform/xml/xml.h"
#include "standins/frame/console_text.h"

namespace FdtFrame {

namespace {

constexpr std::string_view kValueAttributes[] = {"number", "string", "time", "binData"};

void readDocument(plat::XmlDocument& xml, const std::string& document,
                  const std::string& schemaFolder) {
  // The document names the frame's schemas: the reader needs them in its cache.
  for (std::string_view schema : {"FDTDataTypesSchema.xml", "DTMParameterSchema.xml"})
    if (!plat::XmlSchemaCache::contains("x-schema:" + std::string(schema)))
      plat::XmlSchemaCache::addFromFolder(schemaFolder, schema);
  if (!xml.loadXML(document))
    throw ValueRefused("the parameter document does not read: " + oneLine(xml.parseError().reason));
}

plat::XmlNode variableOf(const plat::XmlDocument& xml, const std::string& name) {
  for (const plat::XmlNode& v : xml.getElementsByTagName("fdt:DtmVariable"))
    if (v.getAttribute("name") == name) return v;
  return {};
}

// Where a variable's value stands: the element and its attribute.
struct ValuePlace {
  plat::XmlNode element;
  std::string attribute;
  explicit operator bool() const { return static_cast<bool>(element); }
};

ValuePlace valuePlace(const plat::XmlNode& variable) {
  plat::XmlNode data = variable.selectSingleNode("fdt:Value/fdt:Variant");
  if (!data) data = variable.selectSingleNode(".//fdt:Variant");
  data = data ? data.firstChild() : plat::XmlNode();
  if (!data) return {};
  for (std::string_view attribute : kValueAttributes)
    if (data.getAttribute(attribute)) return {data, std::string(attribute)};
  // An enumerator: the entry of its present value (not the list of entries after it).
  if (plat::XmlNode entry = data.selectSingleNode("fdt:Variable/fdt:EnumeratorEntry"))
    return {entry, "index"};
  if (plat::XmlNode entry = data.selectSingleNode(".//*[@index]")) return {entry, "index"};
  return {};
}

bool writable(const plat::XmlNode& variable) {
  const plat::XmlNode value = variable.selectSingleNode("fdt:Value");
  return !value || value.getAttribute("writeAccess") != "0";
}

std::optional<double> numberOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  return v;
}

std::string_view withoutPadding(std::string_view s) {
  const std::size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

bool sameValue(const std::string& attribute, const std::string& asked, const std::string& shown) {
  if (attribute == "number" || attribute == "index") {
    const std::optional<double> a = numberOf(asked), s = numberOf(shown);
    if (a && s) return *a == *s || std::abs(*a - *s) <= 1e-6 * std::max(std::abs(*a), std::abs(*s));
  }
  if (attribute == "string")
    return plat::equalsNoCaseAscii(withoutPadding(asked), withoutPadding(shown));
  return asked == shown;
}

// An enumerator's value as the user may give it: its index, or the name or description of one
// of the entries the variable lists (without regard to the case of ASCII letters). Answers the
// index, or nothing for a text that is neither.
std::optional<std::string> enumeratorIndex(const plat::XmlNode& variable, const std::string& text) {
  const bool digits = !text.empty() && text.size() <= 10 &&
                      text.find_first_not_of("0123456789") == std::string::npos &&
                      std::strtoull(text.c_str(), nullptr, 10) <= 0xFFFFFFFFull;
  if (digits) return text;
  for (const plat::XmlNode& entry :
       variable.selectNodes(".//fdt:EnumeratorEntries/fdt:EnumeratorEntry"))
    for (std::string_view attribute : {"name", "descriptor"})
      if (const std::optional<std::string> said = entry.getAttribute(attribute))
        if (!said->empty() && plat::equalsNoCaseAscii(*said, text))
          if (std::optional<std::string> index = entry.getAttribute("index")) return index;
  return std::nullopt;
}

// The entries a variable lists, as "47 (in), 48 (cm)".
std::string enumeratorChoices(const plat::XmlNode& variable) {
  std::string list;
  for (const plat::XmlNode& entry :
       variable.selectNodes(".//fdt:EnumeratorEntries/fdt:EnumeratorEntry")) {
    list += list.empty() ? "" : ", ";
    list += printable(entry.getAttribute("index").value_or("?"));
    if (const std::optional<std::string> name = entry.getAttribute("name"); name && !name->empty())
      list += " (" + printable(*name) + ")";
  }
  return list;
}

bool isEnumeratorEntry(const ValuePlace& place) {
  return place.attribute == "index" && place.element.nodeName() == "fdt:EnumeratorEntry";
}

// A decimal number as the DTM reads one: a sign, digits with a point, an exponent; nothing
// else (no blanks, no hexadecimal, no infinity).
bool isDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  auto run = [&] {
    std::size_t n = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++n;
    return n;
  };
  digits += run();
  if (i < text.size() && text[i] == '.') ++i, digits += run();
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (run() == 0) return false;
  }
  return i == text.size() && std::isfinite(std::strtod(std::string(text).c_str(), nullptr));
}

// The device's tag, which the document names on its device element: the tag variable ("tag", or
// "longTag" where that is the tag) shows the same text there.
plat::XmlNode deviceElementTagged(const plat::XmlDocument& xml, const std::string& name,
                                  const ValuePlace& place) {
  if (name != "tag" && name != "longTag") return {};
  const plat::XmlNodeList devices = xml.getElementsByTagName("DtmDevice");
  if (devices.length() == 0) return {};
  const plat::XmlNode device = devices.item(0);
  const std::optional<std::string> tag = device.getAttribute("fdt:tag");
  const std::string shown = place.element.getAttribute(place.attribute).value_or("");
  if (!tag || !plat::equalsNoCaseAscii(withoutPadding(*tag), withoutPadding(shown))) return {};
  return device;
}

}  // namespace

std::string withValues(const std::string& document, const std::string& schemaFolder,
                       const Assignments& values) {
  plat::XmlDocument xml;
  readDocument(xml, document, schemaFolder);
  for (const auto& [name, value] : values) {
    const plat::XmlNode variable = variableOf(xml, name);
    if (!variable)
      throw ValueRefused("the parameter document has no variable \"" + printable(name) + "\"");
    if (!writable(variable))
      throw ValueRefused("the variable \"" + printable(name) +
                         "\" is read-only: the DTM does not let the user write it");
    ValuePlace place = valuePlace(variable);
    if (!place) throw ValueRefused("the variable \"" + printable(name) + "\" takes no value");
    if (isEnumeratorEntry(place)) {
      const std::optional<std::string> index = enumeratorIndex(variable, value);
      if (!index) {
        const std::string choices = enumeratorChoices(variable);
        throw ValueRefused("the variable \"" + printable(name) + "\" has no value \"" +
                           printable(value) + "\"" +
                           (choices.empty() ? std::string() : ": it takes " + choices));
      }
      place.element.setAttribute(place.attribute, *index);
      continue;
    }
    if (place.attribute == "number" && !isDecimalNumber(value))
      throw ValueRefused("the variable \"" + printable(name) + "\" takes a number: \"" +
                         printable(value) + "\" is not a number (it holds " +
                         printable(place.element.getAttribute(place.attribute).value_or("")) + ")");
    // The DTM takes the device's tag from the device element: it is set there as well.
    if (plat::XmlNode device = deviceElementTagged(xml, name, place))
      device.setAttribute("fdt:tag", value);
    place.element.setAttribute(place.attribute, value);
  }
  return xml.xml();
}

std::vector<std::string> valuesNotTaken(const std::string& document,
                                        const std::string& schemaFolder,
                                        const Assignments& values) {
  plat::XmlDocument xml;
  readDocument(xml, document, schemaFolder);
  std::vector<std::string> refused;
  for (const auto& [name, value] : values) {
    const std::string assignment = printable(name) + "=" + printable(value);
    const plat::XmlNode variable = variableOf(xml, name);
    const ValuePlace place = variable ? valuePlace(variable) : ValuePlace{};
    if (!place) {
      refused.push_back(assignment + " (no such variable)");
      continue;
    }
    const std::string shown = place.element.getAttribute(place.attribute).value_or("");
    const std::string asked =
        isEnumeratorEntry(place) ? enumeratorIndex(variable, value).value_or(value) : value;
    if (!sameValue(place.attribute, asked, shown))
      refused.push_back(assignment + " (it holds " + printable(shown) + ")");
  }
  return refused;
}

}  // namespace FdtFrame
