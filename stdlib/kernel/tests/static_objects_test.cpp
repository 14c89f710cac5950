// Static objects: detection while computing, recording once, and the filing of static refresh
// and unit relations under the variables that trigger them.
#include <algorithm>

#include "stdlib/kernel/tests/kernel_fixture.h"

namespace kernel_tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class StaticObjectTest : public KernelTest {
 protected:
  void SetUp() override {
    initialize();
    kernel->AutoDetectStaticObjects(true);
  }
  std::shared_ptr<plat::Collection> staticObjects() {
    return plat::query<VXRHCRVH__000Vav::_CDDWorkerDB>(db.get())->StaticObjects();
  }
  std::vector<std::string> staticNames() {
    std::vector<std::string> out;
    for (const plat::Variant& v : staticObjects()->Items()) out.push_back(v.str());
    return out;
  }
  bool inRelationList(std::string_view name, enumDDObjectKind kind) {
    return KernelProbe::relationList(*kernel)->FindFirst(def(name, kind).get()) > 0;
  }
  std::vector<std::string> filedUnder(std::string_view variable) {
    std::vector<std::string> out;
    if (_CDefinitionSet* set = KernelProbe::staticRelationsOf(*kernel, variable))
      for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Name());
    return out;
  }
};

TEST_F(StaticObjectTest, AFillThatReadsNothingIsRecordedOnce) {
  kernel->GetVariable(def("tag").get());
  kernel->GetCommand(def("read_tag", ddoKCommandDef).get());
  kernel->GetMethod(def("method_calibrate", ddoKMethodDef).get());
  db->SetVariableAvailable(def("tag").get(), true);  // a value change, no new record
  kernel->GetVariable(def("tag").get());
  EXPECT_THAT(staticNames(), ElementsAre("tag", "read_tag", "method_calibrate"));
}

TEST_F(StaticObjectTest, AFillThatReadsAVariableIsNotStatic) {
  kernel->GetVariable(def("limit").get());  // its validity reads "mode" through the kernel
  EXPECT_THAT(staticNames(), Not(Contains("limit")));
}

TEST_F(StaticObjectTest, WithoutOptimisingStaticRelationsStayInTheList) {
  kernel->ExecuteRelations(def("mode").get());
  EXPECT_THAT(staticNames(), Contains("refresh_mode"));
  EXPECT_TRUE(inRelationList("refresh_mode", ddoKRefreshDef));
}

TEST_F(StaticObjectTest, OptimisedRelationsAreFiledUnderTheirVariablesAndLeaveTheList) {
  kernel->OptimizeStaticRelations(true);
  kernel->ExecuteRelations(def("mode").get());
  kernel->ExecuteRelations(def("pv_unit").get());
  EXPECT_FALSE(inRelationList("refresh_mode", ddoKRefreshDef));
  EXPECT_FALSE(inRelationList("unit_pv", ddoKUnitDef));
  EXPECT_THAT(filedUnder("mode"), ElementsAre("refresh_mode"));
  EXPECT_THAT(filedUnder("PV_UNIT"), ElementsAre("unit_pv"));
  // The filed relations still run for their variable.
  tracer()->clear();
  kernel->ExecuteRelations(def("mode").get());
  bool refreshRan = false;
  for (const std::string& line : traceLines())
    refreshRan |= line.find("IDDKernel_ExecuteRefresh") != std::string::npos;
  EXPECT_TRUE(refreshRan);
}

TEST_F(StaticObjectTest, PresetNamesAreNotRecordedAgainNorTheirRelationsMoved) {
  kernel->OptimizeStaticRelations(true);
  for (const char* name : {"tag", "refresh_mode"})
    staticObjects()->Add(plat::Variant(name), plat::Variant(name));
  kernel->GetVariable(def("tag").get());
  kernel->ExecuteRelations(def("mode").get());
  EXPECT_TRUE(inRelationList("refresh_mode", ddoKRefreshDef));
  EXPECT_TRUE(filedUnder("mode").empty());
  const std::vector<std::string> names = staticNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "tag"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "refresh_mode"), 1);
}

}  // namespace
}  // namespace kernel_tests
