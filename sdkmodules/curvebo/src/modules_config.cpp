#include "sdkmodules/curvebo/src/modules_config.h"

#include "platform/automation/locale.h"
#include "platform/automation/variant.h"
#include "platform/errors/errors.h"

namespace CURVEBO_NAMESPACE {

namespace {

// A number read as part of a record: a text that does not convert makes the record unreadable.
struct Unreadable {};

std::int16_t numberOf(std::string_view text) {
  const std::optional<std::int16_t> n = configNumber(text);
  if (!n) throw Unreadable{};
  return *n;
}

std::int16_t commandOf(std::string_view text) {
  const std::int16_t n = numberOf(text);
  if (n < 0) throw Unreadable{};
  return n;
}

}  // namespace

std::optional<std::int16_t> configNumber(std::string_view text) {
  std::optional<std::int16_t> out;
  plat::ignoreErrors([&] { out = plat::Variant(text).toI2(); });
  return out;
}

bool ModulesConfigDocument::load(const std::string& path) {
  doc_ = std::make_unique<plat::XmlDocument>();
  if (!doc_->load(path)) doc_.reset();
  return loaded();
}

bool ModulesConfigDocument::loadText(std::string_view text) {
  doc_ = std::make_unique<plat::XmlDocument>();
  if (!doc_->loadXML(text)) doc_.reset();
  return loaded();
}

std::optional<std::string> ModulesConfigDocument::firstText(std::string_view element) const {
  if (!doc_) return std::nullopt;
  const plat::XmlNode node = doc_->getElementsByTagName(element).item(0);
  if (!node) return std::nullopt;
  return node.text();
}

bool ModulesConfigDocument::read(ModulesConfig& record) const {
  if (!doc_) return false;
  // The neutral locale's numbers, whatever the thread's locale.
  const plat::LocaleScope neutral(plat::Locale::english());
  try {
    record.kind = ConfigKind::None;
    if (doc_->getElementsByTagName("HARTCommands").length() > 0)
      record.kind = ConfigKind::Hart;
    else if (doc_->getElementsByTagName("FFRecords").length() > 0)
      record.kind = ConfigKind::Fieldbus;
    if (record.kind == ConfigKind::Fieldbus)
      if (const auto text = firstText("WriteCurveDataIndex"))
        record.writeCurveDataIndex = numberOf(*text);
    if (record.kind != ConfigKind::None) {
      if (const auto text = firstText("ReadCurveData")) record.readCurveData = commandOf(*text);
      if (const auto text = firstText("ReadCurveSummary"))
        record.readCurveSummary = commandOf(*text);
    }
    const std::string_view positionName =
        record.kind == ConfigKind::Fieldbus ? "SubIndex" : "BytePos";
    const plat::XmlNodeList data = doc_->getElementsByTagName("Data");
    record.entries.clear();
    record.entries.reserve(static_cast<std::size_t>(data.length()));
    for (const plat::XmlNode& element : data) {
      SummaryEntry& entry = record.entries.emplace_back();
      const std::optional<std::string> position = element.getAttribute(positionName);
      const std::optional<std::string> length = element.getAttribute("Length");
      entry.complete = position && length;
      if (position) entry.position = numberOf(*position);
      if (length) entry.length = numberOf(*length);
    }
    record.hasRejectionPoints = false;
    const plat::XmlNode points = doc_->getElementsByTagName("NumberOfRJPoints").item(0);
    if (points)
      if (const std::optional<std::string> at = points.getAttribute("BytePos")) {
        record.rejectionPointsAt = numberOf(*at);
        record.hasRejectionPoints = true;
      }
  } catch (const Unreadable&) {
    return false;
  }
  return true;
}

}  // namespace CURVEBO_NAMESPACE
