#include "sdkmodules/echocurve/src/frame_drawing.h"

#include <string>

#include "sdkmodules/echocurve/src/echo_arithmetic.h"

namespace ECHO_CURVE_GUI {
namespace {

constexpr plat::COLORREF kLegendText = 0x000000, kBoxWhite = 0xFFFFFF;

// a + b / 2, rounded halves to even.
std::int32_t middle(std::int32_t a, std::int32_t b) {
  return arith::toLong(static_cast<double>(a) + static_cast<double>(b) / 2.0);
}

}  // namespace

SelectedObject::SelectedObject(plat::HDC dc, plat::HGDIOBJ object) : dc_(dc), object_(object) {
  previous_ = plat::SelectObject(dc_, object_);
}

void SelectedObject::release() {
  if (!object_) return;
  if (previous_) plat::SelectObject(dc_, previous_);
  plat::DeleteObject(object_);
  object_ = 0;
}

std::int32_t DocumentHeight(double chartHeight) {
  const std::int16_t height = arith::toInteger(chartHeight + 40 + 80 + 120);
  const std::int16_t additional =
      height < 700 ? static_cast<std::int16_t>(700 - height) : std::int16_t{0};
  return arith::addInteger(height, additional);
}

plat::SIZE PrintedSize(double widthTwips, double heightTwips) {
  constexpr double kBoxWidth = 15000, kBoxHeight = 11000;
  const double factor = arith::divide(widthTwips, heightTwips) > kBoxWidth / kBoxHeight
                            ? arith::divide(kBoxWidth, widthTwips)
                            : arith::divide(kBoxHeight, heightTwips);
  return {arith::toLong(widthTwips * factor), arith::toLong(heightTwips * factor)};
}

void DrawFilledRect(plat::HDC hdc, plat::POINT RectLocation, plat::SIZE RectSize,
                    plat::COLORREF FillColor) {
  const plat::HBRUSH brush = plat::CreateSolidBrush(FillColor);
  const plat::RECT r{RectLocation.x, RectLocation.y, arith::addLong(RectLocation.x, RectSize.cx),
                     arith::addLong(RectLocation.y, RectSize.cy)};
  plat::FillRect(hdc, r, brush);
  plat::DeleteObject(brush);
}

void DrawLegend(plat::HDC hDCHandle, plat::POINT TextLocation, plat::POINT LineRectLocation,
                plat::SIZE SampleSize, std::string_view Text, plat::COLORREF LegendColor,
                bool IsVertical) {
  plat::SetTextColor(hDCHandle, kLegendText);
  plat::TextOut(hDCHandle, TextLocation.x, TextLocation.y, Text);
  const SelectedObject pen(hDCHandle, plat::CreatePen(plat::PS_SOLID, 2, LegendColor));
  const std::int32_t x = LineRectLocation.x, y = LineRectLocation.y;
  if (IsVertical) {
    const std::int32_t mx = middle(x, SampleSize.cx);
    plat::MoveToEx(hDCHandle, mx, y, nullptr);
    plat::LineTo(hDCHandle, mx, arith::addLong(y, SampleSize.cy));
  } else {
    const std::int32_t my = middle(y, SampleSize.cy);
    plat::MoveToEx(hDCHandle, x, my, nullptr);
    plat::LineTo(hDCHandle, arith::addLong(x, SampleSize.cx), my);
  }
}

void PrintTextBox(plat::HDC hDCHandle, const plat::RECT& Bounds, std::string_view Title,
                  std::string_view Text, plat::COLORREF background, plat::HDC measureDC) {
  plat::SetBkColor(hDCHandle, background);
  plat::SIZE title{};
  plat::GetTextExtentPoint32(measureDC, Title, &title);
  const double spare = static_cast<double>(Bounds.right) - Bounds.left - title.cx;
  plat::TextOut(hDCHandle, arith::toLong(Bounds.left + spare / 2.0),
                arith::subtractLong(Bounds.top, 20), Title);
  const plat::HBRUSH white = plat::CreateSolidBrush(kBoxWhite);
  plat::FillRect(hDCHandle, Bounds, white);
  plat::DeleteObject(white);
  {
    const SelectedObject pen(hDCHandle, plat::CreatePen(plat::PS_SOLID, 1, kLegendText));
    DrawFrameRect(hDCHandle, Bounds);
  }
  plat::SetBkColor(hDCHandle, kBoxWhite);
  plat::RECT inside = Bounds;
  std::string shown;
  plat::DrawText(hDCHandle, Text, inside, kTextBoxFormat, &shown);
}

void DrawFrameRect(plat::HDC hdc, const plat::RECT& r) {
  const std::int32_t left = arith::subtractLong(r.left, 1), top = arith::subtractLong(r.top, 1);
  plat::MoveToEx(hdc, left, top, nullptr);
  plat::LineTo(hdc, r.right, top);
  plat::LineTo(hdc, r.right, r.bottom);
  plat::LineTo(hdc, left, r.bottom);
  plat::LineTo(hdc, left, top);
}

}  // namespace ECHO_CURVE_GUI
