#include "sdkmodules/tankview/src/tank_configuration.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/automation/text.h"
#include "platform/base/ascii.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/xml/xml.h"
#include "sdkmodules/tankview/src/tank_trace.h"

namespace CRVTankView_E4 {
namespace {

constexpr std::string_view kConfigurationSource = "clsConfiguration";

// Why the reading of a file ends early; everything read before stays.
struct ReadingEnds {};

bool isElement(const plat::XmlNode& n) { return n && n.nodeType() == plat::XmlNodeType::Element; }

// The first element child of the node from n on (n itself when it is one).
plat::XmlNode elementFrom(plat::XmlNode n) {
  while (n && !isElement(n)) n = n.nextSibling();
  return n;
}
plat::XmlNode firstElement(const plat::XmlNode& parent) { return elementFrom(parent.firstChild()); }
plat::XmlNode nextElement(const plat::XmlNode& n) { return elementFrom(n.nextSibling()); }

std::string trimmedAttribute(const plat::XmlNode& element, std::string_view name) {
  std::optional<std::string> value = element.getAttribute(name);
  return value ? plat::Trim(*value) : std::string();
}

// A mode number: a decimal number to the nearest whole number, halves to the even one; empty
// is 0. A text that is no number, or a number outside 32 bits, ends the reading.
std::int32_t modeNumber(std::string_view text) {
  if (text.empty()) return 0;
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failed != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw ReadingEnds{};
  const double whole = std::nearbyint(value);
  if (whole < std::numeric_limits<std::int32_t>::min() ||
      whole > std::numeric_limits<std::int32_t>::max())
    throw ReadingEnds{};
  return static_cast<std::int32_t>(whole);
}

}  // namespace

// ---- clsMode --------------------------------------------------------------------------------

void clsMode::Init(std::int32_t EnVal, std::string_view source, std::string_view LabelRef,
                   std::string_view messageRef) {
  EnumValue = EnVal;
  Source = source;
  SourceTempLabelRef = LabelRef;
  IsShowMessage = !messageRef.empty();
  MessageRef = messageRef;
}

void clsMode::Dump() const {
  clsLog::OutputText("clsMode: " + std::to_string(EnumValue) + " " + Source + " " +
                     SourceTempLabelRef + " " + MessageRef);
}

// ---- clsConfiguration -----------------------------------------------------------------------

void clsConfiguration::forget() {
  m_Entries.reset();
  m_Modes.reset();
  m_strMeasType.clear();
}

void clsConfiguration::ReadConfiguration(const std::string& fileName) {
  forget();
  plat::XmlDocument document;
  const std::string path = plat::resolvePath(fileName);
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(path, failed);
  if (failed || size > kLargestConfigurationFile) return;
  if (plat::ignoreErrors([&] {
        if (!document.load(path)) plat::raiseError(plat::rt::PathFileAccess);
      }) != 0)
    return;
  read(document);
}

void clsConfiguration::read(const plat::XmlDocument& document) {
  m_Entries.emplace();
  m_Modes.emplace();
  const plat::XmlNode root = document.documentElement();
  if (!isElement(root) || root.nodeName() != "root") return;
  try {
    for (plat::XmlNode child = firstElement(root); child; child = nextElement(child)) {
      const std::string name = child.nodeName();
      if (name == "data") {
        const plat::XmlNamedNodeMap attributes = child.attributes();
        if (attributes.length() == 0) throw ReadingEnds{};
        std::string key = attributes.item(0).nodeValue();
        plat::XmlNode value = firstElement(child);
        while (value && value.nodeName() != "value") value = nextElement(value);
        if (!value) throw ReadingEnds{};
        for (const auto& [k, v] : *m_Entries)
          if (plat::equalsNoCaseAscii(k, key)) throw ReadingEnds{};
        clsLog::OutputText("data: " + key);
        m_Entries->emplace_back(std::move(key), value.text());
      } else if (name == "MeasurementType") {
        for (plat::XmlNode part = firstElement(child); part; part = nextElement(part)) {
          const std::string partName = part.nodeName();
          if (partName == "source") {
            m_strMeasType = part.text();
          } else if (partName == "enums") {
            for (plat::XmlNode v = firstElement(part); v; v = nextElement(v)) {
              if (v.nodeName() != "value") continue;
              clsMode mode;
              mode.Init(modeNumber(trimmedAttribute(v, "enum")), trimmedAttribute(v, "source"),
                        trimmedAttribute(v, "labelRef"), trimmedAttribute(v, "messageRef"));
              for (const clsMode& m : *m_Modes)
                if (m.EnumValue == mode.EnumValue) throw ReadingEnds{};
              mode.Dump();
              m_Modes->push_back(std::move(mode));
            }
          }
        }
      }
    }
  } catch (const ReadingEnds&) {
    clsLog::OutputText("ReadConfiguration ends early");
  }
}

void clsConfiguration::TakeEntry(std::string_view Name, std::string& Value) const {
  if (m_Entries) {
    const std::string key = plat::Trim(Name);
    for (const auto& [k, v] : *m_Entries)
      if (plat::equalsNoCaseAscii(k, key)) {
        Value = v;
        return;
      }
  }
  Value = "Value for " + std::string(Name) + "in configuration file not found.";
}

const clsMode& clsConfiguration::TakeMode(std::int32_t EnumValue) const {
  if (m_Modes)
    for (const clsMode& m : *m_Modes)
      if (m.EnumValue == EnumValue) return m;
  plat::raiseError(plat::rt::InvalidCall, std::string(kConfigurationSource),
                   "No mode " + std::to_string(EnumValue) + " in the configuration");
}

}  // namespace CRVTankView_E4
