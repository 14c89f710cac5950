// The trend configuration "TrendConfig.xml": the settings of the configured curves, the DD menu
// whose variables are recorded or the list of variable names, read once from the file and
// applied to the trend control on request. The module reads the file; nothing writes it.
//
// Contract of ReadConfiguration(file):
// - The file name may part its folders with "\" or "/" (plat::resolvePath).
// - The lists start anew. A file that does not load (missing, not well-formed) shows the
//   message "Configuration file cannot be loaded at", the file name between apostrophes and
//   "Either file not found or not well-formed." on three lines, titled "Trend", with OK and no
//   icon (plat::MessageBox), and reads nothing.
// - The root must be SDKTrendmodule_Configuration; of each section (Supported_versions, format,
//   curves, menus, variables) only the first element of that name under it counts, of a section
//   only its element children, and an element without attributes is skipped. Names compare
//   exactly. Supported_versions "first" and "last" are 16-bit whole numbers, format "version" a
//   32-bit one, each by the locale's conversion (halves to even; 6 beyond the range, 13 for no
//   number). A curve: "id" (its key: a later curve of an id already read is dropped and its
//   place in the count goes to the next), "par_id", "type", "comment" as text, "min" and "max"
//   as the runtime's Val reads them ("1,5" gives 1, "abc" 0, "&H10" 16), "colour" trimmed of
//   blanks as up to 8 hexadecimal digits, the value of the BGR colour (13 for an empty or
//   no hexadecimal text, 6 for more digits); Index is the number of curves read before it. The
//   last "name" of the menus' menu elements is the menu; each variables' variable "name" is
//   appended to the list, duplicates kept. After a load the update frequency is 6000.
// - A conversion error goes to the caller at once: what was read before stays, the rest is not
//   read and the format version's rule below does not run.
// - Format version 0 (also no format element or version): the menu is "" and the variables are
//   the curves' par_id values in list order, whatever the menus and variables sections say.
//
// ApplyDefaultConfiguration(control) calls the control's DefaultConfigure(Channels);
// ApplyConfiguration(control) its Configure(Channels, k) for k = 1 to the number of curves.
// The control's errors go to the caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/collection.h"
#include "platform/objects/unknown.h"
#include "sdkmodules/trend/src/trend_interfaces.h"

namespace CRVHARTSDKTrend2 {

struct _clsCurve : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{F3C1278D-7A4D-4E0A-8672-6DA1B490DBAC}");
};

// The settings of one configured curve; every field the file does not give keeps its start.
class clsCurve final : public plat::Implements<_clsCurve> {
 public:
  std::string Id;
  std::int32_t Index = 0;
  std::string ParId;
  std::string CurveType;
  double Min = 0;
  double Max = 0;
  std::int32_t Colour = 0;
  std::string Comment;

  // The configuration wants the device's own range for the curve: Min above Max (False where
  // either is no number).
  bool IsIgnoreRanges() const { return Min > Max; }
};

// The curve an item of Channels holds; null for any other item.
clsCurve* curveOf(const plat::Variant& item);

class clsTrendConfig {
 public:
  void ReadConfiguration(const std::string& FileName);
  void ApplyConfiguration(_ctrlStdTrend* control) const;
  void ApplyDefaultConfiguration(_ctrlStdTrend* control) const;
  const std::vector<std::string>& VariablesList() const { return m_CollVariablesList; }
  const std::string& MenuName() const { return m_MenuName; }
  bool IsTakeListFromMenu() const { return !m_MenuName.empty(); }
  const plat::Collection& Channels() const { return m_CollChannels; }

 private:
  friend struct TrendConfigProbe;

  plat::Collection m_CollChannels;
  // Stored, compared with nothing.
  std::int16_t m_FirstSupportedVersion = 0;
  std::int16_t m_LastSupportedVersion = 0;
  std::int32_t m_FormatVersion = 0;
  std::string m_MenuName;
  std::vector<std::string> m_CollVariablesList;
};

}  // namespace CRVHARTSDKTrend2
