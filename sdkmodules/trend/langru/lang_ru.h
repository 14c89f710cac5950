// TrendLangRu: the Russian resources of the chart component, a resource library beside the
// chart's own (TrendLangRu.so) that the chart loads when its language is Russian.
//
// Contract:
// - MEINSPRUCH(buffer), exported with C linkage: copies the identification text
//   kIdentification and its terminating zero (44 bytes) into the caller's buffer, which must
//   hold them, and answers the buffer.
// - The resource table (platform/ui/resource_library.h), every entry in language 1049: the
//   string table (106 the settings dialog's title, 1024 "LANG_RUSSIAN", 1030 to 1032 the OK,
//   Cancel and Apply buttons, 15001 to 15005 the date and time formats, "%#" without leading
//   zeros), the eleven property pages of the chart's settings (child, disabled, captioned
//   windows in "MS Sans Serif" 8, 237 dialog units wide (page 217: 238) and 81 (pages 107, 108,
//   206, 207) or 114 high) and the initial entries of their lists.
#pragma once

#include <span>
#include <string_view>

#include "platform/ui/resource_library.h"

namespace TrendLangRu {

inline constexpr std::string_view kIdentification = "Curvescope - Language Library (Version 1.2)";
inline constexpr std::uint16_t kRussian = 1049;

// The library's table, for the tests that link its objects.
std::span<const plat::LanguageResource> resourceTable();

}  // namespace TrendLangRu

extern "C" char* MEINSPRUCH(char* buffer);
