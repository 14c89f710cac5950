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

// The least canvas (picBack, set 2 pixels down): it fits the page a DTM window gives a module
// (590 pixels high in the window of the default size), so that the window needs no bars of its
// own there; a smaller control scrolls it.
inline constexpr double kLeastCanvasWidth = 700, kLeastCanvasHeight = 588;

}  // namespace TKCRVE5HEchoCurveGUI
