// The trend chart "CURVIXLib.Trend": a TrendModel shown in a control, reached late bound by the
// member table below.
//
// Contract:
// - Indexed members take a curve from 0 to 11 or a scale from 1 to 6; another index raises 9.
//   A number that is not finite where a range or time is set raises 380; each failure changes
//   nothing.
// - UpdateLock True holds every redraw; False redraws once. DrawToDC(hDC, x, y, width, height,
//   _, _) draws the chart as laid out for that size onto the context's canvas; Picture answers
//   a bitmap picture of the chart at the control's size.
// - SaveDisplayState answers a text; RestoreDisplayState(text, redraw) takes it back, and
//   raises 5 with nothing changed for a text it did not write.
// - LoopZoom: a rectangle dragged over the plot with the left button becomes the shown time
//   range and the shown range of every drawn scale. DialogsAllowed: a double click on a value
//   axis or a legend entry asks for a colour (the colour question of the prompt service) and
//   raises ScaleColorChanged(scale) or CurveColorChanged(curve) when one is chosen.
// - ShowConfigDialog shows, through the prompt service, a message naming each drawn curve with
//   its label, colour and scale; it changes nothing.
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
  plat::EventTable Events() override;

  TrendModel& model() { return model_; }
  bool updateLock() const { return updateLock_; }
  void updateLock(bool on);
  void redraw();
  void drawToDC(plat::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                std::int32_t height);
  plat::ComPtr<plat::IPicture> picture();
  void showConfigDialog();
  void restoreState(std::string_view state, bool redrawNow);
  plat::HWND CreateControlWindow(plat::HWND parent) override;

 private:
  void UserControl_Paint(plat::Canvas& canvas) override;
  void UserControl_MouseDown(int button, int shift, float x, float y) override;
  void UserControl_MouseUp(int button, int shift, float x, float y) override;
  void UserControl_DblClick() override;
  plat::RECT clientArea() const;
  static void followTick(plat::HWND h, plat::UINT, plat::UINT_PTR, plat::DWORD);

  TrendModel model_;
  bool updateLock_ = false;
  bool zooming_ = false;
  plat::POINT zoomFrom_{};
  plat::POINT lastPress_{};
};

}  // namespace CURVIXLib
