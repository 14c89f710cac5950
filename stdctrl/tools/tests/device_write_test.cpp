// Writing a committed variable to the device after the variables it relates to.
#include <gtest/gtest.h>

#include "stdctrl/tools/tests/component_model_fixture.h"
#include "stdctrl/tools/tools_module.h"

namespace tools_tests {
namespace {

namespace tm = VXRHCRVH__000Ctrl::ToolsModule;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToolsDeviceWrite : public KernelToolsTest {
 protected:
  ToolsDeviceWrite() { extension()->IsSynchronized(true); }
  // A float variable, marked to be written or not, related to others by name.
  void add(std::string_view name, double value, bool toBeWritten,
           std::vector<std::string_view> related = {}) {
    ComPtr<_CVariable> v = variableOf(name, ddvTFloat);
    v->Value(Variant(value));
    v->ToBeWritten(toBeWritten);
    ComPtr<_CVariableDefinitionSet> set = v->Relations();
    for (std::string_view r : related) {
      auto d = create<_CDefinition>();
      d->Initialize(r, ddoKVariableDef);
      set->Add(d.get());
    }
    db->AddObject(v->MakeObject().get());
  }
  void write(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
    tm::WriteVariableToDevice(model.get(), stored(name, kind).get());
  }
};

TEST_F(ToolsDeviceWrite, RelatedVariablesFirstEachOnce) {
  add("damping", 2.5, true, {"limit", "mode", "pv"});
  add("limit", 20, true, {"alarm"});
  add("alarm", 3, true);
  add("mode", 1, false);            // not marked: not written
  add("pv", 7, true, {"damping"});  // back to the first: a cycle
  write("damping");
  EXPECT_THAT(log, ElementsAre("WriteVariable alarm 3", "WriteVariable limit 20",
                               "WriteVariable pv 7", "WriteVariable damping 2.5"));
}

TEST_F(ToolsDeviceWrite, NothingUnlessSynchronizedAndMarked) {
  add("damping", 2.5, true);
  add("mode", 1, false);
  auto menu = create<_CMenu>();
  auto d = create<_CDefinition>();
  d->Initialize("root_menu", ddoKMenuDef);
  menu->Definition(d.get());
  db->AddObject(menu->MakeObject().get());

  write("mode");
  write("root_menu", ddoKMenuDef);
  extension()->IsSynchronized(false);
  write("damping");
  EXPECT_THAT(log, IsEmpty());
  extension()->IsSynchronized(true);
  write("damping");
  EXPECT_THAT(log, ElementsAre("WriteVariable damping 2.5"));
}

}  // namespace
}  // namespace tools_tests
