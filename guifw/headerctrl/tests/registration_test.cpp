// The header control library as a frame meets it: registered as a control and created
// by its ProgID.
#include <gtest/gtest.h>

#include "guifw/headerctrl/header_ctrl.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "testing/registered_servers.h"

namespace {

namespace lib = CRVH__000DTMHEADERCTRLLib;

TEST(HeaderControlServer, RegisteredAsAControl) {
  testing_support::RegisteredServers servers(
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmHeaderCtrl"});
  plat::RegistryStore& r = plat::registry();
  const std::string clsid = lib::IHeaderControl::clsid.toString();
  EXPECT_EQ(clsid, "{24BA5A73-320B-4CDB-B293-113038791D11}");
  const std::string key = "HKCR\\CLSID\\" + clsid;
  EXPECT_EQ(r.readString(key, ""), "CRVH__000DTM.HeaderControl Class");
  EXPECT_EQ(r.readString("HKCR\\CRVH__000Gui.HeaderControl\\CurVer", ""),
            "CRVH__000Gui.HeaderControl.1");
  EXPECT_EQ(r.readString(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(r.readString(key + "\\TypeLib", ""), lib::kTypeLib.toString());
  for (const char* sub : {"Programmable", "Control", "Insertable"})
    EXPECT_TRUE(r.openKey(key + "\\" + sub)) << sub;
  EXPECT_TRUE(r.readString(key + "\\ToolboxBitmap32", "")
                  .value_or("")
                  .ends_with("/CRVH__000DtmHeaderCtrl.so, 101"));
  EXPECT_EQ(r.readString(key + "\\MiscStatus\\1", ""), "131473");
  EXPECT_EQ(r.readString(key + "\\Version", ""), "1.0");
  EXPECT_TRUE(plat::createObject<lib::IHeaderControl>(lib::kHeaderControlProgId));
}

}  // namespace
