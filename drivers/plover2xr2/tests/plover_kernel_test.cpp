// The driver on the library's kernel: registered by InitializeDB with a host data model after
// it, its relations, arrays and collections filled with the kernel answering their references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/plover2xr2/plover_driver.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/host_data_model_stub.h"

namespace {

using namespace VXRHartTypes;
using DriverFramework::definition;
using plat::ComPtr;

class PloverOnTheKernel : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  PloverOnTheKernel() {
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    comm->completeSynchronously(true);
    kernel->InitializeDB("VXRHCRV56E10201.DDDataModel");
  }
  ~PloverOnTheKernel() override {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  static std::string nameOf(const ComPtr<_CObject>& o) {
    return o ? o->ObjectDefinition()->Name() : std::string();
  }
  void primaryCode(std::int16_t code) {
    db->WriteValue(definition("primary_variable_code", ddoKVariableDef).get(), plat::Variant(code));
  }
  std::string pvUnit() {
    auto relation = create<_CUnit>();
    return dm->ComputeUnitSpecifier(kernel.get(), model.get(), "pv_units_relation", relation.get())
        ->Unit()
        ->Name();
  }
  std::string primaryReading() {
    ComPtr<_CArray> a = kernel->GetArray(definition("dynamic_variables", ddoKArrayDef).get());
    return a->Elements()->Item(plat::Variant(1))->Definition()->Name();
  }

  testing_support::ScopedHostDataModel host;
  ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<VXRHartComps::IDDKernel> kernel = plat::query<VXRHartComps::IDDKernel>(
      plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel").get());
  ComPtr<VXRHartComps::IDDDataModel> dm =
      plat::query<VXRHartComps::IDDDataModel>(plat::CreateObject("VXRHCRV56E10201.DDDataModel"));
};

TEST_F(PloverOnTheKernel, ElementsAndMembersAreReadAsTheDriverFillsThem) {
  // The driver's objects come first, the host's after them.
  EXPECT_EQ(db->Object(plat::Variant(1))->ObjectDefinition()->Name(), "__VXR__DynAvailTime");
  EXPECT_EQ(db->Object(plat::Variant(812))->ObjectDefinition()->Name(), "custom_unit_reading");

  ComPtr<_CArray> variables =
      kernel->GetArray(definition("transmitter_variables", ddoKArrayDef).get());
  ASSERT_TRUE(variables);
  ComPtr<_CArray> list = variables->MakeObject()->MakeArray();
  EXPECT_EQ(nameOf(kernel->ReadArrayElement(list.get(), plat::Variant(4))), "totalizerNR_reading");
  EXPECT_EQ(nameOf(kernel->ReadArrayElement(list.get(), plat::Variant(6))), "");

  ComPtr<_CCollection> temperature =
      kernel->GetCollection(definition("temperature_reading", ddoKCollectionDef).get());
  ASSERT_TRUE(temperature);
  EXPECT_EQ(nameOf(kernel->ReadCollectionMember(temperature->MakeObject()->MakeCollection().get(),
                                                plat::Variant(std::string("DIGITAL_VALUE2")))),
            "temperature_value_Plover_A4");
}

TEST_F(PloverOnTheKernel, ThePrimaryUnitAndReadingFollowTheCodeInTheDataSet) {
  ASSERT_TRUE(dm);
  const std::size_t marked = gui->callsOf("EvaluationError").size();
  const struct {
    std::int16_t code;
    const char* unit;
    const char* reading;
  } cases[] = {{1, "flow_units", "flow1_reading"},
               {0, "mass_units", "mass1_reading"},
               {1, "flow_units", "flow1_reading"}};
  for (const auto& c : cases) {
    primaryCode(c.code);
    EXPECT_EQ(primaryReading(), c.reading) << c.code;
    EXPECT_EQ(pvUnit(), c.unit) << c.code;
  }
  EXPECT_EQ(gui->callsOf("EvaluationError").size(), marked);
}

// Every relation, array and collection filled twice on one object holds what one fill gives.
TEST_F(PloverOnTheKernel, ASecondFillNeverDoubles) {
  ASSERT_TRUE(dm);
  primaryCode(1);
  const auto& catalogue = VXRHCRV56E10201::kDriver.catalogue;
  for (const DriverFramework::Item& item : catalogue.relations) {
    std::int32_t once = 0, twice = 0;
    switch (item.kind) {
      case ddoKUnitDef: {
        auto r = create<_CUnit>();
        once = dm->ComputeUnitSpecifier(kernel.get(), model.get(), item.name, r.get())
                   ->Reread()
                   ->Count();
        twice = dm->ComputeUnitSpecifier(kernel.get(), model.get(), item.name, r.get())
                    ->Reread()
                    ->Count();
        break;
      }
      case ddoKRefreshDef: {
        auto r = create<_CRefresh>();
        auto count = [&] {
          auto filled = dm->ComputeRefreshSpecifier(kernel.get(), model.get(), item.name, r.get());
          return filled->Reread()->Count() + filled->Changed()->Count();
        };
        once = count();
        twice = count();
        break;
      }
      default: {
        auto r = create<_CWriteAsOne>();
        once = dm->ComputeWriteAsOneSpecifier(kernel.get(), model.get(), item.name, r.get())
                   ->Modified()
                   ->Count();
        twice = dm->ComputeWriteAsOneSpecifier(kernel.get(), model.get(), item.name, r.get())
                    ->Modified()
                    ->Count();
      }
    }
    EXPECT_GT(once, 0) << item.name;
    EXPECT_EQ(twice, once) << item.name;
  }
  for (std::string_view name : catalogue.arrays) {
    auto a = create<_CArray>();
    const auto once =
        dm->ComputeArrayAttrs(kernel.get(), model.get(), name, a.get())->Elements()->Count();
    EXPECT_EQ(dm->ComputeArrayAttrs(kernel.get(), model.get(), name, a.get())->Elements()->Count(),
              once)
        << name;
    EXPECT_GT(once, 0) << name;
  }
  for (std::string_view name : catalogue.collections) {
    auto c = create<_CCollection>();
    const auto once =
        dm->ComputeCollectionAttrs(kernel.get(), model.get(), name, c.get())->Members()->Count();
    EXPECT_EQ(
        dm->ComputeCollectionAttrs(kernel.get(), model.get(), name, c.get())->Members()->Count(),
        once)
        << name;
    EXPECT_GT(once, 0) << name;
  }
}

}  // namespace
