// The value axis "CURVIXLib.Scale": one axis with ticks, labels and a caption, whose shown
// range the owner sets and, when it is interactive, the user zooms and scrolls.
//
// Contract:
// - The control works in pixels. A control at least as wide as it is high is horizontal: the
//   axis runs along its top edge, the low end left, ticks TickSize pixels long downwards, their
//   labels beneath them, the caption beneath the labels, centred. One taller than wide is
//   vertical: the axis runs along its right edge, the low end at the bottom, ticks leftwards,
//   their labels left of them, the caption at the top (in a smaller font, 5 points at least,
//   when it is wider than the control). Mirrored swaps the ends. 13 (MarginLow)
//   is the room at the low end, 14 (MarginHeight) at the high end. A new scale shows 0 to 100
//   within the limits -1,000,000 to 1,000,000, margins 20, ticks 4 pixels, the font Arial 8.
// - Only labels that fit are drawn: on a horizontal axis ticks lie 40 pixels apart at least, on
//   the {1, 2, 5} x 10^k step (never finer than Resolution) whose labels keep a digit's width
//   between them; a control too low for TickSize and a line of the font shortens its ticks (to
//   3 pixels) and then draws in a smaller font (5 points at least); lower still, ticks without
//   labels. On a vertical axis ticks lie two lines of the font apart at least.
// - RangeMin and RangeMax are the limits of zooming and scrolling; ActualMin and ActualMax are
//   kept inside them (a limit set later moves a shown end that lies beyond it). Resolution is
//   the narrowest shown range zooming gives. DataRangeMin and DataRangeMax, while
//   DataRangeEnabled is on, bound the ticks drawn. A value that is not a finite number raises
//   380 with nothing changed; so does a Resolution not above 0, TickSize or a margin below 0.
// - LockUpdate True holds every redraw; False redraws once. ScaleImage answers a bitmap
//   picture of the scale at the control's size; DrawScaleTo(hDC, x, y, width, height) draws it
//   as laid out for that size onto the context's canvas (a raster or a metafile).
// - Interactive: the wheel zooms by halves (forwards) or doubles (backwards) around the value
//   under the pointer, a drag with the left button scrolls; each change raises
//   ActualRangeChanged(). Changes by code raise nothing.
// - ValueToPoint (ValueToPixel)(hWnd, value, x, y): True and the value's place on the axis in
//   the client coordinates of the window hWnd (beyond the axis ends for a value outside the
//   shown range): across a horizontal axis's top edge, up a vertical axis's right edge. False,
//   x and y untouched, for a value that is not finite, a shown range of zero width or a handle
//   that names no window.
// - BackColor, a design setting of the window (its saved properties): the colour the scale is
//   drawn on, the button face when not given.
#pragma once

#include <string>

#include "platform/draw/font_object.h"
#include "platform/draw/gdi.h"
#include "standins/chart/chart.h"
#include "standins/chart/src/chart_control.h"

namespace CURVIXLib {

class ScaleControl final : public ChartControl<ScaleControl, _DScale> {
 public:
  ScaleControl();
  static const plat::DispatchTable& dispatchTable();
  static std::span<const ChartMemberName> memberNames() { return kScaleMemberNames; }
  plat::EventTable Events() override;

  std::string caption;
  int tickSize() const { return tickSize_; }
  void tickSize(int pixels);
  // The room at the low-value end (13) or the high-value end (14).
  int margin(bool lowEnd) const { return lowEnd ? marginLow_ : marginHigh_; }
  void margin(bool lowEnd, int pixels);
  double rangeMin() const { return rangeMin_; }
  double rangeMax() const { return rangeMax_; }
  double resolution() const { return resolution_; }
  double actualMin() const { return actualMin_; }
  double actualMax() const { return actualMax_; }
  double dataMin() const { return dataMin_; }
  double dataMax() const { return dataMax_; }
  // Which: 0 RangeMin, 1 RangeMax, 2 Resolution, 3 ActualMin, 4 ActualMax, 5 DataRangeMin,
  // 6 DataRangeMax.
  void setNumber(int which, double value);
  bool interactive = false;
  bool dataRangeEnabled() const { return dataEnabled_; }
  void dataRangeEnabled(bool on);
  bool mirrored() const { return mirrored_; }
  void mirrored(bool on);
  bool updateLock() const { return updateLock_; }
  void updateLock(bool on);
  bool valueToPoint(plat::HWND asker, double value, double& x, double& y) const;
  void redraw();
  plat::ComPtr<plat::IPicture> picture();
  void drawToDC(plat::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                std::int32_t height);

  void fontChanged() { redraw(); }
  plat::HWND CreateControlWindow(plat::HWND parent) override;

 private:
  // Where the axis lies in an area: along which edge, and the pixels of its low and high ends
  // along it.
  struct Axis {
    bool vertical = false;
    double low = 0, high = 0;
    double along(double x, double y) const { return vertical ? y : x; }
  };
  Axis axisIn(const plat::RECT& area) const;
  Axis axis() const;
  void paintScale(plat::Canvas& canvas, const plat::RECT& area) const;
  void UserControl_ReadProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_WriteProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_Paint(plat::Canvas& canvas) override;
  void UserControl_MouseDown(int button, int shift, float x, float y) override;
  void UserControl_MouseMove(int button, int shift, float x, float y) override;
  void UserControl_MouseUp(int button, int shift, float x, float y) override;
  static plat::LRESULT wheelProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                 plat::LPARAM lParam, plat::UINT_PTR id, plat::DWORD_PTR ref);
  void wheel(int delta, plat::POINT screen);
  void showRange(double lo, double hi);  // by the user: kept inside the limits, event raised
  void keepInsideLimits();

  int tickSize_ = 4;
  int marginLow_ = 20, marginHigh_ = 20;
  double rangeMin_ = -1e6, rangeMax_ = 1e6, resolution_ = 1e-9;
  double actualMin_ = 0, actualMax_ = 100;
  double dataMin_ = 0, dataMax_ = 100;
  bool dataEnabled_ = false;
  bool mirrored_ = false;
  bool updateLock_ = false;
  bool dragging_ = false;
  double dragAt_ = 0;
  double dragMin_ = 0, dragMax_ = 0;
};

}  // namespace CURVIXLib
