// The host data model beside a driver: what it registers, which names stay the driver's, and
// how it leaves the driver's and other objects alone.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "stdlib/hostdata/host_catalogue.h"
#include "stdlib/hostdata/tests/host_data_model_probe.h"
#include "stdlib/hostdata/tests/host_fixture.h"
#include "stdlib/infra/dd_constants.h"

namespace hostdata_tests {
namespace {

namespace Catalogue = VXRHCRVH__000Vav::HostCatalogue;
using ::testing::ElementsAreArray;

class HostDataModelTest : public ::testing::Test, public HostModel {};

// The host names the tests' driver does not define, in registration order.
std::vector<std::string> expectedHostObjects(bool withRefreshMethod = true) {
  std::vector<std::string> out;
  for (const auto& v : Catalogue::hostVariables())
    if (v.name != "__VXR__DynAvailTime" && v.name != "__VXR__StaticAvailTime")
      out.emplace_back(v.name);
  for (std::string_view m : Catalogue::kHostMenus) out.emplace_back(m);
  if (withRefreshMethod) out.emplace_back(Catalogue::kRefreshMethod);
  return out;
}

TEST_F(HostDataModelTest, RegistersHostObjectsInTableOrderAfterTheDrivers) {
  initializeDB();
  const std::vector<std::string> names = objectNames();
  auto first = std::find(names.begin(), names.end(), "__VXR__ProgressValue");
  ASSERT_NE(first, names.end());
  EXPECT_THAT(std::vector<std::string>(first, names.end()),
              ElementsAreArray(expectedHostObjects()));
  // Every object before the host objects is the driver's.
  EXPECT_TRUE(std::find(names.begin(), first, "loop_inner") != first);
}

// Without a maker of the test's own, a kernel gets the library's host data model.
TEST(LibraryKernel, DrivesTheHostDataModelAfterTheDriver) {
  HostModel m(0, false);
  m.initializeDB();
  EXPECT_TRUE(m.db->ReadObject(def(Catalogue::kStatusDisplayMenu, ddoKMenuDef).get()));
  EXPECT_EQ(m.db->Object(plat::Variant(m.db->Count()))->ObjectDefinition()->Name(),
            Catalogue::kRefreshMethod);
}

TEST_F(HostDataModelTest, NamesTheDriverDefinesAreDriverOwnedWhateverTheirLetterCase) {
  initializeDB();
  _CDefinitionSet* owned = VXRHCRVH__000Vav::HostDataModelProbe::DriverOwned(*host());
  EXPECT_EQ(owned->Count(), 3);
  for (std::string_view name :
       {"__VXR__DynAvailTime", "__VXR__StaticAvailTime", "reset_configuration_change_flag"})
    EXPECT_TRUE(owned->IsInSet(def(name).get())) << name;
  EXPECT_EQ(db->ReadObject(def("__VXR__StaticAvailTime").get())->ObjectDefinition()->Name(),
            "__vxr__staticavailtime");
}

// Each Compute member given a driver-owned object in the host name's exact letter case.
TEST_F(HostDataModelTest, DriverOwnedObjectsKeepTheDriversAttributesThroughEveryMember) {
  initializeDB();
  for (std::string_view name : {"__VXR__DynAvailTime", "__VXR__StaticAvailTime"}) {
    auto variable = create<_CVariable>();
    variable->Definition(def(name).get());
    variable->Label("Driver's");
    variable->Validity(false);
    host()->ComputeVarAttrs(kernel.get(), model.get(), name, variable.get());
    EXPECT_EQ(variable->Label(), "Driver's") << name;
    EXPECT_FALSE(variable->Class()->ClassInfo(ddvCLocal)) << name;
    EXPECT_EQ(host()->ComputeVarType(kernel.get(), model.get(), name, variable.get())->Label(),
              "Driver's");
    EXPECT_FALSE(host()->ComputeVarValidity(kernel.get(), model.get(), name, variable.get()));
  }
  auto command = create<_CCommand>();
  command->Definition(def(Catalogue::kHostCommand, ddoKCommandDef).get());
  command->Number(99);
  host()->ComputeCmdAttrs(kernel.get(), model.get(), Catalogue::kHostCommand, command.get());
  EXPECT_EQ(command->Number(), 99);
  // Through the kernel the driver's variable keeps what the driver gave it.
  EXPECT_EQ(kernel->GetVariable(def("__VXR__DynAvailTime").get())->Label(), "Driver refresh");
}

TEST_F(HostDataModelTest, HostNameTheDriverLacksGetsTheCataloguesAttributes) {
  initializeDB();
  ComPtr<_CVariable> mode = kernel->GetVariable(def("__VXR__OnlineMode").get());
  EXPECT_EQ(mode->Label(), VXRHCRVH__000Vav::DDConstants::GetResString(1807));
  EXPECT_TRUE(mode->Class()->ClassInfo(ddvCLocal));
  EXPECT_EQ(mode->TypeInfo()->Kind(), ddvTEnumerator);
  EXPECT_TRUE(mode->Available());
}

TEST_F(HostDataModelTest, RefreshMethodOfTheDriverRunsBothBodiesTheDriversFirst) {
  library->DBKind(1);
  std::size_t stopsBeforeDriver = 99;
  HostDriverScenario scenario;
  scenario.ownRefreshMethod = true;
  scenario.onDriverRefresh = [&] {
    stopsBeforeDriver = 0;
    for (const auto& c : gui->calls()) stopsBeforeDriver += c.member == "StopCurrentEditing";
  };
  initializeDB(scenario);
  EXPECT_FALSE(VXRHCRVH__000Vav::HostDataModelProbe::DriverOwned(*host())->IsInSet(
      def(Catalogue::kRefreshMethod, ddoKMethodDef).get()));
  ComPtr<_CDefinition> method = def(Catalogue::kRefreshMethod, ddoKMethodDef);
  EXPECT_EQ(kernel->GetMethod(method.get())->Label(), "Refresh Dataset");
  kernel->ExecuteMethod(method.get(), nullptr, false);
  EXPECT_EQ(stopsBeforeDriver, 0u);
  std::size_t stops = 0;
  for (const auto& c : gui->calls()) stops += c.member == "StopCurrentEditing";
  EXPECT_EQ(stops, 1u);
}

// Objects that are not host objects of the member's kind pass unchanged.
TEST_F(HostDataModelTest, OtherObjectsPassEveryMemberUnchanged) {
  initializeDB();
  auto variable = create<_CVariable>();
  variable->Definition(def("__VXR__connection_menu").get());  // a menu's name, as a variable
  variable->Label("as given");
  host()->ComputeVarAttrs(kernel.get(), model.get(), "x", variable.get());
  EXPECT_EQ(variable->Label(), "as given");
  auto menu = create<_CMenu>();
  menu->Definition(def("__vxr__status_display", ddoKMenuDef).get());  // exact case only
  host()->ComputeMenuAttrs(kernel.get(), model.get(), "__VXR__status_display", menu.get());
  EXPECT_EQ(menu->Label(), "");
  auto method = create<_CMethod>();
  method->Definition(def("method_calibrate", ddoKMethodDef).get());
  method->Validity(false);
  EXPECT_FALSE(host()->ComputeMethodValidity(kernel.get(), model.get(), "x", method.get()));
  const std::size_t before = gui->calls().size();
  library->DBKind(1);
  host()->ExecuteMethodBody(kernel.get(), model.get(), "method_calibrate", nullptr, false);
  EXPECT_EQ(gui->calls().size(), before);
}

// The kernel may take a kept fill of every variable but the host's own: those whose name starts
// with the host prefix in any letter case.
TEST_F(HostDataModelTest, LeavesEveryVariableButThoseNamedWithTheHostPrefixInAnyCase) {
  initializeDB();
  const struct {
    std::string_view name;
    bool left;
  } cases[] = {
      {"__VXR__ProgressValue", false},
      {"__vxr__x", false},
      {"__VxR__", false},
      {"__VXR_", true},
      {"_VXR__x", true},
      {"x__VXR__", true},
      {"__VXQ__x", true},
      {"__", true},
      {"", true},
      {"level_units", true},
  };
  for (const auto& c : cases) EXPECT_EQ(host()->LeavesVariable(c.name), c.left) << c.name;
}

}  // namespace
}  // namespace hostdata_tests
