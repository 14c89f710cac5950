// The driver of the model Plover 2x R2 as the library meets it: its information class, its
// registry entries, its registration of every item in the order the kernel calls the Init
// members, and what its data model does with names it does not know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/driver_identity_checks.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/plover2xr2/plover_device_icon.h"
#include "drivers/plover2xr2/plover_driver.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/workerdb.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;

constexpr driver_framework_tests::ExpectedIdentity kPlover = {
    .project = "VXRHCRV56E10201",
    .driver = &VXRHCRV56E10201::kDriver,
    .deviceName = "Model Plover 2x R2",
    .deviceDescription = "Flow",
    .ddSource = "C:\\Corvane\\DD\\Plover2xR2\\plover2xr2.ddl",
    // Manufacturer 56, device type E1, device revision 02 and DD revision 01.
    .idFields = {{{7, 2}, {9, 2}, {11, 2}, {13, 2}}},
    .ddVersion = "2-86-225-2-1",
    .exportsUploadVariables = true,
    .deviceIcon = &Plover2xR2::kDeviceIcon};

TEST(PloverInformation, AnswersTheDriversIdentity) {
  driver_framework_tests::expectInformationAnswersTheIdentity(kPlover);
}

TEST(PloverInformation, NamesARegisteredMenuForEachStandardFunctionItServes) {
  driver_framework_tests::expectStandardMenusAreRegistered(kPlover);
}

TEST(PloverInformation, TheDefaultRegistryDescribesTheDriverAsItsIdentityDoes) {
  driver_framework_tests::expectDefaultRegistryAgrees(kPlover);
}

class PloverRegistration : public ::testing::Test, public driver_framework_tests::RegisteredDriver {
 protected:
  PloverRegistration() : RegisteredDriver(kPlover.project) {}
};

TEST_F(PloverRegistration, EveryItemStandsInCatalogueOrderAndTheListsHoldTheirKinds) {
  ASSERT_TRUE(dm);
  registerAll();
  ASSERT_EQ(db->Count(), 812);
  const driver_framework_tests::ExpectedItem items[] = {
      {1, "__VXR__DynAvailTime", ddoKVariableDef},
      {4, "__VXR__InterfaceVersion", ddoKVariableDef},
      {188, "flow_tbl_A_length", ddoKVariableDef},
      {189, "PowerAPt01", ddoKVariableDef},
      {248, "FlowAPt30", ddoKVariableDef},
      {249, "flow_tbl_B_length", ddoKVariableDef},
      {320, "Status_event1", ddoKVariableDef},
      {327, "Marker1", ddoKVariableDef},
      {399, "Marker10", ddoKVariableDef},
      {430, "__VXR__abort_process", ddoKVariableDef},
      {437, "temperature_value_Plover_A4", ddoKVariableDef},
      {438, "read_unique_identifier", ddoKCommandDef},
      {574, "read_Earlier_HistEvent", ddoKCommandDef},
      {575, "__VXR__connection_menu", ddoKMenuDef},
      {576, "root_menu", ddoKMenuDef},
      {595, "hist_dummy1", ddoKMenuDef},
      {658, "tktest", ddoKMenuDef},
      {659, "dac_trim", ddoKMethodDef},
      {667, "__VXR__CRV_History_Cancel_Method", ddoKMethodDef},
      {669, "__VXR__CRV_History_Clear_Method", ddoKMethodDef},
      {670, "__VXR__CRV_History_Read_Method", ddoKMethodDef},
      {689, "__VXR__ResetCCFMethod", ddoKMethodDef},
      {693, "__VXR__pre_download", ddoKMethodDef},
      {695, "Trigger_Header_LED", ddoKMethodDef},
      {696, "runtime_units_relation", ddoKUnitDef},
      {699, "RefreshRelLastRead", ddoKRefreshDef},
      {700, "pwr_flo_01_01", ddoKWriteAsOneDef},
      {759, "pwr_flo_02_30", ddoKWriteAsOneDef},
      {760, "flow_units_relation", ddoKUnitDef},
      {780, "install_factors_refresh_relation", ddoKRefreshDef},
      {782, "unit_sv_digital", ddoKUnitDef},
      {783, "transmitter_variables", ddoKArrayDef},
      {797, "factory_protection_array", ddoKArrayDef},
      {798, "DTMData", ddoKCollectionDef},
      {812, "custom_unit_reading", ddoKCollectionDef}};
  expectItemsAt(items);

  // Every command in command order, each the very definition its object holds.
  ASSERT_EQ(commands->Count(), 137);
  const auto& catalogue = VXRHCRV56E10201::kDriver.catalogue;
  EXPECT_EQ(namesOf(commands),
            std::vector<std::string>(catalogue.commands.begin(), catalogue.commands.end()));
  ComPtr<_CDefinition> firstListed = commands->Item(plat::Variant(1));
  ComPtr<_CDefinition> stored = db->Object(plat::Variant(438))->ObjectDefinition();
  EXPECT_EQ(firstListed->Name(), stored->Name());
  EXPECT_EQ(stored->Kind(), ddoKCommandDef);

  // The unit and refresh relations, the write-as-one relations left out.
  const std::vector<std::string> listed = namesOf(relations);
  ASSERT_EQ(listed.size(), 27u);
  const std::vector<std::string> first(listed.begin(), listed.begin() + 5);
  const std::vector<std::string> last(listed.end() - 3, listed.end());
  EXPECT_EQ(first, (std::vector<std::string>{"runtime_units_relation", "unit_rt", "UnitRelLastRead",
                                             "RefreshRelLastRead", "flow_units_relation"}));
  EXPECT_EQ(last, (std::vector<std::string>{"install_factors_refresh_relation",
                                            "unit_pv_digital_units", "unit_sv_digital"}));
  for (std::int32_t i = 1; i <= relations->Count(); ++i) {
    const enumDDObjectKind kind = relations->Item(plat::Variant(i))->Kind();
    EXPECT_TRUE(kind == ddoKUnitDef || kind == ddoKRefreshDef) << listed[i - 1];
  }
}

// The registrations look at nothing already there: a second round lists every command and
// relation again; the worker database keeps one object per name.
TEST_F(PloverRegistration, ASecondRegistrationAppendsToTheListsAgain) {
  ASSERT_TRUE(dm);
  registerAll();
  registerAll();
  EXPECT_EQ(commands->Count(), 2 * 137);
  EXPECT_EQ(relations->Count(), 2 * 27);
  EXPECT_EQ(commands->Item(plat::Variant(138))->Name(), "read_unique_identifier");
  EXPECT_EQ(relations->Item(plat::Variant(28))->Name(), "runtime_units_relation");
  EXPECT_EQ(db->Count(), 812);
}

// Names the host data model also registers after the driver: the driver's objects stay.
TEST_F(PloverRegistration, TheDriversObjectStandsForANameTheHostAlsoRegisters) {
  ASSERT_TRUE(dm);
  constexpr const char* kHosts[] = {"__VXR__DynAvailTime", "__VXR__abort_process"};
  expectHostNamesLeaveTheDriversObjects(kHosts, 812);
}

TEST_F(PloverRegistration, EditDisplaysAddNothing) {
  ASSERT_TRUE(dm);
  registerAll();
  dm->InitEditDisplays(model.get(), commands.get(), relations.get());
  EXPECT_EQ(db->Count(), 812);
  EXPECT_EQ(commands->Count(), 137);
  EXPECT_EQ(relations->Count(), 27);
}

// Names are found exactly: a name of another case, with a blank before it, or of another kind
// runs nothing and hands the object back as it came.
TEST_F(PloverRegistration, ANameNotRegisteredForTheMemberLeavesTheObjectAsItCame) {
  ASSERT_TRUE(dm);
  expectNamesNotRegisteredLeaveObjectsAsTheyCame("pv_units_relation");
}

TEST_F(PloverRegistration, AnUnknownMethodAnswersItsOwnValidityAndRunsNothing) {
  ASSERT_TRUE(dm);
  expectAnUnknownMethodRunsNothing();
}

}  // namespace
