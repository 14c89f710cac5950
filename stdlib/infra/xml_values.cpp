// Values read back from FDT data-type XML: the value an fdt:Variant holds, by its dataType.
#include <cmath>

#include "platform/automation/codepage.h"
#include "platform/automation/format.h"
#include "stdlib/infra/xml_converter.h"
#include "stdlib/infra/xml_converter_detail.h"

namespace VXRHCRVH__000Vav {

using plat::Variant;
using plat::XmlNode;

namespace {

constexpr const char* kConverterSource = "clsXmlConverter";

enum class Reading { Text, Real, Short, Binary, Enumerator, BitEnumerator, None };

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
    {"int", Reading::Short, "number"},
    {"unsigned", Reading::Short, "number"},
    {"index", Reading::Short, "number"},
    {"date", Reading::Text, "time"},
    {"time", Reading::Text, "time"},
    {"dateAndTime", Reading::Text, "time"},
    {"duration", Reading::Text, "time"},
    {"binary", Reading::Binary, "binData"},
    {"enumerator", Reading::Enumerator, "index"},
    {"bitEnumerator", Reading::BitEnumerator, "index"},
};

XmlNode requiredNode(XmlNode node) {
  if (!node) plat::raiseError(plat::rt::ObjectNotSet, kConverterSource);
  return node;
}

template <class Convert>
Variant readAttribute(const XmlNode& element, std::string_view name, Convert&& convert) {
  return xmldetail::readAttribute(element, name, convert, kConverterSource);
}

Variant asIs(const Variant& v) { return Variant(v.toText()); }

Variant asReal(const Variant& v) {
  const double x = v.isString() ? plat::Val(v.str()) : v.toR8();
  if (!std::isfinite(x)) plat::raiseError(plat::rt::Overflow, kConverterSource);
  return Variant(x);
}

Variant asShort(const Variant& v) { return Variant(v.toI2()); }

// The first element child of the node; null when there is none.
XmlNode firstElementChild(const XmlNode& node) {
  for (XmlNode c = node.firstChild(); c; c = c.nextSibling())
    if (c.nodeType() == plat::XmlNodeType::Element) return c;
  return {};
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

Variant binaryText(const Variant& hex) {
  if (hex.isNull()) return hex;
  std::string_view digits = hex.str();
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  if (digits.size() % 2 != 0)
    plat::raiseError(plat::rt::TypeMismatch, kConverterSource,
                     "The binary data ends in an incomplete byte");
  std::string bytes;
  bytes.reserve(digits.size() / 2);
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const int hi = hexDigit(digits[i]);
    const int lo = hexDigit(digits[i + 1]);
    if (hi < 0 || lo < 0)
      plat::raiseError(plat::rt::TypeMismatch, kConverterSource,
                       "The binary data holds no hexadecimal byte");
    bytes += static_cast<char>(hi * 16 + lo);
  }
  return Variant(plat::ansiToUtf8(bytes));
}

}  // namespace

Variant clsXmlConverter::xmlGetVariableValue(const XmlNode& element) {
  if (!element) return {};
  const XmlNode variant = element.getElementsByTagName("fdt:Variant").item(0);
  if (!variant) return Variant::dispatch(nullptr);
  const std::optional<std::string> dataType = variant.getAttribute("dataType");
  if (!dataType)
    plat::raiseError(plat::rt::ObjectNotSet, kConverterSource, "The variant has no data type");
  const XmlNode first = variant.firstChild();
  if (first && first.nodeType() != plat::XmlNodeType::Element)
    plat::raiseError(plat::rt::TypeMismatch, kConverterSource,
                     "The variant's first child is no element");

  const TypeReading* reading = nullptr;
  for (const TypeReading& r : kReadings)
    if (r.dataType == *dataType) reading = &r;
  if (!reading) return {};

  switch (reading->reading) {
    case Reading::Text: return readAttribute(first, reading->attribute, asIs);
    case Reading::Real: return readAttribute(first, reading->attribute, asReal);
    case Reading::Short: return readAttribute(first, reading->attribute, asShort);
    case Reading::Binary: return binaryText(readAttribute(first, reading->attribute, asIs));
    case Reading::Enumerator: {
      const XmlNode variable = requiredNode(variant.getElementsByTagName("fdt:Variable").item(0));
      return readAttribute(requiredNode(firstElementChild(variable)), reading->attribute, asShort);
    }
    case Reading::BitEnumerator: {
      // The entries of the first fdt:Variable; the converter itself writes them into an
      // fdt:BitVariable, which is read when there is no fdt:Variable.
      XmlNode variable = variant.getElementsByTagName("fdt:Variable").item(0);
      if (!variable)
        variable = requiredNode(variant.getElementsByTagName("fdt:BitVariable").item(0));
      std::int32_t bits = 0;
      for (XmlNode entry = variable.firstChild(); entry; entry = entry.nextSibling()) {
        if (entry.nodeType() != plat::XmlNodeType::Element) continue;
        const Variant index = readAttribute(entry, reading->attribute, asShort);
        // An index that is missing or no whole 32-bit number is refused.
        if (index.isNull())
          plat::raiseError(plat::rt::TypeMismatch, kConverterSource,
                           "A bit enumerator entry has no index");
        bits |= index.isString() ? Variant(index.str()).toI4() : index.toI4();
      }
      return Variant(bits);
    }
    case Reading::None: break;
  }
  return {};
}

}  // namespace VXRHCRVH__000Vav
