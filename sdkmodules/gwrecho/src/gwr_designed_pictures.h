// The pictures the echo control is designed with, drawn at compile time: the header icon
// (32 x 32), the indicator lamp's three pictures (16 x 16: idle, data arriving, error) and the
// device picture of the trend panel (a probe, 16 x 96).
#pragma once

#include "platform/win/picture.h"

namespace TKCRVE5HEchoCurveGUI {

enum class DesignedPicture { HeaderIcon, IndicatorIdle, IndicatorData, IndicatorError, Device };

plat::ComPtr<plat::IPicture> designedPicture(DesignedPicture which);

}  // namespace TKCRVE5HEchoCurveGUI
