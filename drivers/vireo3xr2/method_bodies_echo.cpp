// The echo curve read and the automatic target calibration with its abort method.
#include <array>

#include "drivers/common/method_run.h"
#include "drivers/vireo3xr2/method_bodies.h"
#include "drivers/vireo3xr2/method_body_support.h"

namespace Vireo3xR2::Bodies {

using DriverFramework::BodyReference;
using DriverFramework::MethodRun;
using DriverFramework::runBody;
using plat::Variant;

namespace {

// ---- echo curve ---------------------------------------------------------------------------

constexpr std::int32_t kCurvePoints = 384, kBlockPoints = 24, kBlocks = kCurvePoints / kBlockPoints;
static_assert(kBlocks == 16);

// Millimetres to the level unit, by its code; feet for every other code.
struct UnitFactor {
  std::int32_t code;
  float factor;
};
constexpr UnitFactor kUnitFactors[] = {{47, 0.03937f}, {48, 0.1f}, {45, 0.001f}};
constexpr float kFeetFactor = 0.00328083f;

float millimetresTo(std::int32_t unit) {
  for (const UnitFactor& u : kUnitFactors)
    if (u.code == unit) return u.factor;
  return kFeetFactor;
}

// An amplitude byte on the drawn scale: 0 is -255, 255 stays 255.
constexpr BodyReference kXvalues = elementAt("xvalues", kEchoCurveInclude, 549, 33),
                        kYvalues = elementAt("yvalues", kEchoCurveInclude, 570, 55),
                        kAdjyvalues = elementAt("adjyvalues", kEchoCurveInclude, 574, 52);

float amplitude(std::int32_t value) { return static_cast<float>(2 * value - 255); }

// Reads the curve summary, lays the points out over the curve's width and reads the amplitudes
// block by block.
void refreshEchoCurve(MethodRun& run) {
  std::int32_t i = 0, block = 0, local_num_points = 0, datapoint = 0, datapointvalue = 0,
               lcl_start_index = 0, sensor_unit = 0, echo_curve_width = 0, localFidPos = 0,
               localBlkPos = 0, localLvlPos = 0, localIfcLvlPos = 0, localSensorRefPos = 0,
               localEOPPos = 0, localLvlThreshold = 0, localIfcLvlThreshold = 0,
               localEOPThreshold = 0, local_minX = 0;
  float conv_to_units = 0, local_maxX = 0, Xlocation = 0, echodeltaX = 0, fscratch = 0,
        fscratch1 = 0;
  auto& lib = run.lib();
  ignoreAllStatus(lib);
  run.SendCommand(146);
  run.methodState({{"i", Variant::byRef(&i)},
                   {"block", Variant::byRef(&block)},
                   {"local_num_points", Variant::byRef(&local_num_points)},
                   {"datapoint", Variant::byRef(&datapoint)},
                   {"datapointvalue", Variant::byRef(&datapointvalue)},
                   {"lcl_start_index", Variant::byRef(&lcl_start_index)},
                   {"sensor_unit", Variant::byRef(&sensor_unit)},
                   {"echo_curve_width", Variant::byRef(&echo_curve_width)},
                   {"localFidPos", Variant::byRef(&localFidPos)},
                   {"localBlkPos", Variant::byRef(&localBlkPos)},
                   {"localLvlPos", Variant::byRef(&localLvlPos)},
                   {"localIfcLvlPos", Variant::byRef(&localIfcLvlPos)},
                   {"localSensorRefPos", Variant::byRef(&localSensorRefPos)},
                   {"localEOPPos", Variant::byRef(&localEOPPos)},
                   {"localLvlThreshold", Variant::byRef(&localLvlThreshold)},
                   {"localIfcLvlThreshold", Variant::byRef(&localIfcLvlThreshold)},
                   {"localEOPThreshold", Variant::byRef(&localEOPThreshold)},
                   {"local_minX", Variant::byRef(&local_minX)},
                   {"conv_to_units", Variant::byRef(&conv_to_units)},
                   {"local_maxX", Variant::byRef(&local_maxX)},
                   {"Xlocation", Variant::byRef(&Xlocation)},
                   {"echodeltaX", Variant::byRef(&echodeltaX)},
                   {"fscratch", Variant::byRef(&fscratch)},
                   {"fscratch1", Variant::byRef(&fscratch1)}});
  run.Delay(2, "", kNoIds);

  sensor_unit = lib.IntValue("level_units");
  conv_to_units = millimetresTo(sensor_unit);
  local_num_points = lib.IntValue("EchoCurvePoints");
  // Unsigned 16 bits: read whole, a width above 32767 included.
  echo_curve_width = lib.LvarValue("echoCurveWidth");
  localFidPos = lib.IntValue("FidPosition");
  localBlkPos = lib.IntValue("BlockPosition");
  localLvlPos = lib.IntValue("LevelPosition");
  localIfcLvlPos = lib.IntValue("IfcLevelPosition");
  localSensorRefPos = lib.IntValue("SensorRefPosition");
  localEOPPos = lib.IntValue("EOPPosition");
  localLvlThreshold = lib.IntValue("LevelThreshold");
  localIfcLvlThreshold = lib.IntValue("IfcLevelThreshold");
  localEOPThreshold = lib.IntValue("EOPThreshold");

  // Every position relative to the sensor reference, in the level unit.
  const float c = conv_to_units;
  const std::int32_t r = localSensorRefPos;
  const auto fromReference = [&](std::int32_t position) {
    return c * static_cast<float>(position - r);
  };
  lib.Fassign("minX", static_cast<float>(-r) * c);
  local_maxX = static_cast<float>(echo_curve_width - r) * c;
  lib.Fassign("maxX", local_maxX);
  lib.Fassign("graphFidPos", fromReference(localFidPos));
  lib.Fassign("graphBlkPos", fromReference(localBlkPos));
  lib.Fassign("graphLevelPos", fromReference(localLvlPos));
  lib.Fassign("graphIfcLevelPos", fromReference(localIfcLvlPos));
  lib.Fassign("graphSensorRefPos", c * 0.0f);
  lib.Fassign("graphEOPPos", fromReference(localEOPPos));
  fscratch = amplitude(localLvlThreshold);
  lib.Fassign("graphLvlThreshold", fscratch);
  fscratch = amplitude(localIfcLvlThreshold);
  lib.Fassign("graphIfcLvlThreshold", fscratch);
  fscratch = amplitude(localEOPThreshold);
  lib.Fassign("graphEOPThreshold", fscratch);
  lib.Fassign("tickmaxY", -204.0f);
  lib.Fassign("tickminY", -255.0f);

  fscratch = static_cast<float>(echo_curve_width);
  fscratch1 = static_cast<float>(local_num_points);
  // No points: no spacing, every position the first one.
  echodeltaX = fscratch1 > 0 ? c * (fscratch / fscratch1) : 0.0f;
  local_minX = lib.IntValue("minX");
  Xlocation = static_cast<float>(local_minX) - echodeltaX;
  for (i = 1; i <= kCurvePoints; ++i) {
    if (i <= local_num_points) Xlocation += echodeltaX;
    lib.Fassign(elementName(run, kXvalues, i), Xlocation);
  }

  lib.Iassign("curveType", 0);
  for (block = 0; block < kBlocks; ++block) {
    lcl_start_index = block * kBlockPoints;
    lib.Iassign("startIndex", static_cast<std::int16_t>(block * kBlockPoints));
    lib.SaveValues();
    run.SendCommand(145);
    for (i = 1; i <= kBlockPoints; ++i) {
      datapoint = lcl_start_index + i;
      if (datapoint <= local_num_points) {
        datapointvalue = lib.IntValue(elementName(run, kYvalues, i));
        fscratch = amplitude(datapointvalue);
      }
      lib.Fassign(elementName(run, kAdjyvalues, datapoint), fscratch);
    }
    lib.SaveValues();
  }
}

// ---- target calibration -------------------------------------------------------------------

constexpr std::int32_t kStableReadings = 18, kMostReadings = 125, kGoodEnough = 10;
constexpr std::int16_t kTargetRun = 0, kTargetCal = 1;

// Switches the target to calibration, reads its tick count until it holds still and, confirmed,
// writes it as the new calibration value; its abort methods always end it.
void autoTargCalib(MethodRun& run) {
  auto status = charArray(3);
  Variant var_id = longArray(1);
  auto disp_string1 = charArray(60);
  std::int32_t slen1 = 0, rpt_count = 0, ttl_count = 0, pres_targtks = 0, prev_targtks = 0;
  const auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"var_id", Variant::byRef(&var_id)},
                     {"disp_string1", local(disp_string1.get())},
                     {"slen1", Variant::byRef(&slen1)},
                     {"rpt_count", Variant::byRef(&rpt_count)},
                     {"ttl_count", Variant::byRef(&ttl_count)},
                     {"pres_targtks", Variant::byRef(&pres_targtks)},
                     {"prev_targtks", Variant::byRef(&prev_targtks)}});
  };
  auto& lib = run.lib();
  lib.SetAllRespCode(VXRHartComps::ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetXmtrAllRespCode(VXRHartComps::ddbhT__IGNORE__);
  lib.AddAbortMethod(AbortMethods::kAbortFromTargCal);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  rpt_count = 0;
  ttl_count = 0;
  slen1 = 60;
  const std::string warning = putPrompt(run, disp_string1.get(), kLoopWarning);
  publish();
  run.Acknowledge(warning, kNoIds);

  lib.Iassign("TargOperMode", kTargetCal);
  run.Send(174, status.get());
  if (const std::int16_t code = statusByte(status.get()); code != 0) {
    run.DisplayResponseStatus(174, code);
    run.Abort(false);
  }

  run.SendCommand(177);
  prev_targtks = lib.IntValue("TargetTicks");
  do {
    run.SendCommand(177);
    pres_targtks = lib.IntValue("TargetTicks");
    var_id.arrayForWrite().put(0, Variant(std::int32_t{run.VARID("TargetTicks")}));
    publish();
    run.PutMessage("Target Ticks = %[4i]{0}", var_id);
    if (pres_targtks == prev_targtks) {
      ++rpt_count;
    } else {
      rpt_count = 0;
      prev_targtks = pres_targtks;
    }
    ++ttl_count;
  } while (rpt_count < kStableReadings && ttl_count < kMostReadings);

  if (rpt_count < kGoodEnough) {
    publish();
    run.Acknowledge("Calibration bad\r\nTargTks unstable", kNoIds);
  } else {
    publish();
    run.Acknowledge("Calibration ok\r\nSet Targ Air = %[4i]{0}?", var_id);
    prev_targtks = lib.IntValue("TargetCalValue");
    lib.AssignVar("TargetCalValue", "TargetTicks");
    run.Send(176, status.get());
    if (const std::int16_t code = statusByte(status.get()); code != 0) {
      run.DisplayResponseStatus(176, code);
      lib.Iassign("TargetCalValue", static_cast<std::int16_t>(prev_targtks));
    }
  }
  run.ProcessAbort();
}

// Returns the target to run mode.
void abortFromTargCal(MethodRun& run) {
  auto status = charArray(3);
  ignoreAllStatus(run.lib());
  run.lib().Iassign("TargOperMode", kTargetRun);
  run.Send(174, status.get());
}

}  // namespace

void RefreshEchoCurve(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &refreshEchoCurve);
}
void AutoTargCalib(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &autoTargCalib);
}
void AbortFromTargCal(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &abortFromTargCal);
}

}  // namespace Vireo3xR2::Bodies
