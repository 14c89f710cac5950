// The process-value commands of the universal and common-practice sets that a device model's
// profile maps onto its driver's variables: the primary variable and loop current (1, 2, 3),
// classifications and device variables (8, 9, 33), sensor and output information (14, 15),
// damping, range values and units (34, 35, 44, 53), the fixed current mode and its trims (40,
// 45, 46) and the dynamic variable assignments (50, 51); and the device procedures that a
// model's device-specific commands need (the echo curve block of a start index, the history's
// events, a history reset, an echo rejection profile that matures), each model naming its own
// commands for them.
//
// A ProcessMap names, per field, the variable of the model's driver that holds it; its values
// live where the device keeps the driver's values (ProcessValues). A device whose profile names
// no model with a map answers none of these commands itself: they stay with its driver's DD
// definitions, as before.
//
// The device's universal revision decides the layouts: from revision 6 on command 15 ends in the
// analog channel flags and command 9 exists; revision 5 has neither. The range of command 15 and
// 35 (units, upper and lower value, transfer function) is the primary variable's: a device
// variable that names range fields of its own has them, the others share the map's. Handlers
// validate before they store: a refused request changes nothing. Codes of device variables
// outside the map answer response code 2 (53: 11, invalid device variable code).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "standins/emulator/universal_commands.h"

namespace HartEmulator {

// Where the values of the model's variables are kept, by variable name.
class ProcessValues {
 public:
  virtual ~ProcessValues() = default;
  virtual double get(std::string_view name) = 0;
  virtual void set(std::string_view name, double value) = 0;
};

// The variables of one device variable (by its code).
// A name left out is empty: the device has no such variable.
struct DeviceVariableMap {
  std::string_view value = {}, units = {}, classification = {}, quality = {}, limit = {},
                   familyStatus = {};
  std::string_view upperLimit = {}, lowerLimit = {}, minimumSpan = {};
  // The range of commands 15 and 35 while this is the primary variable; empty fields are the
  // map's (rangeUnits: the device variable's units).
  std::string_view rangeUnits = {}, upperRange = {}, lowerRange = {}, transferFunction = {};
};

// One earlier event of the history, newest first.
struct HistoryEvent {
  std::uint16_t status;
  double occurred;
  std::uint8_t occurredUnits;
  double duration;
  std::uint8_t durationUnits;
};

struct ProcessMap;
struct EchoCurveRecord;

// A device procedure runs before the driver's definition of its command answers: it puts the
// values the reply carries and moves the device's state on. Answers 0 to go on, or the response
// code to answer instead.
struct ProcedureContext {
  const ProcessMap& map;
  ProcessValues& values;
  DeviceState& state;
  std::span<const std::uint8_t> request;
};
using DeviceProcedure = std::uint8_t (*)(ProcedureContext&);
struct ProcedureEntry {
  std::uint16_t command;
  DeviceProcedure run;
};

// The procedures a map can name.
namespace procedures {
// The block of map.echoSamples of the echo curve (echo_curves.h) from the start index in request
// bytes 1 and 2.
std::uint8_t echoBlock(ProcedureContext& c);
// The summary words of the echo curve into the variables they name.
std::uint8_t echoSummary(ProcedureContext& c);
// The curve's echoes into map.echoList, as distances or, while map.echoListMode holds
// map.echoListLevels, as levels (echo_curves.h).
std::uint8_t echoList(ProcedureContext& c);
// The present status is read: the earlier events start again from the newest.
std::uint8_t historyStart(ProcedureContext& c);
// The next earlier event; response code 29 after the last.
std::uint8_t earlierEventOrNone(ProcedureContext& c);
// The next later event than the one answered last; response code 29 at the newest (or before
// any earlier event was answered).
std::uint8_t laterEventOrNone(ProcedureContext& c);
// The next earlier event; after the last, the status map.noEventStatus with zero times and
// response code 0.
std::uint8_t earlierEventOrNoEvent(ProcedureContext& c);
// Request byte 0 is the reset type; map.historyReset empties the history, others are accepted.
std::uint8_t reset(ProcedureContext& c);
// A new echo rejection profile at the location of request bytes 0 to 3: its maturity starts at 0.
std::uint8_t rejectionProfile(ProcedureContext& c);
// The rejection profile's state: its maturity rises by map.maturityStep with each read, to 100,
// when the rejection status becomes map.rejectionDone.
std::uint8_t rejectionState(ProcedureContext& c);
}  // namespace procedures

// As a device variable's map: a name left out is empty, the device has no such variable.
struct ProcessMap {
  std::string_view project;  // the driver's project name, the prefix of its ProgIDs
  // The project of an earlier revision's driver the same map serves (empty: none).
  std::string_view earlierProject = {};
  std::array<std::string_view, 4> assignments = {};  // the codes of PV, SV, TV and QV
  std::span<const DeviceVariableMap> deviceVariables = {};
  std::string_view loopCurrent = {}, percentRange = {}, upperRange = {}, lowerRange = {},
                   damping = {}, transferFunction = {};
  std::string_view alarm = {}, writeProtect = {}, distributor = {}, channelFlags = {},
                   sensorSerial = {};
  // Command 48's device-specific status 0 and 1.
  std::array<std::string_view, 2> statusWords = {};
  // The device procedures of the model's commands (none: the definitions answer alone).
  std::span<const ProcedureEntry> procedures = {};
  // The echo curve (echo_curves.h): its record, and for a block the driver's definition answers,
  // the request's start index and the samples of the reply.
  const EchoCurveRecord* echoCurve = nullptr;
  std::string_view echoStart = {};
  std::span<const std::string_view> echoSamples = {};
  // The echo list the curve's echoes make (procedures::echoList): the variables of their
  // positions, the variable of the list's mode and its value that lists levels.
  std::span<const std::string_view> echoList = {};
  std::string_view echoListMode = {};
  double echoListLevels = 0;
  // The earlier events: the reply's variables, in the order of HistoryEvent; the status of "no
  // event"; the reset type that empties the history.
  std::array<std::string_view, 5> earlierEvent = {};
  std::span<const HistoryEvent> history = {};
  std::uint16_t noEventStatus = 0;
  std::int32_t historyReset = -1;
  // The echo rejection profile: the location requested and saved, the rejection status with its
  // value once the profile is complete, the maturity and its rise with each read.
  std::string_view rejectionRequest = {}, rejectionLocation = {}, rejectionStatus = {},
                   maturity = {};
  std::int32_t rejectionDone = 0;
  std::int32_t maturityStep = 25;
};

// The map of the project whose driver a profile names ("Project.DDDataModel"), or null.
const ProcessMap* processMapFor(std::string_view driverProgId);

// What a process command sees besides the request.
struct ProcessContext {
  const ProcessMap& map;
  ProcessValues& values;
  DeviceState& state;
  CommandContext& command;
};
using ProcessHandler = std::uint8_t (*)(ProcessContext&, ByteWriter&);
// The handler of a process command for a device of that universal revision, or null.
ProcessHandler findProcessCommand(std::uint16_t number, int universalRevision);
// The data bytes of a process command's longest reply at that universal revision (four device
// variables for 9 and 33); 0 for a command that is none.
std::size_t processReplyBytes(std::uint16_t number, int universalRevision);

// Before the driver's definition of a device-specific command answers: runs the procedure the
// map names for the command, if any. Answers 0 to go on, or the response code to answer instead.
std::uint8_t prepareDeviceCommand(const ProcessMap& map, ProcessValues& values, DeviceState& state,
                                  std::uint16_t number, std::span<const std::uint8_t> request);
// The command 48 bytes the two status words take: a device with a map has at least these.
inline constexpr std::size_t kStatusWordBytes = 4;
// Puts the two status words into the command 48 bytes (sized to kStatusWordBytes first where
// they are fewer).
void putStatusWords(const ProcessMap& map, ProcessValues& values, DeviceState& state);
// Whether the map names the variable (in any of its fields).
bool mapsVariable(const ProcessMap& map, std::string_view name);

}  // namespace HartEmulator
