// The trend chart "CURVIXLib.Trend": a TrendModel shown in a control, reached late bound by the
// member table below.
//
// Contract:
// - Indexed members take a curve from 0 to 11 or a scale from 1 to 6; another index raises 9.
//   A number that is not finite where a range or time is set raises 380; each failure changes
//   nothing.
// - Font is the font object the chart draws its texts in (its Charset 204 shows them as
//   Cyrillic, plat::displayText); IdenticalXData is kept and changes nothing (every curve keeps
//   its own x values).
// - A member of a value scale asked with scale 0 reads and writes the time axis's counterpart:
//   ScaleTitle (YScText) the TimeTitle, ScaleRangeMin/Max XScRangeMin/Max, ScaleMin/Max
//   TimeMin/Max, ScaleValueMin/Max TimeDataMin/Max, YScDataRangeEnabled XScDataRangeEnabled;
//   the other scale members raise 9 for it.
// - ToChartTime (DateToX)(year, month, day, hour, minute, second, milliseconds) answers the
//   seconds from 1970-01-01 00:00:00 to that moment, no time zone (parts out of range roll
//   over; 5 beyond the dates of the automation runtime).
// - UpdateLock True holds every redraw; False redraws once. DrawToDC(hDC, x, y, width, height,
//   _, _) draws the chart as laid out for that size onto the context's canvas; Picture answers
//   a bitmap picture of the chart at the control's size; GetPlotArea(left, top, width, height)
//   answers the plot of that layout in the control's client pixels. Each lays out in the
//   control's font, as its paint does.
// - CurvePointCount answers -1 for a curve without points. Points count from 1 in
//   GetPointTime, GetPointValue and SetCurveY. GetPointValue and SetCurveY(curve, start, values,
//   statuses, _, count) read and write the values and statuses of count consecutive points from
//   start, through by-reference arrays of at least count doubles and 32-bit numbers (or
//   Variants), read from their lower bounds, or scalars for a count of 1; other arguments raise
//   5 and a block beyond the curve's points 9, each before anything is read or written.
//   FindCurvePoint(curve, x, _) answers the zero-based place of the point nearest to x (the
//   earlier of two as near), -1 for a curve without points.
// - CurveColor and ScaleColor take a colour 0x00BBGGRR or a system colour (0x800000nn),
//   answered as given and drawn as it resolves; another value raises 380.
// - YScDataRangeMin and YScDataRangeMax (105, 106) answer what was put while the scale's data
//   range is enabled (107), else the extent of the values drawn against the scale.
// - SaveDisplayState answers a text; RestoreDisplayState(text, redraw) takes it back, and
//   raises 5 with nothing changed for a text it did not write.
// - LoopZoom: a rectangle dragged over the plot with the left button becomes the shown time
//   range and the shown range of every drawn scale. DialogsAllowed: a double click on a value
//   axis or a legend entry asks for a colour (the colour question of the prompt service) and
//   raises ScaleColorChanged(scale) or CurveColorChanged(curve) when one is chosen.
// - ShowConfigDialog shows, through the prompt service, a message naming each drawn curve with
//   its label, colour and scale; it changes nothing.
// - PositionAxisWidth, a design setting of the window (its saved properties, no member): the
//   width in pixels of the value axis band left of the plot in the position style
//   (trend_model.h), kPositionAxisBand when not given; a width below 0 counts as 0.
// - Every second (a timer of its window) a following time range moves on to the clock's
//   present and the chart is drawn again (trend_model.h).
#pragma once

#include "platform/draw/gdi.h"
#include "standins/chart/chart.h"
#include "standins/chart/src/chart_control.h"
#include "standins/chart/src/trend_model.h"

namespace CURVIXLib {

class TrendControl final : public ChartControl<TrendControl, _DTrend> {
 public:
  TrendControl();
  static const plat::DispatchTable& dispatchTable();
  static std::span<const ChartMemberName> memberNames() { return kTrendMemberNames; }
  plat::EventTable Events() override;

  TrendModel& model() { return model_; }
  bool updateLock() const { return updateLock_; }
  void updateLock(bool on);
  void redraw();
  // The font object changed or was replaced: the control draws in it from now on.
  void fontChanged();
  void drawToDC(plat::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                std::int32_t height);
  plat::ComPtr<plat::IPicture> picture();
  // The plot as laid out for the control's size, in its client pixels.
  plat::RECT plotArea() const;
  void showConfigDialog();
  void restoreState(std::string_view state, bool redrawNow);
  plat::HWND CreateControlWindow(plat::HWND parent) override;

 private:
  void UserControl_ReadProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_WriteProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_Paint(plat::Canvas& canvas) override;
  void UserControl_MouseDown(int button, int shift, float x, float y) override;
  void UserControl_MouseUp(int button, int shift, float x, float y) override;
  void UserControl_DblClick() override;
  plat::RECT clientArea() const;
  TrendLayout layout() const;
  static void followTick(plat::HWND h, plat::UINT, plat::UINT_PTR, plat::DWORD);

  TrendModel model_;
  bool updateLock_ = false;
  bool zooming_ = false;
  plat::POINT zoomFrom_{};
  plat::POINT lastPress_{};
};

}  // namespace CURVIXLib
