// The edit display control library as a frame meets it: registered as a control, created by its
// ProgID, the AtlAxWin class of its type library neither registered nor creatable.
#include <gtest/gtest.h>

#include "guifw/editdisplay/edit_display.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "testing/registered_servers.h"

namespace {

namespace lib = CRVH__000DTMEDITDISPLAYCTRLLib;

TEST(EditDisplayServer, RegisteredAsAControl) {
  testing_support::RegisteredServers servers(
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmEditDisplayCtrl"});
  plat::RegistryStore& r = plat::registry();
  const std::string clsid = lib::IEditDisplayCtrl::clsid.toString();
  EXPECT_EQ(clsid, "{B779F4FF-6E2C-4344-A60F-9386C0711675}");
  const std::string key = "HKCR\\CLSID\\" + clsid;
  EXPECT_EQ(r.readString(key, ""), "CRVH__000DTM.EditDisplayCtrl Class");
  EXPECT_EQ(r.readString("HKCR\\CRVH__000Gui.EditDisplayCtrl\\CurVer", ""),
            "CRVH__000Gui.EditDisplayCtrl.1");
  EXPECT_EQ(r.readString(key + "\\TypeLib", ""), lib::kTypeLib.toString());
  for (const char* sub : {"Programmable", "Control", "Insertable"})
    EXPECT_TRUE(r.openKey(key + "\\" + sub)) << sub;
  EXPECT_EQ(r.readString(key + "\\MiscStatus\\1", ""), "131473");
  EXPECT_TRUE(plat::createObject<lib::IEditDisplayCtrl>(lib::kEditDisplayCtrlProgId));
  EXPECT_FALSE(r.openKey("HKCR\\CLSID\\" + lib::kAtlEditClsid.toString()));
  plat::ComPtr<plat::Unknown> none;
  EXPECT_TRUE(
      plat::failed(plat::createInstance(lib::kAtlEditClsid, plat::Unknown::iid, none.putVoid())));
}

}  // namespace
