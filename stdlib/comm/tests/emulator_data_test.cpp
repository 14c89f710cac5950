#include <gtest/gtest.h>

#include "stdlib/comm/tests/comm_fixture.h"
#include "testing/error_of.h"

namespace comm_tests {
namespace {

using VXRHCRVH__000Vav::CDDCommEmulatorData;
using VXRHCRVH__000Vav::CDDCommEmulCallBack;

TEST(EmulatorData, LongAddressIsHeldAsASixteenBitNumber) {
  testing_support::EmulatedLine line;  // the emulator program's lists
  auto d = plat::makeObject<CDDCommEmulatorData>();
  EXPECT_TRUE(d->RequestInfo());
  EXPECT_TRUE(d->ResponseInfo());
  EXPECT_EQ(d->LongAddr(), "0");
  struct Case {
    const char* text;
    std::int32_t error;
    const char* after;
  };
  const Case cases[] = {{"12", 0, "12"},   {"0012", 0, "12"},  {"", 13, "12"},
                        {"abc", 13, "12"}, {"32768", 6, "12"}, {"-5", 0, "-5"}};
  for (const Case& c : cases) {
    EXPECT_EQ(testing_support::errorOf([&] { d->LongAddr(c.text); }), c.error) << c.text;
    EXPECT_EQ(d->LongAddr(), c.after) << c.text;
  }
}

TEST(EmulatorData, TagDataKeepsTextsAndObjects) {
  auto d = plat::makeObject<CDDCommEmulatorData>();
  d->TagData(Variant("invoke"));
  EXPECT_EQ(d->TagData().toText(), "invoke");
  ComPtr<plat::Unknown> other =
      plat::query<plat::Unknown>(static_cast<CommEmulatorApp::CommunicationData*>(
          plat::makeObject<CDDCommEmulatorData>().get()));
  d->TagDataRef(Variant::dispatch(other));
  EXPECT_EQ(d->TagData().objectPtr(), other.get()) << "the same object, not a copy";
}

TEST(EmulatorData, FinischedRaisesOnFinishedOncePerCall) {
  struct Owner final : VXRHCRVH__000Vav::EmulCallBackEvents {
    std::vector<CommEmulatorApp::CommunicationData*> seen;
    void OnFinished(CommEmulatorApp::CommunicationData* o) override { seen.push_back(o); }
  } owner;
  auto cb = plat::makeObject<CDDCommEmulCallBack>();
  auto d = plat::makeObject<CDDCommEmulatorData>();
  cb->Finisched(d.get());  // nobody listens yet
  cb->Advise(&owner);
  cb->Finisched(d.get());
  ASSERT_EQ(owner.seen.size(), 1u);
  EXPECT_EQ(owner.seen[0], d.get());
  cb->Advise(nullptr);
}

}  // namespace
}  // namespace comm_tests
