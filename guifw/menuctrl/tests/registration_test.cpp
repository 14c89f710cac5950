// The menu control library as a frame meets it: both classes registered as controls with their
// class texts, versioned ProgIDs and toolbox bitmaps, created by their ProgIDs from the
// registered library.
#include <gtest/gtest.h>

#include "guifw/menuctrl/menu_ctrl.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "testing/registered_servers.h"

namespace {

namespace lib = CRVH__000DTMMENUCTRLLib;

TEST(MenuCtrlServer, RegistersTheMenuBarAndThePopupMenuClassAsControls) {
  testing_support::RegisteredServers servers(
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmStaticDisplayCtrl", "CRVH__000DtmMenuCtrl"});
  plat::RegistryStore& r = plat::registry();
  struct Class {
    plat::Clsid clsid;
    const char* clsidText;
    std::string_view progId;
    const char* description;
    const char* bitmap;
  };
  const Class classes[] = {
      {lib::IMenuBarCtrl::clsid, "{944BE458-5090-4959-8D8A-82AFECC47259}", lib::kMenuBarCtrlProgId,
       "CRVH__000DTM.MenuBarCtrl Class", "101"},
      {lib::ITKMenu::clsid, "{2AC8ED39-1070-4F54-B15A-C4D5B6D8099D}", lib::kTKMenuProgId,
       "DTMTKMenu Ctrl", "110"},
  };
  for (const Class& c : classes) {
    SCOPED_TRACE(c.progId);
    const std::string clsid = c.clsid.toString();
    EXPECT_EQ(clsid, c.clsidText);
    const std::string key = "HKCR\\CLSID\\" + clsid;
    EXPECT_EQ(r.readString(key, ""), c.description);
    EXPECT_EQ(r.readString("HKCR\\" + std::string(c.progId) + "\\CurVer", ""),
              std::string(c.progId) + ".1");
    EXPECT_EQ(r.readString(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(r.readString(key + "\\TypeLib", ""), lib::kTypeLib.toString());
    for (const char* sub : {"Programmable", "Control", "Insertable"})
      EXPECT_TRUE(r.openKey(key + "\\" + sub)) << sub;
    const std::string bitmap = r.readString(key + "\\ToolboxBitmap32", "").value_or("");
    EXPECT_TRUE(bitmap.ends_with(std::string("/CRVH__000DtmMenuCtrl.so, ") + c.bitmap)) << bitmap;
    EXPECT_EQ(r.readString(key + "\\MiscStatus\\1", ""), "131473");
    EXPECT_TRUE(plat::CreateObject(c.progId));
  }
  EXPECT_TRUE(plat::createObject<lib::IMenuBarCtrl>(lib::kMenuBarCtrlProgId));
  EXPECT_TRUE(plat::createObject<lib::ITKMenu>(lib::kTKMenuProgId));
}

}  // namespace
