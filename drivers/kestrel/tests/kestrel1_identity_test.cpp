// The driver of the model Kestrel as the library meets it: its information class, its
// registration of every item in the order the kernel calls the Init members, and what its data
// model does with names it does not know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/family_icon.h"
#include "drivers/common/tests/driver_identity_checks.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/kestrel/kestrel1_driver.h"
#include "drivers/kestrelr2/kestrel_device_icon.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/workerdb.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;

driver_framework_tests::ExpectedIdentity kestrelIdentity() {
  return {.project = "VXRHCRV56E20101",
          .driver = &VXRHCRV56E20101::kDriver,
          .deviceName = "Model Kestrel",
          .deviceDescription = "Level",
          .ddSource = "C:\\Corvane\\DD\\Kestrel\\kestrel.ddl",
          // Manufacturer 56, device type E2, device revision 01 and DD revision 01.
          .idFields = {{{7, 2}, {9, 2}, {11, 2}, {13, 2}}},
          .ddVersion = "2-86-226-1-1",
          // The parameter document lists the upload variables, as the family's other models do.
          .exportsUploadVariables = true,
          .deviceIcon = &KestrelR2::kDeviceIcon};
}

// The sub-device type under the family key, named as the documents announce it.
TEST(KestrelInformation, TheDefaultRegistryDescribesTheDriverAsItsIdentityDoes) {
  driver_framework_tests::expectDefaultRegistryAgrees(kestrelIdentity());
}

TEST(KestrelInformation, AnswersTheDriversIdentity) {
  driver_framework_tests::expectInformationAnswersTheIdentity(kestrelIdentity());
  // The device's icon is a picture of its own, the maker's the family's.
  const plat::PictureImage* device = VXRHCRV56E20101::kDriver.identity.deviceIcon;
  ASSERT_NE(device, nullptr);
  EXPECT_NE(device, &DriverFramework::kFamilyIcon);
  EXPECT_TRUE(plat::pictureImageFits(*device));
  EXPECT_EQ(device->width, 32);
  EXPECT_EQ(device->height, 32);
  EXPECT_EQ(device->bitsPerPixel, 4);
}

TEST(KestrelInformation, NamesARegisteredMenuForEachStandardFunctionItServes) {
  driver_framework_tests::expectStandardMenusAreRegistered(kestrelIdentity());
}

class KestrelRegistration : public ::testing::Test,
                            public driver_framework_tests::RegisteredDriver {
 protected:
  KestrelRegistration() : RegisteredDriver("VXRHCRV56E20101") {}
};

TEST_F(KestrelRegistration, EveryItemStandsInCatalogueOrderAndTheListsHoldTheirKinds) {
  ASSERT_TRUE(dm);
  registerAll();
  ASSERT_EQ(db->Count(), 741);
  const driver_framework_tests::ExpectedItem items[] = {
      {1, "Status_event1", ddoKVariableDef},
      {8, "Marker1", ddoKVariableDef},
      {152, "Marker19", ddoKVariableDef},
      {153, "CRV_History_MaxNumberOfEvents", ddoKVariableDef},
      {213, "level_Trend", ddoKVariableDef},
      {214, "level", ddoKVariableDef},
      {437, "DTM_LED_Handling", ddoKVariableDef},
      {438, "read_unique_identifier", ddoKCommandDef},
      {457, "write_pv_units", ddoKCommandDef},
      {573, "reset_Commands", ddoKCommandDef},
      {574, "hist_dummy1", ddoKMenuDef},
      {592, "hist_dummy19", ddoKMenuDef},
      {593, "root_menu", ddoKMenuDef},
      {643, "menu_header_LED", ddoKMenuDef},
      {644, "CRV_HISTORY_CLEAR_ABORT_METHOD", ddoKMethodDef},
      {670, "Trigger_Header_LED", ddoKMethodDef},
      {671, "unit_rt", ddoKUnitDef},
      {673, "RefreshRelLastRead", ddoKRefreshDef},
      {674, "lvl_vol_01", ddoKWriteAsOneDef},
      {693, "lvl_vol_20", ddoKWriteAsOneDef},
      {694, "distance_units_relation2", ddoKUnitDef},
      {723, "limits_refresh", ddoKRefreshDef},
      {724, "MarkerArray", ddoKArrayDef},
      {736, "loop_warning_variables", ddoKArrayDef},
      {737, "level_reading", ddoKCollectionDef},
      {741, "DTMData", ddoKCollectionDef}};
  expectItemsAt(items);
  // A name only the Kestrel R2 has is not registered.
  EXPECT_FALSE(db->ReadObject(DriverFramework::definition("flow_value", ddoKVariableDef).get()));

  // Every command in command order.
  ASSERT_EQ(commands->Count(), 136);
  const auto& catalogue = VXRHCRV56E20101::kDriver.catalogue;
  EXPECT_EQ(namesOf(commands),
            std::vector<std::string>(catalogue.commands.begin(), catalogue.commands.end()));

  // The unit and refresh relations in registration order, the write-as-one relations left out.
  const std::vector<std::string> listed = namesOf(relations);
  ASSERT_EQ(listed.size(), 33u);
  const std::vector<std::string> first(listed.begin(), listed.begin() + 9);
  EXPECT_EQ(first,
            (std::vector<std::string>{"unit_rt", "UnitRelLastRead", "RefreshRelLastRead",
                                      "distance_units_relation2", "distance_units_relation3",
                                      "distance_units_relation", "volume_units_relation",
                                      "signal_units_relation", "PV_selection_refresh_relation"}));
  EXPECT_EQ(listed[30], "VolPnt_refresh");
  EXPECT_EQ(listed[31], "second_pv_unit_relation");
  EXPECT_EQ(listed[32], "limits_refresh");
  for (std::int32_t i = 1; i <= relations->Count(); ++i) {
    const enumDDObjectKind kind = relations->Item(plat::Variant(i))->Kind();
    EXPECT_TRUE(kind == ddoKUnitDef || kind == ddoKRefreshDef) << listed[i - 1];
  }
}

// A second registration into a fresh component model gives the same names and counts.
TEST_F(KestrelRegistration, ASecondComponentModelRegistersTheSameItems) {
  ASSERT_TRUE(dm);
  registerAll();
  driver_framework_tests::FrameModel other;
  auto otherCommands = create<_CDefinitionList>();
  auto otherRelations = create<_CDefinitionList>();
  registerAllInto(other.model.get(), otherCommands.get(), otherRelations.get());
  ASSERT_EQ(other.db->Count(), 741);
  EXPECT_EQ(namesOf(otherCommands), namesOf(commands));
  EXPECT_EQ(namesOf(otherRelations), namesOf(relations));
  for (std::int32_t position = 1; position <= 741; position += 37) {
    ComPtr<_CObject> mine = db->Object(plat::Variant(position));
    ComPtr<_CObject> theirs = other.db->Object(plat::Variant(position));
    EXPECT_EQ(mine->ObjectDefinition()->Name(), theirs->ObjectDefinition()->Name());
    EXPECT_NE(mine.get(), theirs.get()) << position;
  }
}

// Names the host data model also registers after the driver: the driver's objects stay.
TEST_F(KestrelRegistration, TheDriversObjectStandsForANameTheHostAlsoRegisters) {
  ASSERT_TRUE(dm);
  constexpr const char* kHosts[] = {"__VXR__DynAvailTime", "__VXR__StaticAvailTime",
                                    "__VXR__RefreshOnConnect", "__VXR__InterfaceVersion"};
  expectHostNamesLeaveTheDriversObjects(kHosts, 741);
}

TEST_F(KestrelRegistration, EditDisplaysAddNothing) {
  ASSERT_TRUE(dm);
  registerAll();
  dm->InitEditDisplays(model.get(), commands.get(), relations.get());
  EXPECT_EQ(db->Count(), 741);
  EXPECT_EQ(commands->Count(), 136);
  EXPECT_EQ(relations->Count(), 33);
}

TEST_F(KestrelRegistration, ANameNotRegisteredForTheMemberLeavesTheObjectAsItCame) {
  ASSERT_TRUE(dm);
  expectNamesNotRegisteredLeaveObjectsAsTheyCame("lvl_vol_01");
}

TEST_F(KestrelRegistration, AnUnknownMethodAnswersItsOwnValidityAndRunsNothing) {
  ASSERT_TRUE(dm);
  expectAnUnknownMethodRunsNothing();
}

}  // namespace
