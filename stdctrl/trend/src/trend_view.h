// The view commands of the trend page's chart: zoom steps, range fits and the fit of each
// curve's value scale to its variable.
//
// Contract:
// - zoom(chart, f): each value scale 1 to 6, then the time range, keeps its centre and gets f
//   times its width (mid - half * f, then mid + half * f; a reversed range stays reversed).
// - fitTime: TimeMax := TimeDataMax, TimeMin := the earliest first point of curves 0 to 5, or
//   the present time when that is earlier (or no curve has a point).
// - fitValues: every value scale with data gets ScaleMax := ScaleValueMax, then ScaleMin :=
//   ScaleValueMin; the others keep their range.
// - fitAll: fitTime then fitValues under one update lock.
// - fitRecording (a recording loaded): the time range from the earliest to the latest point of
//   curves 0 to 5, the present aside; every value scale with data its values' extent widened by
//   a tenth on each side (half a unit for a flat curve). No curve with points: nothing changes.
// - Each command holds the chart's update lock while it runs and sets it False on every way
//   out, also when a chart call fails; the failure goes to the caller with the ranges written
//   so far kept.
#pragma once

#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Ctrl::trend {

void zoom(plat::Unknown* chart, double factor);
void fitTime(plat::Unknown* chart);
void fitValues(plat::Unknown* chart);
void fitAll(plat::Unknown* chart);
void fitRecording(plat::Unknown* chart);
// The earliest first point of curves 0 to 5, never later than the present time.
double earliestTime(plat::Unknown* chart);

}  // namespace VXRHCRVH__000Ctrl::trend
