// The six classes of the display-control contract as a program meets them: registered with
// their ProgIDs, descriptions and class keys, created by ProgID through the registry, answering
// their fixed results, and gone from the registry after unregistration.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "interfaces/guifw/display_contract.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "testing/registered_servers.h"

namespace lib = CRVH__000DTMBASEDISPLAYCTRLLib;
using plat::ComPtr;
using plat::E_FAIL;
using plat::S_OK;
using plat::Variant;

namespace {

constexpr const char* kServer = "CRVH__000DtmBaseDisplayCtrl";

class DisplayContractClasses : public ::testing::Test {
 protected:
  testing_support::RegisteredServers servers_{{kServer}};

  template <class I>
  static ComPtr<I> created(std::string_view progId) {
    return plat::createObject<I>(progId);
  }
};

TEST_F(DisplayContractClasses, EachIsRegisteredWithItsProgIdsDescriptionAndClassKey) {
  plat::RegistryStore& r = plat::registry();
  for (const lib::ContractClass& c : lib::kContractClasses) {
    SCOPED_TRACE(c.name);
    const std::string progId(c.progId), versioned(c.versionedProgId);
    const std::string description(c.description), clsid = c.clsid.toString();
    const std::string key = "HKCR\\CLSID\\" + clsid;
    EXPECT_EQ(versioned, progId + ".1");
    EXPECT_EQ(r.readString("HKCR\\" + progId, ""), description);
    EXPECT_EQ(r.readString("HKCR\\" + progId + "\\CLSID", ""), clsid);
    EXPECT_EQ(r.readString("HKCR\\" + progId + "\\CurVer", ""), versioned);
    EXPECT_EQ(r.readString("HKCR\\" + versioned, ""), description);
    EXPECT_EQ(r.readString("HKCR\\" + versioned + "\\CLSID", ""), clsid);
    EXPECT_EQ(r.readString(key, ""), description);
    EXPECT_EQ(r.readString(key + "\\ProgID", ""), versioned);
    EXPECT_EQ(r.readString(key + "\\VersionIndependentProgID", ""), progId);
    EXPECT_TRUE(r.openKey(key + "\\Programmable"));
    EXPECT_TRUE(r.readString(key + "\\InprocServer32", "")
                    .value_or("")
                    .ends_with("/lib/" + std::string(kServer) + ".so"));
    EXPECT_EQ(r.readString(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(r.readString(key + "\\TypeLib", ""), lib::kTypeLib.toString());
    // Created by its ProgID, the object answers its default interface.
    ComPtr<plat::Unknown> object = plat::CreateObject(progId);
    ASSERT_TRUE(object);
    ComPtr<plat::Unknown> asked;
    EXPECT_EQ(object->QueryInterface(c.defaultInterface, asked.putVoid()), S_OK);
  }
  EXPECT_EQ(r.readString("HKCR\\TypeLib\\" + lib::kTypeLib.toString(), ""), lib::kTypeLibName);
}

TEST_F(DisplayContractClasses, TheDisplayControlRefusesWhatBindsMeasuresOrLabelsAndWritesNothing) {
  auto control = created<lib::IBaseDisplayCtrl>("CRVH__000Gui.BaseDisplayCtrl");
  ASSERT_TRUE(control);
  lib::IBaseDisplayCtrl* c = control.get();
  std::int32_t a = 11, b = 12, d = 13, e = 14;
  const Variant v(std::int32_t{1});
  struct Member {
    const char* name;
    plat::HRESULT answer;
    plat::HRESULT want;
  };
  const Member members[] = {
      {"SetVariableInfo",
       c->SetVariableInfo("v", "l", "g", 0, "a", "f", nullptr, nullptr, nullptr, 0), E_FAIL},
      {"GetDimension", c->GetDimension(&a, &b, &d, &e), E_FAIL},
      {"SetLayout", c->SetLayout(1, 2, 3), E_FAIL},
      {"CalculateLayout", c->CalculateLayout(1, 2, 3, &a, &b, &d), E_FAIL},
      {"SetLabel", c->SetLabel("x"), E_FAIL},
      {"SetText", c->SetText("x"), E_FAIL},
      {"SetState", c->SetState(v), E_FAIL},
      {"GetType", c->GetType(&a, &b, &d), E_FAIL},
      {"GetSize", c->GetSize(&a, &b), E_FAIL},
      {"SetSize", c->SetSize(1, 2), E_FAIL},
      {"SetType", c->SetType(1, 2, 3), E_FAIL},
      {"Disconnect", c->Disconnect(), S_OK},
      {"SetUnit", c->SetUnit("m"), E_FAIL},
      {"EnableObservers", c->EnableObservers(0), S_OK},
      {"SetDDMenuID", c->SetDDMenuID(nullptr, "m", 0), S_OK},
      {"SetIsDeviceStatus", c->SetIsDeviceStatus(1), E_FAIL},
      {"Display", c->Display(), S_OK},
      {"SetCmdHandler", c->SetCmdHandler(5), S_OK},
      {"OnLanguageIDChange", c->OnLanguageIDChange(nullptr), S_OK},
      {"SetHandlingType", c->SetHandlingType(Variant(std::uint32_t{3})), S_OK},
      {"GetIsDeviceStatus", c->GetIsDeviceStatus(&a), E_FAIL},
      {"SetBaseDisplayDlg", c->SetBaseDisplayDlg(nullptr), S_OK},
      {"SetFormat", c->SetFormat("%f"), E_FAIL},
      {"SetLabelRef", c->SetLabelRef("r"), E_FAIL},
      {"SetHandlingByDisplay", c->SetHandlingByDisplay(), S_OK},
      {"SetDisplayConfirmation", c->SetDisplayConfirmation(plat::VARIANT_TRUE), S_OK},
      {"GetPossibleCursorWindow", c->GetPossibleCursorWindow(&a), S_OK},
      {"SetDisplayStyle", c->SetDisplayStyle(1), S_OK},
      {"SetFontInfo", c->SetFontInfo(v, v, v, v, v, v, v), S_OK},
      {"OnConnectionStatusChange", c->OnConnectionStatusChange("bus", 1), S_OK},
      {"SetFunctionID", c->SetFunctionID(1), S_OK},
      {"SetValidity", c->SetValidity(0), S_OK},
      {"SetTransparentObserver", c->SetTransparentObserver(1, v), S_OK},
      {"SetModuleID", c->SetModuleID("m"), S_OK},
      {"LockGUI", c->LockGUI(), S_OK},
      {"UnlockGUI", c->UnlockGUI(), S_OK},
      {"DisplayActivation", c->DisplayActivation(1), S_OK},
  };
  ASSERT_EQ(std::size(members), 37u);
  for (const Member& m : members) EXPECT_EQ(m.answer, m.want) << m.name;
  EXPECT_EQ(a, 11);
  EXPECT_EQ(b, 12);
  EXPECT_EQ(d, 13);
  EXPECT_EQ(e, 14);
  auto observer = plat::query<SdkTypeCatalog::ISDKObserverCallback>(control);
  ASSERT_TRUE(observer);
  EXPECT_EQ(observer->Update(1, v), plat::E_NOTIMPL);
}

TEST_F(DisplayContractClasses, TheCallbacksTakeTheirTargetsAndAnswerTheirUpdates) {
  auto base = created<lib::IBaseCallback>("CRVH__000Gui.BaseCallback");
  auto status = created<lib::IStatusCallback>("CRVH__000Gui.StatusCallback");
  ASSERT_TRUE(base && status);
  auto control = plat::CreateObject("CRVH__000Gui.BaseDisplayCtrl");
  auto range = plat::CreateObject("CRVH__000Gui.BaseRange");
  EXPECT_EQ(base->SetControl(control.get()), S_OK);
  EXPECT_EQ(base->SetControl(nullptr), S_OK);
  EXPECT_EQ(status->SetStatusWindow(control.get()), S_OK);
  EXPECT_EQ(status->SetStatusWindow(range.get()), S_OK) << "an object without the interface";
  EXPECT_EQ(status->SetStatusWindow(nullptr), S_OK);
  const Variant v(2.5);
  EXPECT_EQ(plat::query<SdkTypeCatalog::ISDKObserverCallback>(base)->Update(0, v), plat::S_FALSE);
  EXPECT_EQ(plat::query<SdkTypeCatalog::ISDKObserverCallback>(status)->Update(0, v),
            plat::E_NOTIMPL);
}

TEST_F(DisplayContractClasses, TheDialogTheRangeAndTheAttributesAcceptEverything) {
  auto dialog = created<lib::IBaseDisplayDlg>("CRVH__000DTM.BaseDisplayDlg");
  auto range = created<lib::IBaseRange>("CRVH__000Gui.BaseRange");
  auto attributes = created<lib::IBaseAttributes>("CRVH__000DtmBaseDisplayCtrl.BaseAttributes");
  ASSERT_TRUE(dialog && range && attributes);
  const Variant v("x");
  const plat::HRESULT answers[] = {
      dialog->SetValidity("v", v),
      dialog->UpdateMenuItems(v),
      dialog->SetHandling("v", v),
      dialog->LayoutDisplay(),
      dialog->RestoreFocus(3),
      dialog->SetMenuItemsExt(v),
      dialog->SetType(1, 2),
      range->SetRange(v),
      attributes->SetValidEnumItems(v),
      attributes->SetExtValidEnumItems(v),
  };
  for (plat::HRESULT hr : answers) EXPECT_EQ(hr, S_OK);
}

TEST_F(DisplayContractClasses, UnregistrationRemovesTheProgIdAndClassKeys) {
  ASSERT_EQ(testing_support::runDtmreg(servers_.path(), "unregister",
                                       {testing_support::libraryPath(kServer)}),
            0);
  plat::RegistryStore after;
  after.loadFile(servers_.path());
  for (const lib::ContractClass& c : lib::kContractClasses) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(after.openKey("HKCR\\" + std::string(c.progId)), nullptr);
    EXPECT_EQ(after.openKey("HKCR\\" + std::string(c.versionedProgId)), nullptr);
    EXPECT_EQ(after.openKey("HKCR\\CLSID\\" + c.clsid.toString()), nullptr);
  }
  EXPECT_EQ(after.openKey("HKCR\\TypeLib\\" + lib::kTypeLib.toString()), nullptr);
}

TEST(DisplayContractLibrary, MembersRunInDispatchOrderWithTheirHelpStrings) {
  struct Count {
    std::string_view interfaceName;
    int members;
  };
  const Count counts[] = {{"IBaseDisplayCtrl", 37}, {"IBaseCallback", 1}, {"IStatusCallback", 1},
                          {"IBaseDisplayDlg", 7},   {"IBaseRange", 1},    {"IBaseAttributes", 2}};
  std::size_t at = 0;
  for (const Count& c : counts) {
    for (int id = 1; id <= c.members; ++id, ++at) {
      ASSERT_LT(at, std::size(lib::kContractMembers));
      const lib::ContractMember& m = lib::kContractMembers[at];
      EXPECT_EQ(m.interfaceName, c.interfaceName);
      EXPECT_EQ(m.dispId, id) << m.name;
    }
  }
  EXPECT_EQ(at, std::size(lib::kContractMembers));
  EXPECT_EQ(lib::contractHelpString(lib::kContractMembers[0]), "method SetVariableInfo");
}

TEST(DisplayContractLibrary, EnumerationsCarryTheTypeLibrarysValues) {
  struct Table {
    std::span<const lib::ContractEnumerationMember> members;
    std::vector<std::int32_t> values;
  };
  const Table tables[] = {
      {lib::kEnHandlingMembers, {1, 2}},
      {lib::kEnMenuItemsExtMembers, {1, 2, 4}},
      {lib::kEnCtrlTypeMembers, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {lib::kEnStatePositionMembers, {0, 1, 2}},
      {lib::kGuiConstMembers, {5, 5, 70, 32, 24, 20, 150, 20, 10, 1}},
  };
  for (const Table& t : tables) {
    std::vector<std::int32_t> values;
    for (const auto& m : t.members) values.push_back(m.value);
    EXPECT_EQ(values, t.values) << t.members.front().member;
  }
  EXPECT_EQ(lib::kEnCtrlTypeMembers[15].member, "CONTROL_MODULE");
  EXPECT_EQ(lib::kGuiConstMembers[9].member, "DISTANCE_ICONUNIT");
}

}  // namespace
