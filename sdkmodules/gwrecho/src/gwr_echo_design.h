// The echo control's window tree as designed: one constant table of its child controls in
// pixels (15 twips a pixel), each container's children from the back to the front, so that the
// markers and the Y numbers lie over the scales and the scales over the chart. Every panel
// places its children in pixels.
#pragma once

#include <span>

#include "platform/ui/designed_form.h"

namespace TKCRVE5HEchoCurveGUI {

std::span<const plat::DesignedControl> echoControlDesign();

// The eleven Y number labels lbl255(0 to 10).
inline constexpr int kYNumberLabels = 11;

}  // namespace TKCRVE5HEchoCurveGUI
