// The modules configuration file "CRVModulesConfig.xml" of a device's data folder: which HART
// commands read the echo curve, how the summary reply is laid out, and the DD names of the
// units, level, probe length, digital value and primary variable code variables.
//
// Contract:
// - The document is loaded once (load), synchronously, from the file; a file that is missing
//   or does not parse leaves no document (loaded() false). drop() forgets it.
// - Values are found by element name anywhere in the document, names as written; where one
//   value is meant the first element of that name counts. The root and the nesting are not read.
// - A number is the element's text or the attribute's value converted to a 16-bit signed
//   integer as automation converts text, in the neutral locale.
// - read() fills a fresh record: the HART form where any "HARTCommands" element stands (also
//   beside "FFRecords"), else the fieldbus form where any "FFRecords" does, else no form; the
//   command numbers of "ReadCurveData" and "ReadCurveSummary" (and, in the fieldbus form,
//   "WriteCurveDataIndex"); every "Data" element in document order as one summary entry,
//   its position from "BytePos" (fieldbus form: "SubIndex") and its number of bytes from
//   "Length"; the first "NumberOfRJPoints" element's "BytePos" as the position of the number of
//   rejection points, only where it has that attribute. An element that is absent leaves its
//   value as it was; "CurveSummary" may stand in the file and is not read.
// - read() answers false, with the record in no defined state, when a number does not convert
//   (beyond 16 bits, not a number, an empty text) or a command number is negative: such a file
//   reads no curves rather than half of one. A "Data" element without its position or its
//   length keeps its place as an entry that never fits a reply.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/xml.h"
#include "sdkmodules/curvebo/src/build_namespace.h"

namespace CURVEBO_NAMESPACE {

enum class ConfigKind : std::uint8_t { Hart = 0, Fieldbus = 2, None = 3 };

// One value of the summary reply: its first byte and its number of bytes. An entry without
// both never fits a reply.
struct SummaryEntry {
  std::int16_t position = 0;
  std::int16_t length = 0;
  bool complete = true;
};

struct ModulesConfig {
  ConfigKind kind = ConfigKind::None;
  std::int16_t readCurveData = 0;
  std::int16_t readCurveSummary = 0;
  std::int16_t writeCurveDataIndex = 0;
  std::vector<SummaryEntry> entries;
  bool hasRejectionPoints = false;
  std::int16_t rejectionPointsAt = 0;
};

class ModulesConfigDocument {
 public:
  // False when the file is missing or does not parse (then there is no document).
  bool load(const std::string& path);
  // The same from a text (the fuzz entry's and the benchmark's way in).
  bool loadText(std::string_view text);
  bool loaded() const { return doc_ != nullptr; }
  void drop() { doc_.reset(); }

  // The text of the first element of that name, when there is one.
  std::optional<std::string> firstText(std::string_view element) const;
  bool read(ModulesConfig& record) const;

 private:
  std::unique_ptr<plat::XmlDocument> doc_;
};

// A configuration number: the text as a 16-bit integer, nothing when it does not convert.
std::optional<std::int16_t> configNumber(std::string_view text);

}  // namespace CURVEBO_NAMESPACE
