// One page item brought up to date with a DD object, its state tooltip, the focus on the first
// usable item and the edited value handed back.
#include <gtest/gtest.h>

#include "platform/win/win.h"
#include "stdctrl/tools/tests/tools_fixture.h"
#include "stdctrl/tools/tools_module.h"
#include "stdctrl/tools/value_settings.h"
#include "testing/doubles/recording_gui_control.h"
#include "testing/error_of.h"

namespace tools_tests {
namespace {

namespace tm = VXRHCRVH__000Ctrl::ToolsModule;
namespace vxr = VXRControls;
using vxr::_clsVXRAction;
using vxr::_clsVXRParam;

ComPtr<_CObject> tagObject(plat::Unknown* item) {
  return plat::query<_CObject>(ToolsPageItem(item).Tag().objectPtr());
}

// A float variable that is valid, writable, checked and available, its value in range.
ComPtr<_CVariable> plainFloat(std::string_view name, double value = 1.5) {
  ComPtr<_CVariable> v = variableOf(name, ddvTFloat);
  v->Handling(ddvhTWrite, true);
  v->IsChecked(true);
  v->Available(true);
  v->Value(Variant(value));
  v->Label("Damping|de|Dämpfung");
  return v;
}

ComPtr<_CObject> actionObject(enumDDObjectKind kind, std::string_view name, std::string_view label,
                              bool valid = true) {
  ComPtr<_CDefinition> d = definitionOf(name, kind);
  if (kind == ddoKMenuDef) {
    auto m = create<_CMenu>();
    m->Definition(d.get());
    m->Label(label);
    return m->MakeObject();
  }
  if (kind == ddoKEditDisplayDef) {
    auto e = create<_CEditDisplay>();
    e->Definition(d.get());
    e->Label(label);
    return e->MakeObject();
  }
  auto m = create<_CMethod>();
  m->Definition(d.get());
  m->Label(label);
  m->Validity(valid);
  return m->MakeObject();
}

class ToolsRefresh : public HostedStackTest {
 protected:
  ToolsRefresh() { page = addPage("settings_menu", menuExtra("settings_menu")); }
  ComPtr<_clsVXRParam> parameter(std::string_view name) {
    return page->Items()->AddParameter(tm::MenuItemKey(name, ++count_), vxr::vxrTypeDouble);
  }
  ComPtr<_clsVXRAction> action(std::string_view name, vxr::ddtypeAction type) {
    return page->Items()->AddAction(tm::MenuItemKey(name, ++count_), type);
  }
  // The user selects the item's whole value and types text over it.
  void typeInto(_clsVXRParam* item, std::string_view text) {
    plat::callByName(item->Control().get(), "SetFocus");
    ui.pump();
    editOf(item)->SetSelection(0, -1);
    ui.type(text);
    ui.pump();
  }
  void refresh(_clsVXRParam* item, _CVariable* v, bool force = false,
               VXRHCRVH__000Vav::IGuiCtrl* gui = nullptr) {
    tm::RefreshItem(item, v->MakeObject().get(), gui, force);
  }

  ComPtr<vxr::_VXRDisplay> page;
  int count_ = 0;
};

TEST_F(ToolsRefresh, ActionsTakeCaptionVisibilityAndEnabledState) {
  struct Case {
    enumDDObjectKind kind;
    vxr::ddtypeAction type;
    std::string_view label;
    bool valid;
    vxr::vxrActionState state;
    std::string caption;
    bool visible, enabled;
  };
  const Case cases[] = {
      {ddoKMenuDef, vxr::ddtypeMenu, "Setup|de|Einstellungen", true, vxr::vxrActStateNormal,
       "Setup", true, true},
      // No accelerator is formed, and no ampersand doubled, in an action's caption.
      {ddoKMenuDef, vxr::ddtypeMenu, "Trim && zero", true, vxr::vxrActStateNormal, "Trim && zero",
       true, true},
      {ddoKEditDisplayDef, vxr::ddtypeEditBox, "Range", true, vxr::vxrActStateReadOnly, "Range",
       true, false},
      {ddoKMethodDef, vxr::ddtypeMethod, "Calibrate", true, vxr::vxrActStateNormal, "Calibrate",
       true, true},
      {ddoKMethodDef, vxr::ddtypeMethod, "Calibrate", false, vxr::vxrActStateNormal, "Calibrate",
       false, true},
  };
  for (const Case& c : cases) {
    ComPtr<_clsVXRAction> item = action("action", c.type);
    item->ActionState(c.state);
    ComPtr<_CObject> object = actionObject(c.kind, "action", c.label, c.valid);
    tm::RefreshItem(item.get(), object.get(), nullptr, false);
    EXPECT_EQ(menuItemOf(item.get())->Caption(), c.caption);
    EXPECT_EQ(visible(item.get()), c.visible) << c.caption;
    EXPECT_EQ(menuItemOf(item.get())->Enabled(), c.enabled) << c.caption;
    EXPECT_TRUE(tagObject(item.get())->Compare(object.get()));
  }
}

TEST_F(ToolsRefresh, UnchangedUnavailableVariableIsSkippedUnlessForced) {
  ComPtr<_clsVXRParam> item = parameter("damping");
  ComPtr<_CVariable> v = plainFloat("damping", 1.5);
  v->Available(false);
  refresh(item.get(), v.get());
  const Variant firstTag = item->Tag();
  editOf(item.get())->LabelText("typed over");
  refresh(item.get(), v.get());
  EXPECT_EQ(editOf(item.get())->LabelText(), "typed over");
  EXPECT_TRUE(item->Tag().identical(firstTag));  // not even the Tag changes
  refresh(item.get(), v.get(), true);
  EXPECT_EQ(editOf(item.get())->LabelText(), "Damping");
  EXPECT_FALSE(item->Tag().identical(firstTag));
  // An available variable is refreshed every time.
  v->Available(true);
  refresh(item.get(), v.get());
  editOf(item.get())->LabelText("typed over");
  refresh(item.get(), v.get());
  EXPECT_EQ(editOf(item.get())->LabelText(), "Damping");
}

TEST_F(ToolsRefresh, PendingUserInputKeptUnlessForced) {
  ComPtr<_clsVXRParam> item = parameter("damping");
  ComPtr<_CVariable> v = plainFloat("damping", 1.5);
  refresh(item.get(), v.get());
  typeInto(item.get(), "7.25");
  ComPtr<vxr::_VXREdit> edit = editOf(item.get());
  ASSERT_TRUE(edit->ValueChanged());
  ASSERT_TRUE(item->ParamState() & vxr::vxrStateChanged);
  ComPtr<_CVariable> newer = plainFloat("damping", 3.0);
  const Variant oldTag = item->Tag();
  refresh(item.get(), newer.get());
  EXPECT_EQ(edit->ValueText(), "7.25");
  EXPECT_FALSE(item->Tag().identical(oldTag));
  EXPECT_EQ(tagObject(item.get())->MakeVariable()->Value().toR8(), 3.0);
  refresh(item.get(), newer.get(), true);
  EXPECT_EQ(edit->Value().toR8(), 3.0);
}

TEST_F(ToolsRefresh, StateWordKeepsMarkerAndErrorBitAndComputesTheRest) {
  auto gui = plat::makeObject<testing_support::RecordingGuiControl>(testing_support::kGuiCtrl);
  ComPtr<VXRHCRVH__000Vav::IGuiCtrl> offline = plat::query<VXRHCRVH__000Vav::IGuiCtrl>(gui.get());
  offline->IsOnline(false);
  struct Case {
    std::string_view name;
    std::function<void(_CVariable*)> change;
    std::int32_t before;
    VXRHCRVH__000Vav::IGuiCtrl* gui;
    std::int32_t after;
  };
  using namespace VXRControls;
  const std::int32_t marker = tm::kReadOnlyMarker;
  const auto none = [](_CVariable*) {};
  const Case cases[] = {
      {"plain", none, 0, nullptr, 0},
      {"computed bits dropped", none,
       vxrStateChanged | vxrStateDataDirty | vxrStateNeeded | vxrStateRangeError, nullptr, 0},
      {"error bit kept", none, vxrStateError, nullptr, vxrStateError},
      {"bits from 1024 up kept", none, 1024 | 4096, nullptr, 1024 | 4096},
      {"marker keeps read-only", none, marker, nullptr, marker | vxrStateReadOnly},
      {"to be written", [](_CVariable* v) { v->ToBeWritten(true); }, 0, nullptr,
       vxrStateChanged | vxrStateDataDirty},
      {"error code", [](_CVariable* v) { v->ErrorCode(3); }, 0, nullptr, vxrStateOtherError},
      {"error code while to be written",
       [](_CVariable* v) {
         v->ErrorCode(3);
         v->ToBeWritten(true);
       },
       0, nullptr, vxrStateChanged | vxrStateDataDirty},
      {"not checked", [](_CVariable* v) { v->IsChecked(false); }, 0, nullptr, vxrStateNeeded},
      {"unavailable", [](_CVariable* v) { v->Available(false); }, 0, nullptr, vxrStateNeeded},
      {"unavailable local",
       [](_CVariable* v) {
         v->Available(false);
         v->Class()->ClassInfo(ddvCLocal, true);
       },
       0, nullptr, 0},
      {"read only", [](_CVariable* v) { v->Handling(ddvhTWrite, false); }, 0, nullptr,
       vxrStateReadOnly},
      {"dynamic offline", [](_CVariable* v) { v->Class()->ClassInfo(ddvCDynamic, true); }, 0,
       offline.get(), vxrStateDynamic | vxrStateDynOffline},
      {"dynamic without a control", [](_CVariable* v) { v->Class()->ClassInfo(ddvCDynamic, true); },
       0, nullptr, vxrStateDynamic},
  };
  for (const Case& c : cases) {
    ComPtr<_CVariable> v = plainFloat("damping");
    c.change(v.get());
    EXPECT_EQ(tm::refreshedParamState(c.before, v.get(), c.gui, false, false), c.after) << c.name;
  }
}

TEST_F(ToolsRefresh, ReadOnlyMarkerSurvivesEveryRefresh) {
  ComPtr<_clsVXRParam> item = parameter("damping");
  item->ParamState(vxr::vxrStateReadOnly | tm::kReadOnlyMarker);
  ComPtr<_CVariable> v = plainFloat("damping");
  for (int i = 0; i < 2; ++i) {
    refresh(item.get(), v.get(), true);
    EXPECT_EQ(item->ParamState(), vxr::vxrStateReadOnly | tm::kReadOnlyMarker);
    EXPECT_TRUE(editOf(item.get())->Locked());
  }
  // Marked to be written: changed and data-dirty show beside the marker.
  v->ToBeWritten(true);
  refresh(item.get(), v.get(), true);
  EXPECT_EQ(item->ParamState(), vxr::vxrStateReadOnly | tm::kReadOnlyMarker | vxr::vxrStateChanged |
                                    vxr::vxrStateDataDirty);
}

TEST_F(ToolsRefresh, TheValueShownKeepsTheComputedStateAndItsTooltip) {
  struct Case {
    std::string_view name;
    std::function<void(_CVariable*)> change;
    std::int32_t state;
    std::string tip;
  };
  const Case cases[] = {
      {"plain", [](_CVariable*) {}, 0, "click the icon or press <F1>"},
      {"to be written", [](_CVariable* v) { v->ToBeWritten(true); },
       vxr::vxrStateChanged | vxr::vxrStateDataDirty, "value changed by user"},
      {"dynamic and to be written",
       [](_CVariable* v) {
         v->ToBeWritten(true);
         v->Class()->ClassInfo(ddvCDynamic, true);
       },
       vxr::vxrStateChanged | vxr::vxrStateDataDirty | vxr::vxrStateDynamic,
       "value changed by user"},
  };
  ComPtr<_clsVXRParam> item = parameter("damping");
  double value = 1;
  for (const Case& c : cases) {
    ComPtr<_CVariable> v = plainFloat("damping", ++value);
    c.change(v.get());
    refresh(item.get(), v.get(), true);
    EXPECT_EQ(editOf(item.get())->Value().toR8(), value) << c.name;
    EXPECT_EQ(item->ParamState(), c.state) << c.name;
    EXPECT_EQ(editOf(item.get())->Icon2ToolTip(), c.tip) << c.name;
  }
}

TEST_F(ToolsRefresh, EditDisplayAndReviewPagesMarkDifferently) {
  ComPtr<_CVariable> unavailable = plainFloat("damping");
  unavailable->Available(false);
  ComPtr<vxr::_VXRDisplay> display = addPage("edit_settings", editDisplayExtra("edit_settings"));
  ComPtr<_clsVXRParam> onDisplay =
      display->Items()->AddParameter(tm::EditItemKey("damping", 1), vxr::vxrTypeDouble);
  refresh(onDisplay.get(), unavailable.get());
  EXPECT_EQ(onDisplay->ParamState(), 0);
  unavailable->IsChecked(false);
  refresh(onDisplay.get(), unavailable.get(), true);
  EXPECT_EQ(onDisplay->ParamState(), vxr::vxrStateNeeded);

  ComPtr<vxr::_VXRDisplay> review = addPage("review_menu", menuExtra("review_menu", true));
  ComPtr<_clsVXRParam> reviewed =
      review->Items()->AddParameter(tm::MenuItemKey("damping", 1), vxr::vxrTypeDouble);
  refresh(reviewed.get(), plainFloat("damping").get());
  EXPECT_EQ(reviewed->ParamState(), vxr::vxrStateReadOnly);
}

TEST_F(ToolsRefresh, TextsOfTheVariable) {
  LanguageScope german("|de");
  ComPtr<_clsVXRParam> item = parameter("damping");
  ComPtr<_CVariable> v = plainFloat("damping");
  v->Label("Level & flow|de|Füllstand & Fluss");
  v->ConstantUnit("  s|de|  Sek ");
  const std::string fifty(50, 'h');
  struct Case {
    std::string help, tip;
  };
  const Case cases[] = {{fifty, fifty}, {fifty + "i", fifty + " ..."}, {"short", "short"}};
  for (const Case& c : cases) {
    v->Help(c.help);
    refresh(item.get(), v.get());
    EXPECT_EQ(editOf(item.get())->ValueToolTip(), c.tip);
  }
  ComPtr<vxr::_VXREdit> edit = editOf(item.get());
  EXPECT_EQ(edit->LabelText(), "Füllstand && Fluss");
  EXPECT_EQ(edit->UnitText(), "Sek");
  EXPECT_TRUE(edit->UnitVisible());
  EXPECT_EQ(edit->Font()->Charset(), 0);
  v->VariableUnit("mbar");
  refresh(item.get(), v.get());
  EXPECT_EQ(edit->UnitText(), "mbar");
  LanguageScope russian("|ru");
  refresh(item.get(), v.get());
  EXPECT_EQ(edit->Font()->Charset(), 204);
}

TEST_F(ToolsRefresh, ValidityDecidesVisibility) {
  ComPtr<_clsVXRParam> item = parameter("damping");
  ComPtr<_CVariable> v = plainFloat("damping");
  refresh(item.get(), v.get());
  EXPECT_TRUE(visible(item.get()));
  v->Validity(false);
  refresh(item.get(), v.get());
  EXPECT_FALSE(visible(item.get()));
}

TEST_F(ToolsRefresh, KindOutsideTheTableKeepsTheValueSettings) {
  ComPtr<_clsVXRParam> item = parameter("damping");
  ComPtr<_CVariable> v = plainFloat("damping", 2.5);
  refresh(item.get(), v.get());
  ComPtr<_CVariable> odd = create<_CVariable>();
  odd->Definition(definitionOf("damping", ddoKVariableDef).get());
  odd->TypeInfo(create<_CType>().get());
  odd->Validity(true);
  odd->Label("Odd");
  odd->Value(Variant(9));
  tm::RefreshItem(item.get(), odd->MakeObject().get(), nullptr, true);
  ComPtr<vxr::_VXREdit> edit = editOf(item.get());
  EXPECT_EQ(edit->LabelText(), "Odd");
  EXPECT_EQ(edit->ValueType(), vxr::vxrTypeDouble);
  EXPECT_EQ(edit->Value().toR8(), 2.5);
}

// ---- state tooltips ------------------------------------------------------------------------

TEST_F(ToolsRefresh, StateTooltipsInEnglishAndGerman) {
  using namespace VXRControls;
  struct Case {
    std::string_view language;
    std::int32_t state;
    std::string tip;
  };
  const Case cases[] = {
      {"", vxrStateChanged | vxrStateReadOnly, "value changed by user"},
      {"|de", vxrStateChanged | vxrStateReadOnly, "Der Wert wurde geändert"},
      {"", 0, "click the icon or press <F1>"},
      {"", vxrStateDynamic | vxrStateInitValue, "dynamic value"},
      {"|de", vxrStateNeeded | vxrStateDynamic, "Eingabe erforderlich"},
      {"", vxrStateInitValue | vxrStateReadOnly, "initial value"},
      {"|de", vxrStateReadOnly, "Der Wert ist gesperrt"},
      {"", vxrStateRangeError | vxrStateOtherError, "range check failed ( 0.. 100)"},
      {"|de", vxrStateRangeError, "Bereichsverletzung ( 0.. 100)"},
      {"", vxrStateOtherError | vxrStateDataDirty, "specific error"},
  };
  ComPtr<_clsVXRParam> item = parameter("damping");
  ComPtr<vxr::_VXREdit> edit = editOf(item.get());
  edit->ValueRule(" 0.. 100");
  for (const Case& c : cases) {
    LanguageScope language(c.language);
    item->ParamState(c.state);
    tm::SetParamStateToolTip(item.get());
    EXPECT_EQ(edit->Icon2ToolTip(), c.tip);
  }
  EXPECT_EQ(item->ParamState(), vxrStateDataDirty);  // other-error cleared with data-dirty
}

TEST_F(ToolsRefresh, ValueErrorsChooseBeforeTheStateBits) {
  ComPtr<_clsVXRParam> item = parameter("damping");
  ComPtr<vxr::_VXREdit> edit = editOf(item.get());
  refresh(item.get(), plainFloat("damping").get());
  edit->ValueRule(" 0.. 100");
  struct Case {
    std::string typed, tip;
  };
  const Case cases[] = {{"250", "range check failed ( 0.. 100)"}, {"abc", "data type error"}};
  for (const Case& c : cases) {
    edit->ValueText(c.typed);
    ui.pump();
    item->ParamState(vxr::vxrStateChanged);
    tm::SetParamStateToolTip(item.get());
    EXPECT_EQ(edit->Icon2ToolTip(), c.tip) << c.typed;
  }
}

// ---- focus -----------------------------------------------------------------------------------

TEST_F(ToolsRefresh, FocusGoesToTheFirstUsableItem) {
  ComPtr<_CVariable> invalid = plainFloat("damping");
  invalid->Validity(false);
  ComPtr<_clsVXRParam> first = parameter("damping");
  refresh(first.get(), invalid.get());
  ComPtr<_clsVXRParam> unbound = parameter("loose");
  ComPtr<_clsVXRAction> sub = action("settings_menu", vxr::ddtypeMenu);
  tm::RefreshItem(sub.get(), actionObject(ddoKMenuDef, "settings_menu", "Settings").get(), nullptr,
                  false);
  ui.pump();
  tm::FocusFirstValidItem(page.get());
  ui.pump();
  EXPECT_EQ(page->GetActiveItem(false), 3);
}

TEST_F(ToolsRefresh, FocusStaysWithoutAUsableItem) {
  ComPtr<_CVariable> invalid = plainFloat("damping");
  invalid->Validity(false);
  ComPtr<_clsVXRParam> usable = parameter("limit");
  refresh(usable.get(), plainFloat("limit").get());
  ComPtr<_clsVXRParam> first = parameter("damping");
  ComPtr<_clsVXRParam> second = parameter("damping");
  refresh(first.get(), invalid.get());
  refresh(second.get(), invalid.get());
  plat::callByName(usable->Control().get(), "SetFocus");
  ui.pump();
  ComPtr<vxr::_VXRDisplay> invalidOnly = addPage("service_menu", menuExtra("service_menu"));
  ComPtr<_clsVXRParam> third =
      invalidOnly->Items()->AddParameter(tm::MenuItemKey("damping", 1), vxr::vxrTypeDouble);
  refresh(third.get(), invalid.get());
  const plat::HWND before = plat::GetFocus();
  tm::FocusFirstValidItem(invalidOnly.get());
  ui.pump();
  EXPECT_EQ(plat::GetFocus(), before);
}

// ---- edited values ---------------------------------------------------------------------------

TEST_F(ToolsRefresh, EditedValueOnlyOfTheBoundObjectWhenChanged) {
  ComPtr<_clsVXRParam> item = parameter("damping");
  ComPtr<_CVariable> v = plainFloat("damping", 2.0);
  v->TypeInfo(variableOf("damping", ddvTFloat, 4, 0.1)->TypeInfo().get());
  refresh(item.get(), v.get());
  ComPtr<vxr::_VXREdit> edit = editOf(item.get());
  ComPtr<_CObject> damping = v->MakeObject();
  EXPECT_TRUE(tm::GetObjectValue(item.get(), damping.get()).isNull());  // unchanged
  typeInto(item.get(), "25");
  EXPECT_DOUBLE_EQ(tm::GetObjectValue(item.get(), damping.get()).toR8(), 250.0);
  // Another object, even with the edit changed.
  EXPECT_TRUE(tm::GetObjectValue(item.get(), plainFloat("limit")->MakeObject().get()).isNull());
  // No item: the one being committed.
  EXPECT_TRUE(tm::GetObjectValue(nullptr, damping.get()).isNull());
  tm::CommittingParam(item.get());
  EXPECT_DOUBLE_EQ(tm::GetObjectValue(nullptr, damping.get()).toR8(), 250.0);
  tm::CommittingParam(nullptr);
  // An item in an error state gives Null.
  item->ParamState(vxr::vxrStateRangeError);
  EXPECT_TRUE(tm::GetObjectValue(item.get(), damping.get()).isNull());
}

}  // namespace
}  // namespace tools_tests

namespace tools_tests {
namespace {

// ---- a page's entries as the module drives them ---------------------------------------------

class ToolsPageEntries : public HostedStackTest {};

TEST_F(ToolsPageEntries, AnEntryAnsweredByItemServesAsSelectorAndInsertPosition) {
  ComPtr<VXRControls::_VXRDisplay> page = addPage("settings_menu", menuExtra("settings_menu"));
  VXRControls::_clsVXRCollection* items = page->Items();
  items->AddParameter("mode^I0001", VXRControls::vxrTypeDouble);
  items->AddAction("sub^I0002", VXRControls::ddtypeMenu);
  items->AddParameter("limit^I0003", VXRControls::vxrTypeDouble);
  ComPtr<plat::Unknown> mode = items->Item(Variant(1));
  ComPtr<plat::Unknown> menu = items->Item(Variant("SUB^I0002"));
  ComPtr<plat::Unknown> limit = items->Item(Variant(3));
  EXPECT_EQ(items->GetIndexOf(Variant(menu)), 2);
  items->AddParameter("new^I0004", VXRControls::vxrTypeDouble, Variant(limit));
  EXPECT_EQ(keyOf(items->Item(Variant(3)).get()), "new^I0004");
  items->Remove(Variant(mode));
  EXPECT_EQ(items->Count(), 3);
  EXPECT_EQ(keyOf(items->Item(Variant(1)).get()), "sub^I0002");
  EXPECT_EQ(items->PositionsWithPrefix("LIMIT^I"), std::vector<std::int32_t>{3});
  // Each entry answers its own kind only.
  EXPECT_TRUE(ToolsPageItem(limit.get()).param);
  EXPECT_FALSE(ToolsPageItem(limit.get()).action);
  EXPECT_TRUE(ToolsPageItem(menu.get()).action);
  EXPECT_FALSE(ToolsPageItem(menu.get()).param);
}

TEST_F(ToolsPageEntries, AnObjectOfTheOtherKindIsRefusedAndTheTagKept) {
  ComPtr<VXRControls::_VXRDisplay> page = addPage("settings_menu", menuExtra("settings_menu"));
  ComPtr<VXRControls::_clsVXRParam> parameter =
      page->Items()->AddParameter("calibrate^I0001", VXRControls::vxrTypeDouble);
  ComPtr<VXRControls::_clsVXRAction> menu =
      page->Items()->AddAction("damping^I0002", VXRControls::ddtypeMenu);
  ComPtr<_CObject> method = actionObject(ddoKMethodDef, "calibrate", "Calibrate");
  ComPtr<_CObject> variable = plainFloat("damping")->MakeObject();
  struct Case {
    plat::Unknown* item;
    _CObject* object;
  };
  const Case cases[] = {{parameter.get(), method.get()}, {menu.get(), variable.get()}};
  for (const Case& c : cases) {
    EXPECT_EQ(testing_support::errorOf([&] { tm::RefreshItem(c.item, c.object, nullptr, true); }),
              plat::rt::TypeMismatch);
    EXPECT_FALSE(tagObject(c.item));
  }
  // Something that is no entry of a page at all.
  EXPECT_EQ(
      testing_support::errorOf([&] { tm::RefreshItem(page.get(), variable.get(), nullptr, true); }),
      plat::rt::TypeMismatch);
}

}  // namespace
}  // namespace tools_tests
