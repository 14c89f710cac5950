// The driver of the model Vireo 3x R2 as the library meets it: its information class and its
// registration of every item, in the order the kernel calls the Init members.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/driver_identity_checks.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/vireo3xr2/driver_record.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/automation/collection.h"
#include "platform/registry/registry.h"
#include "platform/win/picture.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;

TEST(VireoInformation, AnswersTheDriversIdentity) {
  auto info =
      plat::query<IKernelInformation>(plat::CreateObject("VXRHCRV56E50202.KernelInformation"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ManufacturerName(), "Corvane");
  EXPECT_EQ(info->DeviceName(), "Model Vireo 3x R2");
  EXPECT_EQ(info->DeviceDescription(), "Level (Glidepath Guided Wave Radar)");
  EXPECT_EQ(info->GetLocalVersion(), " 1.4.164.132");
  EXPECT_EQ(info->GetLocalVersion().size(), 12u);
  EXPECT_EQ(info->ServerName(), "VXRHCRV56E50202.dll");
  EXPECT_EQ(info->ExternalHelpFile(), "");
  for (auto icon : {info->ManufacturerIcon(), info->DeviceIcon()}) {
    auto picture = plat::query<plat::IPicture>(icon.get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Type(), plat::PictureType::Icon);
    EXPECT_EQ(picture->Width(), 32);
    EXPECT_EQ(picture->Height(), 32);
  }
  EXPECT_FALSE(info->ServerPath().empty());
  EXPECT_NE(info->ServerPath().back(), '/');
  for (std::int32_t index : {-1, 0, 1, 7, 1000}) EXPECT_EQ(info->ExtMenuEntry(index), "");
  enumApplicationID app = static_cast<enumApplicationID>(3);
  std::string name = "name", description = "description";
  info->GetExtMenuDescription(2, app, name, description);
  EXPECT_EQ(app, static_cast<enumApplicationID>(3));
  EXPECT_EQ(name, "name");
  EXPECT_EQ(description, "description");
}

// The installation's default registry serves the driver: its sub-device type under the family
// key, named as the documents announce it (the driver key's name), and its driver key with
// values that agree with the driver's identity. The version text reads protocol (2, HART),
// manufacturer, device type, device revision and DD revision, in decimal, as the project name
// carries them in hexadecimal (56, E5, 02, 02); the documentation document takes the
// manufacturer and device type from values of their own, which say the same.
TEST(VireoInformation, TheDefaultRegistryDescribesTheDriverAsItsIdentityDoes) {
  auto info =
      plat::query<IKernelInformation>(plat::CreateObject("VXRHCRV56E50202.KernelInformation"));
  ASSERT_TRUE(info);
  plat::RegistryStore store;
  store.loadFile(std::string(std::getenv("DTM_SOURCE_DIR")) + "/data/registry/default.reg");
  const std::string dtms = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs";
  EXPECT_TRUE(store.openKey(dtms + "\\CORVANE\\VXRHCRV56E50202.DDDataModel"));
  const std::string key = dtms + "\\CRVH__000\\VXRHCRV56E50202.DDDataModel";
  const std::string project = "VXRHCRV56E50202";
  const auto hex = [&](std::size_t at) { return std::stoi(project.substr(at, 2), nullptr, 16); };
  const std::string version = "2-" + std::to_string(hex(7)) + "-" + std::to_string(hex(9)) + "-" +
                              std::to_string(hex(11)) + "-" + std::to_string(hex(13));
  EXPECT_EQ(store.readString(key, "DDVersion"), version);
  EXPECT_EQ(version, "2-86-229-2-2");
  EXPECT_EQ(store.readString(key, "ManufacturerID"), std::to_string(hex(7)));
  EXPECT_EQ(store.readString(key, "DeviceID"), std::to_string(hex(9)));
  EXPECT_EQ(store.readString(key, "Description"), info->DeviceName());
  EXPECT_EQ(store.readString(key, "DeviceDescription"), info->DeviceDescription());
  EXPECT_EQ(store.readString(key, "Vendor"), info->ManufacturerName());
  std::string local = info->GetLocalVersion();
  local.erase(0, local.find_first_not_of(' '));
  EXPECT_EQ(store.readString(key, "Version"), local);
  driver_framework_tests::expectRegisteredPagesAreTheDriversMenus(
      store, key, VXRHCRV56E50202::kDriver.catalogue.menus);
}

TEST(VireoInformation, NamesTheMenuOfEachStandardFunction) {
  auto info =
      plat::query<IKernelInformation>(plat::CreateObject("VXRHCRV56E50202.KernelInformation"));
  ASSERT_TRUE(info);
  const struct {
    std::int32_t id;
    const char* menu;
  } cases[] = {{0, ""},
               {1, "upload_variables"},
               {2, "offline_print_menu"},
               {3, "root_menu"},
               {4, "process_variables_ams_menu"},
               {5, ""},
               {6, "DTM_Diagnosis"},
               {7, ""},
               {8, ""},
               {9, ""},
               {10, ""},
               {11, ""},
               {12, ""},
               {-1, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(info->StdMenuEntry(static_cast<enumStdMenuEntrys>(c.id)), c.menu) << c.id;
}

class VireoRegistration : public ::testing::Test, public driver_framework_tests::FrameModel {
 protected:
  // The Init members in the kernel's order.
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
      plat::query<IDDDataModel>(plat::CreateObject("VXRHCRV56E50202.DDDataModel"));
  ComPtr<_CDefinitionList> commands = create<_CDefinitionList>();
  ComPtr<_CDefinitionList> relations = create<_CDefinitionList>();
};

TEST_F(VireoRegistration, VariablesStandFirstInDDOrder) {
  ASSERT_TRUE(dm);
  dm->InitVariables(model.get(), commands.get(), relations.get());
  ASSERT_EQ(db->Count(), 1239);
  const struct {
    std::int32_t position;
    const char* name;
  } cases[] = {{1, "__VXR__DynAvailTime"},
               {5, "echoYval1"},
               {28, "echoYval24"},
               {29, "echoadjYval1"},
               {412, "echoadjYval384"},
               {796, "echoXval384"},
               {797, "EchoCurvePoints"},
               {832, "EventRow1"},
               {890, "standardized_status_0"},
               {916, "device_variable_code_4"},
               {1026, "LvlPt01"},
               {1065, "VolPt20"},
               {1066, "reset_type"},
               {1067, "Status_event1"},
               {1074, "Marker1"},
               {1075, "Status_event2"},
               {1218, "Marker19"},
               {1219, "CRV_History_MaxNumberOfEvents"},
               {1235, "__VXR__abort_process"},
               {1239, "lowerRange_value_2"}};
  for (const auto& c : cases) EXPECT_EQ(nameAt(c.position), c.name) << c.position;
  EXPECT_EQ(commands->Count(), 0);
  EXPECT_EQ(relations->Count(), 0);
}

TEST_F(VireoRegistration, EditDisplaysRegisterNothing) {
  dm->InitEditDisplays(model.get(), commands.get(), relations.get());
  EXPECT_EQ(db->Count(), 0);
  EXPECT_EQ(commands->Count(), 0);
  EXPECT_EQ(relations->Count(), 0);
}

// Every Init member together: 1,596 items, the commands handed to the kernel's command list and
// the relations to its relation list, in registration order.
TEST_F(VireoRegistration, RegistersEveryItemAndListsTheCommandsAndRelations) {
  registerAll();
  EXPECT_EQ(db->Count(), 1596);
  ASSERT_EQ(commands->Count(), 145);
  ASSERT_EQ(relations->Count(), 38);
  EXPECT_EQ(commands->Item(plat::Variant(1))->Name(), nameAt(1240));
  EXPECT_EQ(relations->Item(plat::Variant(1))->Name(), nameAt(1510));
  for (std::int32_t i = 1; i <= commands->Count(); ++i)
    EXPECT_EQ(commands->Item(plat::Variant(i))->Kind(), ddoKCommandDef) << i;
  for (std::int32_t i = 1; i <= relations->Count(); ++i) {
    const auto kind = relations->Item(plat::Variant(i))->Kind();
    EXPECT_TRUE(kind == ddoKRefreshDef || kind == ddoKUnitDef || kind == ddoKWriteAsOneDef) << i;
  }
}

TEST_F(VireoRegistration, ArraysFollowTheOtherKindsInTheirOrder) {
  registerAll();
  // The arrays are registered after the relations and before the collections.
  std::vector<std::string> arrays;
  for (std::int32_t i = 1; i <= db->Count(); ++i)
    if (db->Object(plat::Variant(i))->ObjectDefinition()->Kind() == ddoKArrayDef)
      arrays.push_back(nameAt(i));
  EXPECT_EQ(arrays, (std::vector<std::string>{
                        "yvalues", "adjyvalues", "xvalues", "event_row", "dynamic_variables",
                        "PVdeviceVariables", "deviceVariables", "trimDeviceVariables",
                        "loop_warning_variables", "critical_param_list", "factory_protection_array",
                        "MarkerArray", "Status_eventArray", "Time_OccurredArray",
                        "Occurred_unitsArray", "DurationArray", "Duration_unitsArray"}));
}

TEST_F(VireoRegistration, ComputeVarTypeGivesWhatComputeVarAttrsGives) {
  for (const char* name : {"echoYval1", "device_status", "no_such_variable"}) {
    auto a = create<_CVariable>();
    auto b = create<_CVariable>();
    ComPtr<_CVariable> ga = dm->ComputeVarAttrs(nullptr, model.get(), name, a.get());
    ComPtr<_CVariable> gb = dm->ComputeVarType(nullptr, model.get(), name, b.get());
    EXPECT_EQ(ga.get(), a.get()) << name;
    EXPECT_EQ(gb.get(), b.get()) << name;
    EXPECT_EQ(a->Label(), b->Label()) << name;
  }
  auto first = dm->GetCompilerAttrs();
  auto second = dm->GetCompilerAttrs();
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->Count(), 0);
}

}  // namespace
