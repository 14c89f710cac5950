// The kernel's database initialisation and the lazy fill of variable attributes.
#include "stdlib/kernel/tests/kernel_fixture.h"
#include "testing/error_of.h"

namespace kernel_tests {
namespace {

using testing::ElementsAre;

TEST_F(KernelTest, InitializeDBRegistersDriverThenHostItemsAndRunsUnitRelationsSilently) {
  auto previous = plat::makeObject<VXRHCRVH__000Vav::CEmptyErrorHandler>();
  gui->ErrorHandler(previous.get());
  kernel->InitializeDB(testing_support::kTestDriverDataModel);

  // Every Init member of the driver ran before the host's, host kinds in the kernel's order.
  EXPECT_THAT(hostStub()->callsStartingWith("Init"),
              ElementsAre("InitVariables", "InitCommands", "InitMenus", "InitEditDisplays",
                          "InitMethods", "InitRelations", "InitArrays", "InitCollections"));
  ASSERT_TRUE(stored("pv"));
  ASSERT_TRUE(stored("__VXR__LastCommunicationError"));
  EXPECT_EQ(kernel->Commands()->Count(), 13);
  // The unit relation gave pv its unit variable, without a device read.
  ASSERT_TRUE(stored("pv")->UnitVariable());
  EXPECT_EQ(stored("pv")->UnitVariable()->Name(), "pv_unit");
  EXPECT_TRUE(exchanges().empty());
  EXPECT_FALSE(stored("pv")->Available());
  EXPECT_EQ(gui->ErrorHandler().get(), static_cast<VXRHartComps::IDDErrorHandler*>(previous.get()));
  EXPECT_FALSE(KernelProbe::suppressesDeviceReads(*kernel));
}

TEST_F(KernelTest, InitializeDBPutsStateBackWhenAUnitRelationFails) {
  auto previous = plat::makeObject<VXRHCRVH__000Vav::CEmptyErrorHandler>();
  gui->ErrorHandler(previous.get());
  hostStub()->hook("unit_pv", [] { plat::raiseError(1234, "test", "unit relation failed"); });
  EXPECT_EQ(testing_support::errorOf(
                [&] { kernel->InitializeDB(testing_support::kTestDriverDataModel); }),
            1234);
  EXPECT_FALSE(KernelProbe::suppressesDeviceReads(*kernel));
  EXPECT_EQ(gui->ErrorHandler().get(), static_cast<VXRHartComps::IDDErrorHandler*>(previous.get()));
  EXPECT_FALSE(KernelProbe::computesAnObject(*kernel));
}

TEST_F(KernelTest, TheKernelIsCreatedByItsProgIdWithBothInterfaces) {
  auto created = plat::createObject<VXRHartComps::IDDKernel>("VXRHCRVH__000Vav.CHARTKernel");
  EXPECT_TRUE(plat::query<VXRHartComps::IDDKernel2>(created.get()));
  EXPECT_TRUE(plat::query<VXRHCRVH__000Vav::_CHARTKernel>(created.get()));
  // Before its InitializeDB a kernel has no data model to ask: an error, not a crash.
  initialize();
  created->ComponentModel(model.get());
  EXPECT_EQ(testing_support::errorOf(
                [&] { created->GetMethod(def("method_calibrate", ddoKMethodDef).get()); }),
            91);
}

TEST_F(KernelTest, CommandsAnswersACopy) {
  initialize();
  kernel->Commands()->Add(def("extra", ddoKCommandDef).get());
  EXPECT_EQ(kernel->Commands()->Count(), 13);
}

TEST_F(KernelTest, GetVariableFillsOnceAndTracesBothExits) {
  initialize();
  ComPtr<_CVariable> first = kernel->GetVariable(def("tag").get());
  ComPtr<_CVariable> second = kernel->GetVariable(def("tag").get());
  EXPECT_EQ(second->TypeInfo()->Kind(), ddvTPackedASCII);
  EXPECT_THAT(hostStub()->callsStartingWith("ComputeVarAttrs tag"),
              ElementsAre("ComputeVarAttrs tag"));
  const auto lines = traceLines();
  EXPECT_EQ(
      std::count(lines.begin(), lines.end(), "ReleaseStack: ] IDDKernel_GetVariable: Exit(2)"), 1);
  EXPECT_EQ(
      std::count(lines.begin(), lines.end(), "ReleaseStack: ] IDDKernel_GetVariable: Exit(1)"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "TraceText 1: VARIABLE tag calculated"), 1);
}

TEST_F(KernelTest, GetVariableOfAnUnknownNameRaises91) {
  initialize();
  EXPECT_EQ(testing_support::errorOf([&] { kernel->GetVariable(def("no_such").get()); }), 91);
}

TEST_F(KernelTest, AFailingFillMarksNothingFilledAndLeavesNoMark) {
  initialize();
  hostStub()->hook("tag", [] { plat::raiseError(4321, "test", "fill failed"); });
  EXPECT_EQ(testing_support::errorOf([&] { kernel->GetVariable(def("tag").get()); }), 4321);
  EXPECT_FALSE(stored("tag")->InRecursion());
  EXPECT_FALSE(db->ReadObject(def("tag").get())->AttributesAvailable());
  EXPECT_FALSE(KernelProbe::computesAnObject(*kernel));
  hostStub()->hook("tag", {});
  EXPECT_EQ(kernel->GetVariable(def("tag").get())->TypeInfo()->Kind(), ddvTPackedASCII);
}

TEST_F(KernelTest, AVariableMetAgainWhileFilledIsFilledTolerantly) {
  initialize();
  int depth = 0;
  hostStub()->hook("damping", [&] {
    if (depth++ == 0) kernel->GetVariable(def("damping").get());
  });
  ComPtr<_CVariable> v = kernel->GetVariable(def("damping").get());
  EXPECT_EQ(depth, 2);
  EXPECT_EQ(v->TypeInfo()->Kind(), ddvTFloat);
  EXPECT_FALSE(KernelProbe::suppressesDeviceReads(*kernel));
  EXPECT_TRUE(objectErrors().empty());
}

TEST_F(KernelTest, AVariableMetAgainWhileReadsAreSuppressedIsCyclic) {
  initialize();
  int depth = 0;
  hostStub()->hook("damping", [&] {
    ++depth;
    if (depth <= 2) kernel->GetVariable(def("damping").get());
  });
  kernel->GetVariable(def("damping").get());
  EXPECT_THAT(objectErrors(), ElementsAre("damping -1"));
  EXPECT_FALSE(KernelProbe::suppressesDeviceReads(*kernel));
}

}  // namespace
}  // namespace kernel_tests
