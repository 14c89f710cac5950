// The FDT, SDK, emulator and library contracts compile together and carry the identifiers
// their type libraries publish.
#include <gtest/gtest.h>

#include "interfaces/emulator/comm_emulator.h"
#include "interfaces/fdt/activex_control.h"
#include "interfaces/fdt/fdt.h"
#include "interfaces/fdtmain/entry_interfaces.h"
#include "interfaces/fdttools/fdt_tools.h"
#include "interfaces/library/business_object.h"
#include "interfaces/library/fdt_callbacks.h"
#include "interfaces/library/gui_interfaces.h"
#include "interfaces/sdk/sdk_manager.h"
#include "interfaces/sdk/sdk_module_defaults.h"

namespace {

TEST(FdtContracts, CarryThePublishedIdentifiers) {
  const struct {
    const char* name;
    plat::Iid iid;
    const char* text;
  } cases[] = {
      {"IFdtModelProvider", VXRHCRVH__000Vav::IFdtModelProvider::iid,
       "{49278C91-4236-4928-A2A8-43BA6A52E822}"},
      {"FDT type library", FDT::kFdtTypeLib, "{036D1471-387B-11D4-86E1-00E0987270B9}"},
      {"IDtm", FDT::IDtm::iid, "{036D1481-387B-11D4-86E1-00E0987270B9}"},
      {"IDtmActiveXInformation", FDT::IDtmActiveXInformation::iid,
       "{036D1480-387B-11D4-86E1-00E0987270B9}"},
      {"IDtmChannel", FDT::IDtmChannel::iid, "{036D1489-387B-11D4-86E1-00E0987270B9}"},
      {"IDtmDiagnosis", FDT::IDtmDiagnosis::iid, "{036D1476-387B-11D4-86E1-00E0987270B9}"},
      {"IDtmDocumentation", FDT::IDtmDocumentation::iid, "{036D147C-387B-11D4-86E1-00E0987270B9}"},
      {"IDtmImportExport", FDT::IDtmImportExport::iid, "{036D148E-387B-11D4-86E1-00E0987270B9}"},
      {"IDtmInformation", FDT::IDtmInformation::iid, "{036D147F-387B-11D4-86E1-00E0987270B9}"},
      {"IDtmOnlineDiagnosis", FDT::IDtmOnlineDiagnosis::iid,
       "{036D1477-387B-11D4-86E1-00E0987270B9}"},
      {"IDtmOnlineParameter", FDT::IDtmOnlineParameter::iid,
       "{036D1483-387B-11D4-86E1-00E0987270B9}"},
      {"IDtmParameter", FDT::IDtmParameter::iid, "{036D147D-387B-11D4-86E1-00E0987270B9}"},
      {"IFdtEvents", FDT::IFdtEvents::iid, "{036D1478-387B-11D4-86E1-00E0987270B9}"},
      {"IFdtCommunicationEvents", FDT::IFdtCommunicationEvents::iid,
       "{036D1485-387B-11D4-86E1-00E0987270B9}"},
      {"IFdtContainer", FDT::IFdtContainer::iid, "{036D1487-387B-11D4-86E1-00E0987270B9}"},
      {"IFdtChannel", FDT::IFdtChannel::iid, "{036D1488-387B-11D4-86E1-00E0987270B9}"},
      {"IFdtTopology", FDT::IFdtTopology::iid, "{036D147A-387B-11D4-86E1-00E0987270B9}"},
      {"IFdtPaths", FDT::IFdtPaths::iid, "{036D148D-387B-11D4-86E1-00E0987270B9}"},
      {"IDtmEvents", FDT::IDtmEvents::iid, "{F15BA42E-BBF1-42ED-8009-7F664A002CFB}"},
      {"IDtmDialog", FDT::IDtmDialog::iid, "{15C19931-6161-11D4-A0A9-005004011A04}"},
      {"IFdtCommunication", FDT::IFdtCommunication::iid, "{039ECFC4-9CA8-44E6-944D-B37F288A34D8}"},
      {"IFdtChannelCollection", FDT::IFdtChannelCollection::iid,
       "{E4F31A10-45BF-11D4-BBB3-0060080993FF}"},
      {"IFdtFunctionWindows", FDT::IFdtFunctionWindows::iid,
       "{5959F485-2C51-4A55-80A7-DD3C45D8BAF2}"},
      {"IDtmActiveXControl", FDT::IDtmActiveXControl::iid,
       "{036D1486-387B-11D4-86E1-00E0987270B9}"},
      {"IActiveXCallBack", VXRHCRVH__000Vav::IActiveXCallBack::iid,
       "{7E4C95EB-E873-4CF6-8992-10F67D92EC46}"},
      {"IComponentProvider", VXRHCRVH__000Vav::IComponentProvider::iid,
       "{5900C71B-CF35-4A39-9691-BA41B19F6E6F}"},
      {"IFDT12BO", VXRHCRVFDT12Main::IFDT12BO::iid, "{C6855528-308A-4145-A8A0-3ACF1928920B}"},
      {"IInternalFDT12Util", VXRHCRVFDT12Main::IInternalFDT12Util::iid,
       "{2D864D85-1FB7-4A71-A10D-AA0C4169F838}"},
      {"IVariantCollection", VXRFDTTools::IVariantCollection::iid,
       "{67F20861-13D8-11D6-8A58-0002B362028A}"},
      {"VariantCollection", VXRFDTTools::IVariantCollection::clsid,
       "{67F20863-13D8-11D6-8A58-0002B362028A}"},
      {"IChannelCollection", VXRFDTTools::IChannelCollection::iid,
       "{67F20862-13D8-11D6-8A58-0002B362028A}"},
      {"ChannelCollection", VXRFDTTools::IChannelCollection::clsid,
       "{67F20864-13D8-11D6-8A58-0002B362028A}"},
      {"IVBIStream", VXRFDTTools::IVBIStream::iid, "{BE5E2870-E5DE-11D6-8B1D-0002B362028A}"},
      {"VBIStream", VXRFDTTools::IVBIStream::clsid, "{BE5E2871-E5DE-11D6-8B1D-0002B362028A}"},
      {"ISDKAsyncStatus", SdkTypeCatalog::ISDKAsyncStatus::iid,
       "{DA2610F5-4B4D-4009-8348-72AEBFA585C3}"},
      {"ISDKManager", SdkTypeCatalog::ISDKManager::iid, "{456FD240-5D67-4A89-820F-C8109E6681CF}"},
      {"ISDKObjectObserver", SdkTypeCatalog::ISDKObjectObserver::iid,
       "{07A4BA56-C187-4B05-96C7-E34639A5700A}"},
      {"ISDKObserver", SdkTypeCatalog::ISDKObserver::iid, "{A8B79EBB-807F-44F8-852A-4202091D5606}"},
      {"ISDKObserverCallback", SdkTypeCatalog::ISDKObserverCallback::iid,
       "{CB5218A1-F099-47D6-96D5-FB863551FFB1}"},
      {"ISDKDDObjectID", SdkTypeCatalog::ISDKDDObjectID::iid,
       "{E3F69374-65AC-437E-9ED6-16B6F68278B1}"},
      {"ISDKDDProcessing", SdkTypeCatalog::ISDKDDProcessing::iid,
       "{63D16F6B-D943-412A-BD5F-7658956DBE05}"},
      {"ISDKUserInteraction", SdkTypeCatalog::ISDKUserInteraction::iid,
       "{DD3585C1-BCA7-43B2-94D8-7BE00FF4AA4B}"},
      {"ISDKLabelModule", SdkTypeCatalog::ISDKLabelModule::iid,
       "{C43CF82C-C286-433C-922F-E1734854D006}"},
      {"ICommunicationSDK", VXRHSDKCRVH__000INTERNALLib::ICommunicationSDK::iid,
       "{AE4ABB31-D3A7-46BC-9B14-85027D6E4445}"},
      {"ISDKManagerInternal", VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal::iid,
       "{895F23ED-4D9F-4767-94D5-746435DBED01}"},
      {"CommunicationData", CommEmulatorApp::CommunicationData::iid,
       "{9CD0132A-8FB5-11D4-80F1-00E0291221F9}"},
      {"CommCallback", CommEmulatorApp::CommCallback::iid,
       "{9CD01329-8FB5-11D4-80F1-00E0291221F9}"},
      {"ICommunication", CommEmulatorApp::ICommunication::iid,
       "{9CD0132F-8FB5-11D4-80F1-00E0291221F9}"},
      {"IInfoList", CommEmulatorApp::IInfoList::iid, "{A06149BD-96F8-4379-B62C-6B424DCCB902}"},
      {"IInfoEntry", CommEmulatorApp::IInfoEntry::iid, "{9CD01327-8FB5-11D4-80F1-00E0291221F9}"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.iid.toString(), c.text) << c.name;
  EXPECT_EQ(FDT::kFdtTypeLibVersion, "1.0");
}

TEST(FdtContracts, SdkStatusValuesAreThoseOfTheContract) {
  using namespace SdkTypeCatalog;
  EXPECT_EQ(sdkASError, -1);
  EXPECT_EQ(sdkASInitialized, 1);
  EXPECT_EQ(sdkASDoneSynchronous, 6);
  // The message box's values that the modules pass and compare.
  EXPECT_EQ(sdkMBTquestion, 3);
  EXPECT_EQ(sdkMBBGyesno, 5);
  EXPECT_EQ(sdkMBBGyesnocancel, 6);
  EXPECT_EQ(sdkMBBcancel, 5);
  EXPECT_EQ(sdkMBByes, 6);
  EXPECT_EQ(sdkMBBno, 7);
  EXPECT_EQ(VXRFDTTools::kVBIStreamHeaderBytes, 52u);
}

// The values of the SDK contract's enumerations that the modules pass and compare.
TEST(FdtContracts, SdkEnumerationsHoldTheValuesTheModulesRelyOn) {
  using namespace SdkTypeCatalog;
  const struct {
    const char* name;
    std::int32_t value, expected;
  } cases[] = {
      {"sdkATunknown", sdkATunknown, -1},
      {"sdkATonline", sdkATonline, 0},
      {"sdkAToffline", sdkAToffline, 1},
      {"sdkAOValue", sdkAOValue, 1},
      {"sdkAOUnit", sdkAOUnit, 3},
      {"sdkAOValidity", sdkAOValidity, 5},
      {"sdkAOHandling", sdkAOHandling, 6},
      {"sdkAORanges", sdkAORanges, 7},
      {"sdkAOLabelRefString", sdkAOLabelRefString, 11},
      {"sdkAOMenuItemsExt", sdkAOMenuItemsExt, 12},
      {"sdkAOAvailable", sdkAOAvailable, 14},
      {"sdkAOLabel", sdkAOLabel, 31},
      {"sdkQDRCannotDisconnect", sdkQDRCannotDisconnect, 1},
      {"sdkQDRPrepareDisconnect", sdkQDRPrepareDisconnect, 2},
      {"sdkQDRPrepareDisconnectProgress", sdkQDRPrepareDisconnectProgress, 3},
      {"sdkQDRDisconnectPrepared", sdkQDRDisconnectPrepared, 4},
      {"sdkCSConnected", sdkCSConnected, 0},
      {"sdkCSDisconnecting", sdkCSDisconnecting, 1},
      {"sdkCSDisconnected", sdkCSDisconnected, 2},
      {"sdkASError", sdkASError, -1},
      {"sdkASInitialized", sdkASInitialized, 1},
      {"sdkASRunning", sdkASRunning, 2},
      {"sdkASBreakByCaller", sdkASBreakByCaller, 3},
      {"sdkASBreakByCallee", sdkASBreakByCallee, 4},
      {"sdkASDone", sdkASDone, 5},
      {"sdkASDoneSynchronous", sdkASDoneSynchronous, 6},
      {"sdkMBTnone", sdkMBTnone, 0},
      {"sdkMBTquestion", sdkMBTquestion, 3},
      {"sdkMBTerror", sdkMBTerror, 4},
      {"sdkMBBGyesnocancel", sdkMBBGyesnocancel, 6},
      {"sdkMBBcancel", sdkMBBcancel, 5},
      {"sdkMBByes", sdkMBByes, 6},
      {"sdkMBBno", sdkMBBno, 7},
      {"sdkVTEnum8", sdkVTEnum8, 12},
      {"sdkVTEnum32", sdkVTEnum32, 15},
      {"sdkVTBitEnum8", sdkVTBitEnum8, 16},
      {"sdkVTBitEnum32", sdkVTBitEnum32, 19},
      {"sdkVTDate", sdkVTDate, 20},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

// A module that serves none of the members itself answers all fourteen of the module interface
// through the defaults: each out value empty, the two disconnect questions prepared, and a
// missing out pointer refused.
TEST(FdtContracts, AModuleAnswersEveryMemberOfTheModuleInterface) {
  class PlainModule final : public plat::Implements<SdkTypeCatalog::SDKModuleDefaults> {};
  auto object = plat::makeObject<PlainModule>();
  const auto module = plat::query<SdkTypeCatalog::ISDKModule>(object.get());
  ASSERT_TRUE(module);
  std::int16_t flag = -1;
  std::int32_t answer = 0;
  plat::Variant data(1);
  EXPECT_EQ(module->Initialize("Trend", 7, "init", nullptr), plat::S_OK);
  EXPECT_EQ(module->OnConnectionStatusChange("HART", SdkTypeCatalog::sdkCSConnected), plat::S_OK);
  EXPECT_EQ(module->OnIdle(1, &flag), plat::S_OK);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(module->QueryDestroyModule("Trend", &answer), plat::S_OK);
  EXPECT_EQ(answer, SdkTypeCatalog::sdkQDRDisconnectPrepared);
  answer = 0;
  EXPECT_EQ(module->QueryDisconnect(&answer), plat::S_OK);
  EXPECT_EQ(answer, SdkTypeCatalog::sdkQDRDisconnectPrepared);
  EXPECT_EQ(module->Disconnect(), plat::S_OK);
  EXPECT_EQ(module->LockGUI(), plat::S_OK);
  EXPECT_EQ(module->UnlockGUI(), plat::S_OK);
  EXPECT_EQ(module->OnLanguageIDChange("ru"), plat::S_OK);
  flag = -1;
  EXPECT_EQ(module->OnFdtPrint("<FDT/>", &flag), plat::S_OK);
  EXPECT_EQ(flag, 0);
  flag = -1;
  EXPECT_EQ(module->OnPrint(plat::Variant(), 0, &flag), plat::S_OK);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(module->GetPersistentData(&data), plat::S_OK);
  EXPECT_TRUE(data.isEmpty());
  EXPECT_EQ(module->SetPersistentData(plat::Variant(2)), plat::S_OK);
  data = plat::Variant(3);
  EXPECT_EQ(module->GetModuleKey(&data), plat::S_OK);
  EXPECT_TRUE(data.isEmpty());
  EXPECT_EQ(module->OnIdle(1, nullptr), plat::E_POINTER);
  EXPECT_EQ(module->QueryDisconnect(nullptr), plat::E_POINTER);
  EXPECT_EQ(module->GetModuleKey(nullptr), plat::E_POINTER);
}

}  // namespace
