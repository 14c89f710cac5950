// The value axis "CURVIXLib.Scale": one horizontal axis with ticks, labels and a caption, whose
// shown range the owner sets and, when it is interactive, the user zooms and scrolls.
//
// Contract:
// - The control works in pixels. The axis runs along the top edge from MarginLeft to the width
//   less MarginRight; a tick is TickSize pixels long downwards, its label beneath it, the
//   caption beneath the labels, centred. A new scale shows 0 to 100 within the limits
//   -1,000,000 to 1,000,000, margins 20, ticks 8 pixels, the font Arial 8.
// - Only labels that fit are drawn: ticks lie 40 pixels apart at least, on the {1, 2, 5} x 10^k
//   step (never finer than Resolution) whose labels keep a digit's width between them; a
//   control too low for TickSize and a line of the font shortens its ticks (to 3 pixels) and
//   then draws in a smaller font (5 points at least); lower still, ticks without labels.
// - RangeMin and RangeMax are the limits of zooming and scrolling; ActualMin and ActualMax are
//   kept inside them (a limit set later moves a shown end that lies beyond it). Resolution is
//   the narrowest shown range zooming gives. A value that is not a finite number raises 380
//   with nothing changed; so does a Resolution not above 0, TickSize or a margin below 0.
// - Interactive: the wheel zooms by halves (forwards) or doubles (backwards) around the value
//   under the pointer, a drag with the left button scrolls; each change raises
//   ActualRangeChanged(). Changes by code raise nothing.
// - ValueToPoint(hWnd, value, x, y): True and the value's place on the axis in the client
//   coordinates of the window hWnd (beyond the axis ends for a value outside the shown range);
//   False, x and y untouched, for a value that is not finite, a shown range of zero width or a
//   handle that names no window.
#pragma once

#include <string>

#include "platform/draw/font_object.h"
#include "standins/chart/chart.h"
#include "standins/chart/src/chart_control.h"

namespace CURVIXLib {

class ScaleControl final : public ChartControl<ScaleControl, _DScale>, public plat::FontListener {
 public:
  ScaleControl();
  ~ScaleControl() override;
  static const plat::DispatchTable& dispatchTable();
  plat::EventTable Events() override;

  std::string caption;
  plat::ComPtr<plat::IFontObject> font() const { return font_; }
  void font(plat::ComPtr<plat::IFontObject> f);
  int tickSize() const { return tickSize_; }
  void tickSize(int pixels);
  int margin(bool left) const { return left ? marginLeft_ : marginRight_; }
  void margin(bool left, int pixels);
  double rangeMin() const { return rangeMin_; }
  double rangeMax() const { return rangeMax_; }
  double resolution() const { return resolution_; }
  double actualMin() const { return actualMin_; }
  double actualMax() const { return actualMax_; }
  // Which: 0 RangeMin, 1 RangeMax, 2 Resolution, 3 ActualMin, 4 ActualMax.
  void setNumber(int which, double value);
  bool interactive = false;
  bool valueToPoint(plat::HWND asker, double value, double& x, double& y) const;
  void redraw();

  void FontChanged(std::string_view) override { redraw(); }
  plat::HWND CreateControlWindow(plat::HWND parent) override;

 private:
  void UserControl_Paint(plat::Canvas& canvas) override;
  void UserControl_MouseDown(int button, int shift, float x, float y) override;
  void UserControl_MouseMove(int button, int shift, float x, float y) override;
  void UserControl_MouseUp(int button, int shift, float x, float y) override;
  static plat::LRESULT wheelProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                 plat::LPARAM lParam, plat::UINT_PTR id, plat::DWORD_PTR ref);
  void wheel(int delta, plat::POINT screen);
  double axisFrom() const { return marginLeft_; }
  double axisTo() const;
  void showRange(double lo, double hi);  // by the user: kept inside the limits, event raised
  void keepInsideLimits();

  plat::ComPtr<plat::IFontObject> font_;
  int tickSize_ = 8;
  int marginLeft_ = 20, marginRight_ = 20;
  double rangeMin_ = -1e6, rangeMax_ = 1e6, resolution_ = 1e-9;
  double actualMin_ = 0, actualMax_ = 100;
  bool dragging_ = false;
  float dragX_ = 0;
  double dragMin_ = 0, dragMax_ = 0;
};

}  // namespace CURVIXLib
