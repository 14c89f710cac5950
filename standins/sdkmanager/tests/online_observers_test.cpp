// Observers of the online data set of a Vireo connected to its emulated device: a value not yet
// read is read when its observation is enabled, in the line's own time and once, the GUI
// manager's refresh cycle reads what ages again, new device values reach Update with the
// alternating states of a dynamic value, and a device that stops answering or a DTM that is
// not connected shows in the state.
#include "standins/emulator/device_profile.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_device.h"
#include "standins/sdkmanager/tests/sdk_manager_fixture.h"

namespace sdk_manager_tests {
namespace {

using SdkTypeCatalog::sdkAOStatus;
using SdkTypeCatalog::sdkAOStatusExt;
using SdkTypeCatalog::sdkAOValue;

constexpr std::uint16_t kReadFinalAssemblyNumber = 16;
// Device-specific commands of the Vireo: the first point of the level table, the level offset.
constexpr std::uint16_t kReadFirstLevelPoint = 253, kReadLevelOffset = 133;

std::vector<std::int32_t> numbers(const RecordingCallback& c) {
  std::vector<std::int32_t> out;
  for (const auto& u : c.updates) out.push_back(u.value.toI4());
  return out;
}

class OnlineObservers : public SdkManagerTest {
 protected:
  void SetUp() override { connectedInstance(); }
  // Lets the clock run, a second at a time, until the callback holds n updates (at most a
  // minute); false when it never does.
  static bool updatesReach(const RecordingCallback& callback, std::size_t n) {
    for (int i = 0; i < 60 && callback.updates.size() < n; ++i) plat::pumpMessagesFor(1000);
    return callback.updates.size() >= n;
  }
  std::size_t sent(std::uint16_t command) const {
    std::size_t n = 0;
    for (const auto& e : line->device.transcript()) n += e.command == command;
    return n;
  }
  // Every answer of the device comes that late, once what the connection started is done.
  void slowLine(std::uint32_t ms) {
    plat::pumpMessagesFor(5000);
    line->device.clearTranscript();
    HartEmulator::Fault delay;
    delay.kind = HartEmulator::FaultKind::Delay;
    delay.arg = ms;
    line->device.addFault(delay);
  }
  // Lets the clock run, 10 ms at a time, until the callback holds an update (at most ten
  // seconds); answers the milliseconds that took.
  static std::uint64_t msUntilUpdated(const RecordingCallback& callback) {
    const std::uint64_t start = plat::currentClock().ticks();
    for (int i = 0; i < 1000 && callback.updates.empty(); ++i) plat::pumpMessagesFor(10);
    return plat::currentClock().ticks() - start;
  }
};

TEST_F(OnlineObservers, ADynamicValueIsReadByTheRefreshCycleAndEachNewValueTurnsItsState) {
  auto value = plat::makeObject<RecordingCallback>();
  auto status = plat::makeObject<RecordingCallback>();
  observe(observer(sdkATonline, "level_value", sdkAOValue).get(), value.get());
  observe(observer(sdkATonline, "level_value", sdkAOStatus).get(), status.get());
  // The connection read the level: it is delivered inside Enable.
  ASSERT_EQ(value->updates.size(), 1u);
  EXPECT_EQ(numbers(*status), std::vector<std::int32_t>{6});

  line->device.driver()->setValue("level_value", "12.5");
  ASSERT_TRUE(updatesReach(*value, 2)) << "the cycle reads the level once its value ages";
  EXPECT_FLOAT_EQ(value->updates[1].value.toR4(), 12.5f);
  line->device.driver()->setValue("level_value", "13.75");
  ASSERT_TRUE(updatesReach(*value, 3));
  EXPECT_FLOAT_EQ(value->updates[2].value.toR4(), 13.75f);
  EXPECT_EQ(numbers(*status), (std::vector<std::int32_t>{6, 7, 6}));
}

TEST_F(OnlineObservers, AValueNotYetReadIsReadOnce) {
  auto value = plat::makeObject<RecordingCallback>();
  auto status = plat::makeObject<RecordingCallback>();
  observe(observer(sdkATonline, "final_assembly_number", sdkAOValue).get(), value.get());
  observe(observer(sdkATonline, "final_assembly_number", sdkAOStatus).get(), status.get());
  EXPECT_TRUE(value->updates.empty()) << "an online value that is not there is not known";
  EXPECT_EQ(numbers(*status), std::vector<std::int32_t>{0}) << "before the first read";
  ASSERT_TRUE(updatesReach(*value, 1));
  EXPECT_EQ(value->updates[0].value.toI4(),
            static_cast<std::int32_t>(line->device.state().profile.finalAssembly));
  EXPECT_EQ(numbers(*status), (std::vector<std::int32_t>{0, 5})) << "a static value";
  // Once read, it is read no more.
  const std::size_t reads = sent(kReadFinalAssemblyNumber);
  EXPECT_EQ(reads, 1u);
  plat::pumpMessagesFor(15000);
  EXPECT_EQ(sent(kReadFinalAssemblyNumber), reads);
  EXPECT_EQ(value->updates.size(), 1u);
}

// The read starts with the enable, not at the refresh cycle's next collection, and its value
// comes with the device's answer; a collection while the answer is on its way does not read
// the variable a second time.
TEST_F(OnlineObservers, AValueNotYetReadComesWithTheAnswerOfItsOneRead) {
  constexpr std::uint32_t kAnswerMs = 1500;  // longer than the cycle waits between collections
  slowLine(kAnswerMs);
  auto value = plat::makeObject<RecordingCallback>();
  observe(observer(sdkATonline, "final_assembly_number", sdkAOValue).get(), value.get());
  const std::uint64_t took = msUntilUpdated(*value);
  ASSERT_EQ(value->updates.size(), 1u);
  // The kernel reads what the variable depends on first.
  const std::size_t exchanges = line->device.transcript().size();
  EXPECT_GE(took, kAnswerMs * exchanges);
  EXPECT_LE(took, kAnswerMs * exchanges + 20) << "the answers' time and no wait for a collection";
  plat::pumpMessagesFor(3000);
  EXPECT_EQ(sent(kReadFinalAssemblyNumber), 1u);
}

// Reads wait for the one before them to end; one whose observation went meanwhile is not made.
TEST_F(OnlineObservers, AValueWhoseObservationWentBeforeItsTurnIsNotRead) {
  slowLine(300);
  auto first = plat::makeObject<RecordingCallback>();
  auto second = plat::makeObject<RecordingCallback>();
  observe(observer(sdkATonline, "LvlPt01", sdkAOValue).get(), first.get());
  ComPtr<ISDKObserver> offset = observer(sdkATonline, "LevelOffset", sdkAOValue);
  const SDKHANDLE h = observe(offset.get(), second.get());
  plat::pumpMessagesFor(100);
  EXPECT_EQ(sent(kReadFirstLevelPoint), 1u) << "the first read is on the line";
  EXPECT_EQ(sent(kReadLevelOffset), 0u) << "the second waits for it";
  EXPECT_EQ(offset->Disable(h), plat::S_OK);
  EXPECT_EQ(offset->Detach(h), plat::S_OK);
  plat::pumpMessagesFor(5000);
  EXPECT_EQ(first->updates.size(), 1u);
  EXPECT_TRUE(second->updates.empty());
  EXPECT_EQ(sent(kReadLevelOffset), 0u);
}

// A pass delivers the new values before the other attributes: an observer that waits for the
// availability of a variable read for it has the value by then, whatever order it attached in.
TEST_F(OnlineObservers, TheValueComesBeforeTheAvailabilityItMakes) {
  auto callback = plat::makeObject<RecordingCallback>();
  observe(observer(sdkATonline, "final_assembly_number", SdkTypeCatalog::sdkAOAvailable).get(),
          callback.get(), 5);
  observe(observer(sdkATonline, "final_assembly_number", sdkAOValue).get(), callback.get(), 1);
  ASSERT_EQ(callback->updates.size(), 1u);
  EXPECT_EQ(callback->updates[0].value.toI4(), 0) << "not read yet";
  ASSERT_TRUE(updatesReach(*callback, 3));
  std::vector<SDKHANDLE> order;
  for (const auto& u : callback->updates) order.push_back(u.handle);
  EXPECT_EQ(order, (std::vector<SDKHANDLE>{5, 1, 5}));
  EXPECT_EQ(callback->updates[1].value.vt(), plat::VT_I4);
  EXPECT_EQ(callback->updates[2].value.toI4(), 1);
}

TEST_F(OnlineObservers, ASilentDeviceShowsTheFailedReadWithItsCodeAndText) {
  // The value observed asks for the reads; its state tells how they went.
  auto value = plat::makeObject<RecordingCallback>();
  auto status = plat::makeObject<RecordingCallback>();
  observe(observer(sdkATonline, "level_value", sdkAOValue).get(), value.get());
  observe(observer(sdkATonline, "level_value", sdkAOStatusExt).get(), status.get());
  HartEmulator::Fault silence;
  silence.kind = HartEmulator::FaultKind::Silence;
  line->device.addFault(silence);
  ASSERT_TRUE(updatesReach(*status, 2));
  const Variant& failed = status->updates.back().value;
  ASSERT_EQ(failed.vt(), plat::VT_ARRAY | plat::VT_VARIANT);
  EXPECT_EQ(failed.array().get(0).toI4(), SdkTypeCatalog::sdkObserverStatusError);
  EXPECT_NE(failed.array().get(1).toI4(), 0) << "the communication error";
  const std::string text = failed.array().get(2).toText();
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find('|'), std::string::npos) << "the text's part in the language: " << text;
}

TEST_F(OnlineObservers, ADtmThatIsNotConnectedShowsTheCommunicationState) {
  auto status = plat::makeObject<RecordingCallback>();
  observe(observer(sdkATonline, "level_value", sdkAOStatus).get(), status.get());
  ASSERT_EQ(numbers(*status), std::vector<std::int32_t>{6});
  disconnect();
  ASSERT_FALSE(status->updates.empty());
  EXPECT_EQ(status->updates.back().value.toI4(), SdkTypeCatalog::sdkObserverStatusComError);
}

}  // namespace
}  // namespace sdk_manager_tests
