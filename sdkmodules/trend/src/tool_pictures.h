// The pictures of the trend control's fourteen tool buttons: 16 x 16 pixels of the standard
// 16-colour palette (the save button of the recording 19 x 19), drawn from constant tables.
// The three file buttons' pictures stand on magenta (&H00FF00FF&), their transparent colour;
// the others on the button face's grey.
#pragma once

#include "platform/win/picture.h"

namespace CRVHARTSDKTrend2 {

enum class ToolPicture {
  Config,          // a dialog page with a pointer
  Assignment,      // a small chart with three coloured curves
  SavePicture,     // a curve and a floppy disk
  SaveRecording,   // a floppy disk
  LoadRecording,   // an opened folder with an arrow
  FitToVariables,  // a vertical double arrow between two bars and a red letter O
  FitVertical,     // a vertical double arrow between two bars
  FitBoth,         // a vertical and a horizontal double arrow
  FitHorizontal,   // a horizontal double arrow between two bars
  ZoomOutFive,     // a minus sign and the digit 5
  ZoomOutTwo,      // a minus sign and the digit 2
  MouseZoom,       // a magnifying glass
  ZoomInTwo,       // a plus sign and the digit 2
  ZoomInFive,      // a plus sign and the digit 5
};

inline constexpr std::uint32_t kTransparentMagenta = 0x00FF00FF;

plat::ComPtr<plat::IPicture> toolPicture(ToolPicture picture);

}  // namespace CRVHARTSDKTrend2
