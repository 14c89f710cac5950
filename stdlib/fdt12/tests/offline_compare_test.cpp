// The offline compare of two instances of the frame's project and the verification of the
// instance's own data set.
#include "stdlib/fdt12/tests/diagnosis_fixture.h"
#include "testing/business_object_probe.h"

namespace diagnosis_tests {
namespace {

using namespace VXRHartTypes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kOther = "DTM2";
constexpr std::string_view kObserverMessage =
    "OnErrorMessage DTM1 User role too low to perform this operation.";

class OfflineCompareTest : public DiagnosisTest {
 protected:
  // The instance under test ("DTM1") and a second one of the same driver ("DTM2"), both
  // configured, with the same values of the upload menu's variables.
  void twoInstances(const std::string& user = business_object_tests::kOperator) {
    bo = configured(user);
    other = newObject();
    frame->host(kOther, static_cast<FDT::IDtm*>(other.get()));
    FDT::FdtBool ok = 0;
    EXPECT_EQ(other->InitNew(business_object_tests::deviceType("VXRHCRVTestDriver.X"), &ok),
              plat::S_OK);
    EXPECT_EQ(other->Config(business_object_tests::kOperator, &ok), plat::S_OK);
    for (auto* instance : {bo.get(), other.get()}) {
      auto model = VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*instance);
      store(model.get(), "tag", Variant("TT-1"));
      store(model.get(), "mode", Variant(std::int32_t{0}));
      store(model.get(), "damping", Variant(2.5));
      store(model.get(), "pv", Variant(1.0));
    }
    frame->clearCalls();
  }
  bool call(plat::HRESULT (clsFDT12BusinessObject::*member)(FDT::FdtBool*)) {
    FDT::FdtBool ok = 0;
    EXPECT_EQ((bo.get()->*member)(&ok), plat::S_OK);
    return ok != 0;
  }
  bool initCompare(std::string_view tag = kOther) {
    FDT::FdtBool ok = 0;
    EXPECT_EQ(bo->InitCompare(tag, &ok), plat::S_OK);
    return ok != 0;
  }
  bool compare() { return call(&clsFDT12BusinessObject::Compare); }
  bool release() { return call(&clsFDT12BusinessObject::ReleaseCompare); }
  bool verify() { return call(&clsFDT12BusinessObject::Verify); }

  ComPtr<clsFDT12BusinessObject> bo, other;
};

TEST_F(OfflineCompareTest, ComparesTheUploadMenusOfBothInstancesUntilReleased) {
  setSetting(kDriverKeyPath, "CompareShowErrorVariables", 1);
  twoInstances();
  EXPECT_FALSE(bo->DiagnosisComponent());
  ASSERT_TRUE(initCompare());
  EXPECT_EQ(frame->held(kOther), 1);
  EXPECT_TRUE(bo->DiagnosisComponent());
  EXPECT_TRUE(compare());
  // pv is dynamic: it never makes the data sets differ.
  store(VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*other).get(), "pv", Variant(9.0));
  EXPECT_TRUE(compare());
  store(VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*other).get(), "damping", Variant(3.5));
  EXPECT_FALSE(compare());
  EXPECT_THAT(frameCalls("OnErrorMessage"),
              ElementsAre("OnErrorMessage DTM2 COMPARE FAILED (VALUE): VARIABLE damping"));
  EXPECT_TRUE(release());
  EXPECT_EQ(frame->held(kOther), 0);
  EXPECT_FALSE(bo->DiagnosisComponent());
  EXPECT_FALSE(compare()) << "nothing prepared";
  EXPECT_FALSE(release());
}

TEST_F(OfflineCompareTest, TheDriversOfflineCompareMenuChoosesTheVariables) {
  DiagnosisScenario scenario;
  scenario.offlineCompareMenu = std::vector<MenuEntry>{{"tag"}, {"mode"}};
  useScenario(scenario);
  twoInstances();
  store(VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*other).get(), "damping", Variant(3.5));
  ASSERT_TRUE(initCompare());
  EXPECT_TRUE(compare()) << "damping is not in the compare menu";
  store(VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*other).get(), "tag", Variant("TT-2"));
  EXPECT_FALSE(compare());
  EXPECT_THAT(frameCalls("OnErrorMessage"), IsEmpty()) << "messages are off by default";
}

TEST_F(OfflineCompareTest, TheObserverIsRefusedWithTheMessage) {
  twoInstances(business_object_tests::userInformation(
      R"(userLevel="observer" projectName="P" userName="U")"));
  EXPECT_FALSE(initCompare());
  EXPECT_FALSE(compare());
  EXPECT_THAT(frame->calls(), ElementsAre(kObserverMessage, kObserverMessage));
  EXPECT_EQ(frame->held(kOther), 0);
}

TEST_F(OfflineCompareTest, ASecondInitCompareIsRefusedAndKeepsTheFirst) {
  twoInstances();
  ASSERT_TRUE(initCompare());
  auto prepared = bo->DiagnosisComponent();
  EXPECT_FALSE(initCompare());
  EXPECT_EQ(bo->DiagnosisComponent().get(), prepared.get());
  EXPECT_EQ(frame->held(kOther), 1);
  EXPECT_TRUE(compare());
}

TEST_F(OfflineCompareTest, ARefusedReleaseKeepsTheCompareForALaterOne) {
  twoInstances();
  ASSERT_TRUE(initCompare());
  // The frame no longer counts the instance as handed out: it refuses the release.
  FDT::FdtBool ok = 0;
  ASSERT_EQ(frame->ReleaseDtmForSystemTag(kOther, &ok), plat::S_OK);
  EXPECT_FALSE(release());
  EXPECT_TRUE(bo->DiagnosisComponent());
  EXPECT_TRUE(compare());
  ComPtr<plat::Unknown> again;
  ASSERT_EQ(frame->GetDtmForSystemTag(kOther, again.put()), plat::S_OK);
  EXPECT_TRUE(release());
  EXPECT_FALSE(bo->DiagnosisComponent());
}

TEST_F(OfflineCompareTest, AFailedInitCompareHandsTheOtherInstanceBack) {
  twoInstances();
  // An instance that is no DTM of this library offers no model provider.
  auto stranger = plat::makeObject<FdtFrame::FrameContainer>();
  frame->host("DTM3", static_cast<FDT::IFdtContainer*>(stranger.get()));
  frame->clearCalls();
  EXPECT_FALSE(initCompare("DTM3"));
  EXPECT_EQ(frame->held("DTM3"), 0);
  EXPECT_THAT(frame->calls(),
              ElementsAre("GetDtmForSystemTag DTM3", "ReleaseDtmForSystemTag DTM3"));
  frame->clearCalls();
  // A tag the frame does not know: nothing was handed out, nothing is handed back.
  EXPECT_FALSE(initCompare("DTM9"));
  EXPECT_THAT(frame->calls(), ElementsAre("GetDtmForSystemTag DTM9"));
  EXPECT_FALSE(bo->DiagnosisComponent());
  frame->remove("DTM3");
}

TEST_F(OfflineCompareTest, NothingWorksBeforeTheInstanceIsConfigured) {
  bo = newObject();
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->InitNew(business_object_tests::deviceType("VXRHCRVTestDriver.X"), &ok), plat::S_OK);
  frame->clearCalls();
  EXPECT_FALSE(initCompare());
  EXPECT_FALSE(compare());
  EXPECT_FALSE(release());
  EXPECT_FALSE(verify());
  EXPECT_THAT(frame->calls(), IsEmpty());
}

// The upload menu of the verification: tag (a text too long for its size), manufacturer_id (an
// enumeration without enumerators, read only), mode (an illegal value, a read-only item),
// damping (legal) and a menu.
class VerifyTest : public OfflineCompareTest {
 protected:
  VerifyTest() {
    DiagnosisScenario scenario;
    scenario.uploadMenu = std::vector<MenuEntry>{{"tag"},
                                                 {"manufacturer_id"},
                                                 {"mode", ddoKVariableDef, true},
                                                 {"damping"},
                                                 {"root_menu", ddoKMenuDef}};
    useScenario(scenario);
  }
  // The user level reaches the models (the kernel makes every item read only for an observer).
  void invalidValues() {
    bo->ApplyUserInformation();
    auto model = VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo);
    store(model.get(), "tag", Variant("TAG-TOO-LONG-1234"));
    store(model.get(), "manufacturer_id", Variant(std::int32_t{3}));
    store(model.get(), "mode", Variant(std::int32_t{7}));
    store(model.get(), "damping", Variant(1.5));
    frame->clearCalls();
  }
  static std::string invalid(std::string_view name) {
    return "OnErrorMessage DTM1 Variable : " + std::string(name) + " - HAS INVALID VALUE";
  }
};

TEST_F(VerifyTest, ChecksTheUploadMenuByTheVerifyMode) {
  struct Case {
    std::int32_t mode;
    bool showInvalid;
    bool passed;
    Lines messages;
  };
  const Case cases[] = {
      {0, true, false, {invalid("tag"), invalid("manufacturer_id"), invalid("mode")}},
      {0, false, false, {}},
      {1, true, false, {invalid("tag")}},
      {1, false, false, {}},
      {2, true, true, {}},
  };
  for (const Case& c : cases) {
    setSetting(kDriverKeyPath, "VerifyMode", static_cast<std::uint32_t>(c.mode));
    setSetting(kDriverKeyPath, "ShowInvalidVariables", c.showInvalid ? 1 : 0);
    bo = configured();
    invalidValues();
    EXPECT_EQ(verify(), c.passed) << c.mode << " " << c.showInvalid;
    EXPECT_EQ(frameCalls("OnErrorMessage"), c.messages) << c.mode << " " << c.showInvalid;
    frame->remove(kTag);
  }
}

TEST_F(VerifyTest, LegalWritableValuesPassTheWritableCheck) {
  setSetting(kDriverKeyPath, "ShowInvalidVariables", 1);
  setSetting(kDriverKeyPath, "VerifyMode", 1);
  bo = configured();
  bo->ApplyUserInformation();
  auto model = VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo);
  store(model.get(), "tag", Variant("TT-1"));
  store(model.get(), "manufacturer_id", Variant(std::int32_t{3}));
  store(model.get(), "mode", Variant(std::int32_t{7}));
  frame->clearCalls();
  EXPECT_TRUE(verify());
  EXPECT_THAT(frame->calls(), IsEmpty());
}

}  // namespace
}  // namespace diagnosis_tests
