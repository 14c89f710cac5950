// The tank view's configuration "TankViewConfig.XML" of the DTM's data folder: the entries the
// view shows (device name, picture and icon, the percent variable, the tank pictures' pattern)
// and the measurement-type table, whose variable's values select the modes.
//
// The file: the document element "root" (names compare exactly); of its element children, in
// order, "data" is one entry (key: the value of its first attribute whatever that is called;
// value: the text of its first child element "value") and "MeasurementType" holds "source" (the
// measurement-type variable's name; a later one replaces an earlier one) and "enums", whose
// "value" children are the modes (attributes "enum", "source", "labelRef", "messageRef", each
// trimmed of blanks, a missing one empty; its content is not read). Other nodes are passed by.
//
// Contract:
// - ReadConfiguration(file) forgets what was read before, then reads the file. A file that is
//   missing, larger than kLargestConfigurationFile or not well-formed leaves both lists absent;
//   another document element than "root" leaves them present and empty. The reading ends at the
//   first fault, keeping what was read before it: a "data" without an attribute or without a
//   "value", a key already there (compared without regard to case), an "enum" that is no
//   decimal number or lies outside 32 bits, a mode number already there. An "enum" converts to
//   the nearest whole number, halves to the even one (" 3 " 3, "2.5" 2, "3.5" 4); an empty or
//   missing one is 0. A mode shows a message exactly when its "messageRef" is not empty.
// - TakeEntry(Name, Value) sets Value to the entry of Name without its leading and trailing
//   blanks (keys without regard to case); when none (or no file was read): "Value for ", Name
//   as given, "in configuration file not found.".
// - TakeMode(number): the mode of that number; none, or no file read, raises 5.
// - MeasType: the measurement-type variable's name ("" without one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {
class XmlDocument;
}

namespace CRVTankView_E4 {

inline constexpr std::string_view kConfigurationFile = "TankViewConfig.XML";
// A configuration is a few kilobytes; anything past this is refused unread.
inline constexpr std::size_t kLargestConfigurationFile = 1 << 20;

class clsMode {
 public:
  std::int32_t EnumValue = 0;
  std::string Source;
  std::string SourceTempLabelRef;
  bool IsShowMessage = false;
  std::string MessageRef;

  void Init(std::int32_t EnVal, std::string_view Source, std::string_view LabelRef,
            std::string_view MessageRef);
  // The fields to the module's trace, which records nothing.
  void Dump() const;
};

class clsConfiguration {
 public:
  void ReadConfiguration(const std::string& fileName);
  void TakeEntry(std::string_view Name, std::string& Value) const;
  const std::string& MeasType() const { return m_strMeasType; }
  const clsMode& TakeMode(std::int32_t EnumValue) const;

 private:
  void forget();
  void read(const plat::XmlDocument& document);

  std::optional<std::vector<std::pair<std::string, std::string>>> m_Entries;
  std::optional<std::vector<clsMode>> m_Modes;
  std::string m_strMeasType;

  friend struct TankConfigurationProbe;
};

}  // namespace CRVTankView_E4
