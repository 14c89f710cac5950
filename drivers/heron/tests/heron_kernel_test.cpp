// The driver on the library's kernel: registered by InitializeDB with a host data model after
// it, its dynamic variables, its primary variable's refresh relation and a measured value's
// format following the values in the data set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/heron/heron_driver.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/host_data_model_stub.h"

namespace {

using namespace VXRHartTypes;
using DriverFramework::definition;
using plat::ComPtr;

class HeronOnTheKernel : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  HeronOnTheKernel() {
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    comm->completeSynchronously(true);
    kernel->InitializeDB("VXRHCRV56E40101.DDDataModel");
  }
  ~HeronOnTheKernel() override {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  void write(const char* name, std::int16_t value) {
    db->WriteValue(definition(name, ddoKVariableDef).get(), plat::Variant(value));
  }
  std::string primaryReading() {
    ComPtr<_CArray> a = kernel->GetArray(definition("dynamic_variables", ddoKArrayDef).get());
    return a->Elements()->Item(plat::Variant(1))->Definition()->Name();
  }
  std::vector<std::string> primaryRereads() {
    auto relation = create<_CRefresh>();
    dm->ComputeRefreshSpecifier(kernel.get(), model.get(), "primary_variable_code_refresh_relation",
                                relation.get());
    std::vector<std::string> out;
    ComPtr<_CVariableDefinitionSet> set = relation->Reread();
    for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Name());
    return out;
  }

  testing_support::ScopedHostDataModel host;
  ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<VXRHartComps::IDDKernel> kernel = plat::query<VXRHartComps::IDDKernel>(
      plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel").get());
  ComPtr<VXRHartComps::IDDDataModel> dm =
      plat::query<VXRHartComps::IDDDataModel>(plat::CreateObject("VXRHCRV56E40101.DDDataModel"));
};

TEST_F(HeronOnTheKernel, TheDriversObjectsComeFirstAndTheHostNamesStayItsOwn) {
  EXPECT_EQ(db->Object(plat::Variant(1))->ObjectDefinition()->Name(), "__VXR__DynAvailTime");
  EXPECT_EQ(db->Object(plat::Variant(776))->ObjectDefinition()->Name(), "custom_unit_reading");
}

TEST_F(HeronOnTheKernel, ThePrimaryReadingAndItsRereadsFollowTheCodeInTheDataSet) {
  ASSERT_TRUE(dm);
  const std::size_t marked = gui->callsOf("EvaluationError").size();
  const struct {
    std::int16_t code;
    const char* reading;
    const char* units;
  } cases[] = {{1, "flow_reading", "flow_units"},
               {2, "volume_reading", "volume_units"},
               {0, "level_reading", "level_units"},
               {1, "flow_reading", "flow_units"}};
  for (const auto& c : cases) {
    write("primary_variable_code", c.code);
    EXPECT_EQ(primaryReading(), c.reading) << c.code;
    const auto rereads = primaryRereads();
    ASSERT_EQ(rereads.size(), 6u) << c.code;
    EXPECT_EQ(rereads.front(), c.units) << c.code;
  }
  EXPECT_EQ(gui->callsOf("EvaluationError").size(), marked);
}

TEST_F(HeronOnTheKernel, AMeasuredValuesFormatFollowsTheLevelUnitInTheDataSet) {
  ASSERT_TRUE(dm);
  const struct {
    std::int16_t code;
    const char* format;
  } cases[] = {{47, ".1f"}, {44, ".2f"}, {45, ".3f"}, {48, ".1f"}};
  for (const auto& c : cases) {
    write("level_units", c.code);
    auto v = create<_CVariable>();
    dm->ComputeVarAttrs(kernel.get(), model.get(), "level_value", v.get());
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), c.format) << c.code;
  }
}

}  // namespace
