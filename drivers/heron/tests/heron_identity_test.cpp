// The driver of the model Heron as the library meets it: its information class, its
// registry entries, its registration of every item in the order the kernel calls the Init
// members, and what its data model does with names it does not know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/driver_identity_checks.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/heron/heron_device_icon.h"
#include "drivers/heron/heron_driver.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/workerdb.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;

constexpr driver_framework_tests::ExpectedIdentity kHeron = {
    .project = "VXRHCRV56E40101",
    .driver = &VXRHCRV56E40101::kDriver,
    .deviceName = "Model Heron",
    .deviceDescription = "Level",
    .ddSource = "C:\\Corvane\\DD\\Heron\\heron.ddl",
    // Manufacturer 56, device type E4, device revision 01 and DD revision 01.
    .idFields = {{{7, 2}, {9, 2}, {11, 2}, {13, 2}}},
    .ddVersion = "2-86-228-1-1",
    // The driver has no "__VXR__ExportedVariables" menu: its upload list is exported.
    .exportsUploadVariables = true,
    .deviceIcon = &Heron::kDeviceIcon};

TEST(HeronInformation, AnswersTheDriversIdentity) {
  driver_framework_tests::expectInformationAnswersTheIdentity(kHeron);
}

TEST(HeronInformation, NamesARegisteredMenuForEachStandardFunctionItServes) {
  driver_framework_tests::expectStandardMenusAreRegistered(kHeron);
}

TEST(HeronInformation, TheDefaultRegistryDescribesTheDriverAsItsIdentityDoes) {
  driver_framework_tests::expectDefaultRegistryAgrees(kHeron);
}

class HeronRegistration : public ::testing::Test, public driver_framework_tests::RegisteredDriver {
 protected:
  HeronRegistration() : RegisteredDriver(kHeron.project) {}
};

TEST_F(HeronRegistration, EveryItemStandsInCatalogueOrderAndTheListsHoldTheirKinds) {
  ASSERT_TRUE(dm);
  registerAll();
  ASSERT_EQ(db->Count(), 776);
  const driver_framework_tests::ExpectedItem items[] = {
      {1, "__VXR__DynAvailTime", ddoKVariableDef},
      {4, "__VXR__InterfaceVersion", ddoKVariableDef},
      {42, "xmtr_specific_status_0", ddoKVariableDef},
      {45, "xmtr_specific_status_3", ddoKVariableDef},
      {47, "transmitter_variable_code_1", ddoKVariableDef},
      {174, "LvlVolPt01", ddoKVariableDef},
      {194, "LvlVolPt21", ddoKVariableDef},
      {257, "FlowPt21", ddoKVariableDef},
      {260, "echo1_level", ddoKVariableDef},
      {277, "echo9_strength", ddoKVariableDef},
      {280, "Status_event1", ddoKVariableDef},
      {287, "Marker1", ddoKVariableDef},
      {431, "Marker19", ddoKVariableDef},
      {445, "DTM_LED_Handling", ddoKVariableDef},
      {446, "read_unique_identifier", ddoKCommandDef},
      {590, "read_lvlvol_01_02_03", ddoKCommandDef},
      {591, "__VXR__connection_menu", ddoKMenuDef},
      {594, "root_menu", ddoKMenuDef},
      {636, "hist_dummy1", ddoKMenuDef},
      {654, "hist_dummy19", ddoKMenuDef},
      {663, "menu_header_LED", ddoKMenuDef},
      {664, "dac_trim", ddoKMethodDef},
      {687, "__VXR__ResetCCFMethod", ddoKMethodDef},
      {693, "Trigger_Header_LED", ddoKMethodDef},
      {694, "lvl_vol_01", ddoKWriteAsOneDef},
      {713, "lvl_vol_20", ddoKWriteAsOneDef},
      {714, "lvl_flow_01", ddoKWriteAsOneDef},
      {733, "lvl_flow_20", ddoKWriteAsOneDef},
      {734, "distance_units_relation", ddoKUnitDef},
      {740, "primary_variable_code_refresh_relation", ddoKRefreshDef},
      {752, "RefreshRelLastRead", ddoKRefreshDef},
      {753, "head_unit_rel", ddoKUnitDef},
      {754, "transmitter_variables", ddoKArrayDef},
      {766, "Duration_unitsArray", ddoKArrayDef},
      {767, "DTMData", ddoKCollectionDef},
      {776, "custom_unit_reading", ddoKCollectionDef}};
  expectItemsAt(items);

  // Every command in command order, each the very definition its object holds.
  ASSERT_EQ(commands->Count(), 145);
  const auto& catalogue = VXRHCRV56E40101::kDriver.catalogue;
  EXPECT_EQ(namesOf(commands),
            std::vector<std::string>(catalogue.commands.begin(), catalogue.commands.end()));
  ComPtr<_CDefinition> firstListed = commands->Item(plat::Variant(1));
  ComPtr<_CDefinition> stored = db->Object(plat::Variant(446))->ObjectDefinition();
  EXPECT_EQ(firstListed->Name(), stored->Name());
  EXPECT_EQ(stored->Kind(), ddoKCommandDef);

  // The unit and refresh relations, the write-as-one relations left out.
  const std::vector<std::string> listed = namesOf(relations);
  ASSERT_EQ(listed.size(), 20u);
  const std::vector<std::string> first(listed.begin(), listed.begin() + 5);
  const std::vector<std::string> last(listed.end() - 4, listed.end());
  EXPECT_EQ(first, (std::vector<std::string>{"distance_units_relation", "volume_units_relation",
                                             "flow_units_relation", "totalizer_units_relation",
                                             "temperature_units_relation"}));
  EXPECT_EQ(last, (std::vector<std::string>{"unit_rt", "UnitRelLastRead", "RefreshRelLastRead",
                                            "head_unit_rel"}));
  for (std::int32_t i = 1; i <= relations->Count(); ++i) {
    const enumDDObjectKind kind = relations->Item(plat::Variant(i))->Kind();
    EXPECT_TRUE(kind == ddoKUnitDef || kind == ddoKRefreshDef) << listed[i - 1];
  }
}

// The registrations look at nothing already there: a second round lists every command and
// relation again; the worker database keeps one object per name.
TEST_F(HeronRegistration, ASecondRegistrationAppendsToTheListsAgain) {
  ASSERT_TRUE(dm);
  registerAll();
  registerAll();
  EXPECT_EQ(commands->Count(), 2 * 145);
  EXPECT_EQ(relations->Count(), 2 * 20);
  EXPECT_EQ(commands->Item(plat::Variant(146))->Name(), "read_unique_identifier");
  EXPECT_EQ(relations->Item(plat::Variant(21))->Name(), "distance_units_relation");
  EXPECT_EQ(db->Count(), 776);
}

// Names the host data model also registers after the driver: the driver's objects stay.
TEST_F(HeronRegistration, TheDriversObjectStandsForANameTheHostAlsoRegisters) {
  ASSERT_TRUE(dm);
  constexpr const char* kHosts[] = {"__VXR__DynAvailTime", "__VXR__StaticAvailTime",
                                    "__VXR__RefreshOnConnect", "__VXR__InterfaceVersion"};
  expectHostNamesLeaveTheDriversObjects(kHosts, 776);
}

// The offline and the online component model each register objects of their own.
TEST_F(HeronRegistration, TwoComponentModelsShareNoObject) {
  ASSERT_TRUE(dm);
  registerAll();
  driver_framework_tests::FrameModel online;
  auto onlineCommands = create<_CDefinitionList>();
  auto onlineRelations = create<_CDefinitionList>();
  registerAllInto(online.model.get(), onlineCommands.get(), onlineRelations.get());
  ASSERT_EQ(online.db->Count(), 776);
  for (std::int32_t position : {1, 200, 446, 591, 664, 694, 754, 776}) {
    ComPtr<_CObject> offlineObject = db->Object(plat::Variant(position));
    ComPtr<_CObject> onlineObject = online.db->Object(plat::Variant(position));
    EXPECT_EQ(offlineObject->ObjectDefinition()->Name(), onlineObject->ObjectDefinition()->Name());
    EXPECT_NE(offlineObject.get(), onlineObject.get()) << position;
    EXPECT_NE(offlineObject->ObjectDefinition().get(), onlineObject->ObjectDefinition().get())
        << position;
  }
  EXPECT_NE(commands->Item(plat::Variant(1)).get(), onlineCommands->Item(plat::Variant(1)).get());
}

TEST_F(HeronRegistration, EditDisplaysAddNothing) {
  ASSERT_TRUE(dm);
  registerAll();
  dm->InitEditDisplays(model.get(), commands.get(), relations.get());
  EXPECT_EQ(db->Count(), 776);
  EXPECT_EQ(commands->Count(), 145);
  EXPECT_EQ(relations->Count(), 20);
}

// Names are found exactly: a name of another case, with a blank before it, or of another kind
// runs nothing and hands the object back as it came.
TEST_F(HeronRegistration, ANameNotRegisteredForTheMemberLeavesTheObjectAsItCame) {
  ASSERT_TRUE(dm);
  expectNamesNotRegisteredLeaveObjectsAsTheyCame("lvl_vol_01");
  // A variable's name is no unit relation, nor a menu's a variable.
  auto kernel = plat::makeObject<testing_support::ScriptedKernel>();
  kernel->ComponentModel(model.get());
  auto unit = create<_CUnit>();
  const ComPtr<_CDefinition> unitBefore = unit->Unit();
  std::string variableName = "lvl_vol_01";
  EXPECT_EQ(dm->ComputeUnitSpecifier(kernel.get(), model.get(), variableName, unit.get()).get(),
            unit.get());
  EXPECT_EQ(unit->Unit().get(), unitBefore.get());
  EXPECT_EQ(unit->Reread()->Count(), 0);
  auto variable = create<_CVariable>();
  variable->Label("as it came");
  std::string menuName = "root_menu";
  EXPECT_EQ(dm->ComputeVarAttrs(kernel.get(), model.get(), menuName, variable.get()).get(),
            variable.get());
  EXPECT_EQ(variable->Label(), "as it came");
}

TEST_F(HeronRegistration, AnUnknownMethodAnswersItsOwnValidityAndRunsNothing) {
  ASSERT_TRUE(dm);
  expectAnUnknownMethodRunsNothing();
}

}  // namespace
