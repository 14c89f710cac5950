// The online compare: the compare menu's variables read from the device and compared with the
// offline data set, with the progress, the first difference and the device status.
#include "stdlib/fdt12/tests/diagnosis_fixture.h"
#include "testing/business_object_probe.h"

namespace diagnosis_tests {
namespace {

using namespace VXRHartTypes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kCompareHead =
    "<?xml version=\"1.0\"?>\n<FDT xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";
const std::string kEqual = std::string(kCompareHead) + "<DtmOnlineCompare result=\"equal\"/></FDT>";
const std::string kComError =
    std::string(kCompareHead) + "<DtmOnlineCompare result=\"communicationError\"/></FDT>";
std::string notEqual(std::string_view status) {
  return std::string(kCompareHead) + "<DtmOnlineCompare result=\"notEqual\">" +
         std::string(status) + "</DtmOnlineCompare></FDT>";
}
std::string progress(int percent, bool shown = true) {
  return "OnProgress DTM1 Comparing Data with Device " + std::to_string(percent) +
         (shown ? " 1" : " 0");
}

const std::vector<MenuEntry> kFourItems = {{"tag"}, {"mode"}, {"damping"}, {"pv"}};

class OnlineCompareTest : public DiagnosisTest {
 protected:
  // An online instance comparing over the menu, its offline data set equal to the device's.
  ComPtr<clsFDT12BusinessObject> comparing(const std::vector<MenuEntry>& menu,
                                           DiagnosisScenario scenario = {}) {
    scenario.onlineCompareMenu = menu;
    useScenario(scenario);
    auto bo = communicating();
    for (const MenuEntry& item : menu) {
      if (item.kind != ddoKVariableDef) continue;
      auto d = create<_CDefinition>();
      d->Initialize(item.name, ddoKVariableDef);
      auto device =
          VXRHCRVH__000Vav::BusinessObjectProbe::OnlineModel(*bo)->DDKernel()->ReadVariable(
              d.get());
      store(VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo).get(), item.name,
            device->Value());
    }
    // Each compare reads the items anew.
    VXRHCRVH__000Vav::BusinessObjectProbe::OnlineModel(*bo)->DDWorkerDB()->SetVariableAvailable(
        nullptr, false);
    line->device.clearTranscript();
    frame->clearCalls();
    return bo;
  }
  static std::string compare(clsFDT12BusinessObject* bo) {
    std::string doc;
    EXPECT_EQ(bo->Compare(&doc), plat::S_OK);
    return doc;
  }
};

TEST_F(OnlineCompareTest, AnEqualDeviceReportsTheProgressOfEachItem) {
  auto bo = comparing(kFourItems);
  EXPECT_EQ(compare(bo.get()), kEqual);
  EXPECT_THAT(frameCalls("OnProgress"),
              ElementsAre(progress(0), progress(20), progress(40), progress(60), progress(80),
                          progress(100, false)));
  EXPECT_THAT(frameCalls("OnErrorMessage"), IsEmpty());
  EXPECT_FALSE(line->device.transcript().empty()) << "the items are read from the device";
}

TEST_F(OnlineCompareTest, AnEmptyMenuIsEqual) {
  auto bo = comparing({});
  EXPECT_EQ(compare(bo.get()), kEqual);
  EXPECT_THAT(frameCalls("OnProgress"), ElementsAre(progress(0), progress(100, false)));
}

TEST_F(OnlineCompareTest, LocalAndDynamicVariablesNeverDiffer) {
  auto bo = comparing({{"tag"}, {"local_counter"}, {"pv"}});
  store(VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo).get(), "local_counter",
        Variant(std::int32_t{41}));
  store(VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo).get(), "pv", Variant(123.0));
  EXPECT_EQ(compare(bo.get()), kEqual);
}

TEST_F(OnlineCompareTest, TheFirstDifferenceEndsTheCompareWithTheDeviceStatus) {
  struct Case {
    std::string_view name;
    bool messages;
    std::uint8_t statusBits;
    std::string expected;
    Lines errors;
  };
  const std::string malfunction =
      "<fdt:StatusInformation><fdt:EnumeratorEntry index=\"128\" name=\"Malfunction\" "
      "descriptor=\"Malfunction\"/><fdt:EnumeratorEntry index=\"128\" name=\"Malfunction\" "
      "descriptor=\"Malfunction help\"/></fdt:StatusInformation>";
  const Case cases[] = {
      {"quiet", false, 0, notEqual(""), {}},
      {"with messages",
       true,
       0,
       notEqual(""),
       {"OnErrorMessage DTM1 COMPARE FAILED (VALUE): VARIABLE damping"}},
      {"with the device's status", false, 0x80, notEqual(malfunction), {}},
  };
  DiagnosisScenario scenario;
  scenario.deviceStatusBits = {{0x80, "Malfunction", "Malfunction help", {ddsoTHardware}}};
  for (const Case& c : cases) {
    setSetting(kDriverKeyPath, "CompareShowErrorVariables", c.messages ? 1 : 0);
    auto bo = comparing(kFourItems, scenario);
    if (c.statusBits)
      fault(HartEmulator::kEveryCommand, HartEmulator::FaultKind::StatusBits, c.statusBits,
            HartEmulator::kAlways);
    store(VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo).get(), "damping", Variant(99.5));
    EXPECT_EQ(compare(bo.get()), c.expected) << c.name;
    EXPECT_EQ(frameCalls("OnErrorMessage"), c.errors) << c.name;
    // tag and mode agree; damping ends the walk before pv.
    EXPECT_THAT(frameCalls("OnProgress"),
                ElementsAre(progress(0), progress(20), progress(40), progress(100, false)))
        << c.name;
    bo->PrepareTermination();
    frame->remove(kTag);
  }
}

TEST_F(OnlineCompareTest, ValidityDiffersOnlyWhenOneSideIsValid) {
  setSetting(kDriverKeyPath, "CompareShowErrorVariables", 1);
  // limit is valid only while mode is 1; the device's mode is 0.
  auto bo = comparing({{"tag"}, {"limit"}});
  store(VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo).get(), "limit", Variant(8.0));
  EXPECT_EQ(compare(bo.get()), kEqual) << "invalid on both sides, whatever the values";
  auto offline =
      kernelVariable(VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo).get(), "limit");
  offline->Validity(true);
  VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo)->DDWorkerDB()->WriteObject(
      offline->MakeObject().get());
  VXRHCRVH__000Vav::BusinessObjectProbe::OnlineModel(*bo)->DDWorkerDB()->SetVariableAvailable(
      nullptr, false);
  frame->clearCalls();
  EXPECT_EQ(compare(bo.get()), notEqual(""));
  EXPECT_THAT(frameCalls("OnErrorMessage"),
              ElementsAre("OnErrorMessage DTM1 COMPARE FAILED (VALIDITY): VARIABLE limit"));
}

TEST_F(OnlineCompareTest, AFailedReadGivesTheCommunicationError) {
  struct Case {
    std::string_view name;
    HartEmulator::FaultKind kind;
    std::uint32_t arg;
  };
  const Case cases[] = {
      {"an error answer", HartEmulator::FaultKind::ResponseCode, 16},
      {"a silent device", HartEmulator::FaultKind::Silence, 0},
  };
  for (const Case& c : cases) {
    auto bo = comparing(kFourItems);
    // tag is read; the read of mode (command 130) fails.
    fault(130, c.kind, c.arg, HartEmulator::kAlways);
    EXPECT_EQ(compare(bo.get()), kComError) << c.name;
    EXPECT_THAT(frameCalls("OnProgress"),
                ElementsAre(progress(0), progress(20), progress(100, false)))
        << c.name;
    bo->PrepareTermination();
    frame->remove(kTag);
  }
}

TEST_F(OnlineCompareTest, ACommunicationWithoutDeviceAnswersTheCommunicationError) {
  DiagnosisScenario scenario;
  scenario.onlineCompareMenu = kFourItems;
  useScenario(scenario);
  auto bo = communicating({}, false);
  // The connect finds no device at the address: the call waits for the connect job and then
  // answers the communication error.
  line->device.addFault(
      {HartEmulator::kEveryCommand, HartEmulator::FaultKind::Silence, 0, 0, HartEmulator::kAlways});
  EXPECT_EQ(compare(bo.get()), kComError);
  EXPECT_FALSE(VXRHCRVH__000Vav::BusinessObjectProbe::JobEngine(*bo)->ConnectJobQueued());
  EXPECT_THAT(frameCalls("OnProgress"), IsEmpty());
}

// A frame that takes no events hears no progress and no differences; the compare still walks
// the menu and answers as it would with them.
TEST_F(OnlineCompareTest, WithoutTheFramesEventsTheCompareAnswersWithoutReports) {
  setSetting(kDriverKeyPath, "CompareShowErrorVariables", 1);
  struct Case {
    std::string_view name;
    std::string_view differs;  // the offline variable changed, none when empty
    int failingCommand;        // the command the device answers with an error, none when 0
    std::string expected;
  };
  const Case cases[] = {
      {"equal", "", 0, kEqual},
      {"a difference", "damping", 0, notEqual("")},
      {"a failed read", "", 130, kComError},
  };
  for (const Case& c : cases) {
    auto bo = comparing(kFourItems);
    if (!c.differs.empty())
      store(VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo).get(), c.differs,
            Variant(99.5));
    if (c.failingCommand)
      fault(c.failingCommand, HartEmulator::FaultKind::ResponseCode, 16, HartEmulator::kAlways);
    frame->script().offersEvents = false;
    EXPECT_EQ(compare(bo.get()), c.expected) << c.name;
    frame->script().offersEvents = true;
    EXPECT_THAT(frameCalls("OnProgress"), IsEmpty()) << c.name;
    EXPECT_THAT(frameCalls("OnErrorMessage"), IsEmpty()) << c.name;
    EXPECT_FALSE(line->device.transcript().empty()) << c.name << ": the items are read";
    bo->PrepareTermination();
    frame->remove(kTag);
  }
}

TEST_F(OnlineCompareTest, NothingIsComparedOutsideTheOnlineStates) {
  auto bo = configured();
  frame->clearCalls();
  std::string doc = "x";
  EXPECT_EQ(bo->Compare(&doc), plat::S_OK);
  EXPECT_EQ(doc, "");
  EXPECT_THAT(frame->calls(), IsEmpty());
  EXPECT_EQ(bo->Compare(static_cast<std::string*>(nullptr)), plat::E_POINTER);
}

}  // namespace
}  // namespace diagnosis_tests
