// The driver of the model Kestrel R2 as the library meets it: its information class, its
// registry entries and its registration of every item, in the order the kernel calls the Init
// members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/driver_identity_checks.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/kestrelr2/kestrel_device_icon.h"
#include "drivers/kestrelr2/kestrel_driver.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/workerdb.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;

constexpr driver_framework_tests::ExpectedIdentity kKestrel = {
    .project = "VXRHCRV00005600E20301",
    .driver = &VXRHCRV00005600E20301::kDriver,
    .deviceName = "Model Kestrel R2",
    .deviceDescription = "Level",
    .ddSource = "C:\\Corvane\\DD\\KestrelR2\\kestrelr2.ddl",
    // Manufacturer 000056, device type 00E2, device revision 03 and DD revision 01.
    .idFields = {{{7, 6}, {13, 4}, {17, 2}, {19, 2}}},
    .ddVersion = "2-86-226-3-1",
    // The parameter document lists the upload variables (the device has no exported-variables
    // menu), as the other models of the family do.
    .exportsUploadVariables = true,
    .deviceIcon = &KestrelR2::kDeviceIcon};

TEST(KestrelInformation, AnswersTheDriversIdentity) {
  driver_framework_tests::expectInformationAnswersTheIdentity(kKestrel);
}

TEST(KestrelInformation, NamesARegisteredMenuForEachStandardFunctionItServes) {
  driver_framework_tests::expectStandardMenusAreRegistered(kKestrel);
}

// The sub-device type under the family key, named as the documents announce it.
TEST(KestrelInformation, TheDefaultRegistryDescribesTheDriverAsItsIdentityDoes) {
  driver_framework_tests::expectDefaultRegistryAgrees(kKestrel);
}

class KestrelRegistration : public ::testing::Test,
                            public driver_framework_tests::RegisteredDriver {
 protected:
  KestrelRegistration() : RegisteredDriver(kKestrel.project) {}
};

TEST_F(KestrelRegistration, EveryItemStandsInCatalogueOrderAndTheListsHoldTheirKinds) {
  ASSERT_TRUE(dm);
  registerAll();
  ASSERT_EQ(db->Count(), 867);
  const struct {
    std::int32_t position;
    const char* name;
  } cases[] = {{1, "Status_event1"},
               {8, "Marker1"},
               {152, "Marker19"},
               {153, "CRV_History_MaxNumberOfEvents"},
               {214, "level"},
               {354, "echo1_level"},
               {398, "echofact9_strength"},
               {403, "LvlVolPt01"},
               {482, "FlowPt20"},
               {488, "__VXR__DynAvailTime"},
               {503, "echorej1_level2"},
               {523, "DTM_LED_Handling"},
               {524, "read_unique_identifier"},
               {665, "reset_Commands"},
               {666, "hist_dummy1"},
               {685, "root_menu"},
               {741, "menu_header_LED"},
               {742, "CRV_HISTORY_CLEAR_ABORT_METHOD"},
               {769, "Trigger_Header_LED"},
               {770, "unit_rt"},
               {773, "lvl_vol_01"},
               {812, "lvl_flow_20"},
               {843, "limits_refresh"},
               {844, "MarkerArray"},
               {858, "loop_warning_variables"},
               {859, "level_reading"},
               {867, "DTMData"}};
  for (const auto& c : cases) EXPECT_EQ(nameAt(c.position), c.name) << c.position;

  ASSERT_EQ(commands->Count(), 142);
  // The list's first definition is that of the first registered command (the worker database
  // answers copies of its objects, so the two are compared by what they say).
  ComPtr<_CDefinition> firstListed = commands->Item(plat::Variant(1));
  ComPtr<_CDefinition> stored = db->Object(plat::Variant(524))->ObjectDefinition();
  EXPECT_EQ(firstListed->Name(), stored->Name());
  EXPECT_EQ(firstListed->Kind(), ddoKCommandDef);
  EXPECT_EQ(stored->Kind(), ddoKCommandDef);

  ASSERT_EQ(relations->Count(), 34);
  const std::vector<std::string> listed = namesOf(relations);
  const std::vector<std::string> expected = {"unit_rt",
                                             "UnitRelLastRead",
                                             "RefreshRelLastRead",
                                             "distance_units_relation",
                                             "distance_units_relation_Trend",
                                             "volume_units_relation",
                                             "volume_units_relation_Trend",
                                             "PV_unit_to_range_units",
                                             "flow_units_relation",
                                             "totalizer_units_relation",
                                             "signal_units_relation",
                                             "PV_selection_refresh_relation",
                                             "measurement_type_refresh_relation",
                                             "pipe_id_refresh_relation",
                                             "tank_top_refresh_relation",
                                             "dielectric_range_refresh_relation",
                                             "turbulence_refresh_relation",
                                             "user_rate_of_change_refresh_relation",
                                             "foam_refresh_relation",
                                             "antenna_mount_refresh_relation",
                                             "system_gain_refresh_relation",
                                             "Echo_List_Mode_refresh",
                                             "echo_rej_status_refresh_relation1",
                                             "echo_rej_status_refresh_relation2",
                                             "LvlVolPnt_refresh",
                                             "VolPnt_refresh",
                                             "HeadFlowPnt_refresh",
                                             "FlowPnt_refresh",
                                             "flow_element_refresh_relation",
                                             "BlockingDistance_refresh_relation",
                                             "crest_length_refresh_relation",
                                             "ref_dist_refresh_relation",
                                             "second_pv_unit_relation",
                                             "limits_refresh"};
  EXPECT_EQ(listed, expected);
}

// A name the host data model also registers after the driver: the driver's object stays.
TEST_F(KestrelRegistration, TheDriversObjectStandsForANameTheHostAlsoRegisters) {
  ASSERT_TRUE(dm);
  constexpr const char* kHosts[] = {"__VXR__DynAvailTime"};
  expectHostNamesLeaveTheDriversObjects(kHosts, 867);
}

TEST_F(KestrelRegistration, EditDisplaysAddNothing) {
  ASSERT_TRUE(dm);
  dm->InitEditDisplays(model.get(), commands.get(), relations.get());
  EXPECT_EQ(db->Count(), 0);
  EXPECT_EQ(commands->Count(), 0);
  EXPECT_EQ(relations->Count(), 0);
}

}  // namespace
