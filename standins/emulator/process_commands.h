// The process-value commands of the universal and common-practice sets that a device model's
// profile maps onto its driver's variables: the primary variable and loop current (1, 2, 3),
// classifications and device variables (8, 9, 33), sensor and output information (14, 15),
// damping, range values and units (34, 35, 44, 53), the fixed current mode and its trims (40,
// 45, 46) and the dynamic variable assignments (50, 51); and the device-specific procedures
// that a model's generic commands need (the echo curve block of a start index, the history's
// earlier events).
//
// A ProcessMap names, per field, the variable of the model's driver that holds it; its values
// live where the device keeps the driver's values (ProcessValues). A device whose profile names
// no model with a map answers none of these commands itself: they stay with its driver's DD
// definitions, as before.
//
// Layouts are those of universal revision 6. Handlers validate before they store: a refused
// request changes nothing. Codes of device variables outside the map answer response code 2.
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
struct DeviceVariableMap {
  std::string_view value, units, classification, quality, limit, familyStatus;
  std::string_view upperLimit, lowerLimit, minimumSpan;
};

// One earlier event of the history, newest first.
struct HistoryEvent {
  std::uint16_t status;
  double occurred;
  std::uint8_t occurredUnits;
  double duration;
  std::uint8_t durationUnits;
};

struct ProcessMap {
  std::string_view project;  // the driver's project name, the prefix of its ProgIDs
  std::array<std::string_view, 4> assignments;  // the codes of PV, SV, TV and QV
  std::span<const DeviceVariableMap> deviceVariables;
  std::string_view loopCurrent, percentRange, upperRange, lowerRange, damping, transferFunction;
  std::string_view alarm, writeProtect, distributor, channelFlags, sensorSerial;
  std::array<std::string_view, 2> statusWords;  // command 48's device-specific status 0 and 1
  // Command 145: the request's start index and the 24 samples of the reply.
  std::string_view echoStart;
  std::span<const std::string_view> echoSamples;
  // Command 220: the reply's variables, in the order of HistoryEvent.
  std::array<std::string_view, 5> earlierEvent;
  std::span<const HistoryEvent> history;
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
// The handler of a process command, or null.
ProcessHandler findProcessCommand(std::uint16_t number);
// The data bytes of a process command's longest reply (four device variables for 9 and 33);
// 0 for a command that is none.
std::size_t processReplyBytes(std::uint16_t number);

// Before the driver's definition of a device-specific command answers: puts the values its reply
// carries (the echo block at the requested start index; the next earlier event). Answers 0 to
// go on, or the response code to answer instead (29 after the last earlier event).
std::uint8_t prepareDeviceCommand(const ProcessMap& map, ProcessValues& values,
                                  std::uint16_t number, std::span<const std::uint8_t> request,
                                  std::size_t& historyRead);
// The sample at a position of the emulated echo curve: a fiducial, the level and the end of the
// probe over a low noise floor.
std::uint8_t echoSample(std::size_t index);
// The command 48 bytes the two status words take: a device with a map has at least these.
inline constexpr std::size_t kStatusWordBytes = 4;
// Puts the two status words into the command 48 bytes (sized to kStatusWordBytes first where
// they are fewer).
void putStatusWords(const ProcessMap& map, ProcessValues& values, DeviceState& state);
// Whether the map names the variable (in any of its fields).
bool mapsVariable(const ProcessMap& map, std::string_view name);

}  // namespace HartEmulator
