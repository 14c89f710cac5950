// The driver of the model Vireo 3x 2 as the library meets it: its information class, its
// registration of every item in the order the kernel calls the Init members, and what its data
// model does with names it does not know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/driver_identity_checks.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/vireo3x2/vireo3x2_driver.h"
#include "drivers/vireo3xr2/device_icon.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/workerdb.h"
#include "testing/doubles/scripted_kernel.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;

constexpr std::int32_t kAllItems = 640;

driver_framework_tests::ExpectedIdentity vireo3x2Identity() {
  return {.project = "VXRHCRV56E50101A",
          .driver = &VXRHCRV56E50101A::kDriver,
          .deviceName = "Model Vireo 3x 2",
          .deviceDescription = "Level (Glidepath Guided Wave Radar)",
          .ddSource = "C:\\Corvane\\DD\\Vireo3x2\\vireo3x2.ddl",
          // Manufacturer 56, device type E5, device revision 01 and DD revision 01.
          .idFields = {{{7, 2}, {9, 2}, {11, 2}, {13, 2}}},
          .ddVersion = "2-86-229-1-1",
          .exportsUploadVariables = true,
          .deviceIcon = &Vireo3xR2::kDeviceIcon};
}

// The information answers this model's name and server; the rest, icons included, is the
// Vireo 3x R2's.
TEST(Vireo3x2Information, AnswersTheDriversIdentity) {
  driver_framework_tests::expectInformationAnswersTheIdentity(vireo3x2Identity());
  auto info = driver_framework_tests::kernelInformation("VXRHCRV56E50101A");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ServerName(), "VXRHCRV56E50101A.dll");
  EXPECT_EQ(info->DeviceName(), "Model Vireo 3x 2");
}

TEST(Vireo3x2Information, NamesARegisteredMenuForEachStandardFunctionItServes) {
  driver_framework_tests::expectStandardMenusAreRegistered(vireo3x2Identity());
}

TEST(Vireo3x2Information, TheDefaultRegistryDescribesTheDriverAsItsInformationDoes) {
  driver_framework_tests::expectDefaultRegistryAgrees(vireo3x2Identity());
}

class Vireo3x2Registration : public ::testing::Test,
                             public driver_framework_tests::RegisteredDriver {
 protected:
  Vireo3x2Registration() : RegisteredDriver("VXRHCRV56E50101A") {}
};

TEST_F(Vireo3x2Registration, EveryItemStandsInCatalogueOrderAndTheListsHoldTheirKinds) {
  ASSERT_TRUE(dm);
  registerAll();
  ASSERT_EQ(db->Count(), kAllItems);
  const driver_framework_tests::ExpectedItem items[] = {
      {1, "__VXR__DynAvailTime", ddoKVariableDef},
      {5, "reset_type", ddoKVariableDef},
      {6, "Status_event1", ddoKVariableDef},
      {157, "Marker19", ddoKVariableDef},
      {158, "CRV_History_MaxNumberOfEvents", ddoKVariableDef},
      {300, "Status_event", ddoKVariableDef},
      {308, "StrapTblLength", ddoKVariableDef},
      {309, "LvlPt01", ddoKVariableDef},
      {348, "VolPt20", ddoKVariableDef},
      {366, "__VXR__abort_process", ddoKVariableDef},
      {368, "DTM_LED_Handling", ddoKVariableDef},
      {369, "read_unique_identifier", ddoKCommandDef},
      {386, "reset_configuration_change_flag", ddoKCommandDef},
      {428, "set_device_id", ddoKCommandDef},
      {489, "set_lvlvol_19_20", ddoKCommandDef},
      {508, "read_lvlvol_01_02", ddoKCommandDef},
      {509, "menu_SaveToFile_validty_controls", ddoKMenuDef},
      {512, "__VXR__connection_menu", ddoKMenuDef},
      {513, "hist_dummy1", ddoKMenuDef},
      {531, "hist_dummy19", ddoKMenuDef},
      {532, "root_menu", ddoKMenuDef},
      {558, "menu_header_LED", ddoKMenuDef},
      {559, "CRV_HISTORY_CLEAR_ABORT_METHOD", ddoKMethodDef},
      {585, "__VXR__pre_download", ddoKMethodDef},
      {587, "__VXR__post_download", ddoKMethodDef},
      {588, "Trigger_Header_LED", ddoKMethodDef},
      {589, "unit_rt", ddoKUnitDef},
      {591, "RefreshRelLastRead", ddoKRefreshDef},
      {592, "lvl_vol_01", ddoKWriteAsOneDef},
      {611, "lvl_vol_20", ddoKWriteAsOneDef},
      {612, "distance_units_relation", ddoKUnitDef},
      {617, "primary_variable_code_refresh_relation", ddoKRefreshDef},
      {625, "Factory_Param1_refresh", ddoKRefreshDef},
      {626, "second_pv_unit_relation", ddoKUnitDef},
      {627, "MarkerArray", ddoKArrayDef},
      {635, "loop_warning_variables", ddoKArrayDef},
      {636, "DTMData", ddoKCollectionDef},
      {640, "ifcvol_reading", ddoKCollectionDef}};
  expectItemsAt(items);
  // The write-as-one relations are in the worker database only.
  EXPECT_TRUE(db->ReadObject(DriverFramework::definition("lvl_vol_01", ddoKWriteAsOneDef).get()));
  // A name only the Vireo 3x R2 has is not registered.
  EXPECT_FALSE(db->ReadObject(
      DriverFramework::definition("device_specific_status_0", ddoKVariableDef).get()));

  // Every command in command order.
  ASSERT_EQ(commands->Count(), 140);
  const auto& catalogue = VXRHCRV56E50101A::kDriver.catalogue;
  EXPECT_EQ(namesOf(commands),
            std::vector<std::string>(catalogue.commands.begin(), catalogue.commands.end()));

  // The unit and refresh relations in registration order, the write-as-one relations left out.
  const std::vector<std::string> listed = namesOf(relations);
  EXPECT_EQ(listed,
            (std::vector<std::string>{
                "unit_rt", "UnitRelLastRead", "RefreshRelLastRead", "distance_units_relation",
                "distance_units_relation2", "distance_units_relation3", "distance_units_relation4",
                "volume_units_relation", "primary_variable_code_refresh_relation",
                "ProbeModel_refresh", "DielRange_refresh", "TargCal_refresh", "LvlPnt_refresh",
                "VolPnt_refresh", "UprDielectric_refresh", "MeasType_refresh",
                "Factory_Param1_refresh", "second_pv_unit_relation"}));
  for (std::int32_t i = 1; i <= relations->Count(); ++i) {
    const enumDDObjectKind kind = relations->Item(plat::Variant(i))->Kind();
    EXPECT_TRUE(kind == ddoKUnitDef || kind == ddoKRefreshDef) << listed[i - 1];
  }
}

// A second registration into a fresh component model gives the same names and counts, and
// objects of its own.
TEST_F(Vireo3x2Registration, ASecondComponentModelRegistersItsOwnObjects) {
  ASSERT_TRUE(dm);
  registerAll();
  driver_framework_tests::FrameModel other;
  auto otherCommands = create<_CDefinitionList>();
  auto otherRelations = create<_CDefinitionList>();
  registerAllInto(other.model.get(), otherCommands.get(), otherRelations.get());
  ASSERT_EQ(other.db->Count(), kAllItems);
  EXPECT_EQ(namesOf(otherCommands), namesOf(commands));
  EXPECT_EQ(namesOf(otherRelations), namesOf(relations));
  for (std::int32_t position = 1; position <= kAllItems; position += 37) {
    ComPtr<_CObject> mine = db->Object(plat::Variant(position));
    ComPtr<_CObject> theirs = other.db->Object(plat::Variant(position));
    EXPECT_EQ(mine->ObjectDefinition()->Name(), theirs->ObjectDefinition()->Name());
    EXPECT_NE(mine.get(), theirs.get()) << position;
  }
}

// Names the host data model also registers after the driver: the driver's objects stay.
TEST_F(Vireo3x2Registration, TheDriversObjectStandsForANameTheHostAlsoRegisters) {
  ASSERT_TRUE(dm);
  constexpr const char* kHosts[] = {"__VXR__DynAvailTime", "__VXR__StaticAvailTime",
                                    "__VXR__RefreshOnConnect", "__VXR__InterfaceVersion"};
  expectHostNamesLeaveTheDriversObjects(kHosts, kAllItems);
}

TEST_F(Vireo3x2Registration, EditDisplaysAddNothing) {
  ASSERT_TRUE(dm);
  registerAll();
  dm->InitEditDisplays(model.get(), commands.get(), relations.get());
  EXPECT_EQ(db->Count(), kAllItems);
  EXPECT_EQ(commands->Count(), 140);
  EXPECT_EQ(relations->Count(), 18);
}

TEST_F(Vireo3x2Registration, ANameNotRegisteredForTheMemberLeavesTheObjectAsItCame) {
  ASSERT_TRUE(dm);
  expectNamesNotRegisteredLeaveObjectsAsTheyCame("lvl_vol_01");
  // Read_pv, a name of another case, and the empty name are unknown to the command table.
  auto kernel = plat::makeObject<testing_support::ScriptedKernel>();
  kernel->ComponentModel(model.get());
  for (std::string name : {std::string("Read_pv"), std::string()}) {
    auto command = create<_CCommand>();
    command->Number(77);
    EXPECT_EQ(dm->ComputeCmdAttrs(kernel.get(), model.get(), name, command.get()).get(),
              command.get());
    EXPECT_EQ(command->Number(), 77);
    auto variable = create<_CVariable>();
    EXPECT_TRUE(dm->ComputeVarValidity(kernel.get(), model.get(), name, variable.get()));
  }
}

// The last name of each table is reached like the first, through the data model's members.
TEST_F(Vireo3x2Registration, TheLastNameOfEachTableIsReached) {
  ASSERT_TRUE(dm);
  auto kernel = plat::makeObject<testing_support::ScriptedKernel>();
  kernel->ComponentModel(model.get());
  std::string name = "DTM_LED_Handling";
  auto variable = create<_CVariable>();
  dm->ComputeVarAttrs(kernel.get(), model.get(), name, variable.get());
  EXPECT_EQ(variable->TypeInfo()->Kind(), ddvTEnumerator);
  name = "read_lvlvol_01_02";
  auto command = create<_CCommand>();
  dm->ComputeCmdAttrs(kernel.get(), model.get(), name, command.get());
  EXPECT_EQ(command->Number(), 253);
  name = "Trigger_Header_LED";
  auto method = create<_CMethod>();
  method->Label("as it came");
  dm->ComputeMethodAttrs(kernel.get(), model.get(), name, method.get());
  EXPECT_NE(method->Label(), "as it came");
  name = "Factory_Param1_refresh";
  auto refresh = create<_CRefresh>();
  dm->ComputeRefreshSpecifier(kernel.get(), model.get(), name, refresh.get());
  EXPECT_EQ(refresh->Changed()->Item(1)->Name(), "Factory_Param1");
  name = "second_pv_unit_relation";
  auto unit = create<_CUnit>();
  dm->ComputeUnitSpecifier(kernel.get(), model.get(), name, unit.get());
  EXPECT_EQ(unit->Unit()->Name(), "pv_digital_units");
  name = "loop_warning_variables";
  auto array = create<_CArray>();
  dm->ComputeArrayAttrs(kernel.get(), model.get(), name, array.get());
  EXPECT_EQ(array->Elements()->Count(), 76);
  name = "ifcvol_reading";
  auto collection = create<_CCollection>();
  dm->ComputeCollectionAttrs(kernel.get(), model.get(), name, collection.get());
  EXPECT_EQ(collection->Members()->Count(), 15);
  EXPECT_EQ(name, "ifcvol_reading");
}

TEST_F(Vireo3x2Registration, AnUnknownMethodAnswersItsOwnValidityAndRunsNothing) {
  ASSERT_TRUE(dm);
  expectAnUnknownMethodRunsNothing();
}

}  // namespace
