// The creatable classes of the library, loaded through the registry as a program loads them,
// answer the empty result of every member.
#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/hartcomps.h"
#include "platform/automation/collection.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "testing/registered_servers.h"

using namespace VXRHartComps;
using plat::Variant;

namespace {

class EmptyClasses : public ::testing::Test {
 protected:
  testing_support::RegisteredServers servers_{{"VXRHartComps", "VXRHartTypes"}};

  template <class I>
  ComPtr<I> create(const char* className) {
    return plat::createObject<I>(std::string("VXRHartComps.") + className);
  }
};

}  // namespace

TEST_F(EmptyClasses, EveryClassIsCreatedByProgIdAndByClassIdentifier) {
  struct Case {
    const char* className;
    plat::Clsid clsid;
    plat::Iid iid;
  };
  const Case cases[] = {
      {"IDDKernel", IDDKernel::clsid, IDDKernel::iid},
      {"IDDKernel2", IDDKernel2::clsid, IDDKernel2::iid},
      {"IDDDataModel", IDDDataModel::clsid, IDDDataModel::iid},
      {"IKernelInformation", IKernelInformation::clsid, IKernelInformation::iid},
      {"IDDWorkerDB", IDDWorkerDB::clsid, IDDWorkerDB::iid},
      {"IDDBuiltinLib", IDDBuiltinLib::clsid, IDDBuiltinLib::iid},
      {"IDDBuiltinLib2", IDDBuiltinLib2::clsid, IDDBuiltinLib2::iid},
      {"IDDComponents", IDDComponents::clsid, IDDComponents::iid},
      {"IDDCommWrapper", IDDCommWrapper::clsid, IDDCommWrapper::iid},
      {"IDDDTMGUI", IDDDTMGUI::clsid, IDDDTMGUI::iid},
      {"IDDDTMGUIUpdateControl", IDDDTMGUIUpdateControl::clsid, IDDDTMGUIUpdateControl::iid},
      {"IDDPrint", IDDPrint::clsid, IDDPrint::iid},
      {"IDDErrorHandler", IDDErrorHandler::clsid, IDDErrorHandler::iid},
      {"IDDDebugTracer", IDDDebugTracer::clsid, IDDDebugTracer::iid},
      {"IDDExternalTracer", IDDExternalTracer::clsid, IDDExternalTracer::iid},
      {"IDDExternalTracerCallBack", IDDExternalTracerCallBack::clsid,
       IDDExternalTracerCallBack::iid},
      {"HartCompsEnum", _HartCompsEnum::clsid, _HartCompsEnum::iid},
  };
  for (const auto& c : cases) {
    const std::string progId = std::string("VXRHartComps.") + c.className;
    EXPECT_EQ(plat::clsidFromProgId(progId), c.clsid) << progId;
    ComPtr<plat::Unknown> byName = plat::CreateObject(progId);
    ASSERT_TRUE(byName) << progId;
    ComPtr<plat::Unknown> asInterface;
    EXPECT_EQ(byName->QueryInterface(c.iid, asInterface.putVoid()), plat::S_OK) << progId;
    EXPECT_TRUE(plat::CreateObject(c.clsid.toString())) << progId;
  }
  // Each class answers its own contract only.
  EXPECT_FALSE(plat::query<IDDKernel2>(create<IDDKernel>("IDDKernel")));
  EXPECT_FALSE(plat::query<IDDDTMGUIUpdateControl>(create<IDDDTMGUI>("IDDDTMGUI")));
}

TEST_F(EmptyClasses, KernelsAnswerNothing) {
  auto k = create<IDDKernel>("IDDKernel");
  auto def = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  k->ComponentModel(create<IDDComponents>("IDDComponents").get());
  EXPECT_FALSE(k->ComponentModel());
  k->DataModel(create<IDDDataModel>("IDDDataModel").get());
  EXPECT_FALSE(k->DataModel());
  k->AsyncReadVariable(def.get());
  EXPECT_FALSE(k->ReadVariable(def.get()));
  EXPECT_FALSE(k->GetVariable(def.get()));
  k->WriteVariable(def.get(), Variant(3));
  EXPECT_FALSE(k->GetCommand(def.get()));
  EXPECT_FALSE(k->GetSafeCommand(def.get()));
  k->ExecuteCommand(nullptr, 0);
  k->AsyncExecuteCommandStart(nullptr);
  k->AsyncExecuteCommandEnd(nullptr);
  EXPECT_FALSE(k->StartMenu(def.get()));
  k->ExecuteMenu(nullptr, nullptr);
  EXPECT_FALSE(k->StartWriteAsOne(def.get()));
  k->ExecuteWriteAsOne(nullptr, nullptr, true);
  EXPECT_FALSE(k->StartEditDisplay(def.get()));
  k->ExecuteEditDisplay(nullptr, nullptr, false);
  k->ExecuteMethod(def.get(), nullptr);
  k->ExecuteRefresh(def.get(), def.get());
  k->ExecuteUnit(def.get(), def.get());
  k->ExecuteRelations(def.get());
  EXPECT_FALSE(k->GetArray(def.get()));
  EXPECT_FALSE(k->GetCollection(def.get()));
  EXPECT_FALSE(k->FindReadCommand(def.get()));
  EXPECT_FALSE(k->FindWriteCommand(def.get()));
  k->ExecutePreWrites(nullptr);
  k->ExecutePostWrites(nullptr);
  k->ExecutePreReads(nullptr);
  k->ExecutePostReads(nullptr);
  k->ExecuteActions(nullptr, nullptr);
  EXPECT_FALSE(k->ReadArrayElement(nullptr, Variant(1)));
  EXPECT_FALSE(k->ReadCollectionMember(nullptr, Variant("a")));
  k->InitializeDB("Driver.DDDataModel");
  EXPECT_FALSE(k->GetMenu(def.get()));
  EXPECT_FALSE(k->GetEditDisplay(def.get()));
  EXPECT_FALSE(k->GetMethod(def.get()));
  EXPECT_FALSE(k->GetWriteAsOne(def.get()));
  EXPECT_FALSE(k->Commands());
  EXPECT_FALSE(k->CalculateVariableType(def.get()));
  EXPECT_FALSE(k->GetVariableValidity(def.get()));
  EXPECT_FALSE(k->GetMethodValidity(def.get()));

  auto k2 = create<IDDKernel2>("IDDKernel2");
  EXPECT_FALSE(k2->AsyncStartMenu(def.get()));
  k2->AsyncExecuteMenu(nullptr, nullptr);
}

TEST_F(EmptyClasses, DriverContractsAnswerNothing) {
  auto dm = create<IDDDataModel>("IDDDataModel");
  auto var = VXRHartTypes::create<VXRHartTypes::_CVariable>();
  EXPECT_FALSE(dm->GetCompilerAttrs());
  dm->InitVariables(nullptr, nullptr, nullptr);
  dm->InitCommands(nullptr, nullptr, nullptr);
  dm->InitCollections(nullptr, nullptr, nullptr);
  dm->InitMenus(nullptr, nullptr, nullptr);
  dm->InitEditDisplays(nullptr, nullptr, nullptr);
  dm->InitMethods(nullptr, nullptr, nullptr);
  dm->InitRelations(nullptr, nullptr, nullptr);
  dm->InitArrays(nullptr, nullptr, nullptr);
  EXPECT_FALSE(dm->ComputeArrayAttrs(nullptr, nullptr, "a", nullptr));
  EXPECT_FALSE(dm->ComputeCmdAttrs(nullptr, nullptr, "c", nullptr));
  EXPECT_FALSE(dm->ComputeCollectionAttrs(nullptr, nullptr, "c", nullptr));
  EXPECT_FALSE(dm->ComputeEditDisplayAttrs(nullptr, nullptr, "e", nullptr));
  EXPECT_FALSE(dm->ComputeMenuAttrs(nullptr, nullptr, "m", nullptr));
  EXPECT_FALSE(dm->ComputeMethodAttrs(nullptr, nullptr, "m", nullptr));
  EXPECT_FALSE(dm->ComputeRefreshSpecifier(nullptr, nullptr, "r", nullptr));
  EXPECT_FALSE(dm->ComputeUnitSpecifier(nullptr, nullptr, "u", nullptr));
  EXPECT_FALSE(dm->ComputeVarAttrs(nullptr, nullptr, "v", var.get()));
  EXPECT_FALSE(dm->ComputeWriteAsOneSpecifier(nullptr, nullptr, "w", nullptr));
  dm->ExecuteMethodBody(nullptr, nullptr, "m", nullptr, false);
  EXPECT_FALSE(dm->ComputeMethodValidity(nullptr, nullptr, "m", nullptr));
  EXPECT_FALSE(dm->ComputeVarType(nullptr, nullptr, "v", var.get()));
  EXPECT_FALSE(dm->ComputeVarValidity(nullptr, nullptr, "v", var.get()));

  auto ki = create<IKernelInformation>("IKernelInformation");
  EXPECT_FALSE(ki->ManufacturerIcon());
  EXPECT_EQ(ki->ManufacturerName(), "");
  EXPECT_FALSE(ki->DeviceIcon());
  EXPECT_EQ(ki->DeviceName(), "");
  EXPECT_EQ(ki->DeviceDescription(), "");
  EXPECT_EQ(ki->ExternalHelpFile(), "");
  EXPECT_EQ(ki->StdMenuEntry(UploadVariables), "");
  EXPECT_EQ(ki->ExtMenuEntry(1), "");
  enumApplicationID app = fdtObserve;
  std::string name = "keep", description = "this";
  ki->GetExtMenuDescription(1, app, name, description);
  EXPECT_EQ(app, fdtObserve);
  EXPECT_EQ(name, "keep");
  EXPECT_EQ(description, "this");
  EXPECT_EQ(ki->ServerPath(), "");
  EXPECT_EQ(ki->ServerName(), "");
  EXPECT_EQ(ki->GetLocalVersion(), "");
}

TEST_F(EmptyClasses, WorkerDatabaseAnswersNothing) {
  auto db = create<IDDWorkerDB>("IDDWorkerDB");
  auto def = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  db->ComponentModel(create<IDDComponents>("IDDComponents").get());
  EXPECT_FALSE(db->ComponentModel());
  EXPECT_FALSE(db->ReadObject(def.get()));
  db->WriteObject(nullptr);
  db->AddObject(nullptr);
  EXPECT_FALSE(db->ReadValues(nullptr));
  db->WriteValues(nullptr, nullptr);
  EXPECT_EQ(db->Count(), 0);
  EXPECT_FALSE(db->Object(Variant(1)));
  EXPECT_EQ(db->FindNextObject(5), 0);
  EXPECT_EQ(db->FindNextObject(5, VXRHartTypes::ddoKMenuDef), 0);
  EXPECT_FALSE(db->NewEnum());
  db->SetVariableAvailable(def.get(), true);
  db->SetVariableError(def.get(), 3, "bad");
  db->SetCommandInRecursion(def.get(), true);
  EXPECT_FALSE(db->IsCommandInRecursion(def.get()));
  db->SetVariableInRecursion(def.get(), true);
  EXPECT_FALSE(db->IsVariableInRecursion(def.get()));
  db->SetVariableIsChecked(def.get(), true);
  db->SetVariableToBeWritten(def.get(), true);
  db->WriteValue(def.get(), Variant(1.5));
  db->SetRefreshInRecursion(def.get(), true);
  EXPECT_FALSE(db->IsRefreshInRecursion(def.get()));
  db->SetRefresh(def.get(), def.get());
  db->SetUnitInRecursion(def.get(), true);
  EXPECT_FALSE(db->IsUnitInRecursion(def.get()));
  db->SetUnit(def.get(), def.get());
  db->ResetInRecursionFlags();
  db->SetVariableInReadRecursion(def.get(), true);
  EXPECT_FALSE(db->IsVariableInReadRecursion(def.get()));
}

TEST_F(EmptyClasses, BuiltinLibrariesAnswerNothing) {
  auto b = create<IDDBuiltinLib>("IDDBuiltinLib");
  b->ComponentModel(create<IDDComponents>("IDDComponents").get());
  EXPECT_FALSE(b->ComponentModel());
  b->BiRc(BI_RETRY);
  EXPECT_EQ(b->BiRc(), BI_SUCCESS);
  b->Abort(true);
  EXPECT_FALSE(b->IsAbort());
  EXPECT_FALSE(b->IsRetry());
  EXPECT_FALSE(b->AbortMethodsList());
  b->SetCommStatus(1, ddbhT__ABORT__);
  b->SetDeviceStatus(1, ddbhT__ABORT__);
  b->SetAllRespCode(ddbhT__RETRY__);
  b->SetNoDevice(ddbhT__RETRY__);
  b->SetRespCode(2, ddbhT__IGNORE__);
  b->SetXmtrCommStatus(1, ddbhT__ABORT__);
  b->SetXmtrAllData(ddbhT__ABORT__);
  b->SetXmtrDeviceStatus(1, ddbhT__ABORT__);
  b->SetXmtrAllRespCode(ddbhT__ABORT__);
  b->SetXmtrData(0, 1, ddbhT__ABORT__);
  b->SetXmtrNoDevice(ddbhT__ABORT__);
  b->SetXmtrRespCode(1, ddbhT__ABORT__);
  EXPECT_EQ(b->Acknowledge("p"), BI_SUCCESS);
  EXPECT_FALSE(b->AddAbortMethod("m"));
  EXPECT_FALSE(b->AssignDouble("v", 1));
  EXPECT_FALSE(b->AssignFloat("v", 1));
  EXPECT_FALSE(b->AssignInt("v", 1));
  EXPECT_FALSE(b->AssignLong("v", 1));
  EXPECT_FALSE(b->AssignVar("v", "w"));
  EXPECT_FALSE(b->Dassign("v", 1));
  b->Delay(10, "p");
  b->Display("p");
  b->DisplayCommStatus(1);
  b->DisplayDeviceStatus(1);
  b->DisplayResponseStatus(1, 2);
  b->DisplayXmtrStatus("x", 1);
  EXPECT_EQ(b->ExtSendCommand(1, nullptr, nullptr, nullptr), BI_SUCCESS);
  EXPECT_EQ(b->ExtSendCommandTrans(1, 0, nullptr, nullptr, nullptr), BI_SUCCESS);
  EXPECT_FALSE(b->Fassign("v", 1));
  EXPECT_EQ(b->Fgetval(), 0);
  EXPECT_EQ(b->FloatValue("v"), 0);
  EXPECT_EQ(b->Fsetval(2), 0);
  EXPECT_EQ(b->FvarValue("v"), 0);
  EXPECT_EQ(b->GetDevVarValue("p", Variant(), "v"), BI_SUCCESS);
  std::string text = "kept";
  EXPECT_FALSE(b->GetDictionaryString("s", text));
  EXPECT_EQ(text, "kept");
  Variant local(7);
  EXPECT_EQ(b->GetLocalVarValue("p", Variant(), local), BI_SUCCESS);
  EXPECT_EQ(local.toI4(), 7);
  EXPECT_EQ(b->GetMoreStatus(nullptr, nullptr), BI_SUCCESS);
  b->GetStatusCodeString("v", 1, text);
  EXPECT_EQ(text, "kept");
  EXPECT_FALSE(b->Iassign("v", 1));
  EXPECT_EQ(b->Igetval(), 0);
  EXPECT_EQ(b->IntValue("v"), 0);
  EXPECT_EQ(b->Isetval(2), 0);
  EXPECT_EQ(b->IvarValue("v"), 0);
  EXPECT_FALSE(b->Lassign("v", 1));
  EXPECT_EQ(b->Lgetval(), 0);
  EXPECT_EQ(b->LongValue("v"), 0);
  EXPECT_EQ(b->Lsetval(2), 0);
  EXPECT_EQ(b->LvarValue("v"), 0);
  EXPECT_EQ(b->NaNValue(), 0);
  b->ProcessAbort();
  b->PutMessage("m");
  EXPECT_FALSE(b->RemoveAbortMethod("m"));
  b->RemoveAllAbortMethod();
  b->RspcodeString(1, 2, nullptr, 10);
  EXPECT_EQ(b->SaveValues(), BI_SUCCESS);
  EXPECT_EQ(b->SelectFromList("p", Variant(), "a;b"), 0);
  EXPECT_EQ(b->Send(1, nullptr), BI_SUCCESS);
  EXPECT_EQ(b->SendCommand(1), BI_SUCCESS);
  EXPECT_EQ(b->SendCommandTrans(1, 0), BI_SUCCESS);
  EXPECT_EQ(b->SendTrans(1, 0, nullptr), BI_SUCCESS);
  b->SETNUMBEROFRETRIES(3);
  EXPECT_EQ(b->VARID("v"), 0);
  EXPECT_FALSE(b->Vassign("v", "w"));
  b->Initialize(nullptr, "m");
  EXPECT_EQ(b->LangText("a|de|b"), "");
  b->SetCurrentMethodState(std::make_shared<plat::Collection>());

  auto b2 = create<IDDBuiltinLib2>("IDDBuiltinLib2");
  EXPECT_TRUE(b2->Func1(1000, Variant(0.0)).isEmpty());
  EXPECT_TRUE(b2->Func2(3000, Variant("a"), Variant("a")).isEmpty());
  b2->AddUnit(250, 1.0, 0.0, "u", "h");
}

TEST_F(EmptyClasses, ComponentModelAndCommunicationAnswerNothing) {
  auto c = create<IDDComponents>("IDDComponents");
  EXPECT_FALSE(c->DDKernel());
  EXPECT_FALSE(c->DDKernelExtension());
  EXPECT_FALSE(c->KernelInformation());
  EXPECT_FALSE(c->DDBuiltinLib(nullptr, "m"));
  EXPECT_FALSE(c->DDWorkerDB());
  EXPECT_FALSE(c->DDGUI());
  EXPECT_FALSE(c->HARTComm());
  c->Upload(nullptr);
  c->Download(nullptr);
  c->WriteChanges();

  auto w = create<IDDCommWrapper>("IDDCommWrapper");
  w->ComponentModel(c.get());
  EXPECT_FALSE(w->ComponentModel());
  EXPECT_FALSE(w->ExecuteCommand(0, nullptr));
  EXPECT_FALSE(w->AsyncExecuteCommand(nullptr));
  w->LastResult(BI_COMM_ERR);
  EXPECT_EQ(w->LastResult(), BI_SUCCESS);
  EXPECT_TRUE(w->LastStatus().empty());
  EXPECT_TRUE(w->LastData().empty());
  w->Initialize();
  w->Emulate(true);
  EXPECT_FALSE(w->Emulate());
  std::int32_t address = 5;
  std::string tag = "TAG", longAddress = "LA";
  w->GetAddressInformation(address, tag, longAddress);
  EXPECT_EQ(address, 5);
  EXPECT_EQ(tag, "TAG");
  EXPECT_EQ(longAddress, "LA");
  w->SetAddressInformation(1, "T", "L");
}

TEST_F(EmptyClasses, GuiContractsAnswerNothingAndUserMessagesAreAborted) {
  auto g = create<IDDDTMGUI>("IDDDTMGUI");
  g->ErrorHandler(create<IDDErrorHandler>("IDDErrorHandler").get());
  EXPECT_FALSE(g->ErrorHandler());
  g->ComponentModel(create<IDDComponents>("IDDComponents").get());
  EXPECT_FALSE(g->ComponentModel());
  g->LanguageID("de");
  EXPECT_EQ(g->LanguageID(), "");
  EXPECT_FALSE(g->TraceObject());
  g->ShowObject(nullptr);
  g->HideObject(nullptr);
  g->ObjectError(nullptr, 1);
  const std::uint8_t status[] = {0x40, 0};
  g->ResponseCodeError(status, nullptr);
  g->EvaluationError("e");
  EXPECT_TRUE(g->GetObjectValue().isEmpty());
  std::int32_t displayId = -1;
  EXPECT_EQ(g->ShowUserMessage(displayId, ddmiInput, "t", "p"), BI_ABORT);
  EXPECT_EQ(displayId, -1);
  g->HideUserMessage(displayId);
  g->LifeSignal(glsCalculationInProgress);
  g->StopCurrentEditing();
  EXPECT_EQ(g->SetUILock(), 0);
  EXPECT_FALSE(g->IsUILocked());
  g->ReleaseUILock(1);

  auto u = create<IDDDTMGUIUpdateControl>("IDDDTMGUIUpdateControl");
  u->LockUpdate(true);
  EXPECT_FALSE(u->LockUpdate());
  u->RefreshView();

  auto p = create<IDDPrint>("IDDPrint");
  Variant result(1);
  EXPECT_FALSE(p->DoPrint("menu", "BMP,640,480", result));
  EXPECT_EQ(result.toI4(), 1);
}

TEST_F(EmptyClasses, ErrorHandlerAndTracersAnswerStandard) {
  auto h = create<IDDErrorHandler>("IDDErrorHandler");
  EXPECT_EQ(h->ObjectError(nullptr, 0), ddhrStandard);
  EXPECT_EQ(h->ResponseCodeError({}, nullptr), ddhrStandard);
  EXPECT_EQ(h->EvaluationError("e"), ddhrStandard);

  auto d = create<IDDDebugTracer>("IDDDebugTracer");
  d->TraceInfoLevel(3);
  EXPECT_EQ(d->TraceInfoLevel(), 0);
  EXPECT_EQ(d->AddStack("a"), ddhrStandard);
  EXPECT_EQ(d->TraceStack("a"), ddhrStandard);
  EXPECT_EQ(d->ReleaseStack("a"), ddhrStandard);
  EXPECT_EQ(d->TraceText(1, "a"), ddhrStandard);

  auto x = create<IDDExternalTracer>("IDDExternalTracer");
  auto cb = create<IDDExternalTracerCallBack>("IDDExternalTracerCallBack");
  x->AddStack(1, "a");
  x->ReleaseStack(1, "a");
  x->TraceStack(1, "a");
  EXPECT_EQ(x->TraceStackBreak(1, nullptr), ddhrStandard);
  x->TraceText(1, "a");
  x->TraceObjectError("a");
  x->TraceEvaluationError("a");
  x->TraceResponseCodeError("a");
  EXPECT_EQ(x->TraceBreak(nullptr), ddhrStandard);
  EXPECT_EQ(x->WatchBreak(nullptr, nullptr), ddhrStandard);
  x->SetCallBack(cb.get());
  x->Terminate();

  cb->TraceLevelFilter(2);
  EXPECT_EQ(cb->TraceLevelFilter(), 0);
  cb->StackLevelFilter(2);
  EXPECT_EQ(cb->StackLevelFilter(), 0);
  cb->TraceInfoLevel(2);
  EXPECT_EQ(cb->TraceInfoLevel(), 0);
  EXPECT_FALSE(cb->ObjectsToBeWatched());
  cb->Terminate();
}
