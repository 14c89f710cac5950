// The control library as a program loads it: registered into a registry of the test's own.
#include <gtest/gtest.h>

#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "stdctrl/ctrl_interfaces.h"
#include "testing/registered_servers.h"

TEST(RegisteredControlLibrary, RegistersTheContainerAndKeepsItsPrivateClassesOut) {
  testing_support::RegisteredServers servers({"VXRHCRVH__000Ctrl"});
  EXPECT_EQ(plat::clsidFromProgId(VXRHCRVH__000Ctrl::kGuiContainerProgId),
            VXRHCRVH__000Ctrl::_ctrlGUIContainer::clsid);
  for (std::string_view progId : {"VXRHCRVH__000Ctrl.ISubclass", "VXRHCRVH__000Ctrl.clsIESubclass",
                                  "VXRHCRVH__000Ctrl.clsSyncAccess"})
    EXPECT_FALSE(plat::registry().openKey("HKEY_CLASSES_ROOT\\" + std::string(progId))) << progId;
  EXPECT_TRUE(plat::registry().openKey("HKEY_CLASSES_ROOT\\" +
                                       std::string(VXRHCRVH__000Ctrl::kGuiContainerProgId)));
}
