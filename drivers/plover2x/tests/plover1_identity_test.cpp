// The driver of the model Plover 2x as the library meets it: its information class, its
// registry entries, its registration of every item in the order the kernel calls the Init
// members, and what its data model does with the names of the Plover 2x R2's items it lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/driver_identity_checks.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/plover2x/plover1_driver.h"
#include "drivers/plover2xr2/plover_device_icon.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/workerdb.h"
#include "testing/doubles/scripted_kernel.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;

constexpr driver_framework_tests::ExpectedIdentity kPlover2x = {
    .project = "VXRHCRV56E10101",
    .driver = &VXRHCRV56E10101::kDriver,
    .deviceName = "Model Plover 2x",
    .deviceDescription = "Flow",
    .ddSource = "C:\\Corvane\\DD\\Plover2x\\plover2x.ddl",
    // Manufacturer 56, device type E1, device revision 01 and DD revision 01.
    .idFields = {{{7, 2}, {9, 2}, {11, 2}, {13, 2}}},
    .ddVersion = "2-86-225-1-1",
    .exportsUploadVariables = true,
    .deviceIcon = &Plover2xR2::kDeviceIcon};

TEST(Plover2xInformation, AnswersTheDriversIdentity) {
  driver_framework_tests::expectInformationAnswersTheIdentity(kPlover2x);
  EXPECT_EQ(VXRHCRV56E10101::kDriver.identity.historySource,
            "C:\\Corvane\\DD\\Plover2x\\plover2x_history.ddl");
}

TEST(Plover2xInformation, NamesARegisteredMenuForEachStandardFunctionItServes) {
  driver_framework_tests::expectStandardMenusAreRegistered(kPlover2x);
}

TEST(Plover2xInformation, TheDefaultRegistryDescribesTheDriverAsItsIdentityDoes) {
  driver_framework_tests::expectDefaultRegistryAgrees(kPlover2x);
}

class Plover2xRegistration : public ::testing::Test,
                             public driver_framework_tests::RegisteredDriver {
 protected:
  Plover2xRegistration() : RegisteredDriver(kPlover2x.project) {}
};

TEST_F(Plover2xRegistration, EveryItemStandsInCatalogueOrderAndTheListsHoldTheirKinds) {
  ASSERT_TRUE(dm);
  registerAll();
  ASSERT_EQ(db->Count(), 809);
  const driver_framework_tests::ExpectedItem items[] = {
      {1, "__VXR__DynAvailTime", ddoKVariableDef},
      {107, "calareaB", ddoKVariableDef},
      {108, "totalizerR_mode", ddoKVariableDef},
      {187, "flow_tbl_A_length", ddoKVariableDef},
      {398, "Marker10", ddoKVariableDef},
      {429, "__VXR__abort_process", ddoKVariableDef},
      {436, "temperature_value_Plover_A4", ddoKVariableDef},
      {437, "read_unique_identifier", ddoKCommandDef},
      {495, "write_CorvaneSN", ddoKCommandDef},
      {496, "set_device_id", ddoKCommandDef},
      {497, "read_totalizer_mode", ddoKCommandDef},
      {572, "read_Earlier_HistEvent", ddoKCommandDef},
      {573, "__VXR__connection_menu", ddoKMenuDef},
      {656, "tktest", ddoKMenuDef},
      {657, "dac_trim", ddoKMethodDef},
      {691, "__VXR__pre_download", ddoKMethodDef},
      {692, "Trigger_Header_LED", ddoKMethodDef},
      {693, "runtime_units_relation", ddoKUnitDef},
      {697, "pwr_flo_01_01", ddoKWriteAsOneDef},
      {779, "unit_sv_digital", ddoKUnitDef},
      {780, "transmitter_variables", ddoKArrayDef},
      {795, "DTMData", ddoKCollectionDef},
      {809, "custom_unit_reading", ddoKCollectionDef}};
  expectItemsAt(items);
  for (std::int32_t i = 1; i <= db->Count(); ++i) {
    const std::string name = nameAt(i);
    for (const char* lacked : {"AutoSwitching", "read_auto_switching_mode",
                               "write_auto_switching_mode", "init_download_abort"})
      EXPECT_NE(name, lacked) << i;
  }

  // Every command in command order, set_device_id 60th; every relation in the relation list in
  // catalogue order, the 60 write-as-one relations in their places, each named as the object
  // the worker database holds there.
  ASSERT_EQ(commands->Count(), 136);
  const auto& catalogue = VXRHCRV56E10101::kDriver.catalogue;
  EXPECT_EQ(namesOf(commands),
            std::vector<std::string>(catalogue.commands.begin(), catalogue.commands.end()));
  EXPECT_EQ(commands->Item(plat::Variant(60))->Name(), "set_device_id");
  ASSERT_EQ(relations->Count(), 87);
  std::size_t writeAsOne = 0;
  for (std::int32_t i = 1; i <= relations->Count(); ++i) {
    const DriverFramework::Item& expected = catalogue.relations[static_cast<std::size_t>(i - 1)];
    ComPtr<_CDefinition> listed = relations->Item(plat::Variant(i));
    EXPECT_EQ(listed->Name(), expected.name) << i;
    EXPECT_EQ(listed->Kind(), expected.kind) << i;
    EXPECT_EQ(listed->Name(), nameAt(692 + i)) << i;
    writeAsOne += listed->Kind() == ddoKWriteAsOneDef;
  }
  EXPECT_EQ(writeAsOne, 60u);
  EXPECT_EQ(relations->Item(plat::Variant(5))->Name(), "pwr_flo_01_01");
  EXPECT_EQ(relations->Item(plat::Variant(87))->Name(), "unit_sv_digital");
}

TEST_F(Plover2xRegistration, ANameNotRegisteredForTheMemberLeavesTheObjectAsItCame) {
  ASSERT_TRUE(dm);
  expectNamesNotRegisteredLeaveObjectsAsTheyCame("pv_units_relation");
}

TEST_F(Plover2xRegistration, AnUnknownMethodAnswersItsOwnValidityAndRunsNothing) {
  ASSERT_TRUE(dm);
  expectAnUnknownMethodRunsNothing();
}

// The Plover 2x R2's items this revision lacks are names no table knows: the objects come back
// as they came, their validity their own, and the download abort method runs nothing.
TEST_F(Plover2xRegistration, TheItemsThisRevisionLacksLeaveTheirObjectsAsTheyCame) {
  ASSERT_TRUE(dm);
  auto kernel = plat::makeObject<testing_support::ScriptedKernel>();
  kernel->ComponentModel(model.get());
  for (bool validity : {true, false}) {
    auto variable = create<_CVariable>();
    variable->Label("as it came");
    variable->Validity(validity);
    EXPECT_EQ(dm->ComputeVarAttrs(kernel.get(), model.get(), "AutoSwitching", variable.get()).get(),
              variable.get());
    EXPECT_EQ(variable->Label(), "as it came");
    EXPECT_EQ(dm->ComputeVarValidity(kernel.get(), model.get(), "AutoSwitching", variable.get()),
              validity);
    auto method = create<_CMethod>();
    method->Label("as it came");
    method->Validity(validity);
    EXPECT_EQ(dm->ComputeMethodAttrs(kernel.get(), model.get(), "init_download_abort", method.get())
                  .get(),
              method.get());
    EXPECT_EQ(method->Label(), "as it came");
    EXPECT_EQ(
        dm->ComputeMethodValidity(kernel.get(), model.get(), "init_download_abort", method.get()),
        validity);
  }
  for (const char* name : {"read_auto_switching_mode", "write_auto_switching_mode"}) {
    auto command = create<_CCommand>();
    command->Number(77);
    EXPECT_EQ(dm->ComputeCmdAttrs(kernel.get(), model.get(), name, command.get()).get(),
              command.get());
    EXPECT_EQ(command->Number(), 77) << name;
    EXPECT_EQ(command->Transactions()->Count(), 0) << name;
  }
  auto method = create<_CMethod>();
  method->Label("untouched");
  plat::ComPtr<_CObject> obj = method->MakeObject();
  std::string name = "init_download_abort";
  for (bool inAbort : {false, true})
    dm->ExecuteMethodBody(kernel.get(), model.get(), name, obj.get(), inAbort);
  EXPECT_TRUE(kernel->reads().empty());
  EXPECT_EQ(obj->MakeMethod()->Label(), "untouched");
}

}  // namespace
