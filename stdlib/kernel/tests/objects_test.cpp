// Methods, relations, arrays and collections.
#include <cmath>
#include <functional>

#include "stdlib/infra/dd_printf.h"
#include "stdlib/kernel/tests/kernel_fixture.h"

namespace kernel_tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ObjectTest : public KernelTest {
 protected:
  void SetUp() override { initialize(); }
  std::string log() {
    const plat::Variant v = stored("method_log")->Value();
    return v.isString() ? v.str() : std::string();
  }
  void run(std::string_view method, bool inAbort = false) {
    kernel->ExecuteMethod(def(method, ddoKMethodDef).get(), nullptr, inAbort);
  }
  void makeAvailable(std::string_view name) {
    kernel->GetVariable(def(name).get());
    db->SetVariableAvailable(def(name).get(), true);
  }
};

TEST_F(ObjectTest, AMethodRunsInTheDriverThenInTheHost) {
  run("method_calibrate");
  EXPECT_EQ(stored("local_counter")->Value().toI4(), 1);
  EXPECT_EQ(log(), "method_calibrate;");
  EXPECT_THAT(hostStub()->callsStartingWith("ExecuteMethodBody"),
              ElementsAre("ExecuteMethodBody method_calibrate"));
  run("method_calibrate", true);
  EXPECT_THAT(hostStub()->callsStartingWith("ExecuteMethodBody"),
              ElementsAre("ExecuteMethodBody method_calibrate",
                          "ExecuteMethodBody(abort) method_calibrate"));
}

TEST_F(ObjectTest, AnInvalidMethodIsReportedAndNotRun) {
  run("method_invalid");
  EXPECT_THAT(objectErrors(), ElementsAre("method_invalid 12"));
  EXPECT_EQ(log(), "");
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_ExecuteMethod: Exit(1)"));
}

TEST_F(ObjectTest, AFailingBodyReachesTheCallerAndTheHostBodyDoesNotRun) {
  EXPECT_EQ(testing_support::errorOf([&] { run("method_failing"); }),
            testing_support::kMethodFailingError);
  EXPECT_THAT(hostStub()->callsStartingWith("ExecuteMethodBody"), IsEmpty());
}

TEST_F(ObjectTest, AHostMethodIsFilledAndRunByTheHostOnly) {
  ComPtr<_CMethod> m = kernel->GetMethod(def("__VXR__METHOD_REFRESH_DATASET", ddoKMethodDef).get());
  EXPECT_EQ(m->Label(), "Refresh data set");
  kernel->GetMethod(def("__VXR__METHOD_REFRESH_DATASET", ddoKMethodDef).get());
  EXPECT_THAT(hostStub()->callsStartingWith("ComputeMethodAttrs"),
              ElementsAre("ComputeMethodAttrs __VXR__METHOD_REFRESH_DATASET"));
  run("__VXR__METHOD_REFRESH_DATASET");
  EXPECT_EQ(log(), "");
  EXPECT_THAT(hostStub()->callsStartingWith("ExecuteMethodBody"),
              ElementsAre("ExecuteMethodBody __VXR__METHOD_REFRESH_DATASET"));
}

TEST_F(ObjectTest, ARefreshRelationMarksItsVariablesForReading) {
  makeAvailable("damping");
  makeAvailable("limit");
  db->WriteValue(def("mode").get(), plat::Variant(1));
  kernel->ExecuteRelations(def("mode").get());
  EXPECT_FALSE(stored("damping")->Available());
  EXPECT_FALSE(stored("limit")->Available());
}

TEST_F(ObjectTest, SwitchedOffRelationsDoNotRun) {
  makeAvailable("damping");
  kernel->DisableRefreshRelations(true);
  kernel->ExecuteRelations(def("mode").get());
  EXPECT_TRUE(stored("damping")->Available());
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_ExecuteRefresh: Exit(3)"));
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_ExecuteUnit: Exit(2)"));
  kernel->DisableUnitRelations(true);
  tracer()->clear();
  kernel->ExecuteRelations(def("mode").get());
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_ExecuteRelation: Exit(2)"));
  EXPECT_THAT(traceLines(), testing::Not(Contains("AddStack: [ IDDKernel_ExecuteRefresh")));
}

TEST_F(ObjectTest, ARefreshTriggeredWhileItIsComputedActsOnItsQueueLater) {
  makeAvailable("damping");
  db->WriteValue(def("mode").get(), plat::Variant(1));
  bool nested = false;
  hostStub()->hook("refresh_mode", [&] {
    if (nested) return;
    nested = true;
    kernel->ExecuteRefresh(def("refresh_mode", ddoKRefreshDef).get(), def("mode").get());
  });
  // Triggered by a variable it does not concern, it acts on the queued "mode".
  kernel->ExecuteRefresh(def("refresh_mode", ddoKRefreshDef).get(), def("tag").get());
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_ExecuteRefresh: Exit(1)"));
  EXPECT_FALSE(stored("damping")->Available());
  makeAvailable("damping");
  db->WriteValue(def("mode").get(), plat::Variant(0));
  kernel->ExecuteRefresh(def("refresh_mode", ddoKRefreshDef).get(), def("tag").get());
  EXPECT_TRUE(stored("damping")->Available());
}

TEST_F(ObjectTest, AUnitRelationGivesTheUnitOfItsUnitVariable) {
  kernel->GetVariable(def("pv").get());
  db->WriteValue(def("pv_unit").get(), plat::Variant(33));
  kernel->ExecuteRelations(def("pv_unit").get());
  EXPECT_EQ(stored("pv")->UnitVariable()->Name(), "pv_unit");
  EXPECT_EQ(stored("pv")->VariableUnit(), "degF");
  EXPECT_EQ(stored("pv_scaled")->VariableUnit(), "degF");
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_ExecuteUnit: Exit(2)"));
}

// A variable filled again takes the text its unit variable gives at that fill: a changed value
// or changed enumerators of the unit variable change it, an unchanged unit variable leaves it.
TEST_F(ObjectTest, AVariableFilledAgainTakesTheUnitTextOfItsUnitVariableAsItIsNow) {
  auto unitText = [&] {
    return VXRHCRVH__000Vav::modDDPrintF::GetVariableDisplayString(stored("pv_unit").get());
  };
  // Every stored object is computed again at its next read.
  auto moveChangeLevel = [&] { db->WriteValue(def("tag").get(), plat::Variant("T")); };
  kernel->GetVariable(def("pv").get());
  const std::string first = stored("pv")->VariableUnit();
  ASSERT_EQ(first, unitText());
  struct Case {
    const char* name;
    std::function<void()> change;
    bool changesText;
  };
  const Case cases[] = {
      {"unchanged", [] {}, false},
      {"enumerators described anew",
       [&] { describeEnumeratorsAnew(db.get(), def("pv_unit").get()); }, true},
      {"value changed", [&] { db->WriteValue(def("pv_unit").get(), plat::Variant(33)); }, true},
      {"unchanged after changes", [] {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = stored("pv")->VariableUnit();
    moveChangeLevel();
    c.change();
    ASSERT_FALSE(db->ReadObject(def("pv").get())->AttributesAvailable());
    kernel->GetVariable(def("pv").get());
    EXPECT_EQ(stored("pv")->VariableUnit(), unitText());
    EXPECT_EQ(stored("pv")->VariableUnit() != before, c.changesText);
    EXPECT_EQ(kernel->GetVariable(def("pv").get())->VariableUnit(), unitText());
  }
}

TEST_F(ObjectTest, AFailingRelationFillLeavesNoMark) {
  hostStub()->hook("refresh_mode", [] { plat::raiseError(66, "test", "fill failed"); });
  EXPECT_EQ(testing_support::errorOf([&] { kernel->ExecuteRelations(def("mode").get()); }), 66);
  EXPECT_FALSE(db->IsRefreshInRecursion(def("refresh_mode", ddoKRefreshDef).get()));
  EXPECT_FALSE(KernelProbe::computesAnObject(*kernel));
}

TEST_F(ObjectTest, ArraysAndCollectionsResolveTheirEntries) {
  ComPtr<_CArray> trim = kernel->GetArray(def("trim_points", ddoKArrayDef).get());
  const std::int32_t reads = KernelProbe::readCounter(*kernel);
  kernel->GetArray(def("trim_points", ddoKArrayDef).get());
  EXPECT_EQ(KernelProbe::readCounter(*kernel), reads + 1);
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_GetArray: Exit(1)"));

  struct Case {
    plat::Variant index;
    const char* name;  // null: nothing
  };
  const Case cases[] = {{plat::Variant(3), "trim_value_3"},
                        {plat::Variant("2"), "trim_value_2"},
                        {plat::Variant(4), "trim_extra"},
                        {plat::Variant(9), nullptr},
                        {plat::Variant::null(), nullptr}};
  for (const Case& c : cases) {
    ComPtr<_CObject> o = kernel->ReadArrayElement(trim.get(), c.index);
    EXPECT_EQ(o ? o->ObjectDefinition()->Name() : std::string("-"), c.name ? c.name : "-");
  }
  EXPECT_FALSE(stored("trim_value_3")->Available());

  ComPtr<_CCollection> info = kernel->GetCollection(def("device_info", ddoKCollectionDef).get());
  ComPtr<_CObject> tag = kernel->ReadCollectionMember(info.get(), plat::Variant("TAG"));
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->ObjectDefinition()->Name(), "tag");
  EXPECT_FALSE(kernel->ReadCollectionMember(info.get(), plat::Variant("tag")));
  EXPECT_THAT(traceLines(), Contains("TraceStack: <Result = Nothing"));
}

// A fill that takes stored objects gets what their fills read, and is kept only where every
// variable it so read has one value. Taking the same stored object again adds nothing, unless
// its fill was filed anew in between.
TEST(FillRecording, TakingAStoredObjectAgainAddsWhatItsFillReadAsFiledNow) {
  using Readings = KernelProbe::Readings;
  const ComPtr<_CDefinition> level = def("level"), range = def("range"), span = def("span");
  const Readings first = {{level.get(), plat::Variant(1)}, {range.get(), plat::Variant("wide")}};
  const Readings same = {{level.get(), plat::Variant(1)}, {range.get(), plat::Variant("wide")}};
  const Readings other = {{level.get(), plat::Variant(2)}};
  const Readings more = {{level.get(), plat::Variant(1)}, {span.get(), plat::Variant(4.5)}};
  const Readings nan = {{level.get(), plat::Variant(std::nan(""))}};
  // A value that compares with nothing, itself included: read again it counts as another.
  const Readings array = {{level.get(), plat::Variant::array(plat::VT_I4, 0, 2)}};
  struct Case {
    const char* what;
    const Readings* before;  // null: an incomplete fill
    const Readings* after;   // filed anew between the takes (null: not filed anew)
    bool filedAnew;
    bool complete;
    std::size_t reads;
  };
  const Case cases[] = {
      {"taken twice", &first, nullptr, false, true, 2},
      {"filed anew alike", &first, &same, true, true, 2},
      {"filed anew with another value", &first, &other, true, false, 2},
      {"filed anew reading more", &first, &more, true, true, 3},
      {"filed anew incomplete", &first, nullptr, true, false, 2},
      {"a value that is not a number", &nan, nullptr, false, true, 1},
      {"an array value", &array, nullptr, false, false, 1},
      {"incomplete", nullptr, nullptr, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComPtr<CHARTKernel> kernel = plat::makeObject<CHARTKernel>();
    KernelProbe::fileFill(*kernel, "trim_points", c.before);
    const KernelProbe::Recorded r = KernelProbe::record(*kernel, [&] {
      KernelProbe::takeStored(*kernel, "trim_points");
      if (c.filedAnew) KernelProbe::fileFill(*kernel, "trim_points", c.after);
      KernelProbe::takeStored(*kernel, "trim_points");
      KernelProbe::takeStored(*kernel, "trim_points");
    });
    EXPECT_EQ(r.complete, c.complete);
    EXPECT_EQ(r.reads, c.reads);
  }
}

}  // namespace
}  // namespace kernel_tests
