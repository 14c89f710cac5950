// The objects of an edit display page written into the worker database, to the device where
// marked, and shown again.
#include <gtest/gtest.h>

#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/data_extensions.h"
#include "interfaces/library/gui_manager_class.h"
#include "stdctrl/tools/tests/component_model_fixture.h"
#include "stdctrl/tools/tools_module.h"
#include "testing/library_component_model.h"
#include "testing/test_driver/test_driver.h"

namespace tools_tests {
namespace {

namespace tm = VXRHCRVH__000Ctrl::ToolsModule;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToolsCommitEditDisplay : public HostedStackTest {
 protected:
  ToolsCommitEditDisplay() {
    manager()->RegisterCtrl(shows.get());
    library.kernelExtension(recorder.get());
    recorder->onCall([this] { log.push_back(recorder->calls().back()); });
  }
  ~ToolsCommitEditDisplay() override {
    manager()->UnregisterCtrl(shows.get());
    library.kernelExtension(nullptr);
  }
  ComPtr<VXRHCRVH__000Vav::_CDDDTMGUI> manager() {
    return plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(model->DDGUI().get());
  }
  ComPtr<_CObject> stored(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
    return model->DDWorkerDB()->ReadObject(definitionOf(name, kind).get());
  }
  // The edit display "edit_range" as its page holds it: every item's object from the worker
  // database, the user's edits made on them.
  ComPtr<_CEditDisplay> editedRange() {
    ComPtr<_CEditDisplay> display =
        model->DDKernel()->GetEditDisplay(definitionOf("edit_range", ddoKEditDisplayDef).get());
    ComPtr<_CEditDisplayItemList> items = display->EditItems();
    items->Item(Variant(1))->obj(stored("mode").get());
    // The relation with its members, as the kernel computes it.
    ComPtr<_CEditDisplayItem> relationItem = items->Item(Variant(2));
    relationItem->obj(
        model->DDKernel()->GetWriteAsOne(relationItem->Definition().get())->MakeObject().get());
    ComPtr<_CVariable> mode = items->Item(Variant(1))->obj()->MakeVariable();
    mode->Value(Variant(1));
    mode->ToBeWritten(true);
    ComPtr<_CWriteAsOne> range = items->Item(Variant(2))->obj()->MakeWriteAsOne();
    range->InProgress(true);
    ComPtr<_CVariableItemList> members = range->Modified();
    for (std::int32_t m = 1; m <= members->Count(); ++m) {
      ComPtr<_CVariableItem> member = members->Item(Variant(m));
      ComPtr<_CVariable> v = stored(member->Definition()->Name())->MakeVariable();
      v->Value(Variant(m == 1 ? 7.0 : 0.5));
      v->IsChecked(false);
      member->Variable(v.get());
    }
    return display;
  }
  void commitPage() {
    if (stack->Count() == 0) addPage("edit_range", Variant(ComPtr<plat::Unknown>(editedRange())));
    tm::CommitEditDisplay(model.get(), stack.get(), 1);
  }

  testing_support::LibraryComponentModel library{testing_support::kTestDriverDataModel};
  ComPtr<VXRHartComps::IDDComponents> model = library.model();
  std::vector<std::string> log;
  ComPtr<ShowLog> shows = plat::makeObject<ShowLog>(log);
  ComPtr<testing_support::ScriptedKernel> recorder =
      plat::makeObject<testing_support::ScriptedKernel>();
};

TEST_F(ToolsCommitEditDisplay, WritesEveryObjectThenShowsTheVariables) {
  commitPage();
  EXPECT_THAT(log, ElementsAre("show mode 1", "show limit 7", "show damping 0.5"));
  EXPECT_EQ(stored("mode")->MakeVariable()->Value().toI4(), 1);
  for (const char* member : {"limit", "damping"})
    EXPECT_TRUE(stored(member)->MakeVariable()->IsChecked()) << member;
  ComPtr<_CWriteAsOne> range = stored("woa_range", ddoKWriteAsOneDef)->MakeWriteAsOne();
  EXPECT_TRUE(range->IsComplete());
  EXPECT_FALSE(range->InProgress());
}

TEST_F(ToolsCommitEditDisplay, WritesToTheDeviceOnlyWhileSynchronized) {
  auto extension = plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(model->DDWorkerDB().get());
  extension->IsSynchronized(false);
  commitPage();
  EXPECT_EQ(std::count(log.begin(), log.end(), "WriteVariable mode 1"), 0);
  log.clear();
  extension->IsSynchronized(true);
  commitPage();
  EXPECT_THAT(
      log, ElementsAre("WriteVariable mode 1", "show mode 1", "show limit 7", "show damping 0.5"));
}

}  // namespace
}  // namespace tools_tests
