// The driver of the model Kestrel R2 as the library meets it: its information class, its
// registry entries and its registration of every item, in the order the kernel calls the Init
// members.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/family_icon.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/kestrelr2/kestrel_driver.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/registry/registry.h"
#include "platform/win/picture.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;

ComPtr<IKernelInformation> kestrelInformation() {
  return plat::query<IKernelInformation>(
      plat::CreateObject("VXRHCRV00005600E20301.KernelInformation"));
}

TEST(KestrelInformation, AnswersTheDriversIdentity) {
  auto info = kestrelInformation();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ManufacturerName(), "Corvane");
  EXPECT_EQ(info->DeviceName(), "Model Kestrel R2");
  EXPECT_EQ(info->DeviceDescription(), "Level");
  EXPECT_EQ(info->GetLocalVersion(), " 1.4.164.132");
  EXPECT_EQ(info->ServerName(), "VXRHCRV00005600E20301.dll");
  EXPECT_EQ(info->ExternalHelpFile(), "");
  for (std::int32_t index : {-1, 0, 1, 7, 1000}) EXPECT_EQ(info->ExtMenuEntry(index), "");
  // Both icons are the family's picture.
  const auto& identity = VXRHCRV00005600E20301::kDriver.identity;
  EXPECT_EQ(identity.manufacturerIcon, &DriverFramework::kFamilyIcon);
  EXPECT_EQ(identity.deviceIcon, &DriverFramework::kFamilyIcon);
  for (auto icon : {info->ManufacturerIcon(), info->DeviceIcon()}) {
    auto picture = plat::query<plat::IPicture>(icon.get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Type(), plat::PictureType::Icon);
    EXPECT_EQ(picture->Width(), 32);
    EXPECT_EQ(picture->Height(), 32);
  }
  EXPECT_EQ(identity.ddSource, "C:\\Corvane\\DD\\KestrelR2\\kestrelr2.ddl");
  EXPECT_EQ(identity.lineShift, 0);
}

TEST(KestrelInformation, NamesARegisteredMenuForEachStandardFunctionItServes) {
  auto info = kestrelInformation();
  ASSERT_TRUE(info);
  const struct {
    std::int32_t id;
    const char* menu;
  } cases[] = {{0, ""},
               {1, "upload_variables"},
               {2, "offline_print_menu"},
               {3, "root_menu"},
               {4, "DTM_DynamicParameters"},
               {5, ""},
               {6, "DTM_Diagnosis"},
               {7, ""},
               {8, ""},
               {9, ""},
               {10, ""},
               {11, ""},
               {12, ""},
               {-1, ""}};
  const auto& menus = VXRHCRV00005600E20301::kDriver.catalogue.menus;
  for (const auto& c : cases) {
    const std::string menu = info->StdMenuEntry(static_cast<enumStdMenuEntrys>(c.id));
    EXPECT_EQ(menu, c.menu) << c.id;
    if (!menu.empty()) EXPECT_NE(std::find(menus.begin(), menus.end(), menu), menus.end()) << menu;
  }
}

// The sub-device type under the family key, named as the documents announce it, and the driver
// key whose values agree with the identity: the project name carries manufacturer 000056,
// device type 00E2, device revision 03 and DD revision 01 in hexadecimal.
TEST(KestrelInformation, TheDefaultRegistryDescribesTheDriverAsItsIdentityDoes) {
  auto info = kestrelInformation();
  ASSERT_TRUE(info);
  plat::RegistryStore store;
  store.loadFile(std::string(std::getenv("DTM_SOURCE_DIR")) + "/data/registry/default.reg");
  const std::string dtms = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs";
  EXPECT_TRUE(store.openKey(dtms + "\\CORVANE\\VXRHCRV00005600E20301.DDDataModel"));
  const std::string key = dtms + "\\CRVH__000\\VXRHCRV00005600E20301.DDDataModel";
  const std::string project = "VXRHCRV00005600E20301";
  const auto hex = [&](std::size_t at, std::size_t n) {
    return std::to_string(std::stoi(project.substr(at, n), nullptr, 16));
  };
  const std::string version =
      "2-" + hex(7, 6) + "-" + hex(13, 4) + "-" + hex(17, 2) + "-" + hex(19, 2);
  EXPECT_EQ(version, "2-86-226-3-1");
  EXPECT_EQ(store.readString(key, "DDVersion"), version);
  EXPECT_EQ(store.readString(key, "ManufacturerID"), hex(7, 6));
  EXPECT_EQ(store.readString(key, "DeviceID"), hex(13, 4));
  EXPECT_EQ(store.readString(key, "Description"), info->DeviceName());
  EXPECT_EQ(store.readString(key, "DeviceDescription"), info->DeviceDescription());
  EXPECT_EQ(store.readString(key, "Vendor"), info->ManufacturerName());
  std::string local = info->GetLocalVersion();
  local.erase(0, local.find_first_not_of(' '));
  EXPECT_EQ(store.readString(key, "Version"), local);
  // The parameter document lists the upload variables (the device has no exported-variables
  // menu), as the other models of the family do.
  EXPECT_EQ(store.readDword(key, "ExportUploadVariables"), std::optional<std::uint32_t>(1));
}

class KestrelRegistration : public ::testing::Test, public driver_framework_tests::FrameModel {
 protected:
  void registerAll() {
    using Init = void (IDDDataModel::*)(IDDComponents*, _CDefinitionList*, _CDefinitionList*);
    for (Init init :
         {&IDDDataModel::InitVariables, &IDDDataModel::InitCommands, &IDDDataModel::InitMenus,
          &IDDDataModel::InitEditDisplays, &IDDDataModel::InitMethods, &IDDDataModel::InitRelations,
          &IDDDataModel::InitArrays, &IDDDataModel::InitCollections})
      (dm.get()->*init)(model.get(), commands.get(), relations.get());
  }
  std::string nameAt(std::int32_t position) {
    return db->Object(plat::Variant(position))->ObjectDefinition()->Name();
  }

  ComPtr<IDDDataModel> dm =
      plat::query<IDDDataModel>(plat::CreateObject("VXRHCRV00005600E20301.DDDataModel"));
  ComPtr<_CDefinitionList> commands = create<_CDefinitionList>();
  ComPtr<_CDefinitionList> relations = create<_CDefinitionList>();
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
  std::vector<std::string> listed;
  for (std::int32_t i = 1; i <= relations->Count(); ++i)
    listed.push_back(relations->Item(plat::Variant(i))->Name());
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
  registerAll();
  auto name = DriverFramework::definition("__VXR__DynAvailTime", ddoKVariableDef);
  db->WriteValue(name.get(), plat::Variant(std::int32_t{4711}));  // marks the driver's object
  auto host = create<_CVariable>();
  host->Definition(DriverFramework::definition("__VXR__DynAvailTime", ddoKVariableDef).get());
  db->AddObject(host->MakeObject().get());
  EXPECT_EQ(db->Count(), 867);
  EXPECT_EQ(db->ReadObject(name.get())->MakeVariable()->Value().toI4(), 4711);
}

TEST_F(KestrelRegistration, EditDisplaysAddNothing) {
  ASSERT_TRUE(dm);
  dm->InitEditDisplays(model.get(), commands.get(), relations.get());
  EXPECT_EQ(db->Count(), 0);
  EXPECT_EQ(commands->Count(), 0);
  EXPECT_EQ(relations->Count(), 0);
}

}  // namespace
