// The reader as a frame meets it: registered, created by its ProgID, with the default help
// shipped beside it.
#include <gtest/gtest.h>

#include "interfaces/guifw/gui_xml_model.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"

using namespace CRVH__000GUIXMLREADERLib;

namespace {

TEST(GuiXmlReaderServer, RegisteredAndCreatedByProgId) {
  testing_support::RegisteredServers servers(
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GuiXmlReader"});
  plat::RegistryStore& r = plat::registry();
  const std::string clsid = IGuiXmlModel::clsid.toString();
  EXPECT_EQ(clsid, "{150F04BE-870E-4BCD-AB80-7E9C80BA5F91}");
  EXPECT_EQ(r.readString("HKCR\\CRVH__000Gui.GuiXmlModel", ""), "CRVH__000DTM.GuiXmlModel Class");
  EXPECT_EQ(r.readString("HKCR\\CRVH__000Gui.GuiXmlModel\\CurVer", ""),
            "CRVH__000Gui.GuiXmlModel.1");
  EXPECT_EQ(r.readString("HKCR\\CRVH__000Gui.GuiXmlModel.1\\CLSID", ""), clsid);
  EXPECT_EQ(r.readString("HKCR\\CLSID\\" + clsid, ""), "CRVH__000DTM.GuiXmlModel Class");
  EXPECT_TRUE(r.openKey("HKCR\\CLSID\\" + clsid + "\\Programmable"));
  EXPECT_EQ(r.readString("HKCR\\CLSID\\" + clsid + "\\InprocServer32", "ThreadingModel"),
            "Apartment");
  EXPECT_EQ(r.readString("HKCR\\CLSID\\" + clsid + "\\TypeLib", ""), kTypeLib.toString());

  auto model = plat::createObject<IGuiXmlModel>("CRVH__000Gui.GuiXmlModel");
  ASSERT_TRUE(model);
  // Before Initialize: empty answers, the function online, the default help beside the library.
  std::int32_t online = 0;
  EXPECT_EQ(model->GetFunctionIdIsOnline(&online), plat::S_OK);
  EXPECT_EQ(online, 1);
  std::string path;
  AnchorType anchor = kEQTOID;
  EXPECT_EQ(model->GetHelpFilePath(kHELPDTM, &path, &anchor), plat::S_FALSE);
  EXPECT_EQ(path, testing_support::buildDir() + "/lib/default_device_help_en.pdf");
  EXPECT_EQ(anchor, kNO);
  EXPECT_EQ(testing_support::TempFolder::read(path).rfind("%PDF", 0), 0u);
}

}  // namespace
