#include "sdkmodules/trend/src/trend_config.h"

#include "platform/automation/format.h"
#include "platform/automation/text.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/win/prompt.h"
#include "platform/xml/xml.h"

namespace CRVHARTSDKTrend2 {
namespace {

using plat::Variant;

constexpr std::string_view kRoot = "SDKTrendmodule_Configuration";
constexpr std::string_view kConfigSource = "clsTrendConfig";
constexpr std::size_t kColourDigits = 8;

std::string sectionPath(std::string_view section) {
  std::string path(kRoot);
  path += '/';
  path += section;
  return path;
}

// The first section of that name under the root; null when there is none.
plat::XmlNode sectionOf(const plat::XmlDocument& document, std::string_view section) {
  return document.selectSingleNode(sectionPath(section));
}

// Runs step(element) for each element child of the section with that name and at least one
// attribute, in document order.
template <class Step>
void eachEntry(const plat::XmlNode& section, std::string_view name, Step step) {
  if (!section) return;
  for (const plat::XmlNode& child : section.childNodes())
    if (child.nodeType() == plat::XmlNodeType::Element && child.nodeName() == name &&
        child.attributes().length() > 0)
      step(child);
}

// Runs step(name, value) for each attribute of the element, in document order (none for a
// null element).
template <class Step>
void eachAttribute(const plat::XmlNode& element, Step step) {
  if (!element) return;
  const plat::XmlNamedNodeMap attributes = element.attributes();
  for (long i = 0; i < attributes.length(); ++i) {
    const plat::XmlNode a = attributes.item(i);
    step(a.nodeName(), a.nodeValue());
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A colour: blanks around up to eight hexadecimal digits, the value as a 32-bit pattern.
std::int32_t colourOf(std::string_view text) {
  const std::string digits = plat::Trim(text);
  if (digits.empty())
    plat::raiseError(plat::rt::TypeMismatch, std::string(kConfigSource), "The colour is empty");
  std::uint32_t value = 0;
  for (char c : digits) {
    const int d = hexDigit(c);
    if (d < 0)
      plat::raiseError(plat::rt::TypeMismatch, std::string(kConfigSource),
                       "The colour is no hexadecimal number: " + digits);
    value = value << 4 | static_cast<std::uint32_t>(d);
  }
  if (digits.size() > kColourDigits)
    plat::raiseError(plat::rt::Overflow, std::string(kConfigSource),
                     "The colour has more than eight digits: " + digits);
  return static_cast<std::int32_t>(value);
}

plat::ComPtr<clsCurve> curveFrom(const plat::XmlNode& element, std::int32_t index) {
  auto curve = plat::makeObject<clsCurve>();
  curve->Index = index;
  eachAttribute(element, [&](const std::string& name, const std::string& value) {
    if (name == "id")
      curve->Id = value;
    else if (name == "par_id")
      curve->ParId = value;
    else if (name == "type")
      curve->CurveType = value;
    else if (name == "min")
      curve->Min = plat::Val(value);
    else if (name == "max")
      curve->Max = plat::Val(value);
    else if (name == "colour")
      curve->Colour = colourOf(value);
    else if (name == "comment")
      curve->Comment = value;
  });
  return curve;
}

std::string loadFailureText(std::string_view fileName) {
  std::string text = "Configuration file cannot be loaded at\r\n'";
  text += fileName;
  text += "'\r\nEither file not found or not well-formed.";
  return text;
}

}  // namespace

clsCurve* curveOf(const plat::Variant& item) { return dynamic_cast<clsCurve*>(item.objectPtr()); }

void clsTrendConfig::ReadConfiguration(const std::string& FileName) {
  m_CollChannels = plat::Collection();
  m_CollVariablesList.clear();
  plat::XmlDocument document;
  // The name as the module writes it ("\" between the parts), read as the file system has it.
  if (!document.load(plat::resolvePath(FileName))) {
    plat::MessageBox(0, loadFailureText(FileName), "Trend", plat::MB_OK);
  } else {
    eachAttribute(sectionOf(document, "Supported_versions"),
                  [&](const std::string& name, const std::string& value) {
                    if (name == "first") m_FirstSupportedVersion = Variant(value).toI2();
                    if (name == "last") m_LastSupportedVersion = Variant(value).toI2();
                  });
    eachAttribute(sectionOf(document, "format"),
                  [&](const std::string& name, const std::string& value) {
                    if (name == "version") m_FormatVersion = Variant(value).toI4();
                  });
    eachEntry(sectionOf(document, "curves"), "curve", [&](const plat::XmlNode& element) {
      const plat::ComPtr<clsCurve> curve = curveFrom(element, m_CollChannels.Count());
      // A curve whose id is already in the list is dropped.
      plat::ignoreErrors([&] {
        m_CollChannels.Add(Variant(plat::ComPtr<plat::Unknown>(curve)), Variant(curve->Id));
      });
    });
    eachEntry(sectionOf(document, "menus"), "menu", [&](const plat::XmlNode& element) {
      eachAttribute(element, [&](const std::string& name, const std::string& value) {
        if (name == "name") m_MenuName = value;
      });
    });
    eachEntry(sectionOf(document, "variables"), "variable", [&](const plat::XmlNode& element) {
      eachAttribute(element, [&](const std::string& name, const std::string& value) {
        if (name == "name") m_CollVariablesList.push_back(value);
      });
    });
  }
  if (m_FormatVersion == 0) {
    m_MenuName.clear();
    m_CollVariablesList.clear();
    for (const Variant& item : m_CollChannels.Items())
      if (const clsCurve* curve = curveOf(item)) m_CollVariablesList.push_back(curve->ParId);
  }
}

void clsTrendConfig::ApplyDefaultConfiguration(_ctrlStdTrend* control) const {
  if (!control) plat::raiseError(plat::rt::ObjectNotSet, std::string(kConfigSource));
  control->DefaultConfigure(m_CollChannels);
}

void clsTrendConfig::ApplyConfiguration(_ctrlStdTrend* control) const {
  if (!control) plat::raiseError(plat::rt::ObjectNotSet, std::string(kConfigSource));
  for (std::int32_t k = 1; k <= m_CollChannels.Count(); ++k) control->Configure(m_CollChannels, k);
}

}  // namespace CRVHARTSDKTrend2
