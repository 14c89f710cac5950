// The business object's lifecycle and communication calls, and import and export.
#include "stdlib/fdt12/tests/business_object_fixture.h"

#include <algorithm>
#include <functional>

#include "interfaces/library/data_extensions.h"
#include "platform/automation/text.h"
#include "platform/com/streams.h"
#include "platform/win/win.h"
#include "stdlib/hostdata/data_set_state.h"
#include "stdlib/kernel/component_model.h"
#include "testing/business_object_probe.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/temp_folder.h"

namespace business_object_tests {
namespace {

using ::testing::ElementsAre;

constexpr std::string_view kHart = "036D1498-387B-11D4-86E1-00E0987270B9";
constexpr std::string_view kProfibus = "036D1499-387B-11D4-86E1-00E0987270B9";

std::string busCategories(std::string_view entries) {
  return R"(<FDT xmlns:fdt="urn:fdt"><fdt:BusCategories>)" + std::string(entries) +
         "</fdt:BusCategories></FDT>";
}
std::string category(std::string_view id) {
  return R"(<fdt:BusCategory busCategory=")" + std::string(id) + R"("/>)";
}

// A parent channel that only answers its supported protocols.
class ProtocolsChannel final : public plat::Implements<FDT::IFdtCommunication> {
 public:
  explicit ProtocolsChannel(std::string protocols) : protocols_(std::move(protocols)) {}
  plat::HRESULT GetSupportedProtocols(plat::Variant* result) override {
    *result = Variant(protocols_);
    return plat::S_OK;
  }
  plat::HRESULT Abort(std::string_view) override { return plat::E_NOTIMPL; }
  plat::HRESULT ConnectRequest(FDT::IFdtCommunicationEvents*, std::string_view, std::string_view,
                               std::string_view, FDT::FdtBool*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT DisconnectRequest(std::string_view, std::string_view, FDT::FdtBool*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT TransactionRequest(std::string_view, std::string_view, FDT::FdtBool*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT SequenceBegin(std::string_view, FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT SequenceEnd(std::string_view, FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT SequenceStart(std::string_view, FDT::FdtBool*) override { return plat::E_NOTIMPL; }

 private:
  std::string protocols_;
};

ComPtr<FDT::IFdtCommunication> channel(std::string protocols) {
  return ComPtr<FDT::IFdtCommunication>(plat::makeObject<ProtocolsChannel>(std::move(protocols)));
}

bool call(plat::HRESULT (clsFDT12BusinessObject::*member)(FDT::FdtBool*),
          clsFDT12BusinessObject* bo) {
  FDT::FdtBool ok = 0;
  EXPECT_EQ((bo->*member)(&ok), plat::S_OK);
  return ok != 0;
}
bool setCommunication(clsFDT12BusinessObject* bo, FDT::IFdtCommunication* c) {
  FDT::FdtBool ok = 0;
  EXPECT_EQ(bo->SetCommunication(c, &ok), plat::S_OK);
  return ok != 0;
}

TEST_F(BusinessObjectTest, DifferentBusCategoryIsRefusedWithAMessageInAnyState) {
  auto bo = newObject();
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  auto profibus = channel(busCategories(category(kProfibus)));
  EXPECT_FALSE(setCommunication(bo.get(), profibus.get()));
  EXPECT_EQ(bo->DtmState(), 2);
  FDT::FdtBool ok = 0;
  bo->InitNew(deviceType("VXRHCRVTestDriver"), &ok);
  bo->Config(kOperator, &ok);
  frame->clearCalls();
  EXPECT_FALSE(setCommunication(bo.get(), profibus.get()));
  EXPECT_EQ(bo->DtmState(), 5);
  EXPECT_THAT(
      frame->calls(),
      ElementsAre("OnErrorMessage DTM1 Communication DTM and DTM have different BusCategory"));
  EXPECT_TRUE(queuedJobs(bo.get()).empty());
}

struct ProtocolCase {
  const char* name;
  std::string protocols;
  bool accepted;
};

class BusCategoryTest : public BusinessObjectTest,
                        public ::testing::WithParamInterface<ProtocolCase> {};

TEST_P(BusCategoryTest, OnlyAMatchingOrSilentChannelIsAccepted) {
  auto bo = configured();
  auto c = channel(GetParam().protocols);
  EXPECT_EQ(setCommunication(bo.get(), c.get()), GetParam().accepted);
  EXPECT_EQ(bo->DtmState(), GetParam().accepted ? 10 : 5);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, BusCategoryTest,
    ::testing::Values(
        ProtocolCase{"Same", busCategories(category(kHart)), true},
        ProtocolCase{"SameInLowerCase", busCategories(category(plat::LCase(kHart))), true},
        ProtocolCase{"AmongOthers", busCategories(category(kProfibus) + category(kHart)), true},
        ProtocolCase{"NoProtocols", "", true}, ProtocolCase{"BlankProtocols", "   ", true},
        ProtocolCase{
            "SupportedChild",
            busCategories(R"(<fdt:BusCategory busCategory=")" + std::string(kHart) +
                          R"("><fdt:Protocol communicationType="SUPPORTED"/></fdt:BusCategory>)"),
            true},
        ProtocolCase{
            "OnlyRequiredChild",
            busCategories(R"(<fdt:BusCategory busCategory=")" + std::string(kHart) +
                          R"("><fdt:Protocol communicationType="required"/></fdt:BusCategory>)"),
            false},
        ProtocolCase{"NoCategoriesElement", "<FDT><Protocols/></FDT>", false},
        ProtocolCase{"NoDocument", "not xml", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusinessObjectTest, SetCommunicationBuildsTheOnlineModelOnceAndQueuesTheConnect) {
  auto bo = configured();
  auto c = channel(busCategories(category(kHart)));
  auto online = bo->OnlineComponentsObject();
  write(online.get(), "__VXR__BUSCATEGORY", Variant(std::int16_t{2}));
  ASSERT_TRUE(setCommunication(bo.get(), c.get()));
  EXPECT_EQ(bo->DtmState(), 10);
  EXPECT_EQ(bo->ParentComm().get(), plat::query<plat::Unknown>(c).get());
  EXPECT_EQ(value(online.get(), "__VXR__BUSCATEGORY").toI4(), 1)
      << "the offline category is copied";
  EXPECT_THAT(queuedJobs(bo.get()), ElementsAre(QueuedJob{"CONNECT", 3}));
  auto wrapper = plat::query<VXRHCRVH__000Vav::IFDTCommWrapper>(online->HARTComm());
  ASSERT_TRUE(wrapper);
  EXPECT_TRUE(wrapper->FDTCommunication());
  EXPECT_FALSE(setCommunication(bo.get(), c.get())) << "a second call in state 10";

  ASSERT_TRUE(call(&clsFDT12BusinessObject::ReleaseCommunication, bo.get()));
  EXPECT_EQ(bo->DtmState(), 5);
  EXPECT_FALSE(bo->ParentComm());
  EXPECT_FALSE(wrapper->FDTCommunication());
  EXPECT_FALSE(call(&clsFDT12BusinessObject::ReleaseCommunication, bo.get()));
  ASSERT_TRUE(setCommunication(bo.get(), c.get()));
  EXPECT_EQ(BusinessObjectProbe::OnlineModel(*bo).get(), online.get())
      << "later communications reuse the model";
  EXPECT_FALSE(setCommunication(bo.get(), nullptr));
}

struct BusCategoryCopyCase {
  const char* name;
  std::int16_t onlineCategoryBefore;
  bool defaultsLoaded;
};

TEST_F(BusinessObjectTest, CopiedBusCategoryLoadsItsIniDefaultsOnlyWhenItChangesTheOnlineOne) {
  constexpr BusCategoryCopyCase kCases[] = {
      {"online category differed", 2, true},
      {"online category already equal", 1, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto bo = configured();
    testing_support::TempFolder folder;
    folder.make("Driver.ini", "[" + std::string(kHart) + "]\ndamping.TYPE=2\ndamping.Value=7\n[" +
                                  std::string(kProfibus) + "]\ndamping.TYPE=2\ndamping.Value=9\n");
    auto online = bo->OnlineComponentsObject();
    plat::query<VXRHCRVH__000Vav::_CDDComponents>(online)->KernelInformation(
        plat::makeObject<testing_support::DriverInformation>("Driver.dll", folder.path()).get());
    write(online.get(), "__VXR__BUSCATEGORY", Variant(c.onlineCategoryBefore));
    const std::string defaultBefore = variable(online.get(), "damping")->DefaultValue().toText();
    ASSERT_TRUE(setCommunication(bo.get(), channel(busCategories(category(kHart))).get()));
    EXPECT_EQ(value(online.get(), "__VXR__BUSCATEGORY").toI4(), 1);
    auto damping = variable(online.get(), "damping");
    if (c.defaultsLoaded) {
      EXPECT_EQ(damping->DefaultValue().toText(), "7") << "the section of the offline category";
      EXPECT_TRUE(damping->Available());
    } else {
      EXPECT_EQ(damping->DefaultValue().toText(), defaultBefore);
    }
  }
}

TEST_F(BusinessObjectTest, StandInHartChannelIsTakenAsTheParentChannel) {
  auto bo = configured();
  auto hartChannel = plat::makeObject<FdtFrame::HartChannel>();
  frame->clearCalls();
  ASSERT_TRUE(setCommunication(bo.get(), hartChannel.get()));
  EXPECT_EQ(bo->DtmState(), 10);
  EXPECT_EQ(
      bo->ParentComm().get(),
      plat::query<plat::Unknown>(static_cast<FDT::IFdtCommunication*>(hartChannel.get())).get());
  for (const std::string& call : frame->calls())
    EXPECT_EQ(call.find("OnErrorMessage"), std::string::npos) << call;
  EXPECT_THAT(queuedJobs(bo.get()), ElementsAre(QueuedJob{"CONNECT", 3}));
}

TEST_F(BusinessObjectTest, ReleasingTheCommunicationQueuesItsJobOnlyWhileCommunicating) {
  auto bo = configured();
  EXPECT_FALSE(call(&clsFDT12BusinessObject::PrepareToReleaseCommunication, bo.get()));
  auto c = channel("");
  ASSERT_TRUE(setCommunication(bo.get(), c.get()));
  BusinessObjectProbe::JobEngine(*bo)->RemoveJob("CONNECT");
  EXPECT_TRUE(call(&clsFDT12BusinessObject::PrepareToReleaseCommunication, bo.get()));
  EXPECT_THAT(queuedJobs(bo.get()), ElementsAre(QueuedJob{"PrepareToReleaseCommunication", 7}));
}

TEST_F(BusinessObjectTest, InvokeFunctionRequestQueuesRefreshAndReconnectOnly) {
  auto request = [](clsFDT12BusinessObject* bo, std::string_view invokeId, std::string_view id) {
    FDT::FdtBool ok = 0;
    EXPECT_EQ(
        bo->InvokeFunctionRequest(invokeId,
                                  R"(<FDT xmlns:func="urn:f"><FDTFunctionCall func:functionId=" )" +
                                      std::string(id) + R"( "/></FDT>)",
                                  &ok),
        plat::S_OK);
    return ok != 0;
  };
  auto fresh = newObject();
  EXPECT_FALSE(request(fresh.get(), "INV-1", "-2")) << "refused before Config";
  EXPECT_TRUE(queuedJobs(fresh.get()).empty());
  auto bo = configured();
  EXPECT_TRUE(request(bo.get(), "INV-7", "-2"));
  EXPECT_TRUE(request(bo.get(), "INV-8", "-1"));
  EXPECT_FALSE(request(bo.get(), "INV-9", "64"));
  EXPECT_FALSE(request(bo.get(), "INV-10", "not a number"));
  EXPECT_THAT(queuedJobs(bo.get()), ElementsAre(QueuedJob{"INV-7", 5}, QueuedJob{"INV-8", 4}));
}

TEST_F(BusinessObjectTest, PrepareToDeleteOnlyFromTheConfiguredState) {
  auto fresh = newObject();
  EXPECT_FALSE(call(&clsFDT12BusinessObject::PrepareToDelete, fresh.get()));
  auto bo = configured();
  auto extension = plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(
      BusinessObjectProbe::OfflineModel(*bo)->DDWorkerDB());
  extension->IsDirty(true);
  EXPECT_TRUE(call(&clsFDT12BusinessObject::PrepareToDelete, bo.get()));
  EXPECT_EQ(bo->DtmState(), 9);
  EXPECT_FALSE(extension->IsDirty());
}

TEST_F(BusinessObjectTest, PrepareToReleaseWithoutADriverAnswersAtOnce) {
  auto bo = newObject();
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  frame->clearCalls();
  EXPECT_TRUE(call(&clsFDT12BusinessObject::PrepareToRelease, bo.get()));
  EXPECT_THAT(frame->calls(), ElementsAre("OnPreparedToRelease DTM1"));
  EXPECT_TRUE(queuedJobs(bo.get()).empty());
  EXPECT_FALSE(bo->ParentContainer());
}

TEST_F(BusinessObjectTest, PrepareToReleaseWithAModelQueuesTheReleaseJob) {
  auto bo = configured();
  EXPECT_TRUE(call(&clsFDT12BusinessObject::PrepareToRelease, bo.get()));
  EXPECT_THAT(queuedJobs(bo.get()), ElementsAre(QueuedJob{"PrepareToRelease", 2}));
  EXPECT_FALSE(bo->ParentContainer());
}

// A frame releases an instance it never configured (the user gave up, or Config refused the
// user information) as any other: the release job ends it and frees it with its model.
TEST_F(BusinessObjectTest, AnInstanceReleasedBeforeItsConfigurationIsFreed) {
  using Start = std::function<void(clsFDT12BusinessObject*, const std::function<void()>& host)>;
  const std::pair<const char*, Start> starts[] = {
      {"new, initialised",
       [](clsFDT12BusinessObject* bo, const std::function<void()>& host) {
         host();
         FDT::FdtBool ok = 0;
         EXPECT_EQ(bo->InitNew(deviceType("VXRHCRVTestDriver.DDDataModel"), &ok), plat::S_OK);
         EXPECT_NE(ok, 0);
       }},
      {"new, its user information refused",
       [](clsFDT12BusinessObject* bo, const std::function<void()>& host) {
         host();
         FDT::FdtBool ok = 0;
         EXPECT_EQ(bo->InitNew(deviceType("VXRHCRVTestDriver.DDDataModel"), &ok), plat::S_OK);
         EXPECT_EQ(bo->Config(userInformation(R"(userLevel="nobody")"), &ok), plat::S_OK);
         EXPECT_EQ(ok, 0);
       }},
      {"stored, its language set",
       [](clsFDT12BusinessObject* bo, const std::function<void()>& host) {
         auto bag = plat::makePropertyBag();
         bag->Write("VXRCLASS", Variant("VXRHCRVTestDriver"));
         const std::vector<std::uint8_t> bytes = bag->image();
         Variant buffer = Variant::bytes(bytes.data(), bytes.size());
         EXPECT_EQ(bo->SetPersistentData(&buffer), plat::S_OK);
         host();
         FDT::FdtBool ok = 0;
         EXPECT_EQ(bo->SetLanguage(1033, &ok), plat::S_OK);
       }},
  };
  for (const auto& [what, start] : starts) {
    SCOPED_TRACE(what);
    auto bo = plat::makeObject<clsFDT12BusinessObject>();
    start(bo.get(), [&] { frame->host(kTag, static_cast<FDT::IDtm*>(bo.get())); });
    EXPECT_EQ(bo->DtmState(), 4);
    EXPECT_TRUE(BusinessObjectProbe::OfflineModel(*bo));
    const plat::WeakRef<FDT::IDtm> instance(static_cast<FDT::IDtm*>(bo.get()));
    frame->clearCalls();
    EXPECT_TRUE(call(&clsFDT12BusinessObject::PrepareToRelease, bo.get()));
    const auto prepared = [&] {
      return std::ranges::count(frame->calls(), std::string("OnPreparedToRelease DTM1")) == 1;
    };
    for (int i = 0; i < 100 && !prepared(); ++i) plat::pumpMessagesFor(300);
    EXPECT_TRUE(prepared());
    EXPECT_EQ(bo->DtmState(), 11);
    frame->remove(kTag);
    bo = nullptr;
    EXPECT_FALSE(instance.get()) << "the instance is freed";
  }
}

// A frame may let an instance go without PrepareToRelease (it gave up, or failed): nothing of
// the instance keeps it alive then, with its message control and after a communication was set
// and released (the channel is the frame's: while it is set, the channel holds the instance as
// its callback). The instance ends and its models with it.
TEST_F(BusinessObjectTest, AnInstanceTheFrameLetsGoWithoutPrepareToReleaseIsFreed) {
  const struct Case {
    const char* name;
    bool communication;
  } cases[] = {
      {"configured", false},
      {"with a communication set and released", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto bo = plat::makeObject<clsFDT12BusinessObject>();
    frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
    FDT::FdtBool ok = 0;
    ASSERT_EQ(bo->InitNew(deviceType("VXRHCRVTestDriver.DDDataModel"), &ok), plat::S_OK);
    ASSERT_EQ(bo->Config(kOperator, &ok), plat::S_OK);
    ASSERT_NE(ok, 0);
    ASSERT_TRUE(testing_support::MessageControlDouble::last()) << "the message control is made";
    if (c.communication) {
      auto hart = channel(busCategories(category(kHart)));
      ASSERT_TRUE(setCommunication(bo.get(), hart.get()));
      plat::pumpMessagesFor(300);
      EXPECT_TRUE(call(&clsFDT12BusinessObject::ReleaseCommunication, bo.get()));
    }
    const plat::WeakRef<FDT::IDtm> instance(static_cast<FDT::IDtm*>(bo.get()));
    const plat::WeakRef<VXRHartComps::IDDComponents> offline(
        BusinessObjectProbe::OfflineModel(*bo));
    frame->remove(kTag);
    bo = nullptr;
    plat::pumpMessagesFor(300);
    EXPECT_FALSE(instance.get()) << "the instance is freed";
    EXPECT_FALSE(offline.get()) << "its offline model is freed";
  }
}

struct PrivateDialogCase {
  const char* name;
  bool force;
  FDT::FdtBool enabled;
  bool expected;
};

class PrivateDialogTest : public BusinessObjectTest,
                          public ::testing::WithParamInterface<PrivateDialogCase> {};

TEST_P(PrivateDialogTest, SettingAndForceDecideTheHostVariable) {
  if (GetParam().force) setSetting(kDriverKeyPath, "ForcePrivateDialogsEnabled", 1);
  auto bo = configured();
  auto online = bo->OnlineComponentsObject();
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->PrivateDialogEnabled(GetParam().enabled, &ok), plat::S_OK);
  EXPECT_NE(ok, 0);
  EXPECT_EQ(bo->PrivateDialogsEnabled(), GetParam().expected);
  for (auto* model : {BusinessObjectProbe::OfflineModel(*bo).get(), online.get()}) {
    EXPECT_EQ(value(model, "__VXR__PRIVATEDIALOGENABLED").toI4(), GetParam().expected ? 1 : 0);
    EXPECT_EQ(value(model, "__VXR__InterfaceVersion").toI4(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Switches, PrivateDialogTest,
                         ::testing::Values(PrivateDialogCase{"Off", false, 0, false},
                                           PrivateDialogCase{"On", false, -1, true},
                                           PrivateDialogCase{"ForcedOn", true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusinessObjectTest, PrivateDialogEnabledIsRefusedBeforeConfig) {
  auto bo = newObject();
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  FDT::FdtBool ok = -1;
  ASSERT_EQ(bo->PrivateDialogEnabled(0, &ok), plat::S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_TRUE(bo->PrivateDialogsEnabled());
}

// ---- import and export -------------------------------------------------------------------------

std::vector<std::uint8_t> exported(clsFDT12BusinessObject* bo, bool* answer) {
  auto stream = plat::makeMemoryStream();
  FDT::FdtBool ok = 0;
  EXPECT_EQ(bo->Export(stream.get(), &ok), plat::S_OK);
  *answer = ok != 0;
  return stream->bytes();
}

TEST_F(BusinessObjectTest, ExportKeepsTheDirtyFlagAndRunsOnlyConfiguredAndAboveObserver) {
  auto bo = configured();
  auto extension = plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(
      BusinessObjectProbe::OfflineModel(*bo)->DDWorkerDB());
  for (bool dirty : {false, true}) {
    extension->IsDirty(dirty);
    bool answer = false;
    EXPECT_FALSE(exported(bo.get(), &answer).empty());
    EXPECT_TRUE(answer);
    EXPECT_EQ(extension->IsDirty(), dirty);
  }
  auto c = channel("");
  ASSERT_TRUE(setCommunication(bo.get(), c.get()));
  bool answer = true;
  EXPECT_TRUE(exported(bo.get(), &answer).empty());
  EXPECT_FALSE(answer) << "export in state 10";

  auto observer =
      configured(userInformation(R"(userLevel="observer" projectName="P" userName="U")"));
  EXPECT_TRUE(exported(observer.get(), &answer).empty());
  EXPECT_FALSE(answer);
}

TEST_F(BusinessObjectTest, ImportLoadsTheValuesMarksThemModifiedAndExportsTheSameContent) {
  auto source = configured();
  write(BusinessObjectProbe::OfflineModel(*source).get(), "tag", Variant("IMPORTED"));
  write(BusinessObjectProbe::OfflineModel(*source).get(), "damping", Variant(6.5));
  bool answer = false;
  const auto bytes = exported(source.get(), &answer);
  ASSERT_TRUE(answer);

  auto target = configured();
  auto extension = plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(
      BusinessObjectProbe::OfflineModel(*target)->DDWorkerDB());
  extension->IsDirty(false);
  auto stream = plat::makeMemoryStream(bytes);
  FDT::FdtBool ok = 0;
  ASSERT_EQ(target->Import(stream.get(), &ok), plat::S_OK);
  EXPECT_NE(ok, 0);
  EXPECT_EQ(target->DtmState(), 5);
  EXPECT_TRUE(extension->IsDirty());
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*target).get(), "tag").toText(), "IMPORTED");
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*target).get(), "damping").toR8(), 6.5);
  EXPECT_EQ(exported(target.get(), &answer), bytes);
}

TEST_F(BusinessObjectTest, ImportIntoAnExistingModelTakesTheImportedDataSetState) {
  namespace modFDTDataModel = VXRHCRVH__000Vav::modFDTDataModel;
  struct StateCase {
    std::int32_t imported, before;
  };
  const StateCase cases[] = {{1, 0}, {0, 1}, {3, 0}, {2, 3}};
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.imported);
    auto source = configured();
    write(BusinessObjectProbe::OfflineModel(*source).get(), "damping", Variant(6.5));
    modFDTDataModel::SetDataSetState(BusinessObjectProbe::OfflineModel(*source).get(), c.imported);
    bool answer = false;
    const auto bytes = exported(source.get(), &answer);
    ASSERT_TRUE(answer);

    auto target = configured();
    modFDTDataModel::SetDataSetState(BusinessObjectProbe::OfflineModel(*target).get(), c.before);
    auto stream = plat::makeMemoryStream(bytes);
    FDT::FdtBool ok = 0;
    ASSERT_EQ(target->Import(stream.get(), &ok), plat::S_OK);
    ASSERT_NE(ok, 0);
    EXPECT_EQ(modFDTDataModel::GetDataSetState(BusinessObjectProbe::OfflineModel(*target).get()),
              c.imported);
    EXPECT_EQ(exported(target.get(), &answer), bytes) << "an import then an export: the same bag";
  }
}

TEST_F(BusinessObjectTest, ImportIsRefusedOutsideTheConfiguredStateAndForObservers) {
  auto source = configured();
  bool answer = false;
  const auto bytes = exported(source.get(), &answer);
  auto observer =
      configured(userInformation(R"(userLevel="observer" projectName="P" userName="U")"));
  auto fresh = newObject();
  for (clsFDT12BusinessObject* bo : {observer.get(), fresh.get()}) {
    auto stream = plat::makeMemoryStream(bytes);
    FDT::FdtBool ok = -1;
    ASSERT_EQ(bo->Import(stream.get(), &ok), plat::S_OK);
    EXPECT_EQ(ok, 0);
  }
  const std::uint8_t junk[] = {9, 9, 9};
  auto stream = plat::makeMemoryStream(junk);
  auto target = configured();
  FDT::FdtBool ok = -1;
  ASSERT_EQ(target->Import(stream.get(), &ok), plat::S_OK);
  EXPECT_EQ(ok, 0) << "a stream that holds no image";
}

}  // namespace
}  // namespace business_object_tests
