// The cost of one exchange: command 0 from the universal table, a device-specific command
// (masked, float and packed items) from the driver's DD definition, and the Kestrel R2's
// strapping-table read, whose transaction the request's selector bytes pick among twenty.
#include <benchmark/benchmark.h>

#include <memory>

#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_device.h"
#include "standins/emulator/tests/test_driver.h"
#include "testing/registered_servers.h"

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

// The last of the twenty transactions of 183: the flow table's points 19 and 20.
void KestrelStrappingTableExchange(benchmark::State& state) {
  testing_support::registerServersForProcess({"VXRHCRV00005600E20301"});
  HartDevice device(readProfile(builtinProfile("VXRHCRV00005600E20301")));
  const std::uint8_t selector[] = {1, 18};
  Request r;
  r.address.isLong = true;
  r.address.longAddr = device.longAddress();
  r.command = 183;
  r.data = selector;
  if (device.exchange(r).responseCode() != 0) state.SkipWithError("183 is not answered");
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(device.exchange(r));
    if (++n % 4096 == 0) device.clearTranscript();
  }
}

}  // namespace

BENCHMARK(CommandZeroExchange);
BENCHMARK(DeviceSpecificExchange);
BENCHMARK(CommandZeroFrameExchange);
BENCHMARK(KestrelStrappingTableExchange);
