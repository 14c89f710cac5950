// The doubles of the DTM's FDT side record and answer as their comments say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "platform/automation/collection.h"
#include "platform/com/weak_ref.h"
#include "testing/doubles/business_object_double.h"
#include "testing/doubles/dtm_business_object_double.h"
#include "testing/doubles/recording_gui_control.h"
#include "testing/doubles/recording_sdk_manager.h"

namespace {

using plat::ComPtr;
using plat::HRESULT;
using plat::Variant;
using Calls = std::vector<std::string>;
using namespace VXRHCRVH__000Vav;
using namespace testing_support;

ComPtr<VXRHartTypes::_CDefinition> definition(const char* name) {
  auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  d->Initialize(name, VXRHartTypes::ddoKVariableDef);
  return d;
}

TEST(RecordingGuiControl, ShowsOnlyTheFacesSwitchedOn) {
  auto page = plat::makeObject<RecordingGuiControl>(kGuiCtrl | kGuiUpdateControl);
  EXPECT_TRUE(plat::query<IGuiCtrl>(page));
  EXPECT_TRUE(plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(page));
  EXPECT_FALSE(plat::query<IGuiCtrl2>(page));
  EXPECT_FALSE(plat::query<IGuiContainer>(page));
  EXPECT_FALSE(plat::query<IGuiCont2>(page));
  EXPECT_FALSE(plat::query<VXRHartComps::IDDPrint>(page));
  EXPECT_TRUE(plat::query<plat::Unknown>(page));

  auto container = plat::makeObject<RecordingGuiControl>(kGuiContainer | kGuiCont2);
  EXPECT_TRUE(plat::query<IGuiCont2>(container));
  EXPECT_FALSE(plat::query<IGuiCtrl>(container));
}

TEST(RecordingGuiControl, RecordsCallsKeepsValuesAndAnswersAsScripted) {
  auto control = plat::makeObject<RecordingGuiControl>(kGuiContainer | kGuiCont2 | kGuiCtrl |
                                                       kGuiCtrl2 | kGuiPrint);
  control->refreshDefinitions({definition("PV"), definition("SV")});
  control->observedDefinitions({definition("TV")});
  control->queryCloseAnswer(false);
  control->thread(42, 7);
  control->printAnswer(true, Variant("picture"));

  ComPtr<IGuiContainer> asContainer = plat::query<IGuiContainer>(control);
  asContainer->LockControls(true);
  EXPECT_TRUE(asContainer->LockControls());
  ComPtr<IGuiCtrl> asPage = plat::query<IGuiCtrl>(control);
  asPage->ActionType(gatUW);
  EXPECT_EQ(asPage->ActionType(), gatUW);
  EXPECT_FALSE(asPage->QueryClose());
  EXPECT_EQ(plat::query<IGuiCont2>(control)->threadid(), 42);
  EXPECT_EQ(plat::query<IGuiCont2>(control)->hAppInstance(), 7);

  auto refresh = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
  asPage->CollectRefreshData(refresh.get());
  EXPECT_EQ(refresh->Count(), 2);
  EXPECT_TRUE(refresh->FindItem("SV"));
  auto observed = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
  plat::query<IGuiCtrl2>(control)->CollectObservedData(observed.get());
  EXPECT_EQ(observed->Count(), 1);

  Variant printed;
  EXPECT_TRUE(plat::query<VXRHartComps::IDDPrint>(control)->DoPrint("7", "BMP,640,480", printed));
  EXPECT_EQ(printed.str(), "picture");

  EXPECT_EQ(control->calls(),
            (Calls{"LockControls True", "ActionType 5", "QueryClose", "threadid", "hAppInstance",
                   "CollectRefreshData", "CollectObservedData", "DoPrint 7 BMP,640,480"}));
}

// A sink of communication events that records what reaches it.
class EventSink final : public plat::Implements<FDT::IFdtCommunicationEvents> {
 public:
  Calls calls;
  HRESULT OnAbort(std::string_view r) override { return note("OnAbort", r, {}); }
  HRESULT OnConnectResponse(std::string_view i, std::string_view r) override {
    return note("OnConnectResponse", i, r);
  }
  HRESULT OnDisconnectResponse(std::string_view i, std::string_view r) override {
    return note("OnDisconnectResponse", i, r);
  }
  HRESULT OnTransactionResponse(std::string_view i, std::string_view r) override {
    return note("OnTransactionResponse", i, r);
  }

 private:
  HRESULT note(const char* m, std::string_view a, std::string_view b) {
    calls.push_back(std::string(m) + " " + std::string(a) + " " + std::string(b));
    return plat::S_OK;
  }
};

TEST(BusinessObjectDouble, KeepsStateOnlineActionsAndPassesEventsToItsSink) {
  auto bo = plat::makeObject<BusinessObjectDouble>();
  bo->systemTag("TT-101");
  plat::WeakRef<IFdtModelProvider> provider;
  provider = bo.get();
  EXPECT_EQ(provider.get()->systemTag(), "TT-101");

  ComPtr<IBusinessObjectServices> services = plat::query<IBusinessObjectServices>(bo);
  EXPECT_EQ(services->DtmState(), dtmStateCommunicationSet);
  services->DtmState(dtmStateGoingOnline);
  EXPECT_EQ(services->DtmState(), dtmStateGoingOnline);

  EXPECT_TRUE(services->BeginOnlineAction("up", oakUpload));
  EXPECT_FALSE(services->BeginOnlineAction("other", 2));
  bo->refuseDataSetLock(true);
  EXPECT_FALSE(services->BeginOnlineAction("down", oakDownload));
  EXPECT_EQ(bo->pendingOnlineActions(), Calls{"up"});
  services->EndOnlineAction("up", oakUpload, true);
  EXPECT_TRUE(bo->pendingOnlineActions().empty());

  auto sink = plat::makeObject<EventSink>();
  services->CommEventSink(sink.get());
  ComPtr<FDT::IFdtCommunicationEvents> asFrameSees = plat::query<FDT::IFdtCommunicationEvents>(bo);
  asFrameSees->OnTransactionResponse("inv1", "<response/>");
  services->CommEventSink(nullptr);
  asFrameSees->OnAbort("ref");
  EXPECT_EQ(sink->calls, Calls{"OnTransactionResponse inv1 <response/>"});

  bo->jobAnswer(false);
  EXPECT_FALSE(plat::query<IOnlineJobStarter>(bo)->StartOnlineJob(-2, "refresh"));
  services->CancelOnlineJobs();
  EXPECT_EQ(bo->calls(),
            (Calls{"DtmState 8", "BeginOnlineAction up 0", "BeginOnlineAction other 2",
                   "BeginOnlineAction down 1", "EndOnlineAction up 0 True", "CommEventSink",
                   "OnTransactionResponse inv1", "CommEventSink Nothing", "OnAbort ref",
                   "StartOnlineJob -2 refresh", "CancelOnlineJobs"}));
  EXPECT_EQ(services->OpenControls().get(), bo->openControls().get());
}

class ChannelClient final
    : public plat::Implements<VXRHSDKCRVH__000INTERNALLib::ICommunicationSDK> {
 public:
  HRESULT CreateCommServer(SdkTypeCatalog::ISDKCommServer** result) override {
    *result = nullptr;
    return plat::E_NOTIMPL;
  }
};

TEST(RecordingSdkManager, KeepsWhatItIsGivenUntilItIsWithdrawn) {
  auto manager = plat::makeObject<RecordingSdkManager>();
  auto client = plat::makeObject<ChannelClient>();
  auto bo = plat::makeObject<BusinessObjectDouble>();
  ComPtr<VXRHSDKCRVH__000INTERNALLib::ISDKManagerHost> host =
      plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerHost>(manager);
  ComPtr<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal> internal =
      plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(manager);

  FDT::FdtBool attached = 0;
  ASSERT_EQ(internal->AttachDtm(bo->identity(), &attached), plat::S_OK);
  EXPECT_EQ(attached, -1);
  EXPECT_TRUE(plat::sameObject(manager->businessObject().get(), bo.get()));
  host->SetCommunication(client.get());
  EXPECT_TRUE(plat::sameObject(manager->channelClient().get(), client.get()));
  host->OnlineStateChanged(7);
  host->OnlineStateChanged(1);
  const std::uint8_t data[] = {1, 2};
  internal->put_PersistentData(Variant::bytes(data, 2));
  Variant back;
  ASSERT_EQ(internal->get_PersistentData(&back), plat::S_OK);
  EXPECT_EQ(back.array().size(), 2u);
  host->SetCommunication(nullptr);
  internal->ReleaseDtm();
  EXPECT_FALSE(manager->channelClient());
  EXPECT_FALSE(manager->businessObject());
  EXPECT_EQ(manager->onlineStates(), (std::vector<std::int32_t>{7, 1}));
  EXPECT_EQ(manager->calls(),
            (Calls{"AttachDtm", "SetCommunication", "OnlineStateChanged 7", "OnlineStateChanged 1",
                   "PersistentData", "SetCommunication Nothing", "ReleaseDtm"}));
  EXPECT_EQ(internal->get_PersistentData(nullptr), plat::E_POINTER);
}

}  // namespace

namespace {

TEST(DtmBusinessObjectDouble, ItsClassIsCreatedByProgIdOnlyWhileItsFixtureLives) {
  plat::Clsid clsid;
  {
    testing_support::ScopedDtmClass library("Family.clsFDT12BusinessObject");
    clsid = library.clsid();
    library.script().image = {0x01, 0xFF};
    ComPtr<plat::Unknown> made = plat::CreateObject("Family.clsFDT12BusinessObject");
    auto util = plat::query<VXRHCRVFDT12Main::IInternalFDT12Util>(made);
    ASSERT_TRUE(util);
    Variant image;
    EXPECT_EQ(util->GetPersistentData(&image), plat::S_OK);
    EXPECT_EQ(image.array().size(), 2u);
    EXPECT_EQ(library.created(), 1);
    EXPECT_EQ(library.alive(), 1);
    made = nullptr;
    util = nullptr;
    EXPECT_EQ(library.alive(), 0);
    EXPECT_EQ(library.calls(), (Calls{"GetPersistentData", "Released"}));
  }
  EXPECT_FALSE(plat::findClass(clsid));
  EXPECT_EQ(plat::clsidFromProgId("Family.clsFDT12BusinessObject"), std::nullopt);
}

TEST(DtmBusinessObjectDouble, OffersTheInterfacesItsScriptNames) {
  testing_support::ScopedDtmClass library("Family.clsFDT12BusinessObject");
  library.script().offersInternalUtil = false;
  library.script().offersPersistence = false;
  ComPtr<plat::Unknown> made = plat::CreateObject("Family.clsFDT12BusinessObject");
  EXPECT_TRUE(plat::query<FDT::IDtmParameter>(made));
  EXPECT_FALSE(plat::query<VXRHCRVFDT12Main::IInternalFDT12Util>(made));
  EXPECT_FALSE(plat::query<plat::IPersistStreamInit>(made));
  EXPECT_TRUE(plat::query<FDT::IFdtCommunicationEvents>(made));
}

}  // namespace
