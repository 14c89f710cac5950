// The cost of one exchange: command 0 from the universal table, and a device-specific command
// (masked, float and packed items) from the driver's DD definition.
#include <benchmark/benchmark.h>

#include <memory>

#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_device.h"
#include "standins/emulator/tests/test_driver.h"

namespace {

using namespace HartEmulator;

HartDevice makeDevice() {
  return HartDevice(DeviceProfile{},
                    std::make_unique<DriverCommands>(HartEmulatorTest::makeSmallDriver()));
}

void run(benchmark::State& state, std::uint16_t command) {
  HartDevice device = makeDevice();
  Request r;
  r.address.isLong = true;
  r.address.longAddr = device.longAddress();
  r.command = command;
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(device.exchange(r));
    if (++n % 4096 == 0) device.clearTranscript();
  }
}

void CommandZeroExchange(benchmark::State& state) { run(state, 0); }
void DeviceSpecificExchange(benchmark::State& state) { run(state, 130); }

void CommandZeroFrameExchange(benchmark::State& state) {
  HartDevice device = makeDevice();
  const std::uint8_t frame[] = {0xFF, 0xFF, 0x02, 0x80, 0x00, 0x00, 0x82};
  std::uint8_t out[300];
  std::uint32_t delay = 0;
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(device.exchangeFrame(frame, out, delay));
    if (++n % 4096 == 0) device.clearTranscript();
  }
}

}  // namespace

BENCHMARK(CommandZeroExchange);
BENCHMARK(DeviceSpecificExchange);
BENCHMARK(CommandZeroFrameExchange);
