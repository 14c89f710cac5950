// One emulated HART field device: it answers requests at its polling or long address from
// its profile, its own universal-command table and its driver's DD commands, injects the
// profile's faults and keeps a transcript of every exchange.
//
// An exchange, in order:
// - A request for another address gets no answer (a long address compares without the master
//   and burst bits; the all-zero long address reaches the device for commands 11 and 21).
// - The faults of the command (and those for every command) apply in the order given; each
//   counts down its times and is gone at 0. A silence fault sends nothing. A response-code
//   fault with an error code (busy is code 32) answers that code without running the command,
//   one with a warning code runs it and sends its data under that code.
// - Otherwise the command runs: the table of universal commands first, then, for a model with
//   a process map (process_commands.h), its process commands, the echo curve commands it
//   answers itself (echo_curves.h) and the procedures of its device-specific commands, then the
//   driver's DD definition, else response code 64. Values
//   the map names live in the driver's values, or in the device where the driver has none. A 16-bit
//   command (through command 31) carries its number after the two status bytes of the reply, also
//   in an error reply. A command that changes the configuration sets the configuration-changed bit
//   for both masters and, from HART 6 on, counts the configuration change counter up. A write
//   that changes a unit converts the values the device keeps in it (unit_conversion.h).
// - The device status is the profile's status bits, the fault's status bits, configuration
//   changed (0x40) and more status available (0x10) for the requesting master, and loop
//   current fixed (0x08) while command 40 holds the loop. The command 48
//   bytes are sized once when the device is made (at least the two status words of a model
//   with a process map), together with each master's record of them.
// - Then the reply is cut by the short-reply fault's bytes and the corrupt fault's byte is
//   XORed; the delay faults add up to the reply's delay, which the caller waits on its clock
//   (the device never waits). A wrong-identity fault makes the reply (and an identity block)
//   name a device ID with every bit inverted.
// - The exchange is added to the transcript with the clock's ticks.
//
// An exchange allocates nothing but the transcript's growth. Not thread-safe: one thread uses
// a device.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "standins/emulator/device_profile.h"
#include "standins/emulator/hart_frame.h"
#include "standins/emulator/universal_commands.h"

namespace HartEmulator {

class DriverCommands;
class DeviceValues;
class UnitConversion;
struct ProcessMap;

struct Reply {
  bool silent = false;
  std::uint32_t delayMs = 0;
  std::array<std::uint8_t, 5> longAddress{};  // the address the reply names
  std::uint8_t size = 0;
  std::array<std::uint8_t, 255> payload{};  // response code, device status, [16-bit number], data

  std::span<const std::uint8_t> bytes() const { return {payload.data(), size}; }
  std::uint8_t responseCode() const { return size > 0 ? payload[0] : 0; }
  std::uint8_t deviceStatus() const { return size > 1 ? payload[1] : 0; }
};

struct Exchange {
  std::uint64_t ticks = 0;
  Address address;
  std::uint16_t command = 0;
  bool expanded = false;
  std::uint8_t requestSize = 0;
  std::array<std::uint8_t, 255> request{};
  Reply reply;

  std::span<const std::uint8_t> requestBytes() const { return {request.data(), requestSize}; }
};

class HartDevice {
 public:
  // Loads the profile's driver (by the ProgID of its data model; a copy of the commands the
  // thread keeps, driver_commands.h), checks its faults and puts
  // its values. Every fault of the profile is a ProfileError of the line that set it: a driver
  // that cannot be loaded, a value whose name neither the driver nor the model's process map
  // knows, a text the variable does not take, a value its enumeration does not list (unless
  // the profile says "unlisted"), a value without a driver to take it, a corrupted offset past
  // the longest reply of its command.
  explicit HartDevice(DeviceProfile profile);
  // The same with the driver's commands loaded by the caller (null for none: the profile's texts
  // that are no numbers, of variables the process map does not name, are then left out).
  HartDevice(DeviceProfile profile, std::unique_ptr<DriverCommands> driver);
  ~HartDevice();

  Reply exchange(const Request& request);
  // Decodes a request frame and encodes the reply frame into out: answers the frame's size, 0
  // for silence or a frame that does not decode (nothing is recorded for that).
  std::size_t exchangeFrame(std::span<const std::uint8_t> frame, std::span<std::uint8_t> out,
                            std::uint32_t& delayMs);

  void addFault(const Fault& f) {
    state_.profile.faults.push_back(f);
    asMade_ = false;
  }
  void clearFaults() {
    state_.profile.faults.clear();
    asMade_ = false;
  }
  // Nothing has changed the device since it was made: no exchange (answered or not), no fault
  // added or cleared. (Its driver's values set through driver() are not seen here.)
  bool asMade() const { return asMade_; }

  const std::vector<Exchange>& transcript() const { return transcript_; }
  // One line per exchange: ticks, address, command, request and reply bytes in hexadecimal.
  std::string transcriptText() const;
  void clearTranscript() { transcript_.clear(); }

  const DeviceState& state() const { return state_; }
  std::array<std::uint8_t, 5> longAddress() const { return deviceLongAddress(state_.profile); }
  DriverCommands* driver() { return driver_.get(); }

 private:
  bool addressed(const Request& r) const;
  void setUp();
  void checkFaults() const;
  void putValues();
  // The bytes of the longest reply to the command (kEveryCommand: to any command).
  std::size_t longestReply(int command) const;

  DeviceState state_;
  std::unique_ptr<DriverCommands> driver_;
  const ProcessMap* process_ = nullptr;  // the process commands of the driver's model
  std::unique_ptr<DeviceValues> values_;
  std::unique_ptr<UnitConversion> units_;  // with a driver that names unit relations
  std::vector<Exchange> transcript_;
  bool asMade_ = true;
};

// Devices nobody has changed yet, kept on the thread for the next use of an equal profile (a
// harness that runs instance after instance of the same drivers). While a KeptDevices is
// installed on the thread:
// - takeDevice(profile) hands out the kept device of an equal profile, else makes one (the
//   constructor's ProfileError passes through);
// - giveBack(device) keeps a device of its that is as made (asMade()) for the next take; one
//   that changed goes, and a new one of its profile is made at once in its place (so that the
//   run that used a device leaves as many objects as it found; an error making it is left for
//   the next take to meet). Only a device the keeper handed out comes back into it.
// The keeper holds the devices of its kMostProfiles profiles used last.
// Without a keeper, takeDevice makes a device and giveBack lets it go. Keepers nest: the one
// made last on the thread serves until it goes.
class KeptDevices {
 public:
  static constexpr std::size_t kMostProfiles = 16;

  KeptDevices();
  ~KeptDevices();
  KeptDevices(const KeptDevices&) = delete;
  KeptDevices& operator=(const KeptDevices&) = delete;

 private:
  friend std::unique_ptr<HartDevice> takeDevice(const DeviceProfile& profile);
  friend void giveBack(std::unique_ptr<HartDevice> device);
  struct Kept {
    DeviceProfile profile;
    std::unique_ptr<HartDevice> spare;  // as made, for the next take
    const HartDevice* out = nullptr;    // the one handed out, until it comes back
  };
  std::vector<Kept> kept_;  // the profile used last at the end
  KeptDevices* previous_;
};

std::unique_ptr<HartDevice> takeDevice(const DeviceProfile& profile);
void giveBack(std::unique_ptr<HartDevice> device);

}  // namespace HartEmulator
