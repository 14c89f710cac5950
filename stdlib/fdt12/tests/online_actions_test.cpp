// The business object's online actions with the frame's data-set lock, the frame's events
// about the data set, and the relayed communication events.
#include "stdlib/comm/comm_seam.h"
#include "stdlib/fdt12/tests/online_fixture.h"
#include "testing/business_object_probe.h"

namespace business_object_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using VXRHCRVH__000Vav::oakDownload;
using VXRHCRVH__000Vav::oakUpload;
namespace modFDTDataModel = VXRHCRVH__000Vav::modFDTDataModel;

using OnlineActions = OnlineServicesTest;

TEST_F(OnlineActions, TwoUploadsLockOnceAndUnlockAfterTheSecond) {
  auto bo = communicating();
  EXPECT_TRUE(bo->BeginOnlineAction("U1", oakUpload));
  EXPECT_EQ(onlineValue(bo.get(), "__VXR__ONLINEACTIONSTATE").toI4(), 0);
  EXPECT_TRUE(bo->BeginOnlineAction("U2", oakUpload));
  EXPECT_THAT(frame->calls(),
              ElementsAre("LockDataSet DTM1", "OnFunctionChanged DTM1", "OnFunctionChanged DTM1"));
  EXPECT_TRUE(frame->locked(kTag));

  frame->clearCalls();
  bo->EndOnlineAction("U1", oakUpload, true);
  EXPECT_THAT(frame->calls(), ElementsAre("OnFunctionChanged DTM1"));
  EXPECT_TRUE(frame->locked(kTag));
  EXPECT_EQ(onlineValue(bo.get(), "__VXR__ONLINEACTIONSTATE").toI4(), 1);

  frame->clearCalls();
  bo->EndOnlineAction("U2", oakUpload, true);
  EXPECT_THAT(frame->calls(),
              ElementsAre("SaveRequest DTM1", "UnlockDataSet DTM1", "OnFunctionChanged DTM1"));
  EXPECT_FALSE(frame->locked(kTag));
}

TEST_F(OnlineActions, TheEndOfAnActionSetsTheStatesOfTheOfflineDataSet) {
  struct Case {
    std::int32_t kind;
    bool success;
    std::int32_t storageState, dataSetState;
  };
  const Case cases[] = {
      {oakUpload, true, 0, 3},
      {oakDownload, true, 1, 3},
      {oakUpload, false, 1, 2},
      {oakDownload, false, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " success " << c.success);
    auto bo = communicating();
    modFDTDataModel::SetStorageState(BusinessObjectProbe::OfflineModel(*bo).get(), 1);
    modFDTDataModel::SetDataSetState(BusinessObjectProbe::OfflineModel(*bo).get(), 2);
    ASSERT_TRUE(bo->BeginOnlineAction("A1", c.kind));
    bo->EndOnlineAction("A1", c.kind, c.success);
    EXPECT_EQ(modFDTDataModel::GetStorageState(BusinessObjectProbe::OfflineModel(*bo).get()),
              c.storageState);
    EXPECT_EQ(modFDTDataModel::GetDataSetState(BusinessObjectProbe::OfflineModel(*bo).get()),
              c.dataSetState);
    EXPECT_EQ(onlineValue(bo.get(), "__VXR__ONLINEACTIONSTATE").toI4(), 1);
    EXPECT_FALSE(frame->locked(kTag));
    frame->remove(kTag);
  }
}

TEST_F(OnlineActions, ARefusedLockRegistersNothingAndCountsAsAnotherUsersLock) {
  auto bo = communicating();
  write(BusinessObjectProbe::OnlineModel(*bo).get(), "__VXR__ONLINEACTIONSTATE",
        Variant(std::int16_t{7}));
  frame->script().lockDataSet = false;
  EXPECT_FALSE(bo->BeginOnlineAction("U1", oakUpload));
  EXPECT_THAT(frame->calls(), ElementsAre("LockDataSet DTM1", "OnFunctionChanged DTM1",
                                          "OnErrorMessage DTM1 User  locked database"));
  EXPECT_TRUE(BusinessObjectProbe::DataSetLockedByOther(*bo));
  EXPECT_EQ(lockState(BusinessObjectProbe::OfflineModel(*bo).get()), 1);
  EXPECT_EQ(onlineValue(bo.get(), "__VXR__ONLINEACTIONSTATE").toI4(), 7);

  // Nothing is pending: the next begin is refused without asking the frame, and an end gives
  // nothing back.
  frame->script().lockDataSet = true;
  frame->clearCalls();
  EXPECT_FALSE(bo->BeginOnlineAction("U2", oakUpload));
  bo->EndOnlineAction("U1", oakUpload, false);
  EXPECT_THAT(frame->calls(), ElementsAre("OnFunctionChanged DTM1"));

  // Once the other user let go, the frame is asked again.
  FDT::FdtBool answer = -1;
  EXPECT_EQ(bo->OnUnlockDataSet(kTag, "x", &answer), plat::S_OK);
  frame->clearCalls();
  EXPECT_TRUE(bo->BeginOnlineAction("U3", oakUpload));
  EXPECT_THAT(frame->calls(), ElementsAre("LockDataSet DTM1", "OnFunctionChanged DTM1"));
}

TEST_F(OnlineActions, OtherKindsAreNoOnlineActions) {
  auto bo = communicating();
  write(BusinessObjectProbe::OnlineModel(*bo).get(), "__VXR__ONLINEACTIONSTATE",
        Variant(std::int16_t{7}));
  for (std::int32_t kind : {2, 3, 4, 5, 6, 7, -1}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(bo->BeginOnlineAction("J1", kind));
    EXPECT_THAT(frame->calls(), IsEmpty());
    EXPECT_EQ(onlineValue(bo.get(), "__VXR__ONLINEACTIONSTATE").toI4(), 7);
  }
  // Their end only marks the action state completed.
  bo->EndOnlineAction("J1", 2, true);
  EXPECT_THAT(frame->calls(), IsEmpty());
  EXPECT_EQ(onlineValue(bo.get(), "__VXR__ONLINEACTIONSTATE").toI4(), 1);
}

TEST_F(OnlineActions, AnOpenFunctionWindowHoldsTheLockAcrossAnUpload) {
  auto bo = communicating();
  bo->OpenControls()->Add(Variant("W1"), Variant("W1"));
  EXPECT_TRUE(bo->BeginOnlineAction("U1", oakUpload));
  bo->EndOnlineAction("U1", oakUpload, true);
  EXPECT_THAT(frame->calls(), ElementsAre("OnFunctionChanged DTM1", "OnFunctionChanged DTM1"));
}

TEST_F(OnlineActions, WithoutAContainerOrOfflineModelNoLockIsTaken) {
  auto bo = newObject();
  EXPECT_FALSE(bo->LockDataSet());
  EXPECT_FALSE(bo->UnLockDataSet());
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  EXPECT_FALSE(bo->LockDataSet());
  EXPECT_THAT(frame->calls(), Not(::testing::Contains(HasSubstr("LockDataSet"))));
}

// ---- the frame's events ---------------------------------------------------------------------

using FrameEvents = OnlineServicesTest;

TEST_F(FrameEvents, AnotherUsersLockIsAnnouncedOnce) {
  auto bo = communicating();
  clearTraces();
  EXPECT_EQ(bo->OnLockDataSet("Other", "x"), plat::S_OK);
  EXPECT_EQ(bo->OnLockDataSet("Other", "y"), plat::S_OK);
  EXPECT_THAT(frame->calls(),
              ElementsAre("OnFunctionChanged DTM1", "OnErrorMessage DTM1 User x locked database"));
  EXPECT_EQ(lockState(BusinessObjectProbe::OfflineModel(*bo).get()), 1);
  EXPECT_EQ(lockState(BusinessObjectProbe::OnlineModel(*bo).get()), 1);
  EXPECT_THAT(fdtCalls(),
              ElementsAre("IFdtEvents_OnLockDataSet\r\nsystemTag: Other\r\nuserName: x",
                          "IFdtEvents_OnLockDataSet\r\nsystemTag: Other\r\nuserName: y"));
  // While it is locked by another user, the DTM takes no lock of its own.
  frame->clearCalls();
  EXPECT_FALSE(bo->BeginOnlineAction("U1", oakUpload));
  EXPECT_THAT(frame->calls(), IsEmpty());
}

TEST_F(FrameEvents, TheLockMessageIsInTheDtmsLanguageWithTheNameAsGiven) {
  auto bo = communicating();
  // A name that looks like a language part does not change the text chosen.
  EXPECT_EQ(bo->OnLockDataSet(kTag, "Ann|de|Bob"), plat::S_OK);
  EXPECT_THAT(frame->calls(), ElementsAre("OnFunctionChanged DTM1",
                                          "OnErrorMessage DTM1 User Ann|de|Bob locked database"));
}

TEST_F(FrameEvents, WithoutTheFramesEventsTheLockStateIsStillWritten) {
  auto bo = newObject();
  ASSERT_TRUE(configuredOnPlainContainer(bo.get(), "VXRHCRVTestDriver", kOperator));
  EXPECT_EQ(bo->OnLockDataSet(kTag, "x"), plat::S_OK);
  EXPECT_TRUE(BusinessObjectProbe::DataSetLockedByOther(*bo));
  EXPECT_EQ(lockState(BusinessObjectProbe::OfflineModel(*bo).get()), 1);
  FDT::FdtBool answer = -1;
  EXPECT_EQ(bo->OnUnlockDataSet(kTag, "x", &answer), plat::S_OK);
  EXPECT_EQ(lockState(BusinessObjectProbe::OfflineModel(*bo).get()), 0);
}

TEST_F(FrameEvents, AnUnlockAnswersFalseAndClearsOnlyAnotherUsersLock) {
  auto bo = communicating();
  clearTraces();
  FDT::FdtBool answer = -1;
  EXPECT_EQ(bo->OnUnlockDataSet(kTag, "x", &answer), plat::S_OK);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(lockState(BusinessObjectProbe::OfflineModel(*bo).get()), 0);
  EXPECT_THAT(fdtCalls(),
              ElementsAre("IFdtEvents_OnUnlockDataSet\r\nsystemTag: DTM1\r\nuserName: x"));

  ASSERT_EQ(bo->OnLockDataSet(kTag, "x"), plat::S_OK);
  frame->clearCalls();
  answer = -1;
  EXPECT_EQ(bo->OnUnlockDataSet(kTag, "x", &answer), plat::S_OK);
  EXPECT_EQ(answer, 0);
  EXPECT_FALSE(BusinessObjectProbe::DataSetLockedByOther(*bo));
  EXPECT_EQ(lockState(BusinessObjectProbe::OfflineModel(*bo).get()), 0);
  EXPECT_EQ(lockState(BusinessObjectProbe::OnlineModel(*bo).get()), 0);
  EXPECT_THAT(frame->calls(), IsEmpty());
  EXPECT_EQ(bo->OnUnlockDataSet(kTag, "x", nullptr), plat::E_POINTER);
}

TEST_F(FrameEvents, AnEmptyParameterChangeDoesNothing) {
  auto bo = communicating();
  write(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__FDTUserName", Variant("Ann"));
  clearTraces();
  EXPECT_EQ(bo->OnParameterChanged(kTag, ""), plat::S_OK);
  EXPECT_THAT(fdtCalls(), IsEmpty());
  EXPECT_THAT(frame->calls(), IsEmpty());
  EXPECT_TRUE(
      variable(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__FDTUserName")->Available());
}

TEST_F(FrameEvents, AParameterChangeTracesTheDocumentWithoutItsSecrets) {
  auto bo = communicating();
  clearTraces();
  const std::string document =
      R"(<FDT xmlns:fdt="urn:fdt"><DtmDevice><fdt:DtmVariables>)"
      R"(<fdt:DtmVariable name="tag"><fdt:Value><fdt:Variant dataType="ascii">)"
      R"(<fdt:StringData string="TT-101"/></fdt:Variant></fdt:Value></fdt:DtmVariable>)"
      R"(<fdt:DtmVariable name="Device_PassWord"><fdt:Value><fdt:Variant dataType="ascii">)"
      R"(<fdt:StringData string="hunter2"/></fdt:Variant></fdt:Value></fdt:DtmVariable>)"
      R"(<fdt:DtmVariable name="pin"><fdt:Value><fdt:Variant dataType="password">)"
      R"(<fdt:StringData string="4711"/>4712</fdt:Variant></fdt:Value></fdt:DtmVariable>)"
      R"(</fdt:DtmVariables></DtmDevice></FDT>)";
  EXPECT_EQ(bo->OnParameterChanged(kTag, document), plat::S_OK);
  // The event's own line follows the line of the write it makes; neither shows a secret.
  const std::vector<std::string> traces = fdtCalls();
  ASSERT_EQ(traces.size(), 2u);
  EXPECT_THAT(traces[0], ::testing::StartsWith("IDtmParameter_SetParameters\r\nparameterPath: "));
  EXPECT_THAT(traces[1], ::testing::StartsWith("IDtmParameter_SetParameters\r\nsystemTag: DTM1\r\n"
                                               "parameter: "));
  EXPECT_THAT(traces[1], HasSubstr("TT-101"));
  for (const std::string& trace : traces) {
    for (std::string_view secret : {"hunter2", "4711", "4712"})
      EXPECT_THAT(trace, Not(HasSubstr(std::string(secret))));
  }
  EXPECT_THAT(traces[1], HasSubstr(R"(string="********")"));

  // A document that does not read shows nothing of itself.
  clearTraces();
  EXPECT_EQ(bo->OnParameterChanged(kTag, "<FDT><password>hunter2</FDT>"), plat::S_OK);
  EXPECT_THAT(
      fdtCalls(),
      ::testing::Contains("IDtmParameter_SetParameters\r\nsystemTag: DTM1\r\nparameter: ********"));
  for (const std::string& trace : fdtCalls()) EXPECT_THAT(trace, Not(HasSubstr("hunter2")));
}

TEST_F(FrameEvents, AParameterChangeMakesTheOfflineValuesBeReadAgain) {
  auto bo = communicating();
  write(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__FDTUserName", Variant("Ann"));
  ASSERT_TRUE(
      variable(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__FDTUserName")->Available());
  EXPECT_EQ(bo->OnParameterChanged(kTag, "<FDT/>"), plat::S_OK);
  EXPECT_FALSE(
      variable(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__FDTUserName")->Available());
}

TEST_F(FrameEvents, AChildsParameterChangeIsOnlyTraced) {
  auto bo = communicating();
  clearTraces();
  EXPECT_EQ(bo->OnChildParameterChanged("Child"), plat::S_OK);
  EXPECT_THAT(fdtCalls(), ElementsAre("IFdtEvents_OnChildParameterChanged\r\nsystemTag: Child"));
  EXPECT_THAT(frame->calls(), IsEmpty());
}

// ---- relayed communication events -------------------------------------------------------------

// A receiver of the frame's communication events that records them.
class RecordingEvents final : public plat::Implements<FDT::IFdtCommunicationEvents> {
 public:
  std::vector<std::string> calls;
  plat::HRESULT answer = plat::S_OK;
  plat::HRESULT OnAbort(std::string_view reference) override {
    calls.push_back("OnAbort " + std::string(reference));
    return answer;
  }
  plat::HRESULT OnConnectResponse(std::string_view id, std::string_view response) override {
    calls.push_back("OnConnectResponse " + std::string(id) + " " + std::string(response));
    return answer;
  }
  plat::HRESULT OnDisconnectResponse(std::string_view id, std::string_view response) override {
    calls.push_back("OnDisconnectResponse " + std::string(id) + " " + std::string(response));
    return answer;
  }
  plat::HRESULT OnTransactionResponse(std::string_view id, std::string_view response) override {
    calls.push_back("OnTransactionResponse " + std::string(id) + " " + std::string(response));
    return answer;
  }
};

TEST_F(FrameEvents, CommunicationEventsReachTheChannelClientOnceItRegistered) {
  auto bo = communicating();
  auto events = plat::query<FDT::IFdtCommunicationEvents>(static_cast<FDT::IDtm*>(bo.get()));
  ASSERT_TRUE(events);
  EXPECT_EQ(events->OnTransactionResponse("T0", "<early/>"), plat::S_OK);

  auto receiver = plat::makeObject<RecordingEvents>();
  auto wrapper = plat::query<VXRHCRVH__000Vav::_CDDCommWrapper>(
      BusinessObjectProbe::OnlineModel(*bo)->HARTComm());
  ASSERT_TRUE(wrapper);
  wrapper->SetCommunicationEventsSink(receiver.get());
  EXPECT_EQ(events->OnConnectResponse("C1", "<c/>"), plat::S_OK);
  EXPECT_EQ(events->OnTransactionResponse("T1", "<t/>"), plat::S_OK);
  EXPECT_EQ(events->OnDisconnectResponse("D1", "<d/>"), plat::S_OK);
  EXPECT_EQ(events->OnAbort("R1"), plat::S_OK);
  EXPECT_THAT(receiver->calls,
              ElementsAre("OnConnectResponse C1 <c/>", "OnTransactionResponse T1 <t/>",
                          "OnDisconnectResponse D1 <d/>", "OnAbort R1"));

  // The receiver's failure is the frame's.
  receiver->answer = plat::E_FAIL;
  EXPECT_EQ(events->OnTransactionResponse("T2", "<t/>"), plat::E_FAIL);
  wrapper->SetCommunicationEventsSink(nullptr);
  EXPECT_EQ(events->OnTransactionResponse("T3", "<t/>"), plat::S_OK);
  EXPECT_EQ(receiver->calls.size(), 5u);
}

}  // namespace
}  // namespace business_object_tests
