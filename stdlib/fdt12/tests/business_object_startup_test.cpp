// The business object's start-up on the stand-in frame: the frame's call sequences with their
// states, Config's document, the user information in the host variables, the settings, the
// component models and the provider faces.
#include "stdlib/fdt12/tests/business_object_fixture.h"
#include "stdlib/jobs/gui_manager.h"

#include <utility>

#include "platform/com/classes.h"
#include "testing/business_object_probe.h"

namespace business_object_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::int32_t stateOf(clsFDT12BusinessObject* bo) { return bo->DtmState(); }

TEST_F(BusinessObjectTest, NewInstanceGoesThroughEnvironmentInitNewAndConfig) {
  auto bo = newObject();
  EXPECT_EQ(stateOf(bo.get()), 1);
  EXPECT_TRUE(frame->host(kTag, static_cast<FDT::IDtm*>(bo.get())));
  EXPECT_EQ(stateOf(bo.get()), 2);
  EXPECT_EQ(bo->systemTag(), kTag);
  EXPECT_EQ(bo->SchemaPath(), FdtFrame::FrameContainer::defaultSchemaFolder());

  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->Environment(kTag, frame.get(), &ok), plat::S_OK);
  EXPECT_EQ(ok, 0) << "a second Environment is refused";
  EXPECT_EQ(stateOf(bo.get()), 2);
  ASSERT_EQ(bo->Config(kOperator, &ok), plat::S_OK);
  EXPECT_EQ(ok, 0) << "Config before InitNew";

  ASSERT_EQ(bo->InitNew(deviceType("VXRHCRVTestDriver.Whatever.More"), &ok), plat::S_OK);
  EXPECT_NE(ok, 0);
  EXPECT_EQ(stateOf(bo.get()), 4);
  EXPECT_EQ(BusinessObjectProbe::DriverName(*bo), "VXRHCRVTestDriver");
  EXPECT_TRUE(BusinessObjectProbe::OfflineModel(*bo));

  ASSERT_EQ(bo->Config(kOperator, &ok), plat::S_OK);
  EXPECT_NE(ok, 0);
  EXPECT_EQ(stateOf(bo.get()), 5);
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__DTMOnlineState").toI4(), 0);
  ASSERT_EQ(bo->Config(kOperator, &ok), plat::S_OK);
  EXPECT_EQ(ok, 0) << "Config in state 5";
  EXPECT_THAT(frame->calls(), ::testing::Contains("OnFunctionChanged DTM1"));
}

TEST_F(BusinessObjectTest, StoredInstanceGoesThroughLoadEnvironmentAndConfig) {
  auto saved = configured();
  const std::vector<std::uint8_t> bytes = image(saved.get());
  ASSERT_FALSE(bytes.empty());

  auto bo = newObject();
  Variant buffer = Variant::bytes(bytes.data(), bytes.size());
  ASSERT_EQ(bo->SetPersistentData(&buffer), plat::S_OK);
  EXPECT_EQ(stateOf(bo.get()), 3);
  EXPECT_EQ(BusinessObjectProbe::DriverName(*bo), "VXRHCRVTestDriver");
  auto frame2 = plat::makeObject<FdtFrame::FrameContainer>();
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->Environment("DTM2", frame2.get(), &ok), plat::S_OK);
  EXPECT_NE(ok, 0);
  EXPECT_EQ(stateOf(bo.get()), 4);
  ASSERT_EQ(bo->InitNew(deviceType("VXRHCRVTestDriver"), &ok), plat::S_OK);
  EXPECT_EQ(ok, 0) << "InitNew on a loaded instance";
  EXPECT_EQ(stateOf(bo.get()), 4);
  ASSERT_EQ(bo->Config(kOperator, &ok), plat::S_OK);
  EXPECT_NE(ok, 0);
  EXPECT_EQ(stateOf(bo.get()), 5);
}

TEST_F(BusinessObjectTest, EnvironmentWithoutDescribedDriverKeyAnswersFalseButKeepsTheFrame) {
  plat::registry().deleteKey(kLibraryKeyPath);
  plat::registry().createKey(kDriverKeyPath).setString("Vendor", "Nobody");
  auto bo = newObject();
  EXPECT_FALSE(frame->host(kTag, static_cast<FDT::IDtm*>(bo.get())));
  EXPECT_EQ(stateOf(bo.get()), 2);
  EXPECT_EQ(bo->systemTag(), kTag);
  EXPECT_TRUE(bo->ParentContainer());
  EXPECT_EQ(bo->SchemaPath(), FdtFrame::FrameContainer::defaultSchemaFolder());
}

struct ConfigCase {
  const char* name;
  std::string attributes;
  bool answer;
  std::int32_t state;
  std::int32_t level;
};

class ConfigDocumentTest : public BusinessObjectTest,
                           public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigDocumentTest, AnswersAndStateFollowTheUserInformation) {
  const ConfigCase& c = GetParam();
  auto bo = newObject();
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->InitNew(deviceType("VXRHCRVTestDriver"), &ok), plat::S_OK);
  ASSERT_EQ(bo->Config(userInformation(c.attributes), &ok), plat::S_OK);
  EXPECT_EQ(ok != 0, c.answer);
  EXPECT_EQ(stateOf(bo.get()), c.state);
  EXPECT_EQ(BusinessObjectProbe::UserLevelValue(*bo), c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ConfigDocumentTest,
    ::testing::Values(
        ConfigCase{"Maintenance", R"(userLevel="maintenance" projectName="P" userName="U")", true,
                   5, 2},
        ConfigCase{"WithoutAdministrator", R"(userLevel="observer" projectName="P" userName="U")",
                   true, 5, 0},
        ConfigCase{"CapitalObserver", R"(userLevel="Observer" projectName="P" userName="U")", false,
                   4, 0},
        ConfigCase{"UnknownLevel", R"(userLevel="guru" projectName="P" userName="U")", false, 4, 0},
        ConfigCase{"WithoutUserName", R"(userLevel="operator" projectName="P")", false, 4, 1},
        ConfigCase{"WithoutLevel", R"(projectName="P" userName="U")", false, 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusinessObjectTest, ConfigWithoutTheUserInformationElementIsRefused) {
  auto bo = newObject();
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->InitNew(deviceType("VXRHCRVTestDriver"), &ok), plat::S_OK);
  ASSERT_EQ(bo->Config("<FDT><Other/></FDT>", &ok), plat::S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(stateOf(bo.get()), 4);
}

TEST_F(BusinessObjectTest, UserInformationReachesTheHostVariablesOnlyAfterConfig) {
  auto bo = newObject();
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->InitNew(deviceType("VXRHCRVTestDriver"), &ok), plat::S_OK);
  write(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__FDTUserName", Variant("before"));
  bo->ApplyUserInformation();
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__FDTUserName").toText(),
            "before");

  ASSERT_EQ(bo->Config(userInformation(R"(userLevel="planningEngineer" projectName="Plant" )"
                                       R"(userName="Ann" administrator="true" )"
                                       R"(loginLocation="Hall 2" sessionDescription="Night")"),
                       &ok),
            plat::S_OK);
  ASSERT_NE(ok, 0);
  EXPECT_TRUE(BusinessObjectProbe::UserInformationPending(*bo));
  bo->ApplyUserInformation();
  EXPECT_FALSE(BusinessObjectProbe::UserInformationPending(*bo));
  auto* offline = BusinessObjectProbe::OfflineModel(*bo).get();
  EXPECT_EQ(value(offline, "__VXR__FDTUserLevel").toI4(), 3);
  EXPECT_EQ(value(BusinessObjectProbe::OnlineModel(*bo).get(), "__VXR__FDTUserLevel").toI4(), 3);
  EXPECT_EQ(value(offline, "__VXR__FDTUserName").toText(), "Ann");
  EXPECT_EQ(value(offline, "__VXR__FDTProjectName").toText(), "Plant");
  EXPECT_EQ(value(offline, "__VXR__FDTAdministrator").toI4(), 1);
  EXPECT_EQ(value(offline, "__VXR__FDTOEMService").toI4(), 0);
  EXPECT_EQ(value(offline, "__VXR__FDTLoginLocation").toText(), "Hall 2");
  EXPECT_EQ(value(offline, "__VXR__FDTSessionDescription").toText(), "Night");
}

// ---- settings ---------------------------------------------------------------------------------

struct SettingCase {
  const char* name;
  std::vector<std::pair<std::string, std::uint32_t>> driver, library;
  std::int32_t verifyMode;
  bool forceReadInvalid;
  std::int32_t dispatchFilter;
};

class SettingsTest : public BusinessObjectTest,
                     public ::testing::WithParamInterface<SettingCase> {};

TEST_P(SettingsTest, DriverKeyWinsAndValuesAreMapped) {
  const SettingCase& c = GetParam();
  for (const auto& [n, v] : c.driver) setSetting(kDriverKeyPath, n, v);
  for (const auto& [n, v] : c.library) setSetting(std::string(kLibraryKeyPath), n, v);
  auto bo = configured();
  const auto& s = BusinessObjectProbe::SettingValues(*bo);
  EXPECT_TRUE(s.SettingsLoaded);
  EXPECT_EQ(s.VerifyMode, c.verifyMode);
  EXPECT_EQ(s.ForceReadInvalidVariables, c.forceReadInvalid);
  EXPECT_EQ(VXRHCRVH__000Vav::modEventDispatcher::DispatchFilter(), c.dispatchFilter);
}

INSTANTIATE_TEST_SUITE_P(
    Registry, SettingsTest,
    ::testing::Values(
        SettingCase{"Defaults", {}, {}, 0, true, 1},
        SettingCase{
            "DriverVerifyModeOutOfRangeWins", {{"VerifyMode", 5}}, {{"VerifyMode", 2}}, 0, true, 1},
        SettingCase{"LibraryVerifyMode", {}, {{"VerifyMode", 2}}, 2, true, 1},
        SettingCase{"FilterSeven", {}, {{"DispatchMessageFilter", 7}}, 0, true, 1},
        SettingCase{"FilterZero", {}, {{"DispatchMessageFilter", 0}}, 0, true, 0},
        SettingCase{"FilterThree", {{"DispatchMessageFilter", 3}}, {}, 0, true, 3},
        SettingCase{"ForceReadTwo", {{"ForceReadInvalidVariables", 2}}, {}, 0, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefreshCase {
  const char* name;
  std::uint32_t setting;
  std::int32_t written;
};

class RefreshDefaultTest : public BusinessObjectTest,
                           public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshDefaultTest, SettingIsRaisedToTheNextOfferedTime) {
  setSetting(kDriverKeyPath, "DynamicRefreshDefault", GetParam().setting);
  auto bo = configured();
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__DynAvailTime").toI4(),
            GetParam().written);
}

// The dynamic refresh times offered are 0, 5, 10, 20, 30 and 60; the default is 10.
INSTANTIATE_TEST_SUITE_P(Times, RefreshDefaultTest,
                         ::testing::Values(RefreshCase{"Seven", 7, 10},
                                           RefreshCase{"Twenty", 20, 20}, RefreshCase{"Zero", 0, 0},
                                           RefreshCase{"BeyondEveryTime", 100, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusinessObjectTest, ForceReadInvalidTwoStillSwitchesTheOnlineKernel) {
  setSetting(kDriverKeyPath, "ForceReadInvalidVariables", 2);
  auto bo = configured();
  EXPECT_FALSE(BusinessObjectProbe::SettingValues(*bo).ForceReadInvalidVariables);
  EXPECT_TRUE(bo->OnlineComponentsObject());
}

TEST_F(BusinessObjectTest, ReconnectRetriesGoIntoDefaultAndValueOfBothModels) {
  auto bo = configured();
  auto online = bo->OnlineComponentsObject();
  for (auto* model : {BusinessObjectProbe::OfflineModel(*bo).get(), online.get()}) {
    auto v = variable(model, "__VXR__VXRsingleStorage_RECONNECTRETRYNO");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Value().toI4(), 2);
    EXPECT_EQ(v->DefaultValue().toI4(), 2);
  }
  setSetting(std::string(kLibraryKeyPath), "ReconnectRetryNo", 4);
  auto other = newObject();
  FDT::FdtBool ok = 0;
  other->Environment("DTM2", frame.get(), &ok);
  ASSERT_EQ(other->InitNew(deviceType("VXRHCRVTestDriver"), &ok), plat::S_OK);
  auto v = variable(BusinessObjectProbe::OfflineModel(*other).get(),
                    "__VXR__VXRsingleStorage_RECONNECTRETRYNO");
  EXPECT_EQ(v->Value().toI4(), 4);
  EXPECT_EQ(v->DefaultValue().toI4(), 4);
}

// ---- component models and provider faces -------------------------------------------------------

TEST_F(BusinessObjectTest, UnregisteredDriverShowsOneBoxPerRequestAndChangesNothing) {
  auto bo = newObject();
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  prompt->answerButton(plat::IDOK).answerButton(plat::IDOK).answerButton(plat::IDOK);
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->InitNew(deviceType("NoSuchDriver"), &ok), plat::S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(stateOf(bo.get()), 11) << "the instance could not be started";
  EXPECT_EQ(prompt->questions().size(), 1u);

  const plat::ComError e = testing_support::raised([&] { bo->OfflineComponentsObject(); });
  EXPECT_EQ(e.number(), VXRHCRVH__000Vav::kModelCreationFailed);
  EXPECT_EQ(e.source(), "clsFDT12BusinessObject");
  EXPECT_EQ(e.description(), "Component Model: Class NoSuchDriver.DDDataModel creation failed!");
  EXPECT_EQ(prompt->questions().size(), 2u);
  EXPECT_FALSE(BusinessObjectProbe::OfflineModel(*bo));

  EXPECT_EQ(testing_support::errorOf([&] { bo->OnlineComponentsObject(); }),
            VXRHCRVH__000Vav::kModelCreationFailed);
  EXPECT_EQ(prompt->questions().size(), 3u) << "the online request shows the offline box once";
  EXPECT_FALSE(BusinessObjectProbe::OnlineModel(*bo));
  const plat::Prompt& box = prompt->questions().back();
  EXPECT_EQ(box.title, "DTM Instanciation Error");
  EXPECT_THAT(box.text, ::testing::StartsWith(
                            "Component Model: Class NoSuchDriver.DDDataModel creation failed!\r\n"
                            "(Error = "));
  EXPECT_EQ(box.style, plat::MB_OK | plat::MB_ICONERROR);
  EXPECT_FALSE(bo->InformationObject());
}

TEST_F(BusinessObjectTest, ModelProviderHandsOutOneOnlineModelAndTheFrameObjects) {
  auto bo = configured();
  EXPECT_FALSE(bo->ParentComm());
  auto online = bo->OnlineComponentsObject();
  ASSERT_TRUE(online);
  EXPECT_EQ(bo->OnlineComponentsObject().get(), online.get());
  EXPECT_EQ(bo->OfflineComponentsObject().get(), BusinessObjectProbe::OfflineModel(*bo).get());
  EXPECT_TRUE(bo->InformationObject());
  EXPECT_TRUE(bo->PrivateDialogsEnabled());
  EXPECT_EQ(bo->ParentContainer().get(),
            plat::query<plat::Unknown>(static_cast<FDT::IFdtContainer*>(frame.get())).get());
  EXPECT_EQ(testing_support::errorOf([&] { bo->ComponentsObject(); }),
            plat::numberFromHresult(plat::E_NOTIMPL));
  EXPECT_EQ(testing_support::errorOf([&] { bo->CheckForSynchronizedData(); }),
            plat::numberFromHresult(plat::E_NOTIMPL));
  ASSERT_TRUE(testing_support::MessageControlDouble::last());
  EXPECT_TRUE(testing_support::MessageControlDouble::last()->fdtDialog())
      << "the message object got the frame dialog provider";
}

TEST_F(BusinessObjectTest, FunctionWindowFindsTheCallbackBesideTheModelProvider) {
  auto bo = configured();
  ComPtr<plat::Unknown> given = plat::query<plat::Unknown>(static_cast<FDT::IDtm*>(bo.get()));
  ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> provider =
      plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(given);
  ComPtr<VXRHCRVH__000Vav::IActiveXCallBack> callback =
      plat::query<VXRHCRVH__000Vav::IActiveXCallBack>(given);
  ASSERT_TRUE(provider);
  ASSERT_TRUE(callback);
  EXPECT_EQ(plat::query<plat::Unknown>(callback).get(), given.get())
      << "both interfaces are faces of the one instance";
  EXPECT_EQ(provider->systemTag(), kTag);
}

TEST(EmptyActiveXCallBack, IsCreatableByItsInterfaceNameAndAnswersFalse) {
  const auto entry = plat::findClass("VXRHCRVH__000Vav.IActiveXCallBack");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->clsid, VXRHCRVH__000Vav::IActiveXCallBack::clsid);
  auto callback =
      plat::createObject<VXRHCRVH__000Vav::IActiveXCallBack>("VXRHCRVH__000Vav.IActiveXCallBack");
  ASSERT_TRUE(callback);
  EXPECT_FALSE(callback->ActiveXControlInit(1));
  callback->ActiveXControlOpened("window-1");
  callback->ActiveXControlClosed("window-1");
  EXPECT_FALSE(callback->ActiveXControlRelease(1));
}

TEST(EmptyFdtModelProvider, IsCreatableByItsIdentifiersAndAnswersNothing) {
  using VXRHCRVH__000Vav::IFdtModelProvider;
  EXPECT_EQ(IFdtModelProvider::clsid.toString(), "{DD192EAA-1C9E-4FE6-9129-A9975E618C4A}");
  const auto entry = plat::findClass("VXRHCRVH__000Vav.IFdtModelProvider");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->clsid, IFdtModelProvider::clsid);
  EXPECT_EQ(entry->className, "IFdtModelProvider");
  // By its ProgID and by its class identifier: a new empty object each time.
  ComPtr<IFdtModelProvider> byName =
      plat::createObject<IFdtModelProvider>("VXRHCRVH__000Vav.IFdtModelProvider");
  ComPtr<IFdtModelProvider> byId =
      plat::createObject<IFdtModelProvider>(IFdtModelProvider::clsid.toString());
  for (const ComPtr<IFdtModelProvider>& provider : {byName, byId}) {
    ASSERT_TRUE(provider);
    EXPECT_EQ(provider->systemTag(), "");
    EXPECT_FALSE(provider->ParentContainer());
    EXPECT_FALSE(provider->ParentComm());
    EXPECT_EQ(provider->SchemaPath(), "");
    EXPECT_FALSE(provider->PrivateDialogsEnabled());
    EXPECT_EQ(provider->LocalVersion(), "");
    EXPECT_FALSE(provider->OnlineComponentsObject());
    EXPECT_FALSE(provider->OfflineComponentsObject());
    EXPECT_FALSE(provider->InformationObject());
    EXPECT_FALSE(provider->SdkManager());
  }
  EXPECT_NE(byName.get(), byId.get());
}

TEST_F(BusinessObjectTest, MessagesOfBothModelsReachTheFrameThroughOneMessageObject) {
  auto bo = configured();
  auto* message = testing_support::MessageControlDouble::last();
  ASSERT_TRUE(message);
  auto online = bo->OnlineComponentsObject();
  auto offlineGui =
      plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(BusinessObjectProbe::OfflineModel(*bo)->DDGUI());
  auto onlineGui = plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(online->DDGUI());
  EXPECT_EQ(offlineGui->MessageControl().get(), static_cast<VXRHartComps::IDDDTMGUI*>(message));
  EXPECT_EQ(onlineGui->MessageControl().get(), static_cast<VXRHartComps::IDDDTMGUI*>(message));
  frame->clearCalls();
  std::int32_t display = -1;
  EXPECT_EQ(message->ShowUserMessage(display, VXRHartComps::ddmiCritical, "Title", "Sensor broken",
                                     {}, -1, nullptr),
            VXRHartComps::BI_ABORT);
  EXPECT_THAT(frame->calls(), ElementsAre("OnErrorMessage DTM1 Sensor broken"));
}

TEST_F(BusinessObjectTest, SdkManagerGetsTheHostFaceAndThePersistedDataAndIsWithdrawnAtTheEnd) {
  ScopedSdkManager sdk;
  auto bo = configured();
  plat::ComPtr<plat::Unknown> held = bo->SdkManager();  // kept beyond the instance's end
  auto* manager = dynamic_cast<testing_support::RecordingSdkManager*>(held.get());
  ASSERT_TRUE(manager);
  EXPECT_THAT(manager->calls(), ElementsAre("SetDtmSDK", "AttachDtm", "PersistentData"));
  bo->PrepareTermination();
  EXPECT_EQ(manager->calls().back(), "ReleaseDtm");
  EXPECT_FALSE(bo->SdkManager());
}

struct VersionCase {
  VXRHCRVH__000Vav::FileVersion version;
  const char* text;
};

TEST(LocalVersion, IsMajorMinorAndRevision) {
  const VersionCase cases[] = {
      {{1, 4, 0, 165}, "1.4.165"}, {{1, 4, 2, 7}, "1.4.7"}, {{10, 0, 0, 0}, "10.0.0"}};
  for (const auto& c : cases) EXPECT_EQ(VXRHCRVH__000Vav::LocalVersionText(c.version), c.text);
  auto bo = plat::makeObject<clsFDT12BusinessObject>();
  EXPECT_EQ(bo->LocalVersion(),
            VXRHCRVH__000Vav::LocalVersionText(VXRHCRVH__000Vav::kLibraryFileVersion));
}

TEST(BusinessObjectState, LetStoresAnyNumberAndForcedDestructionChangesNothing) {
  auto bo = plat::makeObject<clsFDT12BusinessObject>();
  bo->DtmState(42);
  EXPECT_EQ(bo->DtmState(), 42);
  EXPECT_EQ(bo->PrepareForcedDestruction(), plat::S_OK);
  EXPECT_EQ(bo->DtmState(), 42);
}

}  // namespace
}  // namespace business_object_tests
