// The SDK GUI functions of a device driver: the descriptor clsDTMFunction, the list of them the
// business object keeps, and the reading of the driver's SDK configuration "SDKConf.xml".
//
// Contract:
// - DriverDataFolder: the information object's ServerPath, "\" and its ServerName without its
//   last four characters (the extension); "" without an information object.
// - ReadSdkConfiguration reads "SDKConf.xml" of a folder only when it validates against
//   "SDKConf.xsd" of the same folder; missing files, an invalid or unreadable document answer
//   nothing, never an error. Each element "GUI" below the root is one entry, in document order,
//   with its attributes "functionID" and "id" and the attribute "value" of its children
//   "Label", "IsPrintable", "RequiresOnline" and "Modal" (names compared exactly, other children
//   ignored). An element whose "functionID" is missing or no number is left out; the range of
//   SDK GUI functions (kFirstSdkFunctionId to kLastSdkFunctionId) is the caller's test.
// - A folder's configuration is read and validated once and then kept (process-wide, for every
//   thread): a later call answers the kept entries while both files are the ones read (same
//   times, size and file), and reads them again once either changed, appeared or went. A file
//   changed shortly before it was read (within the clock tick its times have) is compared by
//   its contents too. At most 16 folders are kept; the one used longest ago gives way.
// - A flag is the number at the start of its value (leading blanks skipped, 0 without one); a
//   number other than 0 is on.
// - SdkFunctionList keeps one descriptor per identifier: the first added stays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VXRHartComps {
struct IKernelInformation;
}

namespace VXRHCRVH__000Vav {

inline constexpr std::int32_t kFirstSdkFunctionId = 20000;
inline constexpr std::int32_t kLastSdkFunctionId = 23000;
constexpr bool IsSdkFunctionId(std::int32_t id) {
  return id >= kFirstSdkFunctionId && id <= kLastSdkFunctionId;
}

// A SDK GUI function of the driver's SDK configuration (plain public fields).
class clsDTMFunction {
 public:
  std::int32_t FunctionID = 0;
  std::string ID;
  std::string FuncLabel;  // multi-language
  bool Printable = false;
  bool RequiresOnline = false;
  bool Resizable = true;
  bool Modal = false;
};

// The descriptors by identifier, in the order they were added.
class SdkFunctionList {
 public:
  // Adds the descriptor unless one of that identifier is there already; answers whether it did.
  bool Add(const clsDTMFunction& descriptor);
  // The descriptor of that identifier; null when none.
  const clsDTMFunction* Find(std::int32_t functionId) const;
  const std::vector<clsDTMFunction>& Items() const { return items_; }

 private:
  std::vector<clsDTMFunction> items_;
};

// One "GUI" element of the SDK configuration as written.
struct SdkGuiEntry {
  enum class Flag : std::uint8_t { Absent, Unreadable, Off, On };
  std::int32_t functionId = 0;
  std::string id;
  std::string label;  // multi-language; "" without a "Label" child
  Flag printable = Flag::Absent;
  bool requiresOnline = false;
  bool modal = false;
};

std::string DriverDataFolder(VXRHartComps::IKernelInformation* information);

// The entries of folder\SDKConf.xml; nothing when the file is missing or does not validate
// against folder\SDKConf.xsd. Kept by folder as told above.
std::optional<std::vector<SdkGuiEntry>> ReadSdkConfiguration(const std::string& folder);

// The descriptor of an entry: Resizable on, the flags from the entry (an unreadable
// "IsPrintable" is off).
clsDTMFunction DescriptorOf(const SdkGuiEntry& entry);

}  // namespace VXRHCRVH__000Vav
