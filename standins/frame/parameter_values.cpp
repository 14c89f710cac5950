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
    if (!sameValue(place.attribute, value, shown))
      refused.push_back(assignment + " (it holds " + printable(shown) + ")");
  }
  return refused;
}

}  // namespace FdtFrame
