#include "standins/emulator/fuzz/fuzz_entries.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_device.h"
#include "standins/emulator/tests/test_driver.h"

namespace HartEmulator::fuzz {

namespace {

// A HART 7 device with the small driver, at polling address 0 and its long address.
HartDevice& device() {
  static HartDevice* d = [] {
    DeviceProfile p;
    p.additionalStatus.assign(25, 0x11);
    return new HartDevice(p, std::make_unique<DriverCommands>(HartEmulatorTest::makeSmallDriver()));
  }();
  return *d;
}

}  // namespace

void answerRequestFrame(const std::uint8_t* data, std::size_t size) {
  HartDevice& d = device();
  std::uint8_t out[300];
  std::uint32_t delay = 0;
  d.exchangeFrame({data, size}, out, delay);
  // The same request at the device's own long address, so that the commands run.
  DecodedRequest r = decodeRequest({data, size});
  if (r.error == RequestError::None) {
    r.request.address.isLong = true;
    r.request.address.longAddr = d.longAddress();
    d.exchange(r.request);
  }
  // The bytes after the first as the data of the command the first names (0xFF: the 16-bit
  // command 1000), so that the command decoders see any data, whatever the frame's check.
  if (size >= 1) {
    Request raw;
    raw.address.isLong = true;
    raw.address.longAddr = d.longAddress();
    raw.command = data[0] == 0xFF ? 1000 : data[0];
    raw.expanded = raw.command > 255;
    raw.data = std::span<const std::uint8_t>(data + 1, std::min<std::size_t>(size - 1, 255));
    d.exchange(raw);
  }
  d.clearTranscript();
}

void readProfileText(const std::uint8_t* data, std::size_t size) {
  try {
    readProfile(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const ProfileError&) {
  }
}

}  // namespace HartEmulator::fuzz
