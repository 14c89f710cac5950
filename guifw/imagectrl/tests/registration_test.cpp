// The image control library as a frame meets it: registered as a control and created
// by its ProgID.
#include <gtest/gtest.h>

#include "guifw/imagectrl/image_ctrl.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "testing/registered_servers.h"

namespace {

namespace lib = CRVH__000DTMIMAGECTRLLib;

TEST(ImageCtrlServer, RegisteredAsAControl) {
  testing_support::RegisteredServers servers(
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmImageCtrl"});
  plat::RegistryStore& r = plat::registry();
  const std::string clsid = lib::IImageCtrl::clsid.toString();
  EXPECT_EQ(clsid, "{C1C1ABBD-4A43-467D-AEE6-9017A0E3BEE5}");
  const std::string key = "HKCR\\CLSID\\" + clsid;
  EXPECT_EQ(r.readString(key, ""), "CRVH__000DTM.ImageCtrl Class");
  EXPECT_EQ(r.readString("HKCR\\CRVH__000Gui.ImageCtrl\\CurVer", ""), "CRVH__000Gui.ImageCtrl.1");
  EXPECT_EQ(r.readString(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(r.readString(key + "\\TypeLib", ""), lib::kTypeLib.toString());
  for (const char* sub : {"Programmable", "Control", "Insertable"})
    EXPECT_TRUE(r.openKey(key + "\\" + sub)) << sub;
  EXPECT_TRUE(r.readString(key + "\\ToolboxBitmap32", "")
                  .value_or("")
                  .ends_with("/CRVH__000DtmImageCtrl.so, 101"));
  EXPECT_EQ(r.readString(key + "\\MiscStatus\\1", ""), "131473");
  EXPECT_EQ(r.readString(key + "\\Version", ""), "1.0");
  EXPECT_TRUE(plat::createObject<lib::IImageCtrl>(lib::kImageCtrlProgId));
}

}  // namespace
