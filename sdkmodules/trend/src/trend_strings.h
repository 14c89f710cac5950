// The trend control's string table: each text in English, then "|de|" and the German text,
// then "|ru|" and the Russian text, as the module's multi-language texts are written
// (Tools::SelectLanguageText picks the part of a language).
#pragma once

#include <cstdint>
#include <string_view>

namespace CRVHARTSDKTrend2 {

namespace text {
inline constexpr std::int32_t Time = 2100, SaveImageTitle = 2113, SaveDataTitle = 2115,
                              LoadDataTitle = 2117, SaveQuestion = 2118, Trend = 2119,
                              AssignmentCaption = 2200, CurveRow = 2201, NotAssigned = 2202,
                              Ok = 2203, Cancel = 2204, SaveDataWarning = 2300,
                              SaveDataOverwrite = 2301, SaveImageWarning = 2302,
                              SaveImageOverwrite = 2303, SaveDataFailed = 2120,
                              SaveImageFailed = 2121, LoadFailed = 2122, FileEmpty = 2123,
                              NotRecording = 2124, Damaged = 2125, CutShort = 2126,
                              CountTooLarge = 2127;
}  // namespace text

// The text of an identifier of the table; "" for any other.
std::string_view trendString(std::int32_t id);

}  // namespace CRVHARTSDKTrend2
