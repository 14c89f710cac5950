// The empty GUI interface classes of the library, loaded through the registry as a program
// loads them.
#include <gtest/gtest.h>

#include <string>

#include "interfaces/hartcomps/components.h"
#include "interfaces/library/gui_interfaces.h"
#include "platform/com/classes.h"
#include "testing/registered_servers.h"

using namespace VXRHCRVH__000Vav;

namespace {

class GuiInterfaceClasses : public ::testing::Test {
 protected:
  testing_support::RegisteredServers servers_{{"VXRHCRVH__000Vav", "VXRHartTypes"}};

  template <class I>
  static ComPtr<I> createByClassId() {
    ComPtr<I> out;
    EXPECT_EQ(plat::createInstance(I::clsid, I::iid, out.putVoid()), plat::S_OK);
    return out;
  }
};

TEST_F(GuiInterfaceClasses, EachIsCreatedByItsClassIdentifierAndProgId) {
  const struct {
    const char* progId;
    plat::Clsid clsid;
    plat::Iid iid;
  } cases[] = {
      {"VXRHCRVH__000Vav.IGuiCtrl", plat::guid("{C48C1BB3-9379-46A1-9F9F-A38FCC52E105}"),
       plat::guid("{D875288D-97E7-49CF-A9DA-3787634E1DE0}")},
      {"VXRHCRVH__000Vav.IGuiCtrl2", plat::guid("{64CA546E-A540-43D8-AA65-F848FB7F8532}"),
       plat::guid("{2D1C6E07-0F18-4C15-BF88-848809525309}")},
      {"VXRHCRVH__000Vav.IGuiContainer", plat::guid("{0AF8CB00-8B6D-4B52-9399-2C926E8A09D1}"),
       plat::guid("{08F760A7-731A-424C-A658-61DA192B4C46}")},
      {"VXRHCRVH__000Vav.IGuiCont2", plat::guid("{618DB6CF-AAE1-4CEE-8CEE-6FF971C7404B}"),
       plat::guid("{7DBAB031-9D26-4248-A4D3-3813FE9CC2ED}")},
      {"VXRHCRVH__000Vav.IGuiManager", plat::guid("{5955DFAC-F0E8-4874-920E-B991E11D9904}"),
       plat::guid("{DA5C9D1D-2CE6-4075-ACCD-CFA64BC592F5}")},
      {"VXRHCRVH__000Vav.IDDCOCXLoader", IDDCOCXLoader::clsid, IDDCOCXLoader::iid},
      {"VXRHCRVH__000Vav.HartEnums", _HartEnums::clsid, _HartEnums::iid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progId);
    EXPECT_EQ(plat::clsidFromProgId(c.progId), c.clsid);
    ComPtr<plat::Unknown> obj;
    ASSERT_EQ(plat::createInstance(c.clsid, c.iid, obj.putVoid()), plat::S_OK);
    EXPECT_TRUE(obj);
  }
}

TEST_F(GuiInterfaceClasses, MembersDoNothingAndAnswerEmptyValues) {
  ComPtr<IGuiCtrl> ctrl = createByClassId<IGuiCtrl>();
  ASSERT_TRUE(ctrl);
  ctrl->Title("Page");
  ctrl->Enabled(true);
  ctrl->IsOnline(true);
  ctrl->ActionType(gatUDW);
  ctrl->SynchronousMode(true);
  EXPECT_EQ(ctrl->Title(), "");
  EXPECT_FALSE(ctrl->Enabled());
  EXPECT_FALSE(ctrl->IsOnline());
  EXPECT_EQ(ctrl->ActionType(), 0);
  EXPECT_FALSE(ctrl->SynchronousMode());
  EXPECT_FALSE(ctrl->QueryClose());

  ComPtr<IGuiContainer> container = createByClassId<IGuiContainer>();
  ASSERT_TRUE(container);
  container->LockControls(true);
  container->SyncProcessLock(true);
  container->BottomBarStyle(bbsBig);
  EXPECT_FALSE(container->LockControls());
  EXPECT_FALSE(container->SyncProcessLock());
  EXPECT_EQ(container->BottomBarStyle(), bbsNone);
  EXPECT_FALSE(container->GetComponentModel(true));

  ComPtr<IGuiCont2> cont2 = createByClassId<IGuiCont2>();
  ASSERT_TRUE(cont2);
  EXPECT_EQ(cont2->threadid(), 0);
  EXPECT_EQ(cont2->hAppInstance(), 0);

  ComPtr<IDDCOCXLoader> loader = createByClassId<IDDCOCXLoader>();
  ASSERT_TRUE(loader);
  std::string progId = "kept";
  loader->GetGUI("call", progId, 1);
  EXPECT_EQ(progId, "kept");
  EXPECT_FALSE(loader->LoadOCX("Any.Class"));
}

TEST(HartEnums, HoldTheValuesTheTypeLibraryPublishes) {
  const struct {
    const char* member;
    std::int32_t value;
  } expected[] = {
      {"bbsNone", 0},
      {"bbsSmall", 1},
      {"bbsBig", 2},
      {"gatUpload", 1},
      {"gatDownload", 2},
      {"gatUD", 3},
      {"gatWriteIncremental", 4},
      {"gatUW", 5},
      {"gatDW", 6},
      {"gatUDW", 7},
  };
  ASSERT_EQ(kHartEnums.size(), std::size(expected));
  for (std::size_t i = 0; i < kHartEnums.size(); ++i) {
    EXPECT_EQ(kHartEnums[i].member, expected[i].member);
    EXPECT_EQ(kHartEnums[i].value, expected[i].value);
  }
}

}  // namespace
