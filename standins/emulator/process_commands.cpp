#include "standins/emulator/process_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/base/ascii.h"
#include "standins/emulator/echo_curves.h"
#include "standins/emulator/hart_codec.h"

namespace HartEmulator {

namespace {

constexpr std::uint8_t kNotUsed = 250;
constexpr std::uint8_t kWriteProtected = 7;
constexpr std::uint8_t kLowerRangeTooHigh = 9, kLowerRangeTooLow = 10, kUpperRangeTooHigh = 11,
                       kUpperRangeTooLow = 12, kBothRangesOut = 13, kSpanTooSmall = 14;
constexpr std::uint8_t kTooHigh = 3, kTooLow = 4;
constexpr std::uint8_t kMultidrop = 11, kNotFixed = 9, kInvalidCode = 11, kInvalidUnits = 12;
constexpr std::uint8_t kNoEarlierEvent = 29, kNoLaterEvent = 29;
constexpr std::uint8_t kHours = 52;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

const DeviceVariableMap* deviceVariable(const ProcessContext& c, std::uint32_t code) {
  return code < c.map.deviceVariables.size() ? &c.map.deviceVariables[code] : nullptr;
}
std::uint32_t assigned(const ProcessContext& c, std::size_t slot) {
  return static_cast<std::uint32_t>(c.values.get(c.map.assignments[slot]));
}
double valueOf(ProcessValues& values, std::string_view name) {
  return name.empty() ? 0 : values.get(name);
}
double valueOf(const ProcessContext& c, std::string_view name) { return valueOf(c.values, name); }
bool writeProtected(const ProcessContext& c) { return valueOf(c, c.map.writeProtect) == 1; }

// Units and value of the device variable a code selects; the unused record for none.
void unitsAndValue(const ProcessContext& c, std::uint32_t code, ByteWriter& out) {
  const DeviceVariableMap* dv = deviceVariable(c, code);
  out.u8(dv ? static_cast<std::uint32_t>(valueOf(c, dv->units)) : kNotUsed);
  out.f32(dv ? c.values.get(dv->value) : kNan);
}

std::uint8_t readPv(ProcessContext& c, ByteWriter& out) {
  unitsAndValue(c, assigned(c, 0), out);
  return kSuccess;
}

std::uint8_t readCurrentAndPercent(ProcessContext& c, ByteWriter& out) {
  out.f32(valueOf(c, c.map.loopCurrent));
  out.f32(valueOf(c, c.map.percentRange));
  return kSuccess;
}

std::uint8_t readDynamicVariables(ProcessContext& c, ByteWriter& out) {
  out.f32(valueOf(c, c.map.loopCurrent));
  for (std::size_t slot = 0; slot < 4; ++slot) unitsAndValue(c, assigned(c, slot), out);
  return kSuccess;
}

std::uint8_t readClassifications(ProcessContext& c, ByteWriter& out) {
  for (std::size_t slot = 0; slot < 4; ++slot) {
    const DeviceVariableMap* dv = deviceVariable(c, assigned(c, slot));
    out.u8(dv ? static_cast<std::uint32_t>(valueOf(c, dv->classification)) : 0);
  }
  return kSuccess;
}

// The codes of a request of commands 9 and 33: one to four, none above 250.
bool requestedCodes(const CommandContext& c, std::span<const std::uint8_t>& codes) {
  codes = c.data.first(std::min<std::size_t>(c.data.size(), 4));
  return std::none_of(codes.begin(), codes.end(), [](std::uint8_t code) { return code > 250; });
}

std::uint8_t readDeviceVariablesWithStatus(ProcessContext& c, ByteWriter& out) {
  std::span<const std::uint8_t> codes;
  if (!requestedCodes(c.command, codes)) return kInvalidSelection;
  out.u8(c.state.profile.extendedStatus);
  for (std::uint8_t code : codes) {
    const DeviceVariableMap* dv = deviceVariable(c, code);
    out.u8(code);
    out.u8(dv ? static_cast<std::uint32_t>(valueOf(c, dv->classification)) : 0);
    unitsAndValue(c, code, out);
    if (!dv) {
      out.u8(0x30);  // bad, constant
      continue;
    }
    const auto quality = static_cast<std::uint32_t>(valueOf(c, dv->quality));
    const auto limit = static_cast<std::uint32_t>(valueOf(c, dv->limit));
    const auto family = static_cast<std::uint32_t>(valueOf(c, dv->familyStatus));
    out.u8((quality & 3) << 6 | (limit & 3) << 4 | (family & 0x0F));
  }
  return kSuccess;
}

std::uint8_t readDeviceVariables(ProcessContext& c, ByteWriter& out) {
  std::span<const std::uint8_t> codes;
  if (!requestedCodes(c.command, codes)) return kInvalidSelection;
  for (std::uint8_t code : codes) {
    out.u8(code);
    unitsAndValue(c, code, out);
  }
  return kSuccess;
}

std::uint8_t readSensorInfo(ProcessContext& c, ByteWriter& out) {
  const DeviceVariableMap* dv = deviceVariable(c, assigned(c, 0));
  out.u24(static_cast<std::uint32_t>(valueOf(c, c.map.sensorSerial)));
  out.u8(dv ? static_cast<std::uint32_t>(c.values.get(dv->units)) : kNotUsed);
  out.f32(dv ? valueOf(c, dv->upperLimit) : kNan);
  out.f32(dv ? valueOf(c, dv->lowerLimit) : kNan);
  out.f32(dv ? valueOf(c, dv->minimumSpan) : kNan);
  return kSuccess;
}

// The range fields of the primary variable: its own where it names them, else the map's.
struct Range {
  std::string_view units, upper, lower, transferFunction;
};
Range rangeOf(const ProcessContext& c, const DeviceVariableMap* dv) {
  auto own = [](std::string_view field, std::string_view shared) {
    return field.empty() ? shared : field;
  };
  if (!dv) return {{}, c.map.upperRange, c.map.lowerRange, c.map.transferFunction};
  return {own(dv->rangeUnits, dv->units), own(dv->upperRange, c.map.upperRange),
          own(dv->lowerRange, c.map.lowerRange), own(dv->transferFunction, c.map.transferFunction)};
}

std::uint8_t readOutputInfo(ProcessContext& c, ByteWriter& out) {
  const DeviceVariableMap* dv = deviceVariable(c, assigned(c, 0));
  const Range range = rangeOf(c, dv);
  out.u8(static_cast<std::uint32_t>(valueOf(c, c.map.alarm)));
  out.u8(static_cast<std::uint32_t>(valueOf(c, range.transferFunction)));
  out.u8(dv ? static_cast<std::uint32_t>(valueOf(c, range.units)) : kNotUsed);
  out.f32(valueOf(c, range.upper));
  out.f32(valueOf(c, range.lower));
  out.f32(valueOf(c, c.map.damping));
  out.u8(static_cast<std::uint32_t>(valueOf(c, c.map.writeProtect)));
  out.u8(static_cast<std::uint32_t>(valueOf(c, c.map.distributor)));
  if (c.state.profile.universalRevision >= 6)
    out.u8(static_cast<std::uint32_t>(valueOf(c, c.map.channelFlags)));
  return kSuccess;
}

std::uint8_t writeDamping(ProcessContext& c, ByteWriter& out) {
  ByteReader in(c.command.data);
  const double damping = in.f32();
  if (writeProtected(c)) return kWriteProtected;
  if (!(damping >= 0)) return kTooLow;
  if (damping > 60) return kTooHigh;
  c.values.set(c.map.damping, damping);
  c.command.writes = true;
  out.f32(damping);
  return kSuccess;
}

std::uint8_t writeRangeValues(ProcessContext& c, ByteWriter& out) {
  ByteReader in(c.command.data);
  const std::uint32_t units = in.u8();
  const double upper = in.f32(), lower = in.f32();
  const DeviceVariableMap* dv = deviceVariable(c, assigned(c, 0));
  const Range range = rangeOf(c, dv);
  if (!dv || units != static_cast<std::uint32_t>(valueOf(c, range.units))) return kInvalidSelection;
  if (writeProtected(c)) return kWriteProtected;
  const double high = valueOf(c, dv->upperLimit), low = valueOf(c, dv->lowerLimit);
  const bool lowerOut = lower > high || lower<low, upperOut = upper> high || upper < low;
  if (lowerOut && upperOut) return kBothRangesOut;
  if (lower > high) return kLowerRangeTooHigh;
  if (lower < low) return kLowerRangeTooLow;
  if (upper > high) return kUpperRangeTooHigh;
  if (upper < low) return kUpperRangeTooLow;
  c.values.set(range.upper, upper);
  c.values.set(range.lower, lower);
  c.command.writes = true;
  out.u8(units);
  out.f32(upper);
  out.f32(lower);
  return std::abs(upper - lower) < valueOf(c, dv->minimumSpan) ? kSpanTooSmall : kSuccess;
}

// 0 leaves the fixed current mode, and the loop carries the primary variable again: 4 to 20 mA
// over 0 to 100 % of its range; any other current fixes the loop at it.
std::uint8_t fixCurrent(ProcessContext& c, ByteWriter& out) {
  ByteReader in(c.command.data);
  const double current = in.f32();
  if (c.state.profile.pollingAddress != 0) return kMultidrop;
  if (current != 0 && current > 21.6) return kTooHigh;
  if (current != 0 && !(current >= 3.6)) return kTooLow;
  c.state.fixedCurrent = current != 0;
  c.values.set(c.map.loopCurrent,
               c.state.fixedCurrent ? current : 4 + 16 * valueOf(c, c.map.percentRange) / 100);
  out.f32(current);
  return kSuccess;
}

// The current measured outside while the loop is fixed; the device keeps no trim of its own.
std::uint8_t trimCurrent(ProcessContext& c, ByteWriter& out) {
  ByteReader in(c.command.data);
  const double measured = in.f32();
  if (c.state.profile.pollingAddress != 0) return kMultidrop;
  if (!c.state.fixedCurrent) return kNotFixed;
  if (measured > 21.6) return kTooHigh;
  if (!(measured >= 3.6)) return kTooLow;
  out.f32(measured);
  return kSuccess;
}

bool badUnits(std::uint32_t units) { return (units >= 170 && units <= 219) || units >= 250; }

std::uint8_t writePvUnits(ProcessContext& c, ByteWriter& out) {
  const std::uint32_t units = c.command.data[0];
  const DeviceVariableMap* dv = deviceVariable(c, assigned(c, 0));
  if (!dv || badUnits(units)) return kInvalidSelection;
  if (writeProtected(c)) return kWriteProtected;
  c.values.set(dv->units, units);
  c.command.writes = true;
  out.u8(units);
  return kSuccess;
}

std::uint8_t readAssignments(ProcessContext& c, ByteWriter& out) {
  for (std::size_t slot = 0; slot < 4; ++slot) out.u8(assigned(c, slot));
  return kSuccess;
}

std::uint8_t writeAssignments(ProcessContext& c, ByteWriter& out) {
  const std::span<const std::uint8_t> codes = c.command.data.first(4);
  if (std::any_of(codes.begin(), codes.end(),
                  [&](std::uint8_t code) { return !deviceVariable(c, code); }))
    return kInvalidSelection;
  if (writeProtected(c)) return kWriteProtected;
  for (std::size_t slot = 0; slot < 4; ++slot) c.values.set(c.map.assignments[slot], codes[slot]);
  c.command.writes = true;
  for (std::uint8_t code : codes) out.u8(code);
  return kSuccess;
}

std::uint8_t writeDeviceVariableUnits(ProcessContext& c, ByteWriter& out) {
  const std::uint32_t code = c.command.data[0], units = c.command.data[1];
  const DeviceVariableMap* dv = deviceVariable(c, code);
  if (!dv) return kInvalidCode;
  if (badUnits(units)) return kInvalidUnits;
  if (writeProtected(c)) return kWriteProtected;
  c.values.set(dv->units, units);
  c.command.writes = true;
  out.u8(code);
  out.u8(units);
  return kSuccess;
}

struct ProcessCommand {
  std::uint16_t number;
  std::uint8_t minRevision;  // the lowest universal revision that has the command
  std::uint8_t minRequest;
  ProcessHandler handler;
  std::uint8_t replyBytes;  // the longest reply's data (from revision 6 on)
};
constexpr ProcessCommand kProcessCommands[] = {
    {1, 5, 0, readPv, 5},
    {2, 5, 0, readCurrentAndPercent, 8},
    {3, 5, 0, readDynamicVariables, 24},
    {8, 5, 0, readClassifications, 4},
    {9, 6, 1, readDeviceVariablesWithStatus, 33},
    {14, 5, 0, readSensorInfo, 16},
    {15, 5, 0, readOutputInfo, 18},
    {33, 5, 1, readDeviceVariables, 24},
    {34, 5, 4, writeDamping, 4},
    {35, 5, 9, writeRangeValues, 9},
    {40, 5, 4, fixCurrent, 4},
    {44, 5, 1, writePvUnits, 1},
    {45, 5, 4, trimCurrent, 4},
    {46, 5, 4, trimCurrent, 4},
    {50, 5, 0, readAssignments, 4},
    {51, 5, 4, writeAssignments, 4},
    {53, 5, 2, writeDeviceVariableUnits, 2},
};
// Revision 5 ends command 15 before the analog channel flags.
constexpr std::uint8_t kOutputInfoBytesRevision5 = 17;

// Handlers check their request's length first: a short one answers response code 5.
template <std::size_t I>
std::uint8_t guarded(ProcessContext& c, ByteWriter& out) {
  constexpr const ProcessCommand& command = kProcessCommands[I];
  if (c.command.data.size() < command.minRequest) return kTooFewBytes;
  return command.handler(c, out);
}
template <std::size_t... I>
constexpr auto guardedTable(std::index_sequence<I...>) {
  return std::array<ProcessHandler, sizeof...(I)>{&guarded<I>...};
}
constexpr auto kGuarded = guardedTable(std::make_index_sequence<std::size(kProcessCommands)>());

// ---- what the models share ------------------------------------------------------------------

// A device variable's sensor limits and the set points of its range, named by its measurement.
constexpr DeviceVariableMap kLevelRange{.units = "level_units",
                                        .upperLimit = "lvl_upper_sensor_limit",
                                        .lowerLimit = "lvl_lower_sensor_limit",
                                        .minimumSpan = "lvl_minimum_span",
                                        .upperRange = "lvl_set20mA",
                                        .lowerRange = "lvl_set4mA"};
constexpr DeviceVariableMap kVolumeRange{.units = "volume_units",
                                         .upperLimit = "vol_upper_sensor_limit",
                                         .lowerLimit = "vol_lower_sensor_limit",
                                         .minimumSpan = "vol_minimum_span",
                                         .upperRange = "vol_set20mA",
                                         .lowerRange = "vol_set4mA"};
constexpr DeviceVariableMap kFlowRange{.units = "flow_units",
                                       .upperLimit = "flow_upper_sensor_limit",
                                       .lowerLimit = "flow_lower_sensor_limit",
                                       .minimumSpan = "flow_minimum_span",
                                       .upperRange = "flow_set20mA",
                                       .lowerRange = "flow_set4mA"};

// The device variable value with a range of that measurement, its units and transfer function.
constexpr DeviceVariableMap ranged(DeviceVariableMap range, std::string_view value,
                                   std::string_view rangeUnits = {},
                                   std::string_view transferFunction = {}) {
  range.value = value;
  range.rangeUnits = rangeUnits;
  range.transferFunction = transferFunction;
  return range;
}

// The codes of the dynamic variables, the transmitter's two status words and the variables of
// an earlier event, as most models name them.
constexpr std::array<std::string_view, 4> kDynamicCodes = {
    "primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
    "fourth_variable_code"};
constexpr std::array<std::string_view, 2> kTransmitterStatus = {"xmtr_specific_status_0",
                                                                "xmtr_specific_status_1"};
constexpr std::array<std::string_view, 5> kEventRecord = {
    "Status_event", "Time_Occurred", "Occurred_units", "Duration", "Duration_units"};

// ---- the model Vireo 3x R2 ------------------------------------------------------------------

// The range (commands 15 and 35) is the map's, whichever device variable is primary.
constexpr DeviceVariableMap kVireoDeviceVariables[] = {
    {"level_value",
     "level_units",
     "level_Classification",
     "level_PDQ",
     "level_LS",
     "level_Status",
     "level_USL",
     "level_LSL",
     "level_MinimumSpan",
     {},
     {},
     {},
     {}},
    {"volume_value",
     "volume_units",
     "volume_Classification",
     "volume_PDQ",
     "volume_LS",
     "volume_Status",
     "volume_USL",
     "volume_LSL",
     "volume_MinimumSpan",
     {},
     {},
     {},
     {}},
    {"ifclvl_value",
     "level_units",
     "level_Classification",
     "ifclvl_PDQ",
     "ifclvl_LS",
     "ifclvl_Status",
     "level_USL",
     "level_LSL",
     "level_MinimumSpan",
     {},
     {},
     {},
     {}},
    {"ifcvol_value",
     "volume_units",
     "volume_Classification",
     "ifcvol_PDQ",
     "ifcvol_LS",
     "volume_Status",
     "volume_USL",
     "volume_LSL",
     "volume_MinimumSpan",
     {},
     {},
     {},
     {}},
};
constexpr std::string_view kVireoEchoSamples[] = {
    "echoYval1",  "echoYval2",  "echoYval3",  "echoYval4",  "echoYval5",  "echoYval6",
    "echoYval7",  "echoYval8",  "echoYval9",  "echoYval10", "echoYval11", "echoYval12",
    "echoYval13", "echoYval14", "echoYval15", "echoYval16", "echoYval17", "echoYval18",
    "echoYval19", "echoYval20", "echoYval21", "echoYval22", "echoYval23", "echoYval24"};
// Three earlier events: a level alarm, a probe warning and an echo loss (status, times in
// hours).
constexpr HistoryEvent kVireoHistory[] = {
    {3, 1520.5, 52, 2.25, 52},
    {17, 980.0, 52, 0.5, 52},
    {8, 12.75, 52, 0.1, 52},
};
constexpr ProcedureEntry kVireoProcedures[] = {
    {145, procedures::echoBlock},
    {146, procedures::echoSummary},
    {218, procedures::historyStart},  // a history read starts with the present status
    {220, procedures::earlierEventOrNone},
};
constexpr ProcessMap kVireo3xR2{
    .project = "VXRHCRV56E50202",
    .assignments = {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
                    "quaternary_variable_code"},
    .deviceVariables = kVireoDeviceVariables,
    .loopCurrent = "loopCurrent",
    .percentRange = "percentRange",
    .upperRange = "upperRange_value",
    .lowerRange = "lowerRange_value",
    .damping = "damping",
    .transferFunction = "transfer_function",
    .alarm = "loop_alarm_code",
    .writeProtect = "write_protect",
    .distributor = "private_label_distributor",
    .channelFlags = "loop_flags",
    .sensorSerial = "sensor_serial_number",
    .statusWords = {"device_specific_status_0", "device_specific_status_1"},
    .procedures = kVireoProcedures,
    .echoCurve = &kVireoEchoCurve,
    .echoStart = "startIndex",
    .echoSamples = kVireoEchoSamples,
    .earlierEvent = {"Status_event_local", "Time_Occurred", "Occurred_units", "Duration",
                     "Duration_units"},
    .history = kVireoHistory,
};

// ---- the model Kestrel R2 -------------------------------------------------------------------

// Level, volume and flow each have a range of their own (the primary variable's is the one
// commands 15 and 35 carry); the distance and the head are in the level's units, the two
// totalizers share theirs. The device variables have no classification or status variables.
constexpr DeviceVariableMap kKestrelDeviceVariables[] = {
    ranged(kLevelRange, "level", "LevelUnitAlternate", "level_transfer_function"),
    ranged(kVolumeRange, "volume_value", "VolumeUnitAlternate", "transfer_function"),
    {.value = "distance_value", .units = "level_units"},
    {.value = "echo_strength_value", .units = "echo_strength_units"},
    ranged(kFlowRange, "flow_value", "FlowUnitAlternate", "transfer_function"),
    {.value = "head_value", .units = "level_units"},
    {.value = "totalizerR_value", .units = "totalizer_units"},
    {.value = "totalizerNR_value", .units = "totalizer_units"},
};
// Three earlier events, newest first: an echo lost for a few minutes, a high volume alarm, the
// start-up after installation (status codes of the driver's event list, times in hours).
constexpr HistoryEvent kKestrelHistory[] = {
    {19, 2210.5, 52, 0.05, 52},
    {17, 1840.25, 52, 1.5, 52},
    {15, 0.0, 52, 0.01, 52},
};
// The variables of an echo list's first three echoes, the curve's, in the Kestrels (read by 155;
// levels while echo_list_mode is 0, distances while it is 1) and in the Heron (read by 184;
// distances while echo_list_mode is 0, levels while it is 1).
constexpr std::string_view kEchoList[] = {"echo1_level", "echo2_level", "echo3_level"};
constexpr ProcedureEntry kKestrelProcedures[] = {
    {153, procedures::rejectionProfile},
    {154, procedures::rejectionState},
    {155, procedures::echoList},
    {249, procedures::historyStart},
    {251, procedures::earlierEventOrNoEvent},
    {253, procedures::reset},
};
constexpr ProcessMap kKestrelR2{
    .project = "VXRHCRV00005600E20301",
    .assignments = kDynamicCodes,
    .deviceVariables = kKestrelDeviceVariables,
    .loopCurrent = "current",
    .percentRange = "percent_range",
    .damping = "damping",
    .alarm = "SysFault",
    .writeProtect = "write_protect",
    .distributor = "private_label_distributor",
    .sensorSerial = "sensor_serial_number",
    .statusWords = kTransmitterStatus,
    .procedures = kKestrelProcedures,
    .echoCurve = &kKestrelEchoCurve,
    .echoList = kEchoList,
    .echoListMode = "echo_list_mode",
    .echoListLevels = 0,
    .earlierEvent = kEventRecord,
    .history = kKestrelHistory,
    .noEventStatus = 51,
    .historyReset = 5,
    .rejectionRequest = "new_saved_location",
    .rejectionLocation = "ftr_saved_location",
    .rejectionStatus = "echo_rejection_status",
    .maturity = "echo_profile_maturity",
    .rejectionDone = 2,
};

// ---- the model Kestrel ------------------------------------------------------------------------

// Level and volume each have a range of their own, in their own units (the primary variable's is
// the one commands 15 and 35 carry); the distance is in the level's units. The history is the
// Kestrel R2's, walked earlier by 251 and later again by 252; a step past either end is refused
// with 29.
constexpr DeviceVariableMap kKestrel1DeviceVariables[] = {
    ranged(kLevelRange, "level", "level_units", "level_transfer_function"),
    ranged(kVolumeRange, "volume_value", "volume_units", "transfer_function"),
    {.value = "distance_value", .units = "level_units"},
    {.value = "echo_strength_value", .units = "echo_strength_units"},
};
constexpr ProcedureEntry kKestrel1Procedures[] = {
    {153, procedures::rejectionProfile},
    {154, procedures::rejectionState},
    {155, procedures::echoList},
    {249, procedures::historyStart},
    {251, procedures::earlierEventOrNone},
    {252, procedures::laterEventOrNone},
    {253, procedures::reset},
};
constexpr ProcessMap kKestrel{
    .project = "VXRHCRV56E20101",
    .assignments = kDynamicCodes,
    .deviceVariables = kKestrel1DeviceVariables,
    .loopCurrent = "current",
    .percentRange = "percent_range",
    .damping = "damping",
    .alarm = "SysFault",
    .writeProtect = "write_protect",
    .distributor = "private_label_distributor",
    .sensorSerial = "sensor_serial_number",
    .statusWords = kTransmitterStatus,
    .procedures = kKestrel1Procedures,
    .echoCurve = &kKestrelEchoCurve,
    .echoList = kEchoList,
    .echoListMode = "echo_list_mode",
    .echoListLevels = 0,
    .earlierEvent = kEventRecord,
    .history = kKestrelHistory,
    .historyReset = 5,
    .rejectionRequest = "new_saved_location",
    .rejectionLocation = "ftr_saved_location",
    .rejectionStatus = "echo_rejection_status",
    .maturity = "echo_profile_maturity",
    .rejectionDone = 2,
};

// ---- the model Vireo 3x 2 ---------------------------------------------------------------------

// Level and volume each have a range of their own, in their own units (the primary variable's is
// the one commands 15 and 35 carry); the interface level and volume share them. The device
// variables have no classification or status variables. The history is walked earlier by 220
// and later again by 221, from the present status that 218 reads; a step past either end is
// refused with 29.
constexpr DeviceVariableMap kVireo3x2DeviceVariables[] = {
    ranged(kLevelRange, "level_value", "level_units"),
    ranged(kVolumeRange, "volume_value", "volume_units"),
    ranged(kLevelRange, "ifclvl_value", "level_units"),
    ranged(kVolumeRange, "ifcvol_value", "volume_units"),
};
// Three earlier events, newest first: a safety zone alarm, a weak signal, the start-up after
// installation (codes of the driver's event list, times in hours).
constexpr HistoryEvent kVireo3x2History[] = {
    {20, 1520.5, 52, 2.25, 52},
    {2, 980.0, 52, 0.5, 52},
    {5, 0.0, 52, 0.01, 52},
};
constexpr ProcedureEntry kVireo3x2Procedures[] = {
    {218, procedures::historyStart},
    {220, procedures::earlierEventOrNone},
    {221, procedures::laterEventOrNone},
};
constexpr ProcessMap kVireo3x2{
    .project = "VXRHCRV56E50101A",
    .assignments = kDynamicCodes,
    .deviceVariables = kVireo3x2DeviceVariables,
    .loopCurrent = "current",
    .percentRange = "percent_range",
    .damping = "damping",
    .transferFunction = "transfer_function",
    .alarm = "sysfault",
    .writeProtect = "write_protect",
    .distributor = "private_label_distributor",
    .sensorSerial = "sensor_serial_number",
    .statusWords = kTransmitterStatus,
    .procedures = kVireo3x2Procedures,
    .earlierEvent = kEventRecord,
    .history = kVireo3x2History,
};

// ---- the model Plover 2x R2 and its earlier revision, the Plover 2x ----------------------------

// Mass and flow each have a range of their own on the first loop (the primary variable's is the
// one commands 15, 35 and 44 act on); the temperature, the totalizers and the custom unit have
// none. The device variables have no classification or status variables.
constexpr DeviceVariableMap kPloverDeviceVariables[] = {
    {.value = "mass1_value",
     .units = "mass_units",
     .upperLimit = "mass_upper_transducer_limit",
     .lowerLimit = "mass_lower_transducer_limit",
     .minimumSpan = "mass_minimum_span",
     .upperRange = "mass1_set20mA",
     .lowerRange = "mass1_set4mA"},
    {.value = "flow1_value",
     .units = "flow_units",
     .upperLimit = "flow_upper_transducer_limit",
     .lowerLimit = "flow_lower_transducer_limit",
     .minimumSpan = "flow_minimum_span",
     .upperRange = "flow1_set20mA",
     .lowerRange = "flow1_set4mA"},
    {.value = "temperature_value",
     .units = "temperature_units",
     .upperLimit = "temp_upper_transducer_limit",
     .lowerLimit = "temp_lower_transducer_limit",
     .minimumSpan = "temp_minimum_span"},
    {.value = "totalizerR_value", .units = "totalizer_units"},
    {.value = "totalizerNR_value", .units = "totalizer_units"},
    {.value = "custom_unit_value", .units = "custom_unit_text_fake"},
};
// Three earlier events, newest first: a weak probe signal, a low flow, the start-up after
// installation (status codes of the driver's event list, times in hours); after the last, the
// driver's "No Event".
constexpr HistoryEvent kPloverHistory[] = {
    {31, 1204.5, 52, 0.25, 52},
    {12, 630.0, 52, 3.5, 52},
    {16, 0.0, 52, 0.01, 52},
};
constexpr ProcedureEntry kPloverProcedures[] = {
    {240, procedures::historyStart},
    {241, procedures::earlierEventOrNoEvent},
    {253, procedures::reset},
};
constexpr ProcessMap kPlover2xR2{
    .project = "VXRHCRV56E10201",
    .earlierProject = "VXRHCRV56E10101",
    .assignments = kDynamicCodes,
    .deviceVariables = kPloverDeviceVariables,
    .loopCurrent = "current",
    .percentRange = "percent_range",
    .damping = "damping",
    .transferFunction = "transfer_function",
    .alarm = "fault",
    .writeProtect = "write_protect",
    .distributor = "private_label_distributor",
    .sensorSerial = "sensor_serial_number",
    .statusWords = kTransmitterStatus,
    .procedures = kPloverProcedures,
    .earlierEvent = kEventRecord,
    .history = kPloverHistory,
    .noEventStatus = 42,
    .historyReset = 3,
};

// ---- the model Heron ------------------------------------------------------------------------

// Level, flow and volume each have a range of their own (the primary variable's is the one
// commands 15 and 35 carry, in the device variable's units); the head and the distance are in
// the level's units, the two totalizers share theirs.
constexpr DeviceVariableMap kHeronDeviceVariables[] = {
    ranged(kLevelRange, "level_value"),
    ranged(kFlowRange, "flow_value"),
    ranged(kVolumeRange, "volume_value"),
    {.value = "head_value", .units = "level_units"},
    {.value = "distance_value", .units = "level_units"},
    {.value = "totalizerR_value", .units = "totalizer_units"},
    {.value = "totalizerNR_value", .units = "totalizer_units"},
    {.value = "transducer_temp", .units = "temperature_units"},
    {.value = "custom_unit_value", .units = "custom_unit_text_fake"},
};
// Three earlier events, newest first: an echo lost in a storm, a high flow alarm, the start-up
// after installation (status codes of the driver's event list, times in hours).
constexpr HistoryEvent kHeronHistory[] = {
    {13, 1411.25, 52, 0.2, 52},
    {10, 906.5, 52, 1.75, 52},
    {2, 0.0, 52, 0.02, 52},
};
constexpr ProcedureEntry kHeronProcedures[] = {
    {184, procedures::echoList},
    {210, procedures::historyStart},
    {212, procedures::earlierEventOrNone},
    {213, procedures::laterEventOrNone},
};
constexpr ProcessMap kHeron{
    .project = "VXRHCRV56E40101",
    .assignments = kDynamicCodes,
    .deviceVariables = kHeronDeviceVariables,
    .loopCurrent = "current",
    .percentRange = "percent_range",
    .damping = "damping",
    .transferFunction = "transfer_function",
    .alarm = "sysfault",
    .writeProtect = "write_protect",
    .distributor = "private_label_distributor",
    .sensorSerial = "sensor_serial_number",
    .statusWords = kTransmitterStatus,
    .procedures = kHeronProcedures,
    .echoCurve = &kHeronEchoCurve,
    .echoList = kEchoList,
    .echoListMode = "echo_list_mode",
    .echoListLevels = 1,
    .earlierEvent = kEventRecord,
    .history = kHeronHistory,
};

constexpr const ProcessMap* kMaps[] = {&kVireo3xR2, &kKestrelR2,  &kKestrel,
                                       &kVireo3x2,  &kPlover2xR2, &kHeron};

}  // namespace

const ProcessMap* processMapFor(std::string_view driverProgId) {
  const std::string_view project = driverProgId.substr(0, driverProgId.find('.'));
  for (const ProcessMap* m : kMaps)
    if (m->project == project || (!m->earlierProject.empty() && m->earlierProject == project))
      return m;
  return nullptr;
}

std::size_t processReplyBytes(std::uint16_t number, int universalRevision) {
  for (const ProcessCommand& c : kProcessCommands)
    if (c.number == number && c.minRevision <= universalRevision)
      return number == 15 && universalRevision < 6 ? kOutputInfoBytesRevision5 : c.replyBytes;
  return 0;
}

bool mapsVariable(const ProcessMap& map, std::string_view name) {
  if (name.empty()) return false;
  auto any = [&](std::span<const std::string_view> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view n) { return plat::equalsNoCaseAscii(n, name); });
  };
  for (const DeviceVariableMap& dv : map.deviceVariables)
    if (any(std::array{dv.value, dv.units, dv.classification, dv.quality, dv.limit, dv.familyStatus,
                       dv.upperLimit, dv.lowerLimit, dv.minimumSpan, dv.rangeUnits, dv.upperRange,
                       dv.lowerRange, dv.transferFunction}))
      return true;
  return any(map.assignments) || any(map.statusWords) || any(map.earlierEvent) ||
         any(map.echoSamples) || any(map.echoList) ||
         any(std::array{map.loopCurrent, map.percentRange, map.upperRange, map.lowerRange,
                        map.damping, map.transferFunction, map.alarm, map.writeProtect,
                        map.distributor, map.channelFlags, map.sensorSerial, map.echoStart,
                        map.echoListMode, map.rejectionRequest, map.rejectionLocation,
                        map.rejectionStatus, map.maturity});
}

ProcessHandler findProcessCommand(std::uint16_t number, int universalRevision) {
  for (std::size_t i = 0; i < std::size(kProcessCommands); ++i)
    if (kProcessCommands[i].number == number)
      return kProcessCommands[i].minRevision <= universalRevision ? kGuarded[i] : nullptr;
  return nullptr;
}

namespace procedures {

std::uint8_t historyStart(ProcedureContext& c) {
  c.state.historyRead = 0;
  return kSuccess;
}

namespace {
// Puts the event at that place of the history (0: the newest).
void putEvent(ProcedureContext& c, std::size_t place) {
  const HistoryEvent& e = c.map.history[place];
  const std::array<double, 5> fields = {static_cast<double>(e.status), e.occurred,
                                        static_cast<double>(e.occurredUnits), e.duration,
                                        static_cast<double>(e.durationUnits)};
  for (std::size_t k = 0; k < fields.size(); ++k) c.values.set(c.map.earlierEvent[k], fields[k]);
}
// Puts the next earlier event; false after the last.
bool nextEarlierEvent(ProcedureContext& c) {
  const std::size_t events = c.state.historyEmptied ? 0 : c.map.history.size();
  if (c.state.historyRead >= events) return false;
  putEvent(c, c.state.historyRead++);
  return true;
}
}  // namespace

std::uint8_t earlierEventOrNone(ProcedureContext& c) {
  return nextEarlierEvent(c) ? kSuccess : kNoEarlierEvent;
}

std::uint8_t laterEventOrNone(ProcedureContext& c) {
  // historyRead is the place of the event answered last, counted from 1.
  if (c.state.historyEmptied || c.state.historyRead <= 1) return kNoLaterEvent;
  --c.state.historyRead;
  putEvent(c, c.state.historyRead - 1);
  return kSuccess;
}

std::uint8_t earlierEventOrNoEvent(ProcedureContext& c) {
  if (nextEarlierEvent(c)) return kSuccess;
  c.values.set(c.map.earlierEvent[0], c.map.noEventStatus);
  for (std::size_t k = 1; k < c.map.earlierEvent.size(); ++k)
    c.values.set(c.map.earlierEvent[k], k == 2 || k == 4 ? kHours : 0);
  return kSuccess;
}

std::uint8_t reset(ProcedureContext& c) {
  if (c.request.empty()) return kSuccess;  // the driver's definition answers 5
  if (c.map.historyReset >= 0 && c.request[0] == c.map.historyReset) {
    c.state.historyEmptied = true;
    c.state.historyRead = 0;
  }
  return kSuccess;
}

std::uint8_t rejectionProfile(ProcedureContext& c) {
  if (c.request.size() < 4) return kSuccess;  // the driver's definition answers 5
  const double location = ByteReader(c.request).f32();
  c.values.set(c.map.rejectionLocation, location);
  c.values.set(c.map.maturity, 0);
  c.state.rejectionMaturing = true;
  return kSuccess;
}

std::uint8_t rejectionState(ProcedureContext& c) {
  if (!c.state.rejectionMaturing) return kSuccess;
  const double maturity =
      std::min(100.0, valueOf(c.values, c.map.maturity) + static_cast<double>(c.map.maturityStep));
  c.values.set(c.map.maturity, maturity);
  if (maturity >= 100) {
    c.state.rejectionMaturing = false;
    c.values.set(c.map.rejectionStatus, c.map.rejectionDone);
  }
  return kSuccess;
}

}  // namespace procedures

std::uint8_t prepareDeviceCommand(const ProcessMap& map, ProcessValues& values, DeviceState& state,
                                  std::uint16_t number, std::span<const std::uint8_t> request) {
  for (const ProcedureEntry& e : map.procedures)
    if (e.command == number) {
      ProcedureContext c{map, values, state, request};
      return e.run(c);
    }
  return kSuccess;
}

void putStatusWords(const ProcessMap& map, ProcessValues& values, DeviceState& state) {
  if (state.profile.additionalStatus.size() < kStatusWordBytes)
    sizeAdditionalStatus(state, kStatusWordBytes);
  std::vector<std::uint8_t>& bytes = state.profile.additionalStatus;
  for (std::size_t w = 0; w < 2; ++w) {
    const auto word = static_cast<std::uint32_t>(values.get(map.statusWords[w]));
    bytes[2 * w] = static_cast<std::uint8_t>(word >> 8);
    bytes[2 * w + 1] = static_cast<std::uint8_t>(word);
  }
}

}  // namespace HartEmulator
