// Reading the parsed description: element names and attribute values as UTF-8, compared
// exactly; the parser's UTF-16 is converted by the platform's own conversion, never by the
// parser library's locale-dependent transcoder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <xercesc/dom/DOM.hpp>

#include "guifw/xmlreader/src/store.h"
#include "platform/automation/codepage.h"

namespace CRVH__000GuiXmlReader::dom {

namespace x = XERCES_CPP_NAMESPACE;

inline std::string text(const XMLCh* s) {
  return s ? plat::utf16ToUtf8(std::u16string_view(s)) : std::string();
}

inline bool nameIs(const x::DOMNode& node, std::u16string_view name) {
  const XMLCh* n = node.getNodeName();
  return n && std::u16string_view(n) == name;
}

// The element's attribute of that name, or nothing when it is absent.
inline std::optional<std::string> attribute(const x::DOMElement& e, const char16_t* name) {
  const x::DOMAttr* a = e.getAttributeNode(name);
  if (!a) return std::nullopt;
  return text(a->getValue());
}

// A text field from an attribute that is present; an absent one leaves the field.
inline void setIfPresent(std::string& field, const std::optional<std::string>& value) {
  if (value) field = *value;
}

// A number field from an attribute that is present, read as readLong reads it.
inline void setNumberIfPresent(std::int32_t& field, const std::optional<std::string>& value) {
  if (value) field = readLong(*value);
}

// Calls f(element) for every element child of the node, in document order.
template <class F>
void forEachChildElement(const x::DOMNode& parent, F&& f) {
  for (const x::DOMNode* c = parent.getFirstChild(); c; c = c->getNextSibling())
    if (c->getNodeType() == x::DOMNode::ELEMENT_NODE) f(static_cast<const x::DOMElement&>(*c));
}

// The value of a word attribute by its table; nothing for an absent attribute or another word.
template <class T, std::size_t N>
std::optional<T> word(const std::optional<std::string>& value,
                      const std::pair<std::string_view, T> (&table)[N]) {
  if (!value) return std::nullopt;
  for (const auto& [w, v] : table)
    if (w == *value) return v;
  return std::nullopt;
}

// A boolean word: false when upper-cased it is "FALSE" or "0", true otherwise.
inline bool booleanWord(std::string_view value) {
  std::string up(value);
  for (char& c : up)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return !(up == "FALSE" || up == "0");
}

}  // namespace CRVH__000GuiXmlReader::dom
