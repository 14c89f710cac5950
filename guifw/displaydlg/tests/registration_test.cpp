// The display dialog library as a frame meets it: registered as a control with its keys, the
// dialog created by its ProgID and answering its three interfaces.
#include <gtest/gtest.h>

#include "guifw/displaydlg/display_dialog.h"
#include "interfaces/guifw/display_contract.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "testing/registered_servers.h"

namespace {

namespace lib = CRVH__000DTMDISPLAYDLGCTRLLib;

TEST(DisplayDialogServer, RegisteredAsAControlAndMadeByItsProgId) {
  testing_support::RegisteredServers servers({"CRVH__000DtmDisplayDlgCtrl"});
  plat::RegistryStore& r = plat::registry();
  const std::string clsid = lib::IDisplayDlgControl::clsid.toString();
  EXPECT_EQ(clsid, "{329D1EB9-BC41-4EAF-BEB2-0A21F7283496}");
  const std::string key = "HKCR\\CLSID\\" + clsid;
  EXPECT_EQ(r.readString(key, ""), "CRVH__000DTM.DisplayDlgControl Class");
  EXPECT_EQ(r.readString("HKCR\\CRVH__000Gui.DisplayDlgControl\\CurVer", ""),
            "CRVH__000Gui.DisplayDlgControl.1");
  EXPECT_EQ(r.readString(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(r.readString(key + "\\TypeLib", ""), "{645E260C-3167-4E4E-95CE-3A7ABF5AACDC}");
  for (const char* sub : {"Programmable", "Control", "Insertable"})
    EXPECT_TRUE(r.openKey(key + "\\" + sub)) << sub;
  const std::string bitmap = r.readString(key + "\\ToolboxBitmap32", "").value_or("");
  EXPECT_TRUE(bitmap.ends_with("/CRVH__000DtmDisplayDlgCtrl.so, 101")) << bitmap;
  EXPECT_EQ(r.readString(key + "\\MiscStatus", ""), "0");
  EXPECT_EQ(r.readString(key + "\\MiscStatus\\1", ""), "131473");

  const plat::ComPtr<plat::Unknown> made = plat::CreateObject(lib::kDisplayDlgControlProgId);
  ASSERT_TRUE(made);
  EXPECT_TRUE(plat::query<lib::IDisplayDlgControl>(made));
  EXPECT_TRUE(plat::query<CRVH__000DTMBASEDISPLAYCTRLLib::IBaseDisplayDlg>(made));
  auto navigate = plat::query<lib::ISTDGUIModuleNavigateCB>(made);
  ASSERT_TRUE(navigate);
  EXPECT_EQ(navigate->NavigateDetach(), plat::S_OK);
  EXPECT_EQ(navigate->NavigateTreePath("a/b"), plat::S_OK);  // no frame: nothing to tell
  EXPECT_EQ(plat::query<CRVH__000DTMBASEDISPLAYCTRLLib::IBaseDisplayDlg>(made)->UpdateMenuItems(
                plat::Variant()),
            plat::E_NOTIMPL);
}

}  // namespace
