// The static display control library as a frame meets it: registered with its control keys,
// every class created by its ProgID, the range callback missing as the type library alone names
// it.
#include <gtest/gtest.h>

#include "guifw/staticdisplay/static_display.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "testing/registered_servers.h"

namespace {

namespace lib = CRVH__000DTMSTATICDISPLAYCTRLLib;

TEST(StaticDisplayServer, RegisteredAsAControlWithItsCallbackClasses) {
  testing_support::RegisteredServers servers(
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmStaticDisplayCtrl"});
  plat::RegistryStore& r = plat::registry();
  const std::string clsid = lib::IStaticDisplayCtrl::clsid.toString();
  EXPECT_EQ(clsid, "{1A26B60C-2D83-407C-824B-3B4C2EB5D16D}");
  const std::string key = "HKCR\\CLSID\\" + clsid;
  EXPECT_EQ(r.readString(key, ""), "CRVH__000DTM.StaticDisplayCtrl Class");
  EXPECT_EQ(r.readString("HKCR\\CRVH__000Gui.StaticDisplayCtrl\\CurVer", ""),
            "CRVH__000Gui.StaticDisplayCtrl.1");
  EXPECT_EQ(r.readString(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(r.readString(key + "\\TypeLib", ""), lib::kTypeLib.toString());
  for (const char* sub : {"Programmable", "Control", "Insertable"})
    EXPECT_TRUE(r.openKey(key + "\\" + sub)) << sub;
  const std::string bitmap = r.readString(key + "\\ToolboxBitmap32", "").value_or("");
  EXPECT_TRUE(bitmap.ends_with("/CRVH__000DtmStaticDisplayCtrl.so, 101")) << bitmap;
  EXPECT_EQ(r.readString(key + "\\MiscStatus", ""), "0");
  EXPECT_EQ(r.readString(key + "\\MiscStatus\\1", ""), "131473");
  EXPECT_EQ(r.readString(key + "\\Version", ""), "1.0");

  const std::pair<std::string_view, const char*> callbacks[] = {
      {lib::kStaticUnitCallbackProgId, "CRVH__000DTM.StaticUnitCallback Class"},
      {lib::kStaticStatusCallbackProgId, "CRVH__000DTM.StaticStatusCallback Class"},
      {lib::kStaticValidityCallbackProgId, "CRVH__000DTM.StaticValidityCallback Class"},
      {lib::kStaticAvailableCallbackProgId, "CRVH__000DTM.StaticAvailableCallback Class"},
  };
  for (const auto& [progId, description] : callbacks) {
    SCOPED_TRACE(progId);
    EXPECT_EQ(r.readString("HKCR\\" + std::string(progId), ""), description);
    EXPECT_EQ(r.readString("HKCR\\" + std::string(progId) + "\\CurVer", ""),
              std::string(progId) + ".1");
    EXPECT_TRUE(plat::CreateObject(progId));
  }
  EXPECT_TRUE(plat::createObject<lib::IStaticDisplayCtrl>(lib::kStaticDisplayCtrlProgId));
  EXPECT_FALSE(r.openKey("HKCR\\CLSID\\" + lib::kStaticRangeCallbackClsid.toString()));
  plat::ComPtr<plat::Unknown> none;
  EXPECT_TRUE(plat::failed(
      plat::createInstance(lib::kStaticRangeCallbackClsid, plat::Unknown::iid, none.putVoid())));
}

}  // namespace
