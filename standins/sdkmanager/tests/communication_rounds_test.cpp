// The frame takes the channel away from a connected instance and gives it one again, as a frame
// does when its user disconnects and connects: each release waits for the instance's own
// answer of that round, and at its end the instance is freed with everything it holds (the
// leak check of the sanitizer build sees what is not).
#include "standins/sdkmanager/tests/sdk_manager_fixture.h"

namespace sdk_manager_tests {
namespace {

class CommunicationRounds : public SdkManagerTest {
 protected:
  // The references held on the frame; the instance holds it while it lives.
  std::uint32_t frameReferences() {
    plat::Unknown* container = static_cast<FDT::IFdtContainer*>(frame.get());
    container->AddRef();
    return container->Release();
  }
  // Lets the manual clock run for a while: nothing the instance waits for is left.
  static void runClock() {
    for (int i = 0; i < 100; ++i) plat::pumpMessagesFor(100);
  }
};

TEST_F(CommunicationRounds, AChannelReleasedAndSetAgainLeavesNothingAliveAtTheEnd) {
  const std::uint32_t alone = frameReferences();
  connectedInstance();
  ASSERT_FALSE(HasFatalFailure());
  runClock();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    disconnect();
    EXPECT_EQ(stored(sdkATonline, "__VXR__DTMOnlineState").toI4(), 0) << "no channel";
    connect();
    ASSERT_FALSE(HasFatalFailure()) << "online again on the new channel";
    runClock();
  }
  EXPECT_GT(frameReferences(), alone) << "the instance holds its frame";
  endInstance();
  EXPECT_EQ(frameReferences(), alone) << "the instance is gone and let go of the frame";
}

}  // namespace
}  // namespace sdk_manager_tests
