// The profile of one emulated HART device: its identity, addresses, texts, status, the device
// driver whose DD commands it answers, values by DD name and the faults it injects; and the
// reader of the profile's text form.
//
// The text form has one setting per line: a keyword and its arguments, separated by blanks. A
// text argument with blanks is written in double quotes ("" inside stands for one quote);
// numbers are decimal or hexadecimal with 0x. Empty lines and lines starting with # are
// skipped. Keywords (each may appear once, except value and fault; later lines win):
//
//   universal 5|6|7            universal command revision (the command 0 layout); default 7
//   manufacturer N             manufacturer identification code (16 bits; HART 5: low byte)
//   device_type N              expanded device type (16 bits; HART 5: the low byte)
//   device_id N                three-byte device ID
//   device_revision N, software_revision N, hardware_revision N (0-31), signalling N (0-7),
//   flags N, preambles N, response_preambles N, device_variables N, config_counter N,
//   extended_status N, distributor N, device_profile N, final_assembly N (24 bits)
//   polling_address N          0-63; default 0
//   loop_current_mode N        0 or 1; default 1
//   tag TEXT, descriptor TEXT, message TEXT   packed texts of 8, 16 and 32 characters
//   long_tag TEXT              up to 32 Latin-1 characters
//   date DAY MONTH YEAR
//   status N                   device status bits always set (besides the ones the device keeps)
//   additional_status N...     the command 48 status bytes, 1 to 25 of them; default 9 zeros
//   driver PROGID              the driver's data model, created by its ProgID
//   answers values|bytes       how the device answers the emulator program: by bytes (the
//                              default), or by named values, each item of a reply named by the
//                              DD variable its driver's command decodes it to (needs a driver)
//   value NAME TEXT [unlisted] the value of the DD variable NAME over its DD default (needs
//                              a driver); the device refuses a name neither its driver nor
//                              its model's process map knows, a text the variable's type does
//                              not take, and a value of an enumeration that the enumeration
//                              does not list, unless the line ends in "unlisted" (a real
//                              device can hold such a value)
//   fault COMMAND KIND [ARGS] [times N]
//                              COMMAND is a number or * (every command); KIND and ARGS are
//                              response RC | status BITS | busy N | silence | delay MS |
//                              wrong_identity | short N | corrupt OFFSET XOR; without times
//                              the fault lasts (busy N lasts N requests); the device refuses
//                              a corrupt OFFSET that lies past the command's longest reply
//
// readProfile throws ProfileError with the line number and what is wrong; nothing is returned
// for a text with an error. What only the device can judge (a value, the driver, a corrupted
// offset) it refuses when it is made, with a ProfileError of the line that set it: the
// profile keeps the line of its driver, of each value and of each fault (0 for those not read
// from a text).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace HartEmulator {

enum class FaultKind : std::uint8_t {
  ResponseCode,
  StatusBits,
  Silence,
  Delay,
  WrongIdentity,
  ShortReply,
  Corrupt,
};

inline constexpr int kEveryCommand = -1;
inline constexpr int kAlways = -1;
inline constexpr std::uint8_t kBusy = 32;

struct Fault {
  int command = kEveryCommand;
  FaultKind kind = FaultKind::ResponseCode;
  std::uint32_t arg = 0;   // code, bits, milliseconds, bytes cut or corrupted offset
  std::uint32_t arg2 = 0;  // corrupt: the XOR pattern
  int times = kAlways;     // requests it still applies to
  int line = 0;            // the profile line that set it

  bool operator==(const Fault&) const = default;
};

struct DeviceProfile {
  int universalRevision = 7;
  std::uint16_t manufacturer = 0x37;
  std::uint16_t deviceType = 0x37E2;
  std::uint32_t deviceId = 0x000001;
  std::uint8_t deviceRevision = 1;
  std::uint8_t softwareRevision = 1;
  std::uint8_t hardwareRevision = 1;
  std::uint8_t signalling = 0;
  std::uint8_t flags = 0;
  std::uint8_t preambles = 5;
  std::uint8_t responsePreambles = 5;
  std::uint8_t deviceVariables = 4;
  std::uint16_t configCounter = 1;
  std::uint8_t extendedStatus = 0;
  std::uint16_t distributor = 0x37;
  std::uint8_t deviceProfile = 1;
  std::uint32_t finalAssembly = 0;
  std::uint8_t pollingAddress = 0;
  std::uint8_t loopCurrentMode = 1;
  std::string tag = "EMULATED";
  std::string longTag;
  std::string descriptor;
  std::string message;
  int day = 1, month = 1, year = 2024;
  std::uint8_t status = 0;
  std::vector<std::uint8_t> additionalStatus = std::vector<std::uint8_t>(9, 0);
  std::string driver;
  bool answersValues = false;
  std::vector<std::pair<std::string, std::string>> values;
  std::vector<Fault> faults;
  // Where the settings above came from: the line of the driver, of each value (by position;
  // a value past the end has line 0), and the names whose value may lie outside their
  // enumeration ("unlisted").
  int driverLine = 0;
  int answersLine = 0;
  std::vector<int> valueLines;
  std::vector<std::string> unlisted;

  bool operator==(const DeviceProfile&) const = default;
};

// what() is "line N: " and the reason; a file that cannot be read is line 0.
class ProfileError : public std::runtime_error {
 public:
  ProfileError(int line, const std::string& reason)
      : std::runtime_error("line " + std::to_string(line) + ": " + reason),
        line_(line),
        reason_(reason) {}
  int line() const { return line_; }
  const std::string& reason() const { return reason_; }

 private:
  int line_;
  std::string reason_;
};

DeviceProfile readProfile(std::string_view text);
// Reads a profile file; a file that cannot be read is a ProfileError of line 0.
DeviceProfile loadProfile(const std::string& path);

}  // namespace HartEmulator
