// The observe page's configuration dialog driven inside its modal loop: tabs from the valid bars,
// the fields of a record, the reset buttons, the colour dialog, OK, Apply and Cancel.
#include "stdctrl/observe/src/config_form.h"

#include <gtest/gtest.h>

#include "stdctrl/observe/src/bar_holder.h"
#include "stdctrl/observe/src/observe_page.h"
#include "stdctrl/observe/tests/config_form_probe.h"
#include "stdctrl/observe/tests/page_host_fixture.h"
#include "testing/error_of.h"

using namespace VXRHCRVH__000Ctrl;
using namespace VXRHartTypes;
using plat::Variant;

namespace {

class ConfigDialogTest : public page_host::PageHostTest {
 protected:
  ctrlObserve* observe() {
    ctrlObserve* p = page<ctrlObserve>(kObserveProgId);
    p->SetStartMenu("DTM_DynamicParameters");
    p->RefreshAllData();
    // The bars' first values, as the observed-data cycle reads them.
    auto set = create<_CDefinitionSet>();
    p->CollectObservedData(set.get());
    for (std::int32_t i = 1; i <= set->Count(); ++i)
      p->ShowObject(
          emulated.model->DDKernel()->ReadVariable(set->Item(i).get())->MakeObject().get());
    ui.pump();
    return p;
  }
  static frmConfig& dialog() { return frmConfig::instance(); }
  static plat::Unknown* control(std::string_view name) { return dialog().Controls().Item(name); }
  static Variant get(std::string_view name, std::string_view property) {
    return plat::getProperty(control(name), property);
  }
  static void put(std::string_view name, std::string_view property, const Variant& v) {
    plat::putProperty(control(name), property, v);
  }
  void click(std::string_view name) { ui.click(dialog().Controls().windowOf(name)); }
  // Selects a tab as the user does: the tab strip raises its click.
  static void selectTab(std::int32_t index) {
    const Variant tabs = get("tabVariable", "Tabs");
    const Variant tab = plat::callByName(tabs.objectPtr(), "Item", {Variant(index)});
    put("tabVariable", "SelectedItem", tab);
  }
  static std::int32_t tabCount() {
    return plat::getProperty(get("tabVariable", "Tabs").objectPtr(), "Count").toI4();
  }
  // Opens the dialog from the page's button and runs the steps inside its modal loop.
  void configure(ctrlObserve* p, std::function<void()> steps) {
    bool ran = false;
    ui.onNextModal([&](plat::HWND) {
      EXPECT_TRUE(p->LockUpdate()) << "locked while the dialog is open";
      steps();
      ran = true;
    });
    ui.click(p->Controls().windowOf("btConfig"));
    ui.pump();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(p->LockUpdate());
  }
};

TEST_F(ConfigDialogTest, ATabPerValidBarInBarOrderShowingItsRecord) {
  ctrlObserve* p = observe();
  // The second bar's variable turns invalid: it has no tab.
  auto invalid = p->Bars()[1]->CurrentVariable()->GetCopy();
  invalid->Validity(false);
  p->bar(p->Bars()[1]->Index())->RefreshVariable(invalid.get());
  p->Bars()[2]->BarVisible(false);
  configure(p, [&] {
    EXPECT_EQ(dialog().Caption(), "Configure variables");
    ASSERT_EQ(tabCount(), 3);
    const auto& records = dialog().records();
    EXPECT_EQ(records[0].name, "level_value");
    EXPECT_EQ(records[1].name, "pv_analog_value");
    EXPECT_EQ(records[2].name, "ifclvl_value");
    EXPECT_FALSE(records[1].visible) << "a hidden bar keeps its tab";
    EXPECT_EQ(VXRHCRVH__000Ctrl::ConfigFormProbe::currentTab(dialog()), 1);
    EXPECT_EQ(get("txtMinimum", "Text").toText(), "0");
    EXPECT_EQ(get("txtMaximum", "Text").toText(), "10");
    EXPECT_EQ(get("btColor", "BackColor").toI4(), 0x0000FF);
    EXPECT_EQ(get("chkVisible", "Value").toI4(), 1);
    EXPECT_EQ(get("txtHelp", "Text").toText(), records[0].help);
    selectTab(2);
    EXPECT_EQ(get("chkVisible", "Value").toI4(), 0);
    EXPECT_EQ(get("txtMaximum", "Text").toText(), "100");
    click("btCancel");
  });
}

// A metric whose characters are wider than the design's font.
class WideTextMetric final : public plat::TextMetric {
 public:
  std::int32_t lineHeight(const plat::FontSpec&) override { return 14; }
  std::int32_t ascent(const plat::FontSpec&) override { return 11; }
  std::int32_t lineWidth(const plat::FontSpec&, std::string_view line) override {
    return 8 * static_cast<std::int32_t>(plat::characterCount(line));
  }
};

// The dialog opens centred on the page that opens it, with the client area of its design, and
// its labels as wide as their captions in the font it is drawn with, short of their fields.
TEST_F(ConfigDialogTest, OpensCentredOnItsPageAtItsDesignedSizeWithWholeLabels) {
  WideTextMetric wide;
  plat::ScopedTextMetric metric(wide);
  form.Move(150 * 15, 90 * 15, 800 * 15, 600 * 15);
  ctrlObserve* p = observe();
  // The one dialog of the thread may have been made under another metric: its captions are
  // given again as it opens.
  dialog().Load();
  for (const char* label : {"lblMinimum", "lblMaximum", "lblColor"})
    put(label, "Caption", Variant(std::string()));
  configure(p, [&] {
    plat::RECT client{}, shown{}, page{};
    plat::GetClientRect(dialog().hWnd(), &client);
    EXPECT_EQ(client.width(), 375);
    EXPECT_EQ(client.height(), 234);
    plat::GetWindowRect(dialog().hWnd(), &shown);
    plat::GetWindowRect(p->hWnd(), &page);
    EXPECT_NEAR((shown.left + shown.right) / 2, (page.left + page.right) / 2, 1);
    EXPECT_NEAR((shown.top + shown.bottom) / 2, (page.top + page.bottom) / 2, 1);
    plat::ControlHost& c = dialog().Controls();
    const struct {
      const char* label;
      const char* field;  // what lies right of it
    } labels[] = {
        {"lblMinimum", "txtMinimum"}, {"lblMaximum", "txtMaximum"}, {"lblColor", "btColor"}};
    for (const auto& l : labels) {
      SCOPED_TRACE(l.label);
      const std::string caption = get(l.label, "Caption").toText();
      EXPECT_GE(c.Width(l.label), 15.0 * 8 * static_cast<double>(caption.size()));
      EXPECT_LT(c.Left(l.label) + c.Width(l.label), c.Left(l.field));
    }
    click("btCancel");
  });
}

TEST_F(ConfigDialogTest, AChangedFieldIsKeptAcrossTabsAndAFieldThatIsNoNumberKeepsTheNumber) {
  ctrlObserve* p = observe();
  configure(p, [&] {
    put("txtMinimum", "Text", Variant(std::string("-5")));
    put("txtMaximum", "Text", Variant(std::string("abc")));
    selectTab(2);
    selectTab(1);
    EXPECT_EQ(get("txtMinimum", "Text").toText(), "-5");
    EXPECT_EQ(get("txtMaximum", "Text").toText(), "10") << "the record's number";
    click("btOk");
  });
  double low = 0, high = 0;
  p->Bars()[0]->GetRange(low, high);
  EXPECT_EQ(low, -5);
  EXPECT_EQ(high, 10);
}

TEST_F(ConfigDialogTest, AHiddenBarLeavesTheObservedSetAfterOk) {
  ctrlObserve* p = observe();
  const int before = gui->observedChanges;
  configure(p, [&] {
    selectTab(2);
    click("chkVisible");
    EXPECT_EQ(get("chkVisible", "Value").toI4(), 0);
    // The observed-data cycle's objects change nothing while the dialog is open.
    const double shown = p->Bars()[0]->CurrentVariable()->Value().toR8();
    auto moved = p->Bars()[0]->CurrentVariable()->GetCopy();
    moved->Value(Variant(9.0));
    p->ShowObject(moved->MakeObject().get());
    EXPECT_EQ(p->Bars()[0]->CurrentVariable()->Value().toR8(), shown);
    click("btOk");
  });
  EXPECT_FALSE(dialog().Visible());
  EXPECT_FALSE(p->Bars()[1]->BarVisible());
  EXPECT_EQ(p->Controls().Height(p->Bars()[1]->Index()), 0);
  EXPECT_EQ(gui->observedChanges, before + 1);
  auto observed = create<_CDefinitionSet>();
  p->CollectObservedData(observed.get());
  EXPECT_EQ(testing_support::errorOf([&] { observed->FindItem(p->Bars()[1]->Index()); }), 5);
  EXPECT_EQ(observed->Count(), static_cast<std::int32_t>(p->Bars().size()) - 1);
}

// Cancel, by its button or by Esc, closes the dialog and keeps what Apply handed.
TEST_F(ConfigDialogTest, CancelKeepsWhatApplyHanded) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Esc" : "the Cancel button");
    ctrlObserve* p = observe();
    configure(p, [&] {
      ui.prompt().answerWith([](const plat::Prompt& q) {
        EXPECT_EQ(q.kind, plat::PromptKind::Colour);
        EXPECT_EQ(q.colour, 0x0000FFu) << "opens at the bar's colour";
        plat::PromptAnswer a;
        a.colour = 0x123456;
        return a;
      });
      click("btColor");
      EXPECT_EQ(get("btColor", "BackColor").toI4(), 0x123456);
      click("btApply");
      EXPECT_TRUE(dialog().Visible());
      ui.prompt().answerWith([](const plat::Prompt&) {
        plat::PromptAnswer a;
        a.colour = 0x654321;
        return a;
      });
      click("btColor");
      if (byKey)
        ui.key(plat::VK_ESCAPE);
      else
        click("btCancel");
      EXPECT_FALSE(dialog().Visible());
    });
    EXPECT_EQ(p->Bars()[0]->BarColor(), 0x123456);
    host->Controls().Remove("page");
  }
}

TEST_F(ConfigDialogTest, ACancelledColourDialogKeepsTheColour) {
  ctrlObserve* p = observe();
  configure(p, [&] {
    ui.prompt().answer(plat::PromptAnswer(plat::IDCANCEL, ""));
    click("btColor");
    EXPECT_EQ(get("btColor", "BackColor").toI4(), 0x0000FF);
    click("btOk");
  });
  EXPECT_EQ(p->Bars()[0]->BarColor(), 0x0000FF);
}

TEST_F(ConfigDialogTest, TheResetButtonsWriteTheDefaultRangeIntoTheFieldsOnly) {
  ctrlObserve* p = observe();
  auto v42 = p->Bars()[0]->CurrentVariable()->GetCopy();
  v42->Value(Variant(42.0));
  p->bar("level_value")->RefreshVariable(v42.get());
  configure(p, [&] {
    put("txtMinimum", "Text", Variant(std::string("7")));
    put("txtMaximum", "Text", Variant(std::string("8")));
    click("btInitMin");
    EXPECT_EQ(get("txtMinimum", "Text").toText(), "0");
    click("btInitMax");
    EXPECT_EQ(get("txtMaximum", "Text").toText(), "100");
    EXPECT_EQ(dialog().records()[0].max, 10) << "nothing stored yet";
    click("btCancel");
  });
  double low = 0, high = 0;
  p->Bars()[0]->GetRange(low, high);
  EXPECT_EQ(high, 10) << "cancelled";
}

TEST_F(ConfigDialogTest, TheCaptionsAreThePagesLanguage) {
  struct Case {
    std::string language, visible, range, cancel, resetTip;
  };
  const Case cases[] = {
      {"en", "Visible", "Range", "Cancel", "Reset to default value"},
      {"de", "sichtbar", "Wertebereich", "Abbruch", "Defaultwert setzen"},
  };
  for (const Case& c : cases) {
    page_host::hostState().language = c.language;
    ctrlObserve* p = observe();
    configure(p, [&] {
      EXPECT_EQ(get("chkVisible", "Caption").toText(), c.visible);
      EXPECT_EQ(get("frmRange", "Caption").toText(), c.range);
      EXPECT_EQ(get("btCancel", "Caption").toText(), c.cancel);
      EXPECT_EQ(get("btOk", "Caption").toText(), "OK");
      EXPECT_EQ(plat::getProperty(dialog().Controls().Extender("btInitMin").get(), "ToolTipText")
                    .toText(),
                c.resetTip);
      EXPECT_EQ(dialog().Caption(), "Configure variables");
      click("btCancel");
    });
    host->Controls().Remove("page");
  }
}

TEST_F(ConfigDialogTest, APageWithoutAValidBarShowsNoDialog) {
  ctrlObserve* p = page<ctrlObserve>(kObserveProgId);
  p->SetStartMenu("DTM_DynamicParameters");
  p->RefreshAllData();
  for (const auto& b : p->Bars()) {
    auto invalid = b->CurrentVariable()->GetCopy();
    invalid->Validity(false);
    b->RefreshVariable(invalid.get());
  }
  p->configure();  // no modal loop starts: the harness would fail the test
  EXPECT_FALSE(p->LockUpdate());
}

}  // namespace
