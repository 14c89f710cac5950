// The frame's cost per HART transaction: reading the DTM's data-exchange request, and a whole
// transaction through the channel (request, device, response document, delivery on the timer)
// with a thousand DTM connections open on one channel.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/win/win.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_device.h"
#include "standins/frame/channel_request.h"
#include "standins/frame/fuzz/fuzz_entries.h"
#include "standins/frame/hart_channel.h"
#include "testing/manual_clock.h"

namespace {

class CountingEvents final : public plat::Implements<FDT::IFdtCommunicationEvents> {
 public:
  std::size_t answers = 0;
  plat::HRESULT OnAbort(std::string_view) override { return plat::S_OK; }
  plat::HRESULT OnConnectResponse(std::string_view, std::string_view) override {
    ++answers;
    return plat::S_OK;
  }
  plat::HRESULT OnDisconnectResponse(std::string_view, std::string_view) override {
    return plat::S_OK;
  }
  plat::HRESULT OnTransactionResponse(std::string_view, std::string_view doc) override {
    benchmark::DoNotOptimize(doc.data());
    ++answers;
    return plat::S_OK;
  }
};

void ReadDataExchangeRequest(benchmark::State& state) {
  const std::string doc = FdtFrame::fuzz::dataExchangeRequestDocument(
      31, "HART1", std::vector<std::uint8_t>{0x07, 0xD0, 1, 2, 3, 4, 5, 6, 7, 8});
  FdtFrame::ChannelRequest r;
  for (auto _ : state) benchmark::DoNotOptimize(FdtFrame::readChannelRequest(doc, r));
}

void TransactionThroughTheChannel(benchmark::State& state) {
  testing_support::ScopedManualClock clock;
  HartEmulator::HartDevice device(HartEmulator::DeviceProfile{}, nullptr);
  auto channel = plat::makeObject<FdtFrame::HartChannel>();
  auto events = plat::makeObject<CountingEvents>();
  channel->attach(&device);
  const auto connections = static_cast<unsigned>(state.range(0));
  for (unsigned i = 0; i < connections; ++i) {
    std::int16_t ok = 0;
    channel->ConnectRequest(events.get(), "c", FdtFrame::kHartProtocolId,
                            FdtFrame::fuzz::connectRequestDocument("TT", 0), &ok);
  }
  plat::pumpMessagesFor(100);
  const std::string last = "HART" + std::to_string(connections);
  const std::string doc = FdtFrame::fuzz::dataExchangeRequestDocument(1, last, {});
  std::size_t n = 0;
  for (auto _ : state) {
    std::int16_t ok = 0;
    channel->TransactionRequest("t", doc, &ok);
    plat::pumpMessagesFor(10);
    if (++n % 4096 == 0) device.clearTranscript();
  }
  if (events->answers != connections + n) state.SkipWithError("answers were lost");
  channel->detach(&device);
}

}  // namespace

BENCHMARK(ReadDataExchangeRequest);
BENCHMARK(TransactionThroughTheChannel)->Arg(1)->Arg(1000);
BENCHMARK_MAIN();
