// The module's trace routine: every class hands it lines (member names and values), and it
// discards them; nothing of the module is logged.
#pragma once

#include <string_view>

namespace TKCRVSaveToFile::mod_Logging {

inline void WriteTrace(std::string_view) {}

}  // namespace TKCRVSaveToFile::mod_Logging
