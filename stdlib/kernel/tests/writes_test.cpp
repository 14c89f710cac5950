// Writing variables: to the device with its outcomes, locally, with the frame's audit trail,
// and with a secret's value kept out of the trace.
#include "stdlib/kernel/tests/kernel_fixture.h"
#include "testing/doubles/recording_audit_trail.h"

namespace kernel_tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class WriteTest : public KernelTest {
 protected:
  void SetUp() override {
    initialize();
    holdTagCompanions();
    db->WriteValue(def("__VXR__DATASETSTATE").get(), plat::Variant(0));
  }
  std::int32_t dataSetState() { return stored("__VXR__DATASETSTATE")->Value().toI4(); }
  void writeTag(std::string_view value) {
    kernel->WriteVariable(def("tag").get(), plat::Variant(value));
  }
  std::vector<std::uint8_t> tagBytes() { return testing_support::packedText("TTTTTTTT", 8); }
  void enableAudit() {
    kernel->AuditTrail(trail.get());
    kernel->AuditTrailMode(1);
    kernel->SystemTag("DTM1");
    kernel->PendingAuditTrail(def("tag").get(), "<edit/>");
  }
  plat::ComPtr<testing_support::RecordingAuditTrail> trail =
      plat::makeObject<testing_support::RecordingAuditTrail>();
};

TEST_F(WriteTest, ASuccessfulDeviceWriteReportsItsStatusAndModifiesTheDataSet) {
  reply(18, tagBytes());
  writeTag("NEW");
  EXPECT_THAT(exchanges(), ElementsAre("ExecuteCommand 18"));
  EXPECT_EQ(guiCalls("ResponseCodeError").size(), 1u);
  EXPECT_EQ(dataSetState(), 1);
  // The device echoes the written tag: the stored tag is written, not to be written again.
  EXPECT_FALSE(stored("tag")->ToBeWritten());
  EXPECT_THAT(traceLines(), Contains("TraceStack: > Val: NEW"));
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_WriteVariable: Exit(2)"));
}

TEST_F(WriteTest, AResponseCodeReadsTheVariableBack) {
  reply(18, tagBytes(), 7);
  reply(13, testing_support::packedText("OLD", 8));
  writeTag("NEW");
  EXPECT_THAT(exchanges(), ElementsAre("ExecuteCommand 18", "ExecuteCommand 13"));
  EXPECT_EQ(stored("tag")->Value().toText(), "OLD");
  EXPECT_FALSE(stored("tag")->ToBeWritten());
  EXPECT_EQ(guiCalls("ResponseCodeError").size(), 1u);
  EXPECT_THAT(objectErrors(), IsEmpty());
  EXPECT_EQ(dataSetState(), 1);
}

TEST_F(WriteTest, ACommunicationErrorReadsBackAndReportsItem4) {
  reply(18, {}, 0, 0x82);
  reply(13, testing_support::packedText("OLD", 8));
  writeTag("NEW");
  EXPECT_THAT(objectErrors(), ElementsAre("tag 4"));
  EXPECT_TRUE(guiCalls("ResponseCodeError").empty());
  EXPECT_EQ(dataSetState(), 0);
}

TEST_F(WriteTest, AVariableWithoutWriteCommandKeepsTheValue) {
  kernel->WriteVariable(def("orphan").get(), plat::Variant(2.5));
  EXPECT_DOUBLE_EQ(stored("orphan")->Value().toR8(), 2.5);
  EXPECT_FALSE(stored("orphan")->ToBeWritten());
  EXPECT_THAT(objectErrors(), ElementsAre("orphan 4"));
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_WriteVariable: Exit(1)"));
  EXPECT_THAT(exchanges(), IsEmpty());
}

TEST_F(WriteTest, AnIllegalValueOrAReadOnlyVariableIsNotWritten) {
  kernel->WriteVariable(def("pv_unit").get(), plat::Variant(99));
  kernel->WriteVariable(def("pv").get(), plat::Variant(1.0));
  EXPECT_THAT(objectErrors(), ElementsAre("pv_unit 5", "pv 5"));
  EXPECT_NE(stored("pv_unit")->Value().toI4(), 99);
  EXPECT_THAT(exchanges(), IsEmpty());
}

TEST_F(WriteTest, ALocalWriteStoresRunsRelationsAndSendsNothing) {
  kernel->WriteVariable(def("local_counter").get(), plat::Variant(3));
  EXPECT_EQ(stored("local_counter")->Value().toI4(), 3);
  EXPECT_TRUE(stored("local_counter")->IsChecked());
  EXPECT_EQ(dataSetState(), 1);
  EXPECT_THAT(traceLines(), Contains("AddStack: [ IDDKernel_ExecuteRelations"));
  db->WriteValue(def("__VXR__DATASETSTATE").get(), plat::Variant(0));
  kernel->WriteVariable(def("__VXR__LastCommunicationError").get(), plat::Variant("x"));
  EXPECT_EQ(dataSetState(), 0);
  EXPECT_THAT(exchanges(), IsEmpty());
}

TEST_F(WriteTest, AnAnnouncedEditIsAuditedOnce) {
  enableAudit();
  reply(18, tagBytes());
  writeTag("NEW");
  writeTag("NEWER");
  EXPECT_THAT(trail->calls(), ElementsAre("Open DTM1", "Event DTM1 <edit/>", "Close DTM1"));
}

TEST_F(WriteTest, AnAuditedWriteThatFailsClosesItsTransaction) {
  enableAudit();
  reply(18, tagBytes(), 7);
  writeTag("NEW");
  EXPECT_THAT(trail->calls(), ElementsAre("Open DTM1", "Close DTM1"));
}

TEST_F(WriteTest, AnAuditedWriteThatRaisesClosesItsTransaction) {
  enableAudit();
  reply(18, tagBytes());
  comm->decoder([](VXRHartTypes::_CTransaction*, const std::vector<std::uint8_t>&) {
    plat::raiseError(55, "test", "decoding failed");
  });
  EXPECT_EQ(testing_support::errorOf([&] { writeTag("NEW"); }), 55);
  EXPECT_THAT(trail->calls(), ElementsAre("Open DTM1", "Close DTM1"));
}

TEST_F(WriteTest, ASecretValueIsMaskedInTheTrace) {
  reply(150, {});
  kernel->WriteVariable(def("password").get(), plat::Variant("s3cret"));
  EXPECT_THAT(traceLines(), Contains("TraceStack: > Val: ********"));
  for (const std::string& line : traceLines()) EXPECT_THAT(line, Not(testing::HasSubstr("s3cret")));
}

}  // namespace
}  // namespace kernel_tests
