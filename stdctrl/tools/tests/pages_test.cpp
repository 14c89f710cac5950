// Pages of a display stack made from the test driver's menus and edit displays.
#include <gtest/gtest.h>

#include "interfaces/hartcomps/workerdb.h"
#include "platform/win/win.h"
#include "stdctrl/tools/tests/tools_fixture.h"
#include "stdctrl/tools/tools_module.h"
#include "testing/error_of.h"
#include "testing/library_component_model.h"
#include "testing/test_driver/test_driver.h"

namespace tools_tests {
namespace {

namespace tm = VXRHCRVH__000Ctrl::ToolsModule;
namespace vxr = VXRControls;
using ::testing::ElementsAre;

class ToolsPages : public HostedStackTest {
 protected:
  ComPtr<_CObject> stored(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
    return model->DDWorkerDB()->ReadObject(definitionOf(name, kind).get());
  }
  // The object a menu entry refers to, as the kernel hands it with a shown menu.
  ComPtr<_CObject> current(_CDefinition* d) {
    VXRHartComps::IDDKernel* k = model->DDKernel().get();
    switch (d->Kind()) {
      case ddoKMenuDef: return k->GetMenu(d)->MakeObject();
      case ddoKEditDisplayDef: return k->GetEditDisplay(d)->MakeObject();
      case ddoKMethodDef: return k->GetMethod(d)->MakeObject();
      case ddoKVariableDef: return k->GetVariable(d)->MakeObject();
      default: return stored(d->Name(), d->Kind());
    }
  }
  ComPtr<_CVariable> variableNow(std::string_view name) {
    return model->DDKernel()->GetVariable(definitionOf(name, ddoKVariableDef).get());
  }
  ComPtr<_CMenu> menu(std::string_view name) {
    ComPtr<_CMenu> m = model->DDKernel()->GetMenu(definitionOf(name, ddoKMenuDef).get());
    ComPtr<_CMenuItemList> entries = m->Items();
    for (std::int32_t i = 1; i <= entries->Count(); ++i) {
      ComPtr<_CMenuItem> entry = entries->Item(Variant(i));
      entry->obj(current(entry->Definition().get()).get());
    }
    return m;
  }
  ComPtr<_CEditDisplay> editDisplay(std::string_view name) {
    VXRHartComps::IDDKernel* k = model->DDKernel().get();
    ComPtr<_CEditDisplay> e = k->GetEditDisplay(definitionOf(name, ddoKEditDisplayDef).get());
    for (ComPtr<_CEditDisplayItemList> list : {e->EditItems(), e->DisplayItems()})
      for (std::int32_t i = 1; i <= list->Count(); ++i) {
        ComPtr<_CEditDisplayItem> entry = list->Item(Variant(i));
        ComPtr<_CDefinition> d = entry->Definition();
        if (d->Kind() != ddoKWriteAsOneDef) {
          entry->obj(variableNow(d->Name())->MakeObject().get());
          continue;
        }
        ComPtr<_CWriteAsOne> relation = k->GetWriteAsOne(d.get());
        ComPtr<_CVariableItemList> members = relation->Modified();
        for (std::int32_t m = 1; m <= members->Count(); ++m)
          members->Item(Variant(m))
              ->Variable(variableNow(members->Item(Variant(m))->Definition()->Name()).get());
        entry->obj(relation->MakeObject().get());
      }
    return e;
  }
  ComPtr<vxr::_VXRDisplay> pageAt(std::int32_t i) {
    return plat::query<vxr::_VXRDisplay>(
        plat::getProperty(stack->Pages(Variant(i)).get(), "Object").objectPtr());
  }
  std::vector<std::string> keys(std::int32_t page) {
    std::vector<std::string> out;
    vxr::_clsVXRCollection* items = pageAt(page)->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i)
      out.push_back(keyOf(items->Item(Variant(i)).get()));
    return out;
  }
  ComPtr<plat::Unknown> itemAt(std::int32_t page, std::int32_t i) {
    return pageAt(page)->Items()->Item(Variant(i));
  }
  // The parameter at a position; null for an action.
  ComPtr<vxr::_clsVXRParam> paramAt(std::int32_t page, std::int32_t i) {
    return plat::query<vxr::_clsVXRParam>(itemAt(page, i));
  }
  ComPtr<vxr::_clsVXRAction> actionAt(std::int32_t page, std::int32_t i) {
    return plat::query<vxr::_clsVXRAction>(itemAt(page, i));
  }
  void show(_CObject* object) {
    std::int16_t flag = 0;
    tm::ShowDDObject(stack.get(), object, nullptr, flag);
  }

  testing_support::LibraryComponentModel library{testing_support::kTestDriverDataModel};
  ComPtr<VXRHartComps::IDDComponents> model = library.model();
};

TEST_F(ToolsPages, FirstMenuWithoutTitleASubMenuGivesTheBottomPageItsTitle) {
  show(menu("root_menu")->MakeObject().get());
  ASSERT_EQ(stack->Count(), 1);
  EXPECT_EQ(pageAt(1)->TitleStyle(), vxr::vxrTitleNone);
  EXPECT_THAT(keys(1), ElementsAre("tag^I0001", "settings_menu^I0002", "edit_settings^I0003",
                                   "method_calibrate^I0004"));
  ComPtr<_CMenu> extra = plat::query<_CMenu>(pageAt(1)->ExtraData().objectPtr());
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->Definition()->Name(), "root_menu");
  EXPECT_TRUE(paramAt(1, 1));
  EXPECT_FALSE(paramAt(1, 2));

  show(menu("settings_menu")->MakeObject().get());
  ASSERT_EQ(stack->Count(), 2);
  EXPECT_EQ(pageAt(1)->TitleStyle(), vxr::vxrTitleStandard);
  EXPECT_THAT(keys(2), ElementsAre("mode^I0001", "damping^I0002", "limit^I0003"));
}

TEST_F(ToolsPages, ShowingTheTopmostMenuAgainRebuildsIt) {
  show(menu("settings_menu")->MakeObject().get());
  editOf(paramAt(1, 2).get())->LabelText("stale");
  show(menu("settings_menu")->MakeObject().get());
  ASSERT_EQ(stack->Count(), 1);
  EXPECT_THAT(keys(1), ElementsAre("mode^I0001", "damping^I0002", "limit^I0003"));
  EXPECT_NE(editOf(paramAt(1, 2).get())->LabelText(), "stale");
}

TEST_F(ToolsPages, AMenuShownBelowTheTopmostPageIsRefused) {
  show(menu("root_menu")->MakeObject().get());
  show(menu("settings_menu")->MakeObject().get());
  EXPECT_EQ(testing_support::errorOf([&] { show(menu("root_menu")->MakeObject().get()); }),
            plat::rt::InvalidCall);
  EXPECT_EQ(stack->Count(), 2);
  EXPECT_THAT(keys(2), ElementsAre("mode^I0001", "damping^I0002", "limit^I0003"));
  EXPECT_EQ(keys(1).size(), 4u);
}

TEST_F(ToolsPages, ReadOnlyEntriesAreMarked) {
  ComPtr<_CMenu> m = menu("root_menu");
  for (std::int32_t i : {1, 4}) m->Items()->Item(Variant(i))->Qualification(ddmiqTReadOnly, true);
  tm::BuildMenuPage(stack.get(), m.get(), nullptr);
  EXPECT_EQ(paramAt(1, 1)->ParamState() & (tm::kReadOnlyMarker | vxr::vxrStateReadOnly),
            tm::kReadOnlyMarker | vxr::vxrStateReadOnly);
  EXPECT_EQ(actionAt(1, 4)->ActionState(), vxr::vxrActStateReadOnly);
  EXPECT_EQ(actionAt(1, 2)->ActionState(), vxr::vxrActStateNormal);
}

TEST_F(ToolsPages, UpdateOfAnUnchangedMenuTouchesNothing) {
  ComPtr<_CMenu> m = menu("settings_menu");
  tm::BuildMenuPage(stack.get(), m.get(), nullptr);
  for (std::int32_t i = 1; i <= 3; ++i) editOf(paramAt(1, i).get())->LabelText("untouched");
  plat::callByName(paramAt(1, 2)->Control().get(), "SetFocus");
  ui.pump();
  const plat::HWND focus = plat::GetFocus();
  EXPECT_FALSE(tm::UpdateMenuPage(stack.get(), m.get(), nullptr));
  for (std::int32_t i = 1; i <= 3; ++i)
    EXPECT_EQ(editOf(paramAt(1, i).get())->LabelText(), "untouched");
  EXPECT_EQ(plat::GetFocus(), focus);
  // Only the topmost page of that menu is updated.
  EXPECT_FALSE(tm::UpdateMenuPage(stack.get(), menu("root_menu").get(), nullptr));
}

TEST_F(ToolsPages, UpdateAddsReplacesAndRemovesItems) {
  tm::BuildMenuPage(stack.get(), menu("root_menu").get(), nullptr);
  // The last two entries gone.
  ComPtr<_CMenu> shorter = menu("root_menu");
  shorter->Items()->Remove(Variant(4));
  shorter->Items()->Remove(Variant(3));
  EXPECT_TRUE(tm::UpdateMenuPage(stack.get(), shorter.get(), nullptr));
  EXPECT_THAT(keys(1), ElementsAre("tag^I0001", "settings_menu^I0002"));
  // The second entry replaced, a third added.
  ComPtr<_CMenu> other = menu("settings_menu");
  other->Definition(definitionOf("root_menu", ddoKMenuDef).get());
  EXPECT_TRUE(tm::UpdateMenuPage(stack.get(), other.get(), nullptr));
  EXPECT_THAT(keys(1), ElementsAre("mode^I0001", "damping^I0002", "limit^I0003"));
  EXPECT_FALSE(tm::UpdateMenuPage(stack.get(), other.get(), nullptr));
}

TEST_F(ToolsPages, CommandEntriesMakeNoItemAndLaterKeysKeepTheirPositions) {
  ComPtr<_CMenu> m = menu("settings_menu");
  auto command = create<_CMenuItem>();
  command->Definition(definitionOf("read_pv", ddoKCommandDef).get());
  m->Items()->Add(command.get(), 2);
  tm::BuildMenuPage(stack.get(), m.get(), nullptr);
  EXPECT_THAT(keys(1), ElementsAre("mode^I0001", "damping^I0003", "limit^I0004"));
  EXPECT_FALSE(tm::UpdateMenuPage(stack.get(), m.get(), nullptr));
  EXPECT_THAT(keys(1), ElementsAre("mode^I0001", "damping^I0003", "limit^I0004"));
}

TEST_F(ToolsPages, WriteAsOneEditDisplayPage) {
  show(menu("root_menu")->MakeObject().get());
  show(editDisplay("edit_triple")->MakeObject().get());
  ASSERT_EQ(stack->Count(), 2);
  EXPECT_THAT(keys(2), ElementsAre("tag^I0001^WAO0001", "mode^I0002^WAO0001",
                                   "damping^I0003^WAO0001", "pv^I0001^DisplayItem"));
  EXPECT_EQ(paramAt(2, 4)->ParamState() & tm::kReadOnlyMarker, 0);
  EXPECT_TRUE(paramAt(2, 4)->ParamState() & vxr::vxrStateReadOnly);
  ComPtr<_CEditDisplay> extra = plat::query<_CEditDisplay>(pageAt(2)->ExtraData().objectPtr());
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->Definition()->Name(), "edit_triple");
  vxr::_clsVXRButtons* buttons = pageAt(2)->Buttons();
  ASSERT_EQ(buttons->Count(), 2);
  ComPtr<vxr::_clsVXRButton> ok = buttons->Item(Variant("bOk"));
  ComPtr<vxr::_clsVXRButton> cancel = buttons->Item(Variant("bCancel"));
  EXPECT_EQ(ok->Tag().toI4(), 1);
  EXPECT_EQ(cancel->Tag().toI4(), 2);
  EXPECT_EQ(plat::getProperty(ok->Control().get(), "Caption").toText(), "OK");
  EXPECT_EQ(plat::getProperty(cancel->Control().get(), "Caption").toText(), "Cancel Method");
  EXPECT_TRUE(plat::getProperty(ok->Control().get(), "Default").toBool());
  // Shown again while it stands: refused, and nothing changes.
  EXPECT_EQ(testing_support::errorOf([&] {
              tm::BuildEditDisplayPage(stack.get(), editDisplay("edit_triple").get(), nullptr);
            }),
            plat::rt::InvalidCall);
  EXPECT_EQ(stack->Count(), 2);
  EXPECT_EQ(keys(2).size(), 4u);
}

TEST_F(ToolsPages, EditDisplayButtonsInGerman) {
  LanguageScope german("|de");
  tm::BuildEditDisplayPage(stack.get(), editDisplay("edit_range").get(), nullptr);
  vxr::_clsVXRButtons* buttons = pageAt(1)->Buttons();
  EXPECT_EQ(plat::getProperty(buttons->Item(Variant(1))->Control().get(), "Caption").toText(),
            "OK");
  EXPECT_EQ(plat::getProperty(buttons->Item(Variant(2))->Control().get(), "Caption").toText(),
            "Abbruch Methode");
  EXPECT_THAT(keys(1), ElementsAre("mode^I0001^EditItem", "limit^I0001^WAO0002",
                                   "damping^I0002^WAO0002", "pv^I0001^DisplayItem"));
}

TEST_F(ToolsPages, AVariableOnTwoPagesIsRefreshedOnBoth) {
  show(menu("settings_menu")->MakeObject().get());
  show(menu("upload_menu")->MakeObject().get());
  ComPtr<_CVariable> damping = variableNow("damping");
  damping->Label("Renamed");
  show(damping->MakeObject().get());
  EXPECT_EQ(editOf(paramAt(1, 2).get())->LabelText(), "Renamed");
  EXPECT_EQ(editOf(paramAt(2, 3).get())->LabelText(), "Renamed");
  damping->Validity(false);
  show(damping->MakeObject().get());
  EXPECT_FALSE(visible(itemAt(1, 2).get()));
  EXPECT_FALSE(visible(itemAt(2, 3).get()));
  EXPECT_TRUE(visible(itemAt(2, 2).get()));
}

// Showing a variable again leaves its items alone only where the item refresh would: the same,
// unavailable variable without force. Every other case refreshes the items on every page, and
// one that turns the variable invalid hides them.
TEST_F(ToolsPages, AVariableShownAgainRefreshesItsItemsUnlessUnchangedAndUnavailable) {
  struct Case {
    const char* name;
    bool available;
    bool force;
    bool renamed;
    bool invalid;
    bool refreshed;
  };
  const Case cases[] = {
      {"unchanged, unavailable", false, false, false, false, false},
      {"unchanged, unavailable, forced", false, true, false, false, true},
      {"unchanged, available", true, false, false, false, true},
      {"renamed, unavailable", false, false, true, false, true},
      {"made invalid, unavailable", false, false, false, true, true},
  };
  show(menu("settings_menu")->MakeObject().get());
  show(menu("upload_menu")->MakeObject().get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A forced show first: both items show the stored variable as this case begins.
    ComPtr<_CVariable> damping = variableNow("damping");
    damping->Available(c.available);
    std::int16_t force = 1;
    tm::ShowDDObject(stack.get(), damping->MakeObject().get(), nullptr, force);
    for (auto [page, at] : {std::pair{1, 2}, std::pair{2, 3}})
      editOf(paramAt(page, at).get())->LabelText("typed over");
    if (c.renamed) damping->Label("Renamed");
    if (c.invalid) damping->Validity(false);
    force = c.force ? 1 : 0;
    tm::ShowDDObject(stack.get(), damping->MakeObject().get(), nullptr, force);
    for (auto [page, at] : {std::pair{1, 2}, std::pair{2, 3}}) {
      EXPECT_EQ(editOf(paramAt(page, at).get())->LabelText() != "typed over", c.refreshed);
      EXPECT_EQ(visible(itemAt(page, at).get()), !c.invalid);
    }
  }
}

TEST_F(ToolsPages, HiddenObjectItemsOnEveryPage) {
  show(menu("settings_menu")->MakeObject().get());
  show(menu("upload_menu")->MakeObject().get());
  ASSERT_TRUE(visible(itemAt(2, 3).get()));
  tm::HideObjectItems(stack.get(), variableNow("damping")->MakeObject().get());
  EXPECT_FALSE(visible(itemAt(1, 2).get()));
  EXPECT_FALSE(visible(itemAt(2, 3).get()));
  EXPECT_TRUE(visible(itemAt(2, 2).get()));
  // Menus are not hidden this way.
  tm::HideObjectItems(stack.get(), menu("settings_menu")->MakeObject().get());
  EXPECT_EQ(stack->Count(), 2);
}

}  // namespace
}  // namespace tools_tests
