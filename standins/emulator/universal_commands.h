// The universal and common-practice commands the emulated device answers itself, as one table
// of handlers over the device's state: identity (0, 11, 21), polling address and loop
// configuration (6, 7), message, tag, descriptor, date, final assembly number and long tag
// (12, 13, 16 to 20, 22), the configuration-changed flag (38) and the additional status (48).
// Every other command number is left to the device driver's DD definition.
//
// A handler writes the response data and answers the response code; the caller drops the data
// of an error code. A request shorter than a command's minimum answers response code 5, or
// nothing at all for the commands that match a tag (11, 21). A command above the device's
// universal revision is not in the table for it. Handlers validate before they store: a
// refused request changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "standins/emulator/device_profile.h"

namespace HartEmulator {

class ByteWriter;

// The response codes the emulator gives of itself.
inline constexpr std::uint8_t kSuccess = 0;
inline constexpr std::uint8_t kInvalidSelection = 2;
inline constexpr std::uint8_t kTooFewBytes = 5;
inline constexpr std::uint8_t kCounterMismatch = 9;
inline constexpr std::uint8_t kNotImplemented = 64;

// What the device keeps between requests.
struct DeviceState {
  DeviceProfile profile;                // identity, texts and addresses as they now are
  std::array<bool, 2> configChanged{};  // per master: [0] secondary, [1] primary
  // Per master, the command 48 bytes it last echoed or was last sent; always as many as
  // profile.additionalStatus holds (sizeAdditionalStatus sizes them together).
  std::array<std::vector<std::uint8_t>, 2> statusSeen;
  bool fixedCurrent = false;       // the loop current is fixed (command 40)
  std::size_t historyRead = 0;     // earlier events answered since the present status was read
  bool historyEmptied = false;     // a reset emptied the history of earlier events
  bool rejectionMaturing = false;  // an echo rejection profile is being built
};

// The request as a handler sees it.
struct CommandContext {
  std::span<const std::uint8_t> data;
  bool primaryMaster = true;
  bool wrongIdentity = false;  // the identity block names another device ID
  bool silent = false;         // set by a handler that must not answer
  bool writes = false;         // set by a handler that changed the configuration
};

using CommandHandler = std::uint8_t (*)(DeviceState&, CommandContext&, ByteWriter&);

struct UniversalCommand {
  std::uint16_t number;
  std::uint8_t minRevision;  // the lowest universal revision that has the command
  std::uint8_t minRequest;   // request bytes below this answer response code 5
  CommandHandler handler;
  std::uint8_t replyBytes;  // the reply's data at universal revision 7 (see universalReplyBytes)
};

// The table entry of a command for a device of the given universal revision, or null.
const UniversalCommand* findUniversalCommand(std::uint16_t number, int universalRevision);
// The data bytes of the command's reply for the device: the table's, except where the
// universal revision or the profile decides (identity, 6, 38, 48).
std::size_t universalReplyBytes(const UniversalCommand& c, const DeviceProfile& p);

// The identity block of command 0, 11 and 21 for the device.
void writeIdentity(const DeviceProfile& p, bool wrongIdentity, ByteWriter& out);
// The device's long address as its identity block gives it.
std::array<std::uint8_t, 5> deviceLongAddress(const DeviceProfile& p);
// True for the response codes that carry data (warnings) besides 0.
bool carriesData(std::uint8_t responseCode);
// True when the master should read command 48: the status bytes differ from what it saw
// (the operating mode byte, 7, aside).
bool moreStatusAvailable(const DeviceState& s, bool primaryMaster);
// The one place that sizes the command 48 status bytes: the bytes and both masters' record of
// them take that size together (bytes added are 0; the records of a new device start at 0).
void sizeAdditionalStatus(DeviceState& s, std::size_t bytes);

}  // namespace HartEmulator
