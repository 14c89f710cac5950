// The frame takes the channel away from an online instance whose disconnect the channel will not
// carry out: the release still ends, the instance lets go of the channel, stays usable and is
// freed (the leak check of the sanitizer build sees what is not).
#include <gtest/gtest.h>

#include <string>

#include "standins/frame/hart_channel.h"
#include "testing/reach/reach.h"
#include "testing/reach/reach_instance.h"

namespace {

using testing_support::reach::ReachInstance;
using Kind = FdtFrame::ChannelFault::Kind;

// Far less than the instance's own waits for a device; far more than a release takes.
constexpr std::uint32_t kReleaseLimitMs = 60'000;

struct RefusedDisconnect {
  const char* name;
  Kind kind;
};

constexpr RefusedDisconnect kRefusedDisconnects[] = {
    {"Refused", Kind::Refuse},
    {"AnsweredEmpty", Kind::EmptyAnswer},
    {"Raised", Kind::RaiseError},
};

std::string lastCall(ReachInstance& dtm, const std::string& prefix) {
  std::string last;
  for (const std::string& call : dtm.frame().calls())
    if (call.starts_with(prefix)) last = call;
  return last;
}

class CommunicationRelease : public ::testing::TestWithParam<RefusedDisconnect> {};

TEST_P(CommunicationRelease, ADisconnectTheChannelWillNotCarryOutStillEndsTheRelease) {
  ReachInstance dtm(testing_support::reach::reachDrivers().front());
  ASSERT_TRUE(dtm.configured());
  ASSERT_TRUE(dtm.connect());
  FdtFrame::ChannelFault fault;
  fault.kind = GetParam().kind;
  fault.on = FdtFrame::RequestKind::Disconnect;
  fault.times = -1;  // every disconnect, however often asked
  dtm.channel().addFault(fault);

  auto online = dtm.face<FDT::IDtm>();
  const std::size_t from = dtm.mark();
  FDT::FdtBool ok = 0;
  ASSERT_TRUE(plat::succeeded(online->PrepareToReleaseCommunication(&ok)));
  ASSERT_NE(ok, 0);
  EXPECT_TRUE(dtm.waitFor(from, ReachInstance::event("OnPreparedToReleaseCommunication"), {},
                          kReleaseLimitMs));
  EXPECT_EQ(lastCall(dtm, ReachInstance::event("OnOnlineStateChanged")),
            ReachInstance::event("OnOnlineStateChanged") + "0");
  ok = 0;
  EXPECT_TRUE(plat::succeeded(online->ReleaseCommunication(&ok)));
  EXPECT_NE(ok, 0) << "the instance keeps the channel it was asked to let go";

  // The instance takes a channel again and comes online on it (and goes once more through a
  // release its channel will not disconnect when it is freed).
  EXPECT_TRUE(dtm.connect());
}

// A frame that releases the communication and then gives the instance up without
// PrepareToRelease: the instance is freed all the same, with everything it holds (the leak check
// of the sanitizer build sees what is not), and lets go of the frame.
TEST(InstanceRelease, AnInstanceGivenUpAfterItsCommunicationIsReleasedIsFreed) {
  ReachInstance dtm(testing_support::reach::reachDrivers().front());
  // What holds the frame while no instance does.
  const auto references = [&] {
    plat::Unknown* frame = static_cast<FDT::IFdtContainer*>(&dtm.frame());
    frame->AddRef();
    return frame->Release();
  };
  const std::uint32_t alone = references();
  ASSERT_TRUE(dtm.configured());
  ASSERT_TRUE(dtm.connect());
  auto online = dtm.face<FDT::IDtm>();
  FDT::FdtBool ok = 0;
  const std::size_t from = dtm.mark();
  ASSERT_TRUE(plat::succeeded(online->PrepareToReleaseCommunication(&ok)));
  EXPECT_TRUE(dtm.waitFor(from, ReachInstance::event("OnPreparedToReleaseCommunication"), {},
                          kReleaseLimitMs));
  ok = 0;
  EXPECT_TRUE(plat::succeeded(online->ReleaseCommunication(&ok)));
  EXPECT_NE(ok, 0);
  online = nullptr;
  EXPECT_GT(references(), alone) << "the instance holds its frame";
  dtm.abandon();
  EXPECT_EQ(references(), alone) << "the instance is gone and let go of the frame";
}

INSTANTIATE_TEST_SUITE_P(Disconnects, CommunicationRelease,
                         ::testing::ValuesIn(kRefusedDisconnects),
                         [](const ::testing::TestParamInfo<RefusedDisconnect>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
