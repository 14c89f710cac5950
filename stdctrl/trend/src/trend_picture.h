// Pictures of the trend chart: the print image the DTM's documentation asks for (the picture
// save's metafile is plat::pictureEmf of the chart's picture).
//
// Contract:
// - printChart(chart, printType, result): a print type of exactly three comma-separated parts
//   (format, width, height) else false with nothing touched; width and height as whole numbers
//   (a part that is no number raises before anything changes). The format in upper case,
//   untrimmed: "BMP" writes a width x height bitmap file, white where the chart draws nothing;
//   "EMF" an enhanced metafile whose frame is width x height hundredths of a millimetre, the
//   chart drawn into width x height; each into a new "VXR" file of the temporary folder with
//   that extension; another format draws nothing and leaves the path empty. The chart is
//   prepared (update lock, drawn curves of style -1 given the style of their index, options
//   22, 17, 19, 18 and the border off) and given back (its display state and the lock) on
//   every way out. True with result := the path; false with result unchanged on an error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/win/picture.h"

namespace VXRHCRVH__000Ctrl::trend {

bool printChart(plat::Unknown* chart, std::string_view printType, plat::Variant& result);

}  // namespace VXRHCRVH__000Ctrl::trend
