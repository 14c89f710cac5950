// The emulator as the outside HART communication emulator program the library talks to when
// emulation is on: its classes under the program's class identifiers (the record of one
// transaction, the list of named values, the communication class that starts a transaction),
// answering from the emulated devices attached here.
//
// StartTransaction takes the record's Command and RequestData (hexadecimal byte text; blanks
// and other separators between the pairs are skipped), hands the request to the attached
// device whose polling address is the record's PollingAddr (or to the only attached device),
// at the device's own long address from the primary master, and writes the reply as
// ResponseData (response code, device status, for a 16-bit command its number, the data; two
// digits a byte, separated by blanks) with ResponseType 0. A device whose profile says
// "answers values" answers a reply with response code 0 and data with ResponseType 1 as well:
// ResponseInfo then holds, for each name the record's ResponseInfo proposed (every name when it
// proposed none), the value of the reply item its driver's command decodes into the DD variable
// of that name; names the reply does not carry are left out (a reply with another response
// code, or without data, stays bytes, since named values carry no status). CommandStatus is 3 once
// the record holds its answer, 2 while a delayed answer is pending. Then it calls Finisched on the
// record's Callback with the record: at once, or, when the device's reply has a delay, from a
// timer of the calling thread after that delay. A device that stays silent, or no device, never
// calls back and leaves CommandStatus as it was. Every transaction handed to a device is kept
// in the thread's record of received transactions. RequestData that is no hexadecimal byte
// text makes StartTransaction fail with E_INVALIDARG and changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace HartEmulator {

// The values of CommandStatus the program sets.
inline constexpr std::int32_t kStatusPending = 2;
inline constexpr std::int32_t kStatusFinished = 3;

// A transaction as the program received it.
struct ReceivedTransaction {
  std::int16_t command = 0;
  std::vector<std::uint8_t> request;
  std::string longAddr;
  std::int16_t pollingAddr = 0;
  bool answeredByValues = false;  // ResponseType 1
};

class HartDevice;

// Adds the program's three classes to the class table (once per process).
void registerEmulatorProgram();
// The devices the program answers for, on the calling thread; a device detaches itself when
// it is destroyed by detachDevice only, so detach before destroying.
void attachDevice(HartDevice* device);
void detachDevice(HartDevice* device);
// The transactions the program handed to a device on the calling thread, oldest first.
const std::vector<ReceivedTransaction>& receivedTransactions();
void clearReceivedTransactions();

}  // namespace HartEmulator
