// The enumeration display control library as a frame meets it: registered as a control and
// created by its ProgID.
#include <gtest/gtest.h>

#include "guifw/enumdisplay/enum_display.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "testing/registered_servers.h"

namespace {

namespace lib = CRVH__000DTMENUMDISPLAYCTRLLib;

TEST(EnumDisplayServer, RegisteredAsAControl) {
  testing_support::RegisteredServers servers(
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmEnumDisplayCtrl"});
  plat::RegistryStore& r = plat::registry();
  const std::string clsid = lib::IEnumDisplayCtrl::clsid.toString();
  EXPECT_EQ(clsid, "{742919B7-BFF7-4C99-9C3E-443A75E57166}");
  const std::string key = "HKCR\\CLSID\\" + clsid;
  EXPECT_EQ(r.readString(key, ""), "CRVH__000DTM.EnumDisplayCtrl Class");
  EXPECT_EQ(r.readString("HKCR\\CRVH__000Gui.EnumDisplayCtrl\\CurVer", ""),
            "CRVH__000Gui.EnumDisplayCtrl.1");
  EXPECT_EQ(r.readString(key + "\\TypeLib", ""), lib::kTypeLib.toString());
  for (const char* sub : {"Programmable", "Control", "Insertable"})
    EXPECT_TRUE(r.openKey(key + "\\" + sub)) << sub;
  EXPECT_EQ(r.readString(key + "\\MiscStatus\\1", ""), "131473");
  EXPECT_TRUE(plat::createObject<lib::IEnumDisplayCtrl>(lib::kEnumDisplayCtrlProgId));
}

}  // namespace
