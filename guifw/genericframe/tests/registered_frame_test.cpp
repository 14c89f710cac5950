// Black-box: the frame library registered; the frame control hosted by its ProgIDs and the
// callback classes created by theirs, which compare without case.
#include <gtest/gtest.h>

#include <string>

#include "guifw/genericframe/generic_frame.h"
#include "interfaces/guifw/module_navigate.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/com/classes.h"
#include "platform/draw/text_metric.h"
#include "platform/registry/registry.h"
#include "platform/ui/ax_host.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace {

using namespace plat;
using namespace CRVH__000GenericDtmFrame;
namespace sdk = SdkTypeCatalog;

TEST(RegisteredGenericFrame, TheControlIsRegisteredAndAnswersTheSdkInterfaces) {
  testing_support::RegisteredServers servers{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GenericDtmFrame"}};
  const std::string clsid = "HKEY_CLASSES_ROOT\\CLSID\\" + IKWGenericDtmGui::clsid.toString();
  EXPECT_EQ(clsid, "HKEY_CLASSES_ROOT\\CLSID\\" +
                       guid("{c99870f6-9470-42b6-872f-dc567b8f8b0c}").toString());
  RegistryStore& reg = registry();
  EXPECT_EQ(reg.readString(clsid, ""), "CRVH__000DTM.KWGenericDtmGui Ctrl");
  for (const char* key : {"Control", "Insertable", "Programmable"})
    EXPECT_NE(reg.openKey(clsid + "\\" + key), nullptr) << key;
  EXPECT_EQ(reg.readString(clsid + "\\MiscStatus\\1", ""), "131473");
  const auto toolbox = reg.readString(clsid + "\\ToolboxBitmap32", "");
  ASSERT_TRUE(toolbox);
  EXPECT_EQ(toolbox->substr(toolbox->size() - 5), ", 102");

  FixedTextMetric fixed;
  ScopedTextMetric metric(fixed);
  testing_support::UiHarness ui;
  ui::registerAxHostClass();
  static const ATOM frameClass = RegisterClass({"RegisteredGenericFrame", &DefWindowProc});
  ASSERT_NE(frameClass, 0);
  const HWND frame =
      CreateWindowEx(0, "RegisteredGenericFrame", "", WS_POPUP | WS_VISIBLE, 0, 0, 700, 500, 0);
  for (std::string_view progId : {kGenericDtmGuiProgId, kGenericDtmGuiVersionedProgId}) {
    const HWND host =
        CreateWindowEx(0, kAxHostClass, progId, WS_CHILD | WS_VISIBLE, 0, 0, 640, 440, frame);
    const ComPtr<Unknown> control = ui::hostedControl(host);
    ASSERT_TRUE(control) << progId;
    EXPECT_TRUE(query<IKWGenericDtmGui>(control));
    EXPECT_TRUE(query<sdk::ISDKModule>(control));
    EXPECT_TRUE(query<sdk::ISDKModule2>(control));
    EXPECT_TRUE(query<sdk::ISDKObserverCallback>(control));
    EXPECT_TRUE(query<sdk::ISDKAsyncStatus>(control));
    EXPECT_TRUE(query<GuiFrameworkContracts::ISTDGUIModuleNavigateCB>(control));
    EXPECT_EQ(query<IKWGenericDtmGui>(control)->TestSetDTMOnline(), S_OK);
    query<sdk::ISDKModule>(control)->Disconnect();
  }
  DestroyWindow(frame);
}

TEST(RegisteredGenericFrame, TheCallbacksAreCreatedByTheirProgIdsWithoutCase) {
  testing_support::RegisteredServers servers{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GenericDtmFrame"}};
  struct Case {
    const char* progId;
    Iid own;
    bool observes;
  };
  const Case cases[] = {
      {"CRVH__000Gui.KWObserverCallbackGUI", IKWObserverCallbackGui::iid, true},
      {"CRVH__000Gui.KWObserverCallbackGui.1", IKWObserverCallbackGui::iid, true},
      {"CRVH__000Gui.KWUnitCallback", IKWUnitCallback::iid, true},
      {"CRVH__000Gui.KWValidityCallback", IKWValidityCallback::iid, true},
      {"CRVH__000Gui.KWMenuCallback.1", IKWMenuCallback::iid, true},
      {"crvh__000gui.kwlabelrefcallback", IKWLabelRefCallback::iid, true},
      {"CRVH__000Gui.KWCondEnumCallback", IKWCondEnumCallback::iid, true},
      {"CRVH__000Gui.KWLabelCallback", IKWLabelCallback::iid, false},
      {"CRVH__000Gui.KWIconCallback", IKWIconCallback::iid, true},
  };
  for (const Case& c : cases) {
    const ComPtr<Unknown> object = CreateObject(c.progId);
    ASSERT_TRUE(object) << c.progId;
    ComPtr<Unknown> own;
    EXPECT_EQ(object->QueryInterface(c.own, own.putVoid()), S_OK) << c.progId;
    EXPECT_EQ(static_cast<bool>(query<sdk::ISDKObserverCallback>(object)), c.observes) << c.progId;
    EXPECT_EQ(static_cast<bool>(query<sdk::ISDKLabelModuleCB>(object)), !c.observes) << c.progId;
  }
  EXPECT_EQ(registry().readString("HKEY_CLASSES_ROOT\\CRVH__000Gui.KWIconCallback\\CurVer", ""),
            "CRVH__000Gui.KWIconCallback.1");
}

}  // namespace
