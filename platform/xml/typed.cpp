// Typed values of nodes: the text read and written as the node's schema data type.
#include <libxml/tree.h>

#include <charconv>
#include <cstdio>

#include "platform/automation/oledate.h"
#include "platform/automation/variant.h"
#include "platform/xml/internal.h"

namespace plat {

using namespace xmldetail;

namespace {

Variant toVariant(const TypedValue& v) {
  using Kind = TypedValue::Kind;
  switch (v.kind) {
    case Kind::Bytes: return Variant::bytes(v.bytes.data(), v.bytes.size());
    case Kind::Boolean: return Variant(v.boolean);
    case Kind::I1: return Variant(static_cast<std::int8_t>(v.integer));
    case Kind::I2: return Variant(static_cast<std::int16_t>(v.integer));
    case Kind::I4: return Variant(static_cast<std::int32_t>(v.integer));
    case Kind::UI1: return Variant(static_cast<std::uint8_t>(v.unsignedInteger));
    case Kind::UI2: return Variant(static_cast<std::uint16_t>(v.unsignedInteger));
    case Kind::UI4: return Variant(static_cast<std::uint32_t>(v.unsignedInteger));
    case Kind::R4: return Variant(static_cast<float>(v.real));
    case Kind::R8: return Variant(v.real);
    case Kind::Date: return Variant::date(v.real);
    case Kind::Text: break;
  }
  return Variant(v.text);
}

template <class T>
std::string shortest(T value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string hexText(const std::uint8_t* p, std::size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s;
  s.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    s += kDigits[p[i] >> 4];
    s += kDigits[p[i] & 15];
  }
  return s;
}

std::string base64Text(const std::uint8_t* p, std::size_t n) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  for (std::size_t i = 0; i < n; i += 3) {
    std::uint32_t v = static_cast<std::uint32_t>(p[i]) << 16;
    if (i + 1 < n) v |= static_cast<std::uint32_t>(p[i + 1]) << 8;
    if (i + 2 < n) v |= p[i + 2];
    s += kDigits[(v >> 18) & 63];
    s += kDigits[(v >> 12) & 63];
    s += i + 1 < n ? kDigits[(v >> 6) & 63] : '=';
    s += i + 2 < n ? kDigits[v & 63] : '=';
  }
  return s;
}

std::string dateText(double serial, bool withDate, bool withTime) {
  auto parts = dateToParts(serial);
  if (!parts) raiseError(rt::Overflow, "nodeTypedValue");
  char buf[32];
  std::string s;
  if (withDate) {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", parts->year, parts->month, parts->day);
    s = buf;
  }
  if (withTime) {
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", parts->hour, parts->minute, parts->second);
    if (withDate) s += 'T';
    s += buf;
  }
  return s;
}

// The text of a value in the form of the data type; raises the coercion's error when the
// value does not fit the type.
std::string typedText(std::string_view type, const Variant& value) {
  Variant v = value.deref();
  if (type == "boolean") return v.toBool() ? "1" : "0";
  if (type == "bin.hex" || type == "bin.base64") {
    if (v.isArray() && v.array().bytes() != nullptr)
      return type == "bin.hex" ? hexText(v.array().bytes(), v.array().size())
                               : base64Text(v.array().bytes(), v.array().size());
    if (v.isArray()) return {};  // an empty byte array
    std::string text = v.changeType(VT_BSTR).str();
    if (!isValidValue(type, {}, text)) raiseError(rt::TypeMismatch, "nodeTypedValue");
    return text;
  }
  if (type == "i1") return std::to_string(v.toI1());
  if (type == "i2") return std::to_string(v.toI2());
  if (type == "i4" || type == "int") return std::to_string(v.toI4());
  if (type == "ui1") return std::to_string(v.toUI1());
  if (type == "ui2") return std::to_string(v.toUI2());
  if (type == "ui4") return std::to_string(v.toUI4());
  if (type == "r4") return shortest(v.toR4());
  if (type == "r8" || type == "float" || type == "number" || type == "fixed.14.4")
    return shortest(v.toR8());
  if (type == "date") return dateText(v.toDate(), true, false);
  if (type == "dateTime") return dateText(v.toDate(), true, true);
  if (type == "time") return dateText(v.toDate(), false, true);
  return v.changeType(VT_BSTR).str();
}

}  // namespace

Variant XmlNode::nodeTypedValue() const {
  std::optional<std::string> type = dataType();
  XmlNodeType kind = nodeType();
  std::string text =
      kind == XmlNodeType::Element || kind == XmlNodeType::Document ? this->text() : nodeValue();
  if (!type) return Variant(text);
  TypedValue v;
  if (!readTyped(*type, text, v))
    raiseError(DISP_E_TYPEMISMATCH, "nodeTypedValue",
               "\"" + text + "\" is not a valid " + *type + ".");
  return toVariant(v);
}

void XmlNode::setNodeTypedValue(const Variant& value) {
  std::optional<std::string> type = dataType();
  std::string text = typedText(type ? *type : std::string_view(), value);
  if (type && !isValidValue(*type, {}, text) && *type != "enumeration")
    raiseError(DISP_E_TYPEMISMATCH, "nodeTypedValue",
               "\"" + text + "\" is not a valid " + *type + ".");
  if (nodeType() == XmlNodeType::Element)
    setText(text);
  else
    setNodeValue(text);
}

}  // namespace plat
