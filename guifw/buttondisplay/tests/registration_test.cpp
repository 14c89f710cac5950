// The button display control library as a frame meets it: registered as a control and created
// by its ProgID.
#include <gtest/gtest.h>

#include "guifw/buttondisplay/button_display.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "testing/registered_servers.h"

namespace {

namespace lib = CRVH__000DTMBUTTONDISPLAYCTRLLib;

TEST(ButtonDisplayServer, RegisteredAsAControl) {
  testing_support::RegisteredServers servers(
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmButtonDisplayCtrl"});
  plat::RegistryStore& r = plat::registry();
  const std::string clsid = lib::IButtonDisplayCtrl::clsid.toString();
  EXPECT_EQ(clsid, "{C2B6D64B-BD46-4A48-B40E-429D3E384EC9}");
  const std::string key = "HKCR\\CLSID\\" + clsid;
  EXPECT_EQ(r.readString(key, ""), "CRVH__000DTM.ButtonDisplayCtrl Class");
  EXPECT_EQ(r.readString("HKCR\\CRVH__000Gui.ButtonDisplayCtrl\\CurVer", ""),
            "CRVH__000Gui.ButtonDisplayCtrl.1");
  EXPECT_EQ(r.readString(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(r.readString(key + "\\TypeLib", ""), lib::kTypeLib.toString());
  for (const char* sub : {"Programmable", "Control", "Insertable"})
    EXPECT_TRUE(r.openKey(key + "\\" + sub)) << sub;
  EXPECT_TRUE(r.readString(key + "\\ToolboxBitmap32", "")
                  .value_or("")
                  .ends_with("/CRVH__000DtmButtonDisplayCtrl.so, 101"));
  EXPECT_EQ(r.readString(key + "\\MiscStatus\\1", ""), "131473");
  EXPECT_EQ(r.readString(key + "\\Version", ""), "1.0");
  EXPECT_TRUE(plat::createObject<lib::IButtonDisplayCtrl>(lib::kButtonDisplayCtrlProgId));
}

}  // namespace
