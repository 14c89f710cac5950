// The audit trail of written values: commands that write to the emulated device, the frame's
// audit trail recording what changed, and the value cache behind it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/registry/registry.h"
#include "stdlib/comm/download_audit.h"
#include "stdlib/comm/tests/comm_fixture.h"
#include "stdlib/infra/xml_converter.h"
#include "testing/comm_wrapper_probe.h"
#include "testing/doubles/recording_audit_trail.h"
#include "testing/registry_values.h"

namespace comm_tests {
namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

constexpr std::string_view kAuditLibraryKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";

// The download's audit state for one test, cleared again at its end.
class DownloadAudit {
 public:
  DownloadAudit(bool active, bool transactionOpen) {
    VXRHCRVH__000Vav::AuditDownloadActive(active);
    VXRHCRVH__000Vav::AuditDownloadTransactionOpen(transactionOpen);
  }
  ~DownloadAudit() {
    VXRHCRVH__000Vav::AuditDownloadActive(false);
    VXRHCRVH__000Vav::AuditDownloadTransactionOpen(false);
  }
  DownloadAudit(const DownloadAudit&) = delete;
  DownloadAudit& operator=(const DownloadAudit&) = delete;
};

class AuditTest : public CommTest {
 protected:
  AuditTest() {
    business->parentContainer(trail);
    business->systemTag("TT");
    auditMode(2);
  }
  ~AuditTest() override {
    plat::registry().createKey(kAuditLibraryKey).removeValue("AuditTrailMode");
    comm->ComponentModel(nullptr);
  }

  // The driver setting, read when the wrapper joins its component model.
  void auditMode(std::uint32_t mode) {
    testing_support::setDword(plat::registry().createKey(kAuditLibraryKey), "AuditTrailMode", mode);
    comm->ComponentModel(model.get());
  }
  void connected() { connect(); }
  // Command 6: writes the polling address (0, so that the device stays where it is) and the
  // loop current mode, which the device echoes.
  void write(std::int32_t mode) {
    address->Value(Variant(0));
    loopMode->Value(Variant(mode));
    auto t = transaction({ref(address), ref(loopMode)},
                         {ref(responseCode), ref(deviceStatus), ref(address), ref(loopMode)});
    ASSERT_TRUE(comm->ExecuteCommand(6, t.get()));
    ASSERT_EQ(comm->LastResult(), VXRHartComps::BI_SUCCESS);
  }
  // The event document of a written value, with its old value unless that is missing.
  std::string event(const ComPtr<_CVariable>& v, const Variant& old = Variant::missing()) {
    VXRHCRVH__000Vav::clsXmlConverter converter;
    converter.ComponentModel(model.get());
    return "Event TT " + converter.xmlAUTDeviceVariableEvents(v.get(), "", v->Value(), old);
  }
  bool cached(std::string_view name) const {
    return CommWrapperProbe::ValueCache(*comm).Contains(name);
  }

  ComPtr<testing_support::RecordingAuditTrail> trail =
      plat::makeObject<testing_support::RecordingAuditTrail>();
  ComPtr<_CVariable> address = variable("poll_address", ddvTUnsigned, 1);
  ComPtr<_CVariable> loopMode = variable("loop_mode", ddvTUnsigned, 1);
  ComPtr<_CVariable> responseCode = variable("response_code", ddvTUnsigned, 1);
  ComPtr<_CVariable> deviceStatus = variable("device_status", ddvTUnsigned, 1);
};

using Calls = std::vector<std::string>;

TEST_F(AuditTest, ChangedWrittenValuesAreRecordedInOneTransaction) {
  connected();
  write(1);
  EXPECT_EQ(trail->calls(), (Calls{"Open TT", event(address), event(loopMode), "Close TT"}))
      << "a value not yet cached has changed, with no old value";

  trail = plat::makeObject<testing_support::RecordingAuditTrail>();
  business->parentContainer(trail);
  write(1);
  EXPECT_TRUE(trail->calls().empty()) << "nothing changed: no transaction";

  write(0);
  EXPECT_EQ(trail->calls(), (Calls{"Open TT", event(loopMode, Variant(1)), "Close TT"}));
}

TEST_F(AuditTest, StatusItemsOfTheReplyAreNeverCached) {
  connected();
  write(1);
  EXPECT_TRUE(cached("poll_address"));
  EXPECT_TRUE(cached("loop_mode"));
  EXPECT_FALSE(cached("response_code"));
  EXPECT_FALSE(cached("device_status"));
}

TEST_F(AuditTest, InsideADownloadOnlyItsOpenTransactionRecords) {
  connected();
  {
    DownloadAudit download(true, false);
    write(1);
    EXPECT_TRUE(trail->calls().empty());
  }
  {
    DownloadAudit download(true, true);
    write(0);
    EXPECT_EQ(trail->calls(), (Calls{event(loopMode, Variant(1))}))
        << "the download's transaction, neither opened nor closed here";
  }
}

TEST_F(AuditTest, ARefusedTransactionLeavesTheChangeToBeRecordedLater) {
  connected();
  trail->answerOpen(false);
  write(1);
  EXPECT_EQ(trail->calls(), (Calls{"Open TT"}));
  EXPECT_FALSE(cached("poll_address"));
  EXPECT_FALSE(cached("loop_mode"));

  trail->answerOpen(true);
  write(1);
  EXPECT_EQ(trail->calls(),
            (Calls{"Open TT", "Open TT", event(address), event(loopMode), "Close TT"}));
}

TEST_F(AuditTest, WithoutTheFramesAuditTrailNothingIsCached) {
  business->parentContainer(nullptr);
  connected();
  write(1);
  EXPECT_EQ(CommWrapperProbe::ValueCache(*comm).Count(), 0);
}

class AuditModeTest : public AuditTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(AuditModeTest, RecordsNothingAndCachesNothing) {
  auditMode(GetParam());
  connected();
  write(1);
  write(0);
  EXPECT_TRUE(trail->calls().empty());
  EXPECT_EQ(CommWrapperProbe::ValueCache(*comm).Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(OtherModes, AuditModeTest, ::testing::Values(0u, 1u));

}  // namespace
}  // namespace comm_tests
