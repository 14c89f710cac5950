// The business object's online requests, the online jobs it starts on request, its SDK host
// interface and its channels.
#include "interfaces/fdttools/fdt_tools.h"
#include "stdlib/fdt12/tests/function_list_fixture.h"
#include "stdlib/fdt12/tests/online_fixture.h"
#include "testing/business_object_probe.h"
#include "testing/job_engine_probe.h"

namespace business_object_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

const std::string kObserver =
    userInformation(R"(userLevel="observer" projectName="Plant" userName="Ann")");

std::string windowCall(std::string_view id) {
  return "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:DTMFunctionCallSchema.xml\" "
         "xmlns:func=\"x-schema:DTMFunctionsSchema.xml\" "
         "xmlns:appId=\"x-schema:FDTApplicationIdSchema.xml\" "
         "xmlns:ops=\"x-schema:FDTOperationPhaseSchema.xml\" ><FDTFunctionCall "
         "func:functionId=\"" +
         std::string(id) + "\"/></FDT>";
}

bool upload(clsFDT12BusinessObject* bo, std::string_view invokeId) {
  FDT::FdtBool ok = 0;
  EXPECT_EQ(bo->UploadRequest(invokeId, "FDT", &ok), plat::S_OK);
  return ok != 0;
}
bool download(clsFDT12BusinessObject* bo, std::string_view invokeId) {
  FDT::FdtBool ok = 0;
  EXPECT_EQ(bo->DownloadRequest(invokeId, "FDT", &ok), plat::S_OK);
  return ok != 0;
}
bool cancel(clsFDT12BusinessObject* bo, std::string_view invokeId) {
  FDT::FdtBool ok = -1;
  EXPECT_EQ(bo->CancelAction(invokeId, &ok), plat::S_OK);
  return ok != 0;
}
void runJobs(clsFDT12BusinessObject* bo) {
  for (int i = 0;
       i < 20 &&
       !VXRHCRVH__000Vav::JobEngineProbe::Jobs(*BusinessObjectProbe::JobEngine(*bo)).empty();
       ++i)
    BusinessObjectProbe::JobEngine(*bo)->StepJobs();
}

using OnlineRequests = OnlineServicesTest;

TEST_F(OnlineRequests, OnlyTheCommunicationStatesTakeRequests) {
  struct Case {
    std::int32_t state;
    bool accepted;
  };
  const Case cases[] = {{5, false}, {6, false}, {9, false}, {11, false},
                        {7, true},  {8, true},  {10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    auto bo = communicating();
    bo->DtmState(c.state);
    clearTraces();
    EXPECT_EQ(upload(bo.get(), "U1"), c.accepted);
    EXPECT_EQ(download(bo.get(), "D1"), c.accepted);
    if (c.accepted) {
      EXPECT_THAT(queuedJobs(bo.get()), ElementsAre(QueuedJob{"U1", 0}, QueuedJob{"D1", 1}));
      EXPECT_THAT(fdtCalls(), ElementsAre("IDtmOnlineParameter_UploadRequest\r\nresult: True",
                                          "IDtmOnlineParameter_DownloadRequest\r\nresult: True"));
    } else {
      EXPECT_THAT(queuedJobs(bo.get()), IsEmpty());
      EXPECT_THAT(fdtCalls(), IsEmpty());
    }
    EXPECT_THAT(frame->calls(), IsEmpty());
    frame->remove(kTag);
  }
}

TEST_F(OnlineRequests, AnObserverIsToldItsRoleIsTooLow) {
  auto bo = communicating(kObserver);
  EXPECT_FALSE(upload(bo.get(), "U1"));
  EXPECT_FALSE(download(bo.get(), "D1"));
  EXPECT_THAT(queuedJobs(bo.get()), IsEmpty());
  EXPECT_THAT(frame->calls(),
              ElementsAre("OnErrorMessage DTM1 User role too low to perform this operation.",
                          "OnErrorMessage DTM1 User role too low to perform this operation."));
}

TEST_F(OnlineRequests, AnObserverOnAFrameWithoutEventsIsRefusedSilently) {
  auto bo = newObject();
  ASSERT_TRUE(configuredOnPlainContainer(bo.get(), "VXRHCRVTestDriver", kObserver));
  bo->DtmState(VXRHCRVH__000Vav::dtmStateCommunicationSet);
  EXPECT_FALSE(upload(bo.get(), "U1"));
  EXPECT_THAT(queuedJobs(bo.get()), IsEmpty());
}

TEST_F(OnlineRequests, AnUnconnectedDtmConnectsFirst) {
  struct Case {
    bool isUpload;
    std::int32_t onlineState;
    std::vector<QueuedJob> jobs;
  };
  const Case cases[] = {
      {true, 1, {{"CONNECT", 3}, {"R1", 0}}},
      {false, 1, {{"CONNECT", 3}, {"R1", 1}}},
      {true, 0, {{"R1", 0}}},
      {true, 100, {{"R1", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.isUpload << " " << c.onlineState);
    auto bo = communicating();
    write(BusinessObjectProbe::OnlineModel(*bo).get(), "__VXR__DTMOnlineState",
          Variant(c.onlineState));
    EXPECT_TRUE(c.isUpload ? upload(bo.get(), "R1") : download(bo.get(), "R1"));
    EXPECT_EQ(queuedJobs(bo.get()), c.jobs);
    // A second request of a queued identifier adds nothing and is still granted.
    EXPECT_TRUE(c.isUpload ? upload(bo.get(), "R1") : download(bo.get(), "R1"));
    EXPECT_EQ(queuedJobs(bo.get()), c.jobs);
    frame->remove(kTag);
  }
}

TEST_F(OnlineRequests, WithoutAnOnlineModelTheRequestIsQueuedAlone) {
  auto bo = configured();
  bo->DtmState(VXRHCRVH__000Vav::dtmStateCommunicationSet);
  EXPECT_TRUE(upload(bo.get(), "U1"));
  EXPECT_THAT(queuedJobs(bo.get()), ElementsAre(QueuedJob{"U1", 0}));
}

TEST_F(OnlineRequests, ACancelledUploadIsNotReported) {
  for (bool cancelled : {true, false}) {
    SCOPED_TRACE(cancelled);
    auto bo = communicating();
    ASSERT_TRUE(upload(bo.get(), "U1"));
    clearTraces();
    EXPECT_FALSE(cancel(bo.get(), "Other"));
    if (cancelled) {
      EXPECT_TRUE(cancel(bo.get(), "U1"));
    }
    runJobs(bo.get());
    ASSERT_THAT(queuedJobs(bo.get()), IsEmpty());
    const auto& calls = frame->calls();
    const bool reported =
        std::find(calls.begin(), calls.end(), "OnUploadFinished DTM1 U1 0") != calls.end();
    EXPECT_EQ(reported, !cancelled);
    EXPECT_THAT(fdtCalls(),
                ::testing::Contains("IDtmOnlineParameter_CancelAction\r\nresult: False"));
    frame->remove(kTag);
  }
}

TEST_F(OnlineRequests, CancelOutsideTheCommunicationStatesAnswersFalse) {
  auto bo = communicating();
  ASSERT_TRUE(upload(bo.get(), "U1"));
  bo->DtmState(5);
  EXPECT_FALSE(cancel(bo.get(), "U1"));
  EXPECT_EQ(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*BusinessObjectProbe::JobEngine(*bo))
                .front()
                ->JobStatus,
            0);
}

TEST_F(OnlineRequests, AnIdleDtmOnTheEmulatedLineIsConnectedOnce) {
  struct Case {
    std::int32_t dtmState;
    std::int32_t onlineState;
    bool emulated;
    bool connects;
  };
  const Case cases[] = {
      {10, 1, true, true}, {10, 0, true, false}, {10, 100, true, false},
      {7, 1, true, false}, {8, 1, true, false},  {10, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dtmState << " " << c.onlineState << " " << c.emulated);
    auto bo = communicating();
    bo->DtmState(c.dtmState);
    write(BusinessObjectProbe::OnlineModel(*bo).get(), "__VXR__DTMOnlineState",
          Variant(c.onlineState));
    BusinessObjectProbe::OnlineModel(*bo)->HARTComm()->Emulate(c.emulated);
    bo->ConnectIfNotConnected();
    bo->ConnectIfNotConnected();
    if (c.connects)
      EXPECT_THAT(queuedJobs(bo.get()), ElementsAre(QueuedJob{"CONNECT", 3}));
    else
      EXPECT_THAT(queuedJobs(bo.get()), IsEmpty());
    frame->remove(kTag);
  }
}

// ---- online jobs on request -----------------------------------------------------------------

using OnlineJobs = OnlineServicesTest;

TEST_F(OnlineJobs, ReconnectAndRefreshAreQueuedWithoutTheFrame) {
  auto bo = communicating();
  EXPECT_TRUE(bo->StartOnlineJob(-1, "I1"));
  EXPECT_TRUE(bo->StartOnlineJob(-2, "I2"));
  EXPECT_THAT(queuedJobs(bo.get()), ElementsAre(QueuedJob{"I1", 4}, QueuedJob{"I2", 5}));
  EXPECT_THAT(frame->calls(), IsEmpty());
}

TEST_F(OnlineJobs, OtherFunctionsAskTheFrameForTheirWindow) {
  for (bool opens : {true, false}) {
    SCOPED_TRACE(opens);
    auto bo = communicating();
    frame->script().openFunctionWindow = opens;
    EXPECT_EQ(bo->StartOnlineJob(7, "ignored"), opens);
    EXPECT_THAT(frame->calls(), ElementsAre("OpenFunctionWindow DTM1 " + windowCall("7")));
    EXPECT_THAT(queuedJobs(bo.get()), IsEmpty());
    frame->remove(kTag);
  }
}

TEST_F(OnlineJobs, AFunctionWindowNeedsTheFramesWindowsFace) {
  auto bo = newObject();
  EXPECT_FALSE(bo->StartOnlineJob(7, ""));
  auto container = plat::makeObject<PlainContainer>();
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->Environment(kTag, container.get(), &ok), plat::S_OK);
  EXPECT_EQ(testing_support::errorOf([&] { bo->StartOnlineJob(7, ""); }), 13);
}

TEST_F(OnlineJobs, TheInvokeFunctionVariableQueuesARefresh) {
  auto bo = communicating();
  // A driver that offers the variable: the worker database hands what is written to the DTM.
  auto definition = create<_CDefinition>();
  definition->Initialize("__VXR__INVOKEFUNCTIONID", ddoKVariableDef);
  auto request = create<_CVariable>();
  request->Definition(definition.get());
  request->TypeInfo()->Kind(ddvTInt);
  request->Class()->ClassInfo(ddvCLocal, true);
  BusinessObjectProbe::OnlineModel(*bo)->DDWorkerDB()->AddObject(request->MakeObject().get());
  write(BusinessObjectProbe::OnlineModel(*bo).get(), "__VXR__INVOKEFUNCTIONID",
        Variant(std::int32_t{-2}));
  const auto jobs = queuedJobs(bo.get());
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].Kind, 5);
  EXPECT_THAT(jobs[0].InvokeID, StartsWith("INTERNAL"));
}

// ---- the SDK host ---------------------------------------------------------------------------

using SdkHost = OnlineServicesTest;

bool startFunction(clsFDT12BusinessObject* bo, std::int32_t id) {
  FDT::FdtBool ok = 0;
  EXPECT_EQ(bo->StartFunction(id, &ok), plat::S_OK);
  return ok != 0;
}

TEST_F(SdkHost, InternalFunctionsQueueTheirJobs) {
  auto bo = communicating();
  EXPECT_TRUE(startFunction(bo.get(), -2));
  EXPECT_TRUE(startFunction(bo.get(), -1));
  EXPECT_THAT(queuedJobs(bo.get()), ElementsAre(QueuedJob{"INTERNAL_REFRESH_INVOKED_BY_SDK", 5},
                                                QueuedJob{"INTERNAL_RECONNECT_INVOKED_BY_SDK", 4}));
  EXPECT_THAT(frame->calls(), IsEmpty());
}

TEST_F(SdkHost, AFreeFunctionIsOpenedByTheFrame) {
  auto bo = communicating();
  frame->script().openFunctionWindow = false;
  EXPECT_FALSE(startFunction(bo.get(), 16));
  frame->script().openFunctionWindow = true;
  EXPECT_TRUE(startFunction(bo.get(), 20950));
  EXPECT_THAT(frame->calls(), ElementsAre("OpenFunctionWindow DTM1 " + windowCall("16"),
                                          "OpenFunctionWindow DTM1 " + windowCall("20950")));
}

// Functions with a descriptor of the SDK configuration, whose blocking the function list rules.
using SdkHostFunctions = FunctionListTest;

TEST_F(SdkHostFunctions, ABlockedFunctionIsNotAvailableInTheDtmsLanguage) {
  writeSdkConfiguration(gui(20001, "Echo", property("Modal", "1")) +
                        gui(20002, "Trend", property("Modal", "0")));
  auto bo = configuredWithFunctions();
  bo->DtmState(VXRHCRVH__000Vav::dtmStateCommunicationSet);
  functionsOf(bo.get());
  ASSERT_TRUE(bo->BeginOnlineAction("U1", VXRHCRVH__000Vav::oakUpload));
  frame->clearCalls();
  // While an upload runs, a modal SDK function is blocked; another is not.
  EXPECT_FALSE(startFunction(bo.get(), 20001));
  EXPECT_TRUE(startFunction(bo.get(), 20002));
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->SetLanguage(1031, &ok), plat::S_OK);
  ASSERT_NE(ok, 0);
  frame->clearCalls();
  EXPECT_FALSE(startFunction(bo.get(), 20001));
  EXPECT_THAT(frame->calls(), ElementsAre("OnErrorMessage DTM1 Die Funktion ist nicht verfügbar."));
  bo->EndOnlineAction("U1", VXRHCRVH__000Vav::oakUpload, true);
  frame->clearCalls();
  EXPECT_TRUE(startFunction(bo.get(), 20001));
  EXPECT_THAT(frame->calls(), ElementsAre("OpenFunctionWindow DTM1 " + windowCall("20001")));
}

TEST_F(SdkHostFunctions, AnOpenWindowBlocksItsFunctionWithoutMultipleInstances) {
  for (const std::uint32_t multiple : {0u, 1u}) {
    SCOPED_TRACE(multiple);
    setDriverSetting("EnableMultipleInstances", multiple);
    auto bo = configuredWithFunctions();
    auto window =
        plat::query<VXRHCRVH__000Vav::IActiveXCallBack>(static_cast<FDT::IDtm*>(bo.get()));
    ASSERT_TRUE(window->ActiveXControlInit(16));
    window->ActiveXControlOpened("observe");
    frame->clearCalls();
    EXPECT_EQ(startFunction(bo.get(), 16), multiple == 1);
    if (multiple == 1)
      EXPECT_THAT(frame->calls(), ElementsAre("OpenFunctionWindow DTM1 " + windowCall("16")));
    else
      EXPECT_THAT(frame->calls(),
                  ElementsAre("OnErrorMessage DTM1 The function is not available."));
    window->ActiveXControlClosed("observe");
    window->ActiveXControlRelease(16);
    frame->remove(kTag);
  }
}

TEST_F(SdkHostFunctions, AModalWindowRefusesOnlineRequestsWithoutAMessage) {
  writeSdkConfiguration(gui(20005, "echo", property("Label", "Echo") + property("Modal", "1")));
  auto bo = configuredWithFunctions();
  functionsOf(bo.get());
  bo->DtmState(VXRHCRVH__000Vav::dtmStateCommunicationSet);
  auto window = plat::query<VXRHCRVH__000Vav::IActiveXCallBack>(static_cast<FDT::IDtm*>(bo.get()));
  ASSERT_TRUE(window->ActiveXControlInit(20005));
  window->ActiveXControlOpened("echo-window");
  frame->clearCalls();
  EXPECT_FALSE(upload(bo.get(), "U1"));
  EXPECT_FALSE(download(bo.get(), "D1"));
  EXPECT_THAT(queuedJobs(bo.get()), IsEmpty());
  EXPECT_THAT(frame->calls(), IsEmpty());
  // Once the modal window is gone, requests are taken again.
  window->ActiveXControlClosed("echo-window");
  ASSERT_TRUE(window->ActiveXControlRelease(20005));
  EXPECT_TRUE(upload(bo.get(), "U1"));
}

TEST_F(SdkHostFunctions, ABlockedFunctionWithoutTheFramesEventsIsRefusedSilently) {
  writeSdkConfiguration(gui(20001, "Echo", property("Modal", "1")));
  auto bo = newObject();
  ASSERT_TRUE(configuredOnPlainContainer(bo.get(), "VXRHCRVFunctionsDriver", kOperator));
  functionsOf(bo.get());
  ASSERT_TRUE(bo->BeginOnlineAction("U1", VXRHCRVH__000Vav::oakUpload));
  FDT::FdtBool ok = -1;
  EXPECT_EQ(bo->StartFunction(20001, &ok), plat::S_OK);
  EXPECT_EQ(ok, 0);
}

TEST_F(SdkHost, StopFunctionPassesTheInvokeId) {
  auto bo = communicating();
  for (bool closes : {true, false}) {
    frame->script().closeFunctionWindow = closes;
    FDT::FdtBool ok = closes ? 0 : -1;
    EXPECT_EQ(bo->StopFunction(99, "INV7", &ok), plat::S_OK);
    EXPECT_EQ(ok != 0, closes);
  }
  EXPECT_THAT(frame->calls(), ElementsAre("CloseFunctionWindow INV7", "CloseFunctionWindow INV7"));
}

TEST_F(SdkHost, TheForwardingMembersCarryTheSystemTag) {
  auto bo = communicating();
  std::string text;
  EXPECT_EQ(bo->GetProjectRelatedPath(&text), plat::S_OK);
  EXPECT_EQ(text, "/tmp/fdt-project");
  EXPECT_EQ(bo->GetInstanceRelatedPath(&text), plat::S_OK);
  EXPECT_EQ(text, "/tmp/fdt-project/DTM1");
  EXPECT_EQ(bo->OnErrorMessage("Broken"), plat::S_OK);
  EXPECT_EQ(bo->OnProgress("Reading", 40, -1), plat::S_OK);
  frame->script().dialogAnswers.push_back("<answer/>");
  EXPECT_EQ(bo->UserDialog("<dialog/>", &text), plat::S_OK);
  EXPECT_EQ(text, "<answer/>");
  EXPECT_THAT(frame->calls(),
              ElementsAre("GetProjectRelatedPath DTM1", "GetInstanceRelatedPath DTM1",
                          "OnErrorMessage DTM1 Broken", "OnProgress DTM1 Reading 40 1",
                          "UserDialog DTM1 <dialog/>"));
}

TEST_F(SdkHost, WithoutAContainerNothingIsForwarded) {
  auto bo = communicating();
  bo->DtmState(5);
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->PrepareToRelease(&ok), plat::S_OK);
  frame->clearCalls();
  std::string text = "x";
  EXPECT_EQ(bo->GetProjectRelatedPath(&text), plat::S_OK);
  EXPECT_EQ(text, "");
  text = "x";
  EXPECT_EQ(bo->GetInstanceRelatedPath(&text), plat::S_OK);
  EXPECT_EQ(text, "");
  EXPECT_EQ(bo->UserDialog("<dialog/>", &text), plat::S_OK);
  EXPECT_EQ(bo->OnErrorMessage("Broken"), plat::S_OK);
  EXPECT_EQ(bo->OnProgress("Reading", 40, -1), plat::S_OK);
  ok = -1;
  EXPECT_EQ(bo->StopFunction(1, "INV7", &ok), plat::S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_THAT(frame->calls(), IsEmpty());
}

TEST_F(SdkHost, AContainerWithoutTheFaceFails) {
  auto bo = newObject();
  auto container = plat::makeObject<PlainContainer>();
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->Environment(kTag, container.get(), &ok), plat::S_OK);
  std::string text;
  EXPECT_NE(bo->GetProjectRelatedPath(&text), plat::S_OK);
  EXPECT_NE(bo->GetInstanceRelatedPath(&text), plat::S_OK);
  EXPECT_NE(bo->UserDialog("<dialog/>", &text), plat::S_OK);
  EXPECT_NE(bo->OnErrorMessage("Broken"), plat::S_OK);
  EXPECT_NE(bo->OnProgress("Reading", 40, -1), plat::S_OK);
  EXPECT_NE(bo->StopFunction(1, "INV7", &ok), plat::S_OK);
  EXPECT_NE(bo->StartFunction(16, &ok), plat::S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(bo->StartFunction(16, nullptr), plat::E_POINTER);
}

// ---- channels -------------------------------------------------------------------------------

using Channels = OnlineServicesTest;

std::vector<std::string> channelPaths(FDT::IFdtChannelCollection* collection) {
  std::vector<std::string> out;
  for (std::string_view key : {"PV_PRIMARY_VARIABLE_ID", "PV_PRIMARY_VARIABLE_UNIT_ID"}) {
    plat::ComPtr<FDT::IFdtChannel> channel;
    const Variant k(key);
    EXPECT_EQ(collection->Item(&k, channel.put()), plat::S_OK);
    std::string path;
    if (channel) {
      EXPECT_EQ(channel->GetChannelPath(&path), plat::S_OK);
    }
    out.push_back(path);
  }
  return out;
}

TEST_F(Channels, TwoChannelsOfThePrimaryVariableInTheirStates) {
  struct Case {
    std::int32_t state;
    bool given;
  };
  const Case cases[] = {{4, true},  {5, true},  {7, true},   {8, true}, {10, true},
                        {6, false}, {9, false}, {11, false}, {3, false}};
  auto bo = configured();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    bo->DtmState(c.state);
    clearTraces();
    plat::ComPtr<FDT::IFdtChannelCollection> collection;
    EXPECT_EQ(bo->GetChannels(collection.put()), plat::S_OK);
    if (!c.given) {
      EXPECT_FALSE(collection);
      EXPECT_THAT(fdtCalls(), IsEmpty());
      continue;
    }
    ASSERT_TRUE(collection);
    std::int32_t count = 0;
    EXPECT_EQ(collection->Count(&count), plat::S_OK);
    EXPECT_EQ(count, 2);
    EXPECT_THAT(channelPaths(collection.get()),
                ElementsAre("DTM1/PV_PRIMARY_VARIABLE_ID", "DTM1/PV_PRIMARY_VARIABLE_UNIT_ID"));
    EXPECT_THAT(fdtCalls(), ElementsAre("IDtmChannel_GetChannels: function finished"));
  }
}

TEST_F(Channels, EachCallGivesNewChannels) {
  auto bo = configured();
  plat::ComPtr<FDT::IFdtChannelCollection> first, second;
  ASSERT_EQ(bo->GetChannels(first.put()), plat::S_OK);
  ASSERT_EQ(bo->GetChannels(second.put()), plat::S_OK);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  const Variant key(std::int32_t{1});
  plat::ComPtr<FDT::IFdtChannel> a, b;
  ASSERT_EQ(first->Item(&key, a.put()), plat::S_OK);
  ASSERT_EQ(second->Item(&key, b.put()), plat::S_OK);
  EXPECT_NE(a.get(), b.get());
}

TEST_F(Channels, WithoutADriverThereAreNone) {
  auto bo = newObject();
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  bo->DtmState(5);
  plat::ComPtr<FDT::IFdtChannelCollection> collection;
  EXPECT_NE(bo->GetChannels(collection.put()), plat::S_OK);
  EXPECT_FALSE(collection);
  EXPECT_EQ(bo->GetChannels(nullptr), plat::E_POINTER);
}

}  // namespace
}  // namespace business_object_tests
