// The frame on the tests' hand-made driver (its objects linked in, its classes created by
// ProgID): registration, exact-name dispatch, validity, kernel information and the consistency
// of its tables.
#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"
#include "drivers/common/consistency.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/automation/collection.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/test_driver/test_driver.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;

ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

class TestDriverFrame : public ::testing::Test {
 protected:
  TestDriverFrame() { model->workerDB(db); }
  ~TestDriverFrame() override { model->workerDB(nullptr); }

  void registerAll() {
    dm->InitVariables(model.get(), commands.get(), relations.get());
    dm->InitCommands(model.get(), commands.get(), relations.get());
    dm->InitMenus(model.get(), commands.get(), relations.get());
    dm->InitEditDisplays(model.get(), commands.get(), relations.get());
    dm->InitMethods(model.get(), commands.get(), relations.get());
    dm->InitRelations(model.get(), commands.get(), relations.get());
    dm->InitArrays(model.get(), commands.get(), relations.get());
    dm->InitCollections(model.get(), commands.get(), relations.get());
  }
  ComPtr<_CObject> stored(std::string_view name, enumDDObjectKind kind) {
    return db->ReadObject(def(name, kind).get());
  }

  ComPtr<IDDDataModel> dm =
      plat::query<IDDDataModel>(plat::CreateObject(testing_support::kTestDriverDataModel));
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<IDDWorkerDB> db =
      plat::query<IDDWorkerDB>(plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB").get());
  ComPtr<testing_support::ScriptedKernel> kernel =
      plat::makeObject<testing_support::ScriptedKernel>();
  ComPtr<_CDefinitionList> commands = create<_CDefinitionList>();
  ComPtr<_CDefinitionList> relations = create<_CDefinitionList>();
};

TEST_F(TestDriverFrame, RegistersInCatalogueOrderAndListsOnlyCommandsRefreshAndUnitRelations) {
  registerAll();
  ASSERT_EQ(db->Count(), 30 + 11 + 3 + 4 + 9 + 4 + 2 + 3);
  EXPECT_EQ(db->Object(plat::Variant(1))->ObjectDefinition()->Name(), "response_code");
  EXPECT_EQ(db->Object(plat::Variant(31))->ObjectDefinition()->Name(), "read_unique_identifier");
  EXPECT_EQ(db->Object(plat::Variant(db->Count()))->ObjectDefinition()->Name(), "device_info");

  ASSERT_EQ(commands->Count(), 11);
  EXPECT_EQ(commands->Item(plat::Variant(11))->Name(), "write_password");
  ComPtr<_CDefinition> listed = commands->Item(plat::Variant(2));
  EXPECT_EQ(listed->Name(), "read_pv");
  EXPECT_EQ(listed->Kind(), ddoKCommandDef);
  EXPECT_TRUE(stored("read_pv", ddoKCommandDef));

  // Refresh and unit relations join the list; the write-as-one relation is only stored.
  ASSERT_EQ(relations->Count(), 2);
  EXPECT_EQ(relations->Item(plat::Variant(1))->Name(), "refresh_mode");
  EXPECT_EQ(relations->Item(plat::Variant(2))->Name(), "unit_pv");
  EXPECT_EQ(relations->Item(plat::Variant(2))->Kind(), ddoKUnitDef);
  EXPECT_TRUE(stored("woa_range", ddoKWriteAsOneDef));
  EXPECT_FALSE(stored("woa_range", ddoKWriteAsOneDef)->AttributesAvailable());
}

TEST_F(TestDriverFrame, DispatchesOnlyTheExactName) {
  auto fresh = [](std::string_view label) {
    auto v = create<_CVariable>();
    v->Label(label);
    return v;
  };
  // First and last of the catalogue reach their own procedures.
  for (const char* name : {"response_code", "orphan"}) {
    auto v = fresh("untouched");
    ComPtr<_CVariable> got = dm->ComputeVarAttrs(kernel.get(), model.get(), name, v.get());
    EXPECT_EQ(got.get(), v.get()) << name;
    EXPECT_EQ(v->Label(), name);
  }
  // "hist_1" never reaches another "hist_..." item, nor the reverse.
  auto h1 = fresh("untouched");
  dm->ComputeVarAttrs(kernel.get(), model.get(), "hist_1", h1.get());
  EXPECT_EQ(h1->Label(), "hist_1");
  for (const char* unknown : {"Orphan", "orphan ", " orphan", "orph", "", "hist_", "read_pv",
                              "__VXR__DATASETLOCKSTATE", "root_menu"}) {
    auto v = fresh("untouched");
    ComPtr<_CVariable> got = dm->ComputeVarAttrs(kernel.get(), model.get(), unknown, v.get());
    EXPECT_EQ(got.get(), v.get()) << unknown;
    EXPECT_EQ(v->Label(), "untouched") << unknown;
  }
  auto m = create<_CMenu>();
  m->Label("untouched");
  dm->ComputeMenuAttrs(kernel.get(), model.get(), "tag", m.get());
  EXPECT_EQ(m->Label(), "untouched");
}

TEST_F(TestDriverFrame, VarTypeEqualsVarAttrsAndValidityAnswersTheObject) {
  auto a = create<_CVariable>();
  auto b = create<_CVariable>();
  dm->ComputeVarAttrs(kernel.get(), model.get(), "pv_unit", a.get());
  dm->ComputeVarType(kernel.get(), model.get(), "pv_unit", b.get());
  EXPECT_EQ(a->Label(), b->Label());
  EXPECT_EQ(a->TypeInfo()->Kind(), b->TypeInfo()->Kind());
  EXPECT_EQ(a->TypeInfo()->EnumeratorSet()->Count(), b->TypeInfo()->EnumeratorSet()->Count());

  // A variable without a rule answers what the object holds; an unknown name too.
  auto v = create<_CVariable>();
  v->Validity(false);
  EXPECT_FALSE(dm->ComputeVarValidity(kernel.get(), model.get(), "tag", v.get()));
  EXPECT_FALSE(dm->ComputeVarValidity(kernel.get(), model.get(), "no_such", v.get()));
  v->Validity(true);
  EXPECT_TRUE(dm->ComputeVarValidity(kernel.get(), model.get(), "tag", v.get()));

  // "limit" asks the kernel for "mode".
  auto mode = create<_CVariable>();
  mode->Value(plat::Variant(std::int32_t{1}));
  kernel->variable("mode", mode);
  EXPECT_TRUE(dm->ComputeVarValidity(kernel.get(), model.get(), "limit", v.get()));
  mode->Value(plat::Variant(std::int32_t{0}));
  EXPECT_FALSE(dm->ComputeVarValidity(kernel.get(), model.get(), "limit", v.get()));
  EXPECT_FALSE(v->Validity());

  auto method = create<_CMethod>();
  EXPECT_FALSE(
      dm->ComputeMethodValidity(kernel.get(), model.get(), "method_invalid", method.get()));
  method->Validity(true);
  EXPECT_TRUE(
      dm->ComputeMethodValidity(kernel.get(), model.get(), "method_calibrate", method.get()));
}

TEST_F(TestDriverFrame, CompilerAttributesAreANewEmptyCollectionEachTime) {
  auto a = dm->GetCompilerAttrs();
  auto b = dm->GetCompilerAttrs();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->Count(), 0);
}

TEST(TestDriverInformation, AnswersItsIdentity) {
  auto info = plat::query<IKernelInformation>(
      plat::CreateObject(testing_support::kTestDriverKernelInformation));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ManufacturerName(), "Corvane");
  EXPECT_EQ(info->DeviceName(), "Test device");
  EXPECT_EQ(info->ServerName(), "VXRHCRVTestDriver.so");
  EXPECT_EQ(info->ServerPath(), "");
  EXPECT_EQ(info->GetLocalVersion(), "1.0");
  EXPECT_EQ(info->StdMenuEntry(UploadVariables), "upload_menu");
  EXPECT_EQ(info->StdMenuEntry(OnlineParameterize), "root_menu");
  EXPECT_EQ(info->StdMenuEntry(static_cast<enumStdMenuEntrys>(0)), "");
  EXPECT_EQ(info->StdMenuEntry(static_cast<enumStdMenuEntrys>(12)), "");
  EXPECT_EQ(info->StdMenuEntry(static_cast<enumStdMenuEntrys>(-1)), "");
  EXPECT_EQ(info->ExtMenuEntry(3), "");
  enumApplicationID app = static_cast<enumApplicationID>(7);
  std::string name = "n", description = "d";
  info->GetExtMenuDescription(1, app, name, description);
  EXPECT_EQ(app, static_cast<enumApplicationID>(7));
  EXPECT_EQ(name, "n");
  EXPECT_EQ(description, "d");
}

TEST(TestDriverTables, AreConsistent) {
  EXPECT_EQ(DriverFramework::consistencyFindings(VXRHCRVTestDriver::kDriver),
            std::vector<std::string>{});
  const DriverFramework::Counts counts =
      DriverFramework::countsOf(VXRHCRVTestDriver::kDriver.catalogue);
  EXPECT_EQ(counts, (DriverFramework::Counts{30, 11, 3, 4, 9, 1, 1, 2, 2, 3}));
  EXPECT_EQ(counts.all(), 66u);
}

}  // namespace
