#include "platform/xml/fuzz/typed_values.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/xml/xml.h"

namespace plat::xmlfuzz {

namespace {

constexpr std::string_view kTypes[] = {
    "r4",         "r8",   "float",    "number", "fixed.14.4", "boolean",     "bin.hex",
    "bin.base64", "date", "dateTime", "time",   "uuid",       "enumeration", "i1",
    "i2",         "i4",   "int",      "ui1",    "ui2",        "ui4",         "string",
};
constexpr std::size_t kTypeCount = sizeof kTypes / sizeof kTypes[0];
static_assert(kTypeCount == 21);

std::string schema() {
  std::string s =
      "<Schema name=\"Typed\" xmlns=\"urn:example:xml-data\" "
      "xmlns:dt=\"urn:example:datatypes\">\n";
  for (std::size_t i = 0; i < kTypeCount; ++i) {
    const std::string n = std::to_string(i);
    const std::string values =
        kTypes[i] == "enumeration" ? " dt:values=\"fast slow 1 0\"" : std::string();
    s += "  <AttributeType name=\"a" + n + "\" dt:type=\"" + std::string(kTypes[i]) + "\"" +
         values + "/>\n";
    s += "  <ElementType name=\"E" + n + "\" content=\"textOnly\" dt:type=\"" +
         std::string(kTypes[i]) + "\"" + values + ">\n    <attribute type=\"a" + n +
         "\"/>\n  </ElementType>\n";
  }
  s += "  <ElementType name=\"Root\" model=\"open\"/>\n</Schema>\n";
  return s;
}

std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

[[noreturn]] void broken(const char* what, std::string_view type, const std::string& text) {
  std::fprintf(stderr, "%.*s: %s: \"%s\"\n", static_cast<int>(type.size()), type.data(), what,
               text.c_str());
  std::abort();
}

// Reads the node's value; when it reads, writes it back, reads what was written and writes
// that again: both writes must give the same text.
void roundTrip(XmlNode node, std::string_view type) {
  Variant first;
  if (ignoreErrors([&] { first = node.nodeTypedValue(); }) != 0) return;
  if (ignoreErrors([&] { node.setNodeTypedValue(first); }) != 0) {
    // An enumeration keeps any text, and a date before the calendar's start has no text.
    return;
  }
  const std::string written = node.text();
  Variant again;
  if (ignoreErrors([&] { again = node.nodeTypedValue(); }) != 0)
    broken("written text does not read", type, written);
  if (ignoreErrors([&] { node.setNodeTypedValue(again); }) != 0)
    broken("value read from written text does not write", type, written);
  if (node.text() != written) broken("text changes on a second write", type, written);
}

}  // namespace

void typedValuesRoundTrip(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  static const std::string kSchema = schema();
  XmlSchemaCache::addText("x-schema:Typed.xml", kSchema);
  const std::size_t index = data[0] % kTypeCount;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string n = std::to_string(index);
  XmlDocument doc;
  // The text as the element's and the attribute's value; when the type refuses it, an empty
  // element whose value the text then sets.
  const std::string open = "<Root xmlns=\"x-schema:Typed.xml\"><E" + n;
  const std::string close = "</E" + n + "></Root>";
  const bool loaded =
      doc.loadXML(open + " a" + n + "=\"" + escaped(text) + "\">" + escaped(text) + close) ||
      doc.loadXML(open + ">" + close);
  if (loaded) {
    XmlNode element = doc.documentElement().firstChild();
    if (element.dataType() != kTypes[index]) broken("the schema's type is lost", kTypes[index], "");
    const Variant given{std::string(text)};
    XmlNode attribute = element.attributes().item(0);
    for (XmlNode node : {element, attribute}) {
      if (!node) continue;
      roundTrip(node, kTypes[index]);
      if (ignoreErrors([&] { node.setNodeTypedValue(given); }) == 0) roundTrip(node, kTypes[index]);
    }
  }
  XmlSchemaCache::clear();
}

}  // namespace plat::xmlfuzz
