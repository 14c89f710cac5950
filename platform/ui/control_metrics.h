// The paint and layout constants of the layer's intrinsic controls: where a text box puts its
// text, how big a check box's box is, where a frame's caption interrupts its edge, how large a
// scroll bar's arrows are, and the timings of held buttons and tooltips. Forms are laid out
// against these numbers, so they are fixed here, the same on every machine; the assertions
// below give worked examples under the deterministic text metric (text_metric.h).
#pragma once

#include <cstdint>

#include "platform/draw/colors.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/control_messages.h"
#include "platform/win/types.h"

namespace plat::ui {

// Borders: a fixed single border is one pixel when flat, the two-pixel client edge in 3-D.
inline constexpr int kBorderFlat = 1;
inline constexpr int kBorder3D = 2;

// A text box's text starts this far inside its client area (inside the border), on the left
// and at the top of a multi-line box; a single-line box centres its line vertically.
inline constexpr int kEditInset3D = 2;
inline constexpr int kEditInsetFlat = 1;
constexpr int editInset(bool threeD) { return threeD ? kEditInset3D : kEditInsetFlat; }
// The top of a single-line box's text in a client area of the given height.
constexpr int editLineTop(int clientHeight, int lineHeight) {
  return clientHeight > lineHeight ? (clientHeight - lineHeight) / 2 : 0;
}

// Check boxes and option buttons: a 13 x 13 box, vertically centred, the caption 4 pixels to
// its right.
inline constexpr int kCheckBoxSize = 13;
inline constexpr int kCheckCaptionGap = 4;
constexpr int checkBoxTop(int clientHeight) {
  return clientHeight > kCheckBoxSize ? (clientHeight - kCheckBoxSize) / 2 : 0;
}
constexpr int checkCaptionLeft() { return kCheckBoxSize + kCheckCaptionGap; }

// A frame's caption interrupts its top edge 8 pixels from the left, with a gap of 2 pixels
// around the text; the edge runs through the middle of the caption's line.
inline constexpr int kFrameCaptionIndent = 8;
inline constexpr int kFrameCaptionGap = 2;
constexpr int frameEdgeTop(int lineHeight) { return lineHeight / 2; }

// A command button: the caption centred in the face; the Default button has one more pixel of
// dark frame around its 3-D edge; the pressed face moves the caption by one pixel.
inline constexpr int kDefaultFrame = 1;
inline constexpr int kPressedShift = 1;
// The dotted focus rectangle sits this far inside the button's edge.
inline constexpr int kFocusInset = 4;
constexpr int centredLeft(int outer, int inner) { return (outer - inner) / 2; }

// Scroll bars: arrows as wide as the bar is thick (a window scroll bar is 16 pixels thick) and
// a thumb at least 8 pixels long.
inline constexpr int kScrollBarThickness = 16;
inline constexpr int kScrollThumbMin = 8;
// A held arrow or track press repeats first after 350 ms, then every 50 ms.
inline constexpr std::uint32_t kScrollRepeatDelayMs = 350;
inline constexpr std::uint32_t kScrollRepeatMs = 50;

// Tooltips: shown after the cursor rests 500 ms on a control, for 5 s at most, the text
// wrapped at 300 pixels, one pixel of frame and 2 pixels of margin, 20 pixels below the cursor.
inline constexpr std::uint32_t kTooltipRestMs = 500;
inline constexpr std::uint32_t kTooltipShowMs = 5000;
inline constexpr int kTooltipWrapWidth = 300;
inline constexpr int kTooltipMargin = 2;
inline constexpr int kTooltipBelowCursor = 20;

// System colours of the controls' classic look.
inline constexpr COLORREF kFaceColor = 0x8000000Fu;
inline constexpr COLORREF kShadowColor = 0x80000010u;
inline constexpr COLORREF kGrayTextColor = 0x80000011u;
inline constexpr COLORREF kButtonTextColor = 0x80000012u;
inline constexpr COLORREF kHighlightColor = 0x80000014u;
inline constexpr COLORREF kWindowColor = 0x80000005u;
inline constexpr COLORREF kWindowTextColor = 0x80000008u;
inline constexpr COLORREF kSelectionColor = 0x8000000Du;
inline constexpr COLORREF kSelectionTextColor = 0x8000000Eu;
inline constexpr COLORREF kTooltipBackColor = 0x80000018u;
inline constexpr COLORREF kTooltipTextColor = 0x80000017u;

// Worked examples under the deterministic metric (MS Sans Serif 8.25: 13-pixel lines, 6-pixel
// characters). A single-line 3-D text box 21 pixels high has a 17-pixel client area: its text
// starts at (2, 2).
static_assert(fixedLineHeight(8.25) == 13);
static_assert(editInset(true) == 2 && editInset(false) == 1);
static_assert(editLineTop(21 - 2 * kBorder3D, fixedLineHeight(8.25)) == 2);
static_assert(editLineTop(21 - 2 * kBorderFlat, fixedLineHeight(8.25)) == 3);
// A check box 17 pixels high (255 twips) puts its box at y 2 and its caption at x 17.
static_assert(checkBoxTop(17) == 2 && checkCaptionLeft() == 17);
// "OK" (12 pixels) on a 75 x 23 button: caption at x 31, y 5.
static_assert(centredLeft(75, 2 * fixedAdvance(13, false)) == 31);
static_assert(centredLeft(23, fixedLineHeight(8.25)) == 5);
// A frame's caption at x 8 + 2, its edge at y 6 for 13-pixel lines.
static_assert(kFrameCaptionIndent + kFrameCaptionGap == 10 && frameEdgeTop(13) == 6);
static_assert(kScrollBarThickness == kWindowScrollBarSize);
static_assert(kScrollRepeatDelayMs > kScrollRepeatMs && kTooltipShowMs > kTooltipRestMs);
static_assert(resolveColor(kFaceColor) == RGB(192, 192, 192) &&
              resolveColor(kGrayTextColor) == RGB(128, 128, 128) &&
              resolveColor(kTooltipBackColor) == RGB(255, 255, 225));

}  // namespace plat::ui
