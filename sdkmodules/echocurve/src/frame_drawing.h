// The routines with which the echo curve control draws the frame of its picture into a device
// context (the document's or a metafile's): a filled rectangle, a legend entry, a titled text
// box and the one-pixel frame of a rectangle. They draw with the drawing layer's calls into
// whatever context they are given and check nothing: a failing call leaves its step undrawn.
//
// Contract:
// - Rectangles are right/bottom exclusive. Halves of sizes that become coordinates round to the
//   nearest whole number, halves to the even neighbour.
// - After each routine the context has the pen it had before selected again, and no pen or
//   brush the routine made remains.
// - PrintTextBox takes its two outside sources as arguments: the text background (the scratch
//   picture's pixel (1, 1)) and the context the title is measured with (the document's, in its
//   current font, whichever context is drawn into).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/draw/gdi.h"
#include "sdkmodules/echocurve/src/build_traits.h"

namespace ECHO_CURVE_GUI {

// A drawing object made for a drawing and selected into the context: on every way out the object
// it replaced is selected again and the object deleted (release does it early).
class SelectedObject {
 public:
  SelectedObject(plat::HDC dc, plat::HGDIOBJ object);
  ~SelectedObject() { release(); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  void release();

 private:
  plat::HDC dc_;
  plat::HGDIOBJ object_;
  plat::HGDIOBJ previous_ = 0;
};

// DT_WORDBREAK | DT_EDITCONTROL | DT_MODIFYSTRING.
inline constexpr std::uint32_t kTextBoxFormat = 0x12010;

// The document's height from the chart's: + 240, raised to 700 (the difference a 16-bit
// integer).
std::int32_t DocumentHeight(double chartHeight);
// The chart's size in twips fitted into the printable box of 15000 x 11000 twips by its ratio
// (the wider side takes the box's), whole numbers.
plat::SIZE PrintedSize(double widthTwips, double heightTwips);

void DrawFilledRect(plat::HDC hdc, plat::POINT RectLocation, plat::SIZE RectSize,
                    plat::COLORREF FillColor);
void DrawLegend(plat::HDC hDCHandle, plat::POINT TextLocation, plat::POINT LineRectLocation,
                plat::SIZE SampleSize, std::string_view Text, plat::COLORREF LegendColor,
                bool IsVertical);
void PrintTextBox(plat::HDC hDCHandle, const plat::RECT& Bounds, std::string_view Title,
                  std::string_view Text, plat::COLORREF background, plat::HDC measureDC);
void DrawFrameRect(plat::HDC hdc, const plat::RECT& r);

}  // namespace ECHO_CURVE_GUI
