// The pictures of the container's status area, drawn by code: the two animation strips of the
// big bar's indicator and the picture shown in place of a missing online status page.
//
// Contract:
// - evaluationStrip: 74 x 760 pixels, 20 frames of 38 pixels one under the other (a gear whose
//   spoke turns by 18 degrees a frame).
// - communicationStrip: 46 x 1520 pixels, 40 frames of 38 pixels: frames 0 to 19 an idle
//   antenna, frames 20 to 39 the antenna sending (a wave front moving out, a frame a step).
// - offlinePicture: 320 x 200 pixels, a computer on the left linked by a cable to a field
//   device on the right, the link broken in the middle.
// - Every pixel is opaque; no two frames of a strip are alike.
#pragma once

#include "platform/draw/canvas.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr int kStripFrameHeight = 38;
inline constexpr int kEvaluationFrames = 20, kCommunicationFrames = 40;

plat::Pixmap evaluationStrip();
plat::Pixmap communicationStrip();
plat::Pixmap offlinePicture();

}  // namespace VXRHCRVH__000Ctrl
