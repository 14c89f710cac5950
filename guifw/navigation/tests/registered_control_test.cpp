// Black-box: the navigation control registered as a control, hosted by its ProgID and its
// versioned ProgID, answering through its header's interface.
#include <gtest/gtest.h>

#include <string>

#include "guifw/navigation/navigation_ctrl.h"
#include "platform/com/classes.h"
#include "platform/draw/text_metric.h"
#include "platform/registry/registry.h"
#include "platform/ui/ax_host.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace {

using namespace plat;
using namespace CRVH__000DtmNavigationCtrl;

TEST(RegisteredNavigationControl, IsRegisteredAsAControlAndHostedByItsProgIds) {
  testing_support::RegisteredServers servers{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmNavigationCtrl"}};
  const std::string clsid = "HKEY_CLASSES_ROOT\\CLSID\\" + INavigationCtrl::clsid.toString();
  RegistryStore& reg = registry();
  EXPECT_EQ(reg.readString(clsid, ""), "CRVH__000DTM.NavigationCtrl Class");
  for (const char* key : {"Control", "Insertable", "Programmable"})
    EXPECT_NE(reg.openKey(clsid + "\\" + key), nullptr) << key;
  EXPECT_EQ(reg.readString(clsid + "\\MiscStatus\\1", ""), "131473");
  const auto toolbox = reg.readString(clsid + "\\ToolboxBitmap32", "");
  ASSERT_TRUE(toolbox);
  EXPECT_NE(toolbox->find("CRVH__000DtmNavigationCtrl"), std::string::npos);
  EXPECT_EQ(toolbox->substr(toolbox->size() - 5), ", 101");
  EXPECT_EQ(reg.readString("HKEY_CLASSES_ROOT\\" + std::string(kNavigationCtrlProgId), ""),
            "CRVH__000DTM.NavigationCtrl Class");

  FixedTextMetric fixed;
  ScopedTextMetric metric(fixed);
  testing_support::UiHarness ui;
  ui::registerAxHostClass();
  static const ATOM frameClass = RegisterClass({"RegisteredNavigationFrame", &DefWindowProc});
  ASSERT_NE(frameClass, 0);
  const HWND frame =
      CreateWindowEx(0, "RegisteredNavigationFrame", "", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, 0);
  for (std::string_view progId : {kNavigationCtrlProgId, kNavigationCtrlVersionedProgId}) {
    const HWND host =
        CreateWindowEx(0, kAxHostClass, progId, WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, frame);
    auto nav = query<INavigationCtrl>(ui::hostedControl(host));
    ASSERT_TRUE(nav) << progId;
    std::int32_t window = -1, module = 5;
    EXPECT_EQ(nav->GetControlWindow(&window), S_OK);
    EXPECT_EQ(window, 0) << "no module yet";
    EXPECT_EQ(nav->SetCmdHandlerWnd(static_cast<std::int32_t>(frame)), S_OK);
    EXPECT_EQ(nav->AddModule("", "m", 0, "en", "m", &module), E_POINTER) << "no model";
    EXPECT_EQ(nav->Initialize(nullptr, nullptr), S_OK);
  }
  DestroyWindow(frame);
}

}  // namespace
