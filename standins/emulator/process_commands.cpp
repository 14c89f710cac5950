#include "standins/emulator/process_commands.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/ascii.h"
#include "standins/emulator/hart_codec.h"

namespace HartEmulator {

namespace {

constexpr std::uint8_t kNotUsed = 250;
constexpr std::uint8_t kWriteProtected = 7;
constexpr std::uint8_t kLowerRangeTooHigh = 9, kLowerRangeTooLow = 10, kUpperRangeTooHigh = 11,
                       kUpperRangeTooLow = 12, kBothRangesOut = 13, kSpanTooSmall = 14;
constexpr std::uint8_t kTooHigh = 3, kTooLow = 4;
constexpr std::uint8_t kMultidrop = 11, kNotFixed = 9, kInvalidCode = 11, kInvalidUnits = 12;
constexpr std::uint8_t kNoEarlierEvent = 29;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

const DeviceVariableMap* deviceVariable(const ProcessContext& c, std::uint32_t code) {
  return code < c.map.deviceVariables.size() ? &c.map.deviceVariables[code] : nullptr;
}
std::uint32_t assigned(const ProcessContext& c, std::size_t slot) {
  return static_cast<std::uint32_t>(c.values.get(c.map.assignments[slot]));
}
double valueOf(const ProcessContext& c, std::string_view name) {
  return name.empty() ? 0 : c.values.get(name);
}
bool writeProtected(const ProcessContext& c) { return valueOf(c, c.map.writeProtect) == 1; }

// Units and value of the device variable a code selects; the unused record for none.
void unitsAndValue(const ProcessContext& c, std::uint32_t code, ByteWriter& out) {
  const DeviceVariableMap* dv = deviceVariable(c, code);
  out.u8(dv ? static_cast<std::uint32_t>(c.values.get(dv->units)) : kNotUsed);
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
    out.u8(dv ? static_cast<std::uint32_t>(c.values.get(dv->classification)) : 0);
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
    out.u8(dv ? static_cast<std::uint32_t>(c.values.get(dv->classification)) : 0);
    unitsAndValue(c, code, out);
    if (!dv) {
      out.u8(0x30);  // bad, constant
      continue;
    }
    const auto quality = static_cast<std::uint32_t>(c.values.get(dv->quality));
    const auto limit = static_cast<std::uint32_t>(c.values.get(dv->limit));
    const auto family = static_cast<std::uint32_t>(c.values.get(dv->familyStatus));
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

std::uint8_t readOutputInfo(ProcessContext& c, ByteWriter& out) {
  const DeviceVariableMap* dv = deviceVariable(c, assigned(c, 0));
  out.u8(static_cast<std::uint32_t>(valueOf(c, c.map.alarm)));
  out.u8(static_cast<std::uint32_t>(valueOf(c, c.map.transferFunction)));
  out.u8(dv ? static_cast<std::uint32_t>(c.values.get(dv->units)) : kNotUsed);
  out.f32(valueOf(c, c.map.upperRange));
  out.f32(valueOf(c, c.map.lowerRange));
  out.f32(valueOf(c, c.map.damping));
  out.u8(static_cast<std::uint32_t>(valueOf(c, c.map.writeProtect)));
  out.u8(static_cast<std::uint32_t>(valueOf(c, c.map.distributor)));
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
  if (!dv || units != static_cast<std::uint32_t>(c.values.get(dv->units))) return kInvalidSelection;
  if (writeProtected(c)) return kWriteProtected;
  const double high = valueOf(c, dv->upperLimit), low = valueOf(c, dv->lowerLimit);
  const bool lowerOut = lower > high || lower<low, upperOut = upper> high || upper < low;
  if (lowerOut && upperOut) return kBothRangesOut;
  if (lower > high) return kLowerRangeTooHigh;
  if (lower < low) return kLowerRangeTooLow;
  if (upper > high) return kUpperRangeTooHigh;
  if (upper < low) return kUpperRangeTooLow;
  c.values.set(c.map.upperRange, upper);
  c.values.set(c.map.lowerRange, lower);
  c.command.writes = true;
  out.u8(units);
  out.f32(upper);
  out.f32(lower);
  return std::abs(upper - lower) < valueOf(c, dv->minimumSpan) ? kSpanTooSmall : kSuccess;
}

// 0 leaves the fixed current mode; any other current fixes the loop at it.
std::uint8_t fixCurrent(ProcessContext& c, ByteWriter& out) {
  ByteReader in(c.command.data);
  const double current = in.f32();
  if (c.state.profile.pollingAddress != 0) return kMultidrop;
  if (current != 0 && current > 21.6) return kTooHigh;
  if (current != 0 && !(current >= 3.6)) return kTooLow;
  c.state.fixedCurrent = current != 0;
  if (c.state.fixedCurrent) c.values.set(c.map.loopCurrent, current);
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
  std::uint8_t minRequest;
  ProcessHandler handler;
  std::uint8_t replyBytes;  // the longest reply's data
};
constexpr ProcessCommand kProcessCommands[] = {
    {1, 0, readPv, 5},
    {2, 0, readCurrentAndPercent, 8},
    {3, 0, readDynamicVariables, 24},
    {8, 0, readClassifications, 4},
    {9, 1, readDeviceVariablesWithStatus, 33},
    {14, 0, readSensorInfo, 16},
    {15, 0, readOutputInfo, 18},
    {33, 1, readDeviceVariables, 24},
    {34, 4, writeDamping, 4},
    {35, 9, writeRangeValues, 9},
    {40, 4, fixCurrent, 4},
    {44, 1, writePvUnits, 1},
    {45, 4, trimCurrent, 4},
    {46, 4, trimCurrent, 4},
    {50, 0, readAssignments, 4},
    {51, 4, writeAssignments, 4},
    {53, 2, writeDeviceVariableUnits, 2},
};

// Handlers check their request's length first: a short one answers response code 5.
template <std::size_t I>
std::uint8_t guarded(ProcessContext& c, ByteWriter& out) {
  constexpr const ProcessCommand& command = kProcessCommands[I];
  if (c.command.data.size() < command.minRequest) return kTooFewBytes;
  return command.handler(c, out);
}
template <std::size_t... I>
constexpr auto guardedTable(std::index_sequence<I...>) {
  return std::array<std::pair<std::uint16_t, ProcessHandler>, sizeof...(I)>{
      std::pair<std::uint16_t, ProcessHandler>{kProcessCommands[I].number, &guarded<I>}...};
}
constexpr auto kGuarded = guardedTable(std::make_index_sequence<std::size(kProcessCommands)>());

// ---- the model Vireo 3x R2 ------------------------------------------------------------------

constexpr DeviceVariableMap kVireoDeviceVariables[] = {
    {"level_value", "level_units", "level_Classification", "level_PDQ", "level_LS", "level_Status",
     "level_USL", "level_LSL", "level_MinimumSpan"},
    {"volume_value", "volume_units", "volume_Classification", "volume_PDQ", "volume_LS",
     "volume_Status", "volume_USL", "volume_LSL", "volume_MinimumSpan"},
    {"ifclvl_value", "level_units", "level_Classification", "ifclvl_PDQ", "ifclvl_LS",
     "ifclvl_Status", "level_USL", "level_LSL", "level_MinimumSpan"},
    {"ifcvol_value", "volume_units", "volume_Classification", "ifcvol_PDQ", "ifcvol_LS",
     "volume_Status", "volume_USL", "volume_LSL", "volume_MinimumSpan"},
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
    .echoStart = "startIndex",
    .echoSamples = kVireoEchoSamples,
    .earlierEvent = {"Status_event_local", "Time_Occurred", "Occurred_units", "Duration",
                     "Duration_units"},
    .history = kVireoHistory,
};

constexpr const ProcessMap* kMaps[] = {&kVireo3xR2};

}  // namespace

const ProcessMap* processMapFor(std::string_view driverProgId) {
  const std::string_view project = driverProgId.substr(0, driverProgId.find('.'));
  for (const ProcessMap* m : kMaps)
    if (m->project == project) return m;
  return nullptr;
}

std::size_t processReplyBytes(std::uint16_t number) {
  for (const ProcessCommand& c : kProcessCommands)
    if (c.number == number) return c.replyBytes;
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
                       dv.upperLimit, dv.lowerLimit, dv.minimumSpan}))
      return true;
  return any(map.assignments) || any(map.statusWords) || any(map.earlierEvent) ||
         any(map.echoSamples) ||
         any(std::array{map.loopCurrent, map.percentRange, map.upperRange, map.lowerRange,
                        map.damping, map.transferFunction, map.alarm, map.writeProtect,
                        map.distributor, map.channelFlags, map.sensorSerial, map.echoStart});
}

ProcessHandler findProcessCommand(std::uint16_t number) {
  for (const auto& [n, handler] : kGuarded)
    if (n == number) return handler;
  return nullptr;
}

std::uint8_t echoSample(std::size_t index) {
  auto peak = [&](double at, double height, double width) {
    const double d = (static_cast<double>(index) - at) / width;
    return height * std::exp(-d * d);
  };
  const double noise = static_cast<double>((index * 37) % 11);
  const double v = 18 + noise + peak(20, 210, 3) + peak(150, 170, 4) + peak(300, 110, 5);
  return static_cast<std::uint8_t>(std::min(v, 255.0));
}

std::uint8_t prepareDeviceCommand(const ProcessMap& map, ProcessValues& values,
                                  std::uint16_t number, std::span<const std::uint8_t> request,
                                  std::size_t& historyRead) {
  if (number == 145 && request.size() >= 3 && !map.echoSamples.empty()) {
    const std::size_t start = static_cast<std::size_t>(request[1]) << 8 | request[2];
    for (std::size_t k = 0; k < map.echoSamples.size(); ++k)
      values.set(map.echoSamples[k], echoSample(start + k));
  }
  if (number == 218) historyRead = 0;  // a history read starts with the present status
  if (number == 220 && !map.earlierEvent[0].empty()) {
    if (historyRead >= map.history.size()) return kNoEarlierEvent;
    const HistoryEvent& e = map.history[historyRead++];
    values.set(map.earlierEvent[0], e.status);
    values.set(map.earlierEvent[1], e.occurred);
    values.set(map.earlierEvent[2], e.occurredUnits);
    values.set(map.earlierEvent[3], e.duration);
    values.set(map.earlierEvent[4], e.durationUnits);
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
