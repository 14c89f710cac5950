// The 16 x 16 pictures of the trend page's tool controls, drawn from constant tables on a
// light grey background (the button face shows through nowhere: every pixel is painted).
#pragma once

#include "platform/win/picture.h"

namespace VXRHCRVH__000Ctrl {

enum class TrendTool {
  Configure,
  Assign,
  SavePicture,
  SaveData,
  LoadData,
  FitCurves,
  FitValues,
  FitAll,
  FitTime,
  ZoomOut5,
  ZoomOut2,
  LoopZoom,
  ZoomIn2,
  ZoomIn5,
};
inline constexpr int kTrendToolCount = 14;
inline constexpr std::int32_t kTrendToolSide = 16;

plat::ComPtr<plat::IPicture> trendToolPicture(TrendTool tool);

}  // namespace VXRHCRVH__000Ctrl
