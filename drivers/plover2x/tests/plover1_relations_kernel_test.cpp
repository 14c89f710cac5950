// The relations on the library's real kernel, whose relation list holds this revision's 87
// relations, the 60 write-as-one relations among them: the kernel runs the unit and refresh
// relations as they come and passes over the write-as-one entries.
#include <gtest/gtest.h>

#include <string>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/commands_on_kernel.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;

class Plover2xRelationsOnTheKernel : public driver_framework_tests::CommandsOnTheKernel {
 protected:
  Plover2xRelationsOnTheKernel() : CommandsOnTheKernel("VXRHCRV56E10101") { assign(1, 2, 4, 3); }
  std::string unitOf(std::string_view name) {
    return kernel->GetVariable(def(name).get())->VariableUnit();
  }
};

// A new flow unit reaches the flow's set points through flow_units_relation; a calibration point
// that a write-as-one relation names takes its value as any variable, and no relation run reports
// an evaluation error.
TEST_F(Plover2xRelationsOnTheKernel, UnitRelationsRunAndWriteAsOneEntriesArePassedOver) {
  const std::size_t marked = gui->callsOf("EvaluationError").size();
  for (const auto& [code, unit] :
       {std::pair{std::int16_t{130}, "SCFH|ru|SCFH"}, {std::int16_t{123}, "SCFM|ru|SCFM"}}) {
    kernel->WriteVariable(def("flow_units").get(), plat::Variant(code));
    EXPECT_EQ(unitOf("flow1_set20mA"), unit) << code;
  }
  kernel->WriteVariable(def("PowerAPt01").get(), plat::Variant(18.5f));
  EXPECT_FLOAT_EQ(stored("PowerAPt01")->Value().toR4(), 18.5f);
  EXPECT_EQ(gui->callsOf("EvaluationError").size(), marked);
}

}  // namespace
