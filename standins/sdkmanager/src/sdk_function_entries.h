// The driver's SDK configuration as the manager reads it: "SDKConf.xml" in the driver's data
// folder, used only when it validates against "SDKConf.xsd" of the same folder (a file that
// does not validate counts as none, as the function windows take it).
//
// - sdkFunctionEntries reads any text: each "GUI" child of the document element whose
//   "functionID" is a whole 32-bit number is one entry, in document order, with its "id" and
//   the "value" of its first "ProgID" and "Initialization" children (other children, and
//   children of other names, are passed by). A text that is no XML document has no entries.
// - loadSdkFunctionEntries reads the folder's configuration when it validates; none when it is
//   missing, does not validate or its schema cannot be read. The entries are kept for the
//   thread while the two files hold what they held when they were validated.
// - The entry of a function is the first of its number; the entry of an identifier the first
//   whose "id" is that text exactly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VXRHSDKCRVH__000Manager {

struct SdkFunctionEntry {
  std::int32_t functionId = 0;
  std::string id;
  std::string progId;
  std::string initialization;
};

std::vector<SdkFunctionEntry> sdkFunctionEntries(std::string_view xmlText);
std::vector<SdkFunctionEntry> loadSdkFunctionEntries(std::string_view folder);

const SdkFunctionEntry* entryOfFunction(const std::vector<SdkFunctionEntry>& entries,
                                        std::int32_t functionId);
const SdkFunctionEntry* entryWithId(const std::vector<SdkFunctionEntry>& entries,
                                    std::string_view id);

}  // namespace VXRHSDKCRVH__000Manager
