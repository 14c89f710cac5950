// The device status document: the device status byte and the additional status of command 48
// rated by the status classes of their bits.
#include "stdlib/fdt12/tests/diagnosis_fixture.h"
#include "testing/business_object_probe.h"

namespace diagnosis_tests {
namespace {

using namespace VXRHartTypes;
using ::testing::ElementsAre;

constexpr std::string_view kHead =
    "<?xml version=\"1.0\"?>\n<FDT xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

std::string document(std::string_view flag, std::string_view information) {
  return std::string(kHead) + "<DtmDeviceStatus status=\"" + std::string(flag) + "\">" +
         std::string(information) + "</DtmDeviceStatus></FDT>";
}
std::string entry(int index, std::string_view name, std::string_view descriptor) {
  return "<fdt:EnumeratorEntry index=\"" + std::to_string(index) + "\" name=\"" +
         std::string(name) + "\" descriptor=\"" + std::string(descriptor) + "\"/>";
}
std::string information(std::initializer_list<std::string> entries) {
  std::string out = "<fdt:StatusInformation>";
  for (const auto& e : entries) out += e;
  return out + "</fdt:StatusInformation>";
}

const StatusBit kMalfunction{
    0x80, "Malfunction", "Malfunction help", {ddsoTHardware, ddsoTSummary}};
const StatusBit kMoreStatus{0x10, "More status", "More status help", {ddsoTMore}};
const StatusBit kOutputs{0x01, "PV out of limits", "PV help", {}, 2};
const StatusBit kLowLevel{
    0x02, "Level < min & more|de|Pegel zu tief", "\"Low\"|de|Tief", {ddsoTProcess}};
const StatusBit kDrift{0x01, "Sensor drift", "Drift help", {ddsoTMisc}};

std::string deviceStatus(clsFDT12BusinessObject* bo) {
  std::string doc;
  EXPECT_EQ(bo->GetDeviceStatus(&doc), plat::S_OK);
  return doc;
}

TEST_F(DiagnosisTest, DeviceStatusRatesTheSetBitsByTheirStatusClasses) {
  struct Case {
    std::string_view name;
    std::uint8_t statusBits;
    std::string expected;
  };
  const Case cases[] = {
      {"no bit set", 0, document("ok", "")},
      {"hardware and summary", 0x80,
       document("error", information({entry(128, "Malfunction", "Malfunction"),
                                      entry(128, "Malfunction", "Malfunction help"),
                                      entry(128, "Malfunction", "Malfunction help")}))},
      {"texts escaped, in the current language", 0x02,
       document("error",
                information({entry(2, "Level &lt; min &amp; more", "Level &lt; min &amp; more"),
                             entry(2, "Level &lt; min &amp; more", "&quot;Low&quot;")}))},
      {"output classes", 0x01,
       document("ok", information({entry(1, "PV out of limits", "PV out of limits"),
                                   entry(1, "PV out of limits", "PV help"),
                                   entry(1, "PV out of limits", "PV help")}))},
  };
  DiagnosisScenario scenario;
  scenario.deviceStatusBits = {kMalfunction, kOutputs, kLowLevel};
  useScenario(scenario);
  auto bo = communicating();
  for (const Case& c : cases) {
    line->device.clearFaults();
    if (c.statusBits)
      fault(HartEmulator::kEveryCommand, HartEmulator::FaultKind::StatusBits, c.statusBits,
            HartEmulator::kAlways);
    EXPECT_EQ(deviceStatus(bo.get()), c.expected) << c.name;
  }
}

TEST_F(DiagnosisTest, DeviceStatusIsReadFromTheDeviceAtEveryCall) {
  DiagnosisScenario scenario;
  scenario.deviceStatusBits = {kMalfunction};
  useScenario(scenario);
  auto bo = communicating();
  EXPECT_EQ(deviceStatus(bo.get()), document("ok", ""));
  const std::size_t exchanges = line->device.transcript().size();
  EXPECT_GT(exchanges, 0u);
  fault(HartEmulator::kEveryCommand, HartEmulator::FaultKind::StatusBits, 0x80,
        HartEmulator::kAlways);
  EXPECT_THAT(deviceStatus(bo.get()), ::testing::HasSubstr("status=\"error\""));
  EXPECT_GT(line->device.transcript().size(), exchanges);
}

// A device with additional status to report (its status byte carries "more status"); the
// driver defines command 48 when asked.
class MoreStatusTest : public DiagnosisTest {
 protected:
  ComPtr<clsFDT12BusinessObject> device(bool withCommand48) {
    DiagnosisScenario scenario;
    scenario.deviceStatusBits = {kMoreStatus};
    scenario.withAdditionalStatus = withCommand48;
    scenario.additionalStatusBits = {kDrift};
    useScenario(scenario);
    HartEmulator::DeviceProfile profile;
    profile.additionalStatus[0] = 0x01;
    auto bo = communicating(profile);
    line->device.clearTranscript();
    return bo;
  }
  bool command48Sent() const {
    for (const auto& x : line->device.transcript())
      if (x.command == 48) return true;
    return false;
  }
};

TEST_F(MoreStatusTest, TheAdditionalStatusOfCommand48IsRatedToo) {
  auto bo = device(true);
  EXPECT_EQ(deviceStatus(bo.get()),
            document("warning", information({entry(16, "More status", "More status"),
                                             entry(1, "Sensor drift", "Sensor drift"),
                                             entry(1, "Sensor drift", "Drift help")})));
  EXPECT_TRUE(command48Sent());
  EXPECT_THAT(frameCalls("OnErrorMessage"), ::testing::IsEmpty());
}

TEST_F(MoreStatusTest, WithoutCommand48ItIsReportedAndTheStatusByteStillAnswered) {
  auto bo = device(false);
  EXPECT_EQ(deviceStatus(bo.get()),
            document("ok", information({entry(16, "More status", "More status")})));
  EXPECT_FALSE(command48Sent());
  EXPECT_THAT(frameCalls("OnErrorMessage"),
              ElementsAre("OnErrorMessage DTM1 Command 48 not found."));
}

TEST_F(DiagnosisTest, DeviceStatusWithoutAConnectionQueuesTheConnect) {
  auto bo = communicating({}, false);
  ASSERT_EQ(bo->DtmState(), 10);
  VXRHCRVH__000Vav::BusinessObjectProbe::JobEngine(*bo)->RemoveJob("CONNECT");
  EXPECT_EQ(deviceStatus(bo.get()),
            document("error", information({entry(0, "Error0000", "No Connection")})));
  EXPECT_THAT(business_object_tests::queuedJobs(bo.get()),
              ElementsAre(business_object_tests::QueuedJob{"CONNECT", 3}));
  EXPECT_TRUE(line->device.transcript().empty());
}

TEST_F(DiagnosisTest, AFailedStatusReadGivesItsErrorAsTheOneEntry) {
  auto bo = communicating();
  // The device's identity checked first: a device that refuses it is not taken at all.
  auto wrapper = plat::query<VXRHCRVH__000Vav::IFDTCommWrapper>(
      VXRHCRVH__000Vav::BusinessObjectProbe::OnlineModel(*bo)->HARTComm());
  ASSERT_TRUE(wrapper && wrapper->CheckConnection());
  fault(HartEmulator::kEveryCommand, HartEmulator::FaultKind::ResponseCode, 16,
        HartEmulator::kAlways);
  const std::string doc = deviceStatus(bo.get());
  auto status = kernelVariable(VXRHCRVH__000Vav::BusinessObjectProbe::OnlineModel(*bo).get(),
                               "device_status");
  ASSERT_EQ(status->ErrorCode(), 16) << doc;
  // The error text in the current language.
  EXPECT_EQ(doc, document("error", information({entry(16, "Error16", "Access restricted")})));
}

TEST_F(DiagnosisTest, DeviceStatusAnswersNothingOutsideTheOnlineStates) {
  auto bo = configured();
  std::string doc = "x";
  EXPECT_EQ(bo->GetDeviceStatus(&doc), plat::S_OK);
  EXPECT_EQ(doc, "");
  EXPECT_EQ(bo->GetDeviceStatus(nullptr), plat::E_POINTER);
}

TEST_F(DiagnosisTest, CurrentDeviceStatusWithoutAnOnlineModelIsTheConnectionError) {
  auto bo = configured();
  std::string flag;
  EXPECT_EQ(bo->GetCurrentDeviceStatus(flag),
            information({entry(0, "Error0000", "No Connection")}));
  EXPECT_EQ(flag, "error");
}

}  // namespace
}  // namespace diagnosis_tests
