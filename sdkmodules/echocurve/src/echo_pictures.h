// The pictures the echo curve control is designed with, drawn at compile time: the header icon
// (32 x 32), the read indicator's three pictures (16 x 16: off, on, error), the four markers
// (the target amplitude 20 x 2, the blocking distance, the media position and the level offset
// 2 x 27 each) and the three legend samples (2 x 14) in the markers' colours.
#pragma once

#include "platform/win/picture.h"
#include "sdkmodules/echocurve/src/build_traits.h"

namespace ECHO_CURVE_GUI {

enum class DesignedPicture {
  HeaderIcon,
  IndicatorOff,
  IndicatorOn,
  IndicatorError,
  TargetAmplitudeMarker,
  BlockingDistanceMarker,
  MediaPositionMarker,
  LevelOffsetMarker,
  BlockingDistanceLegend,
  MediaPositionLegend,
  LevelOffsetLegend,
};

// A new picture object of the designed picture (the pixels are constant tables).
plat::ComPtr<plat::IPicture> designedPicture(DesignedPicture which);

}  // namespace ECHO_CURVE_GUI
