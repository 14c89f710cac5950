#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ddcontrols/src/display_layout.h"
#include "ddcontrols/src/mouse_wheel_hook.h"
#include "ddcontrols/tests/display_fixture.h"
#include "platform/draw/colors.h"
#include "platform/ui/input_router.h"
#include "testing/error_of.h"
#include "testing/observed_screen.h"

using namespace VXRControls;
using controls_fixture::buttonsOf;
using controls_fixture::DisplayTest;
using controls_fixture::kChar;
using controls_fixture::kLine;
using testing_support::errorOf;

namespace {

constexpr int kScrollBarWidth = 17;  // 255 twips
constexpr int kEscape = 27;

using DisplayPageTest = DisplayTest;

plat::Variant at(std::int32_t i) { return plat::Variant(i); }

}  // namespace

TEST_F(DisplayPageTest, ANewDisplayStoresNothingAndLoadsTheTableDefaults) {
  host().setBackColor(0x8000000F);
  host().setForeColor(0x80000012);
  display = plat::query<_VXRDisplay>(host().Add(kDisplayProgId, "New"));
  EXPECT_EQ(display->Title(), "Title") << "the designed caption until Title is set";
  EXPECT_EQ(display->BorderStyle(), vxrEdgeEngraved);
  EXPECT_EQ(display->TitleStyle(), vxrTitleStandard);
  EXPECT_EQ(display->ButtonsAlignment(), 1);
  EXPECT_EQ(display->LeftMargin(), 5);
  EXPECT_EQ(display->MenuItemHeight(), -1);
  EXPECT_TRUE(display->Active());

  auto bag = plat::makePropertyBag();
  plat::ControlPropertyBag props(bag.get());
  display->Title("");
  host().Item("New")->WriteProperties(props);
  EXPECT_EQ(bag->names(), std::vector<std::string>{}) << std::hex << display->BackColor();

  display->Title("Device setup");
  display->TopMargin(8);
  display->TitleStyle(vxrTitleDialog);
  display->ButtonsAlignment(2);
  display->Maximized(true);
  host().Item("New")->WriteProperties(props);
  std::vector<std::string> names = bag->names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ButtonsAlignment", "Maximized", "Title", "TitleStyle",
                                             "TopMargin"}));

  plat::AddOptions options;
  options.saved = bag.get();
  host().clearDirty();
  auto loaded = plat::query<_VXRDisplay>(host().Add(kDisplayProgId, "Loaded", options));
  EXPECT_EQ(loaded->Title(), "Device setup");
  EXPECT_EQ(loaded->TopMargin(), 8);
  EXPECT_EQ(loaded->TitleStyle(), vxrTitleDialog);
  EXPECT_EQ(loaded->ButtonsAlignment(), 2);
  EXPECT_TRUE(loaded->Maximized());
  EXPECT_FALSE(host().dirty()) << "loading notifies nothing";

  auto empty = plat::makePropertyBag();
  options.saved = empty.get();
  auto fresh = plat::query<_VXRDisplay>(host().Add(kDisplayProgId, "Fresh", options));
  EXPECT_EQ(fresh->Title(), "") << "loaded without a title: empty";
  EXPECT_EQ(fresh->BackColor(), 0x8000000Fu);
  EXPECT_EQ(fresh->ForeColor(), 0x80000012u);
  EXPECT_EQ(fresh->BorderStyle(), vxrEdgeEngraved);
  EXPECT_EQ(fresh->TitleStyle(), vxrTitleStandard);
  EXPECT_EQ(fresh->ButtonsAlignment(), 1);
}

TEST_F(DisplayPageTest, ASetterNotifiesOnlyForANewValue) {
  struct Case {
    const char* property;
    std::function<void()> same, other;
  };
  const Case cases[] = {
      {"Title", [&] { display->Title("Title"); }, [&] { display->Title("Other"); }},
      {"BackColor", [&] { display->BackColor(display->BackColor()); },
       [&] { display->BackColor(0xFF); }},
      {"BorderStyle", [&] { display->BorderStyle(vxrEdgeEngraved); },
       [&] { display->BorderStyle(vxrEdgeSimple); }},
      {"LeftMargin", [&] { display->LeftMargin(5); }, [&] { display->LeftMargin(9); }},
      {"VerticalSpacing", [&] { display->VerticalSpacing(-1); },
       [&] { display->VerticalSpacing(3); }},
      {"Active", [&] { display->Active(true); }, [&] { display->Active(false); }},
      {"ButtonsAlignment", [&] { display->ButtonsAlignment(1); },
       [&] { display->ButtonsAlignment(0); }},
      {"IconCloseHidden", [&] { display->IconCloseHidden(false); },
       [&] { display->IconCloseHidden(true); }},
  };
  for (const Case& c : cases) {
    host().clearDirty();
    c.same();
    EXPECT_FALSE(host().dirty()) << c.property;
    c.other();
    EXPECT_TRUE(host().dirty()) << c.property;
  }
}

TEST_F(DisplayPageTest, TheTitleBarFollowsStyleActiveStateAndHiddenFlags) {
  struct Case {
    vxrTitleStyle style;
    bool active, closeHidden, maxHidden;
    bool caption, close, maxRst;
  };
  const Case cases[] = {
      {vxrTitleStandard, true, false, false, true, true, true},
      {vxrTitleStandard, true, true, false, true, false, true},
      {vxrTitleDialog, true, false, true, true, true, false},
      {vxrTitleDialog, false, false, false, true, false, false},
      {vxrTitleNone, true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    display->TitleStyle(c.style);
    display->Active(c.active);
    display->IconCloseHidden(c.closeHidden);
    display->IconMaxRstHidden(c.maxHidden);
    EXPECT_EQ(parts().Visible("lblTitle"), c.caption) << c.style << c.active;
    EXPECT_EQ(parts().Visible("imgClose"), c.close) << c.style << c.active << c.closeHidden;
    EXPECT_EQ(parts().Visible("imgMaxRst"), c.maxRst) << c.style << c.active << c.maxHidden;
  }
  // The caption's colours: the active title colours only in the dialog style, enabled and active.
  display->TitleStyle(vxrTitleDialog);
  display->Active(true);
  const auto captionBack = [&] {
    return static_cast<std::uint32_t>(
        plat::getProperty(parts().Item("lblTitle"), "BackColor").toI4());
  };
  EXPECT_EQ(captionBack(), 0x80000002u);
  display->Enabled(false);
  EXPECT_EQ(captionBack(), display->BackColor());
  display->Enabled(true);
  display->TitleStyle(vxrTitleStandard);
  EXPECT_EQ(captionBack(), display->BackColor());
  auto close = plat::query<_VXRMenuItem>(parts().Item("imgClose"));
  EXPECT_EQ(close->ButtonMode(), vxrButtonFlat);
  display->TitleStyle(vxrTitleDialog);
  EXPECT_EQ(close->ButtonMode(), vxrButtonEmbossed);
}

TEST_F(DisplayPageTest, TheArrangementPlacesTitleContainerAndCaption) {
  const int title = kLine + 9;
  EXPECT_EQ(placeOf("pbxContainer"), (plat::RECT{5, title + 5, 395, 295}));
  const plat::RECT close = placeOf("imgClose");
  EXPECT_EQ(close.right, 400 - 5);
  EXPECT_EQ(placeOf("imgMaxRst").right, close.left - 4);
  const plat::RECT caption = placeOf("lblTitle");
  EXPECT_EQ(caption.left, DisplayLayout::roundEven(kLine / 3.0 + 5));
  EXPECT_EQ(caption.height(), kLine + 1);

  display->IconCloseHidden(true);
  display->IconMaxRstHidden(true);
  display->LeftMargin(5);  // unchanged: no arrangement
  display->RightMargin(7);
  EXPECT_EQ(placeOf("lblTitle").width(), 400 - caption.left - 2) << "no icon narrows it";
  display->TitleStyle(vxrTitleNone);
  EXPECT_EQ(placeOf("pbxContainer"), (plat::RECT{5, 5, 393, 295}));
}

TEST_F(DisplayPageTest, ItemsStackInOrderWithTheirSpacingAndTabIndexes) {
  const std::string p1 = addParameter(), a1 = addAction(), a2 = addAction(), p2 = addParameter();
  display->LayoutControls(false);
  const int hs = display->GetHorizontalSpacing(), vs = display->GetVerticalSpacing(),
            mh = display->GetMenuItemHeight(), ph = edit(p1)->GetMinHeight();
  EXPECT_EQ(hs, kChar);
  EXPECT_EQ(vs, (kLine + 2) / 3);
  EXPECT_EQ(mh, 2 * kLine);
  const int a = 390 - kScrollBarWidth;
  struct Expect {
    std::string name;
    plat::RECT place;
    int tab;
  };
  const std::vector<Expect> expected = {
      {p1, {hs, 0, hs + a - 2 * hs, ph}, 1},
      {a1, {0, ph + vs, a - hs, ph + vs + mh}, 2},
      {a2, {0, ph + vs + mh, a - hs, ph + vs + 2 * mh}, 3},
      {p2, {hs, ph + 2 * vs + 2 * mh, hs + a - 2 * hs, 2 * ph + 2 * vs + 2 * mh}, 4},
  };
  for (const Expect& e : expected) {
    EXPECT_EQ(placeOf(e.name), e.place) << e.name;
    EXPECT_EQ(parts().TabIndex(e.name), e.tab) << e.name;
  }

  parts().Visible(a1, false);
  display->LayoutControls(false);
  EXPECT_EQ(placeOf(a2).top, ph + vs) << "the hidden item takes no room";
  EXPECT_EQ(parts().TabIndex(a2), 2) << "and no tab index";
  EXPECT_EQ(parts().TabIndex(p2), 3);
}

TEST_F(DisplayPageTest, ColumnRulesShareTheFreeWidthOrSizeAutomaticColumns) {
  const std::string p1 = addParameter("", "Pressure"), p2 = addParameter("", "Upper range value");
  display->LayoutControls(false);
  const int u = 390 - kScrollBarWidth - 2 * kChar;
  const int free = std::max(u - edit(p1)->GetMinBruttoWidth(), 1);
  EXPECT_EQ(edit(p1)->LabelWidth(), static_cast<int>(std::floor(0.25 * free)));
  EXPECT_EQ(edit(p1)->ValueWidth(), static_cast<int>(std::floor(0.5 * free)));
  EXPECT_EQ(edit(p1)->UnitWidth(), static_cast<int>(std::floor(0.25 * free)));

  display->SetColumnLayout(-1, 1, -1, 8.05f);
  const int widestLabel = std::max(edit(p1)->GetMinLabelWidth(), edit(p2)->GetMinLabelWidth());
  const int label = DisplayLayout::roundEven(8 + 1.05 * widestLabel);
  for (const std::string& p : {p1, p2}) {
    EXPECT_EQ(edit(p)->LabelWidth(), label) << p;
    const int unit = DisplayLayout::roundEven(
        8 + 1.05 * std::max({edit(p1)->GetMinUnitWidth(), edit(p2)->GetMinUnitWidth(), 1}));
    EXPECT_EQ(edit(p)->UnitWidth(), unit) << p;
    EXPECT_EQ(edit(p)->ValueWidth(), u - edit(p)->GetMinBruttoWidth() - label - unit) << p;
  }

  // Adjusting only: nothing moves while the widths lie in their band.
  edit(p1)->LabelWidth(label - 1);
  display->LayoutControls(true);
  EXPECT_EQ(edit(p1)->LabelWidth(), label - 1);
  // A minimum that grows past the current width lays the page out again.
  edit(p2)->LabelText("An upper range value of the sensor");
  display->LayoutControls(true);
  const int wider = DisplayLayout::roundEven(8 + 1.05 * edit(p2)->GetMinLabelWidth());
  EXPECT_EQ(edit(p1)->LabelWidth(), wider);

  display->SetColumnLayout(1, 2, 1, 0);
  edit(p1)->LabelWidth(3);
  display->LayoutControls(true);
  EXPECT_EQ(edit(p1)->LabelWidth(), 3) << "all columns proportional: adjusting does nothing";
}

TEST_F(DisplayPageTest, ATallPageScrollsItsItemsToTheEnd) {
  display->MenuItemHeight(20000);
  std::vector<std::string> actions;
  for (int i = 0; i < 3; ++i) actions.push_back(addAction());
  display->LayoutControls(false);
  plat::IHostedControl* bar = parts().Item("sbrVertical");
  const int inner = 268;
  const int max = 60000 - inner;
  EXPECT_TRUE(parts().Visible("sbrVertical"));
  EXPECT_EQ(plat::getProperty(bar, "Max").toI4(), max) << "beyond 16 bits";

  plat::putProperty(bar, "Value", at(max));
  EXPECT_EQ(placeOf(actions[2]).top, 40000) << "items keep their page coordinates";
  plat::RECT shown;
  plat::GetWindowRect(parts().windowOf(actions[2]), &shown);
  plat::RECT container;
  plat::GetWindowRect(parts().windowOf("pbxContainer"), &container);
  EXPECT_EQ(shown.top - container.top, 40000 - max) << "the last item is in view";
  EXPECT_EQ(shown.top - container.top + 20000, inner);

  display->MenuItemHeight(-1);
  display->LayoutControls(false);
  EXPECT_FALSE(parts().Visible("sbrVertical")) << "everything fits: no scroll bar";
  EXPECT_EQ(plat::getProperty(bar, "Value").toI4(), 0) << "the value follows the maximum";
  plat::GetWindowRect(parts().windowOf(actions[0]), &shown);
  EXPECT_EQ(shown.top, container.top);
}

TEST_F(DisplayPageTest, TheWheelStepsByTheHeightPerItemBetweenTheEnds) {
  for (int i = 0; i < 20; ++i) addAction();
  display->LayoutControls(false);
  plat::IHostedControl* bar = parts().Item("sbrVertical");
  const int max = plat::getProperty(bar, "Max").toI4();
  const int step = DisplayLayout::roundEven(300 / 20.0);
  const auto turn = [&](int delta) {
    plat::SendMessage(display->hWnd(), MouseWheelHook::kMouseWheelMessage,
                      static_cast<plat::WPARAM>(static_cast<std::uint16_t>(delta)) << 16, 0);
    return plat::getProperty(bar, "Value").toI4();
  };
  struct Case {
    int from, delta, to;
  };
  const Case cases[] = {
      {0, -120, step}, {step, 120, 0}, {0, 120, 0}, {max - 1, -120, max}, {max, -120, max}};
  for (const Case& c : cases) {
    plat::putProperty(bar, "Value", at(c.from));
    EXPECT_EQ(turn(c.delta), c.to) << c.from << " " << c.delta;
  }
  // The registered message does the same; other messages pass on.
  plat::putProperty(bar, "Value", at(0));
  plat::SendMessage(display->hWnd(), MouseWheelHook::registeredMessage(),
                    static_cast<plat::WPARAM>(static_cast<std::uint16_t>(-120)) << 16, 0);
  EXPECT_EQ(plat::getProperty(bar, "Value").toI4(), step);

  // Through the input: the focused item's wheel reaches its page.
  display->SetItemFocus(at(1));
  plat::putProperty(bar, "Value", at(0));
  ui.wheel(-120, 0);
  EXPECT_EQ(plat::getProperty(bar, "Value").toI4(), step);
}

// A screen keeps its picture and renders only what was painted since: a page scrolled by the
// wheel, step by step, shows there what a fresh render of it shows.
TEST_F(DisplayPageTest, AScrolledPageShowsOnAScreenWhatAFreshRenderShows) {
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back(addParameter("", "Label " + std::to_string(i)));
  display->LayoutControls(false);
  for (int i = 0; i < 40; ++i)
    edit(names[static_cast<std::size_t>(i)])->ValueText(std::to_string(i));
  ui.pump();
  testing_support::ObservedScreen screen(form.hWnd());
  plat::IHostedControl* bar = parts().Item("sbrVertical");
  display->SetItemFocus(at(1));
  for (int step = 1; step <= 3; ++step) {
    ui.wheel(-120, 0);
    ASSERT_GT(plat::getProperty(bar, "Value").toI4(), 0);
    EXPECT_EQ(screen.stalePixels(), 0u) << "after step " << step;
  }
}

TEST_F(DisplayPageTest, WithoutItemsTheWheelDoesNothing) {
  plat::SendMessage(display->hWnd(), MouseWheelHook::kMouseWheelMessage,
                    static_cast<plat::WPARAM>(static_cast<std::uint16_t>(-120)) << 16, 0);
  EXPECT_EQ(plat::getProperty(parts().Item("sbrVertical"), "Value").toI4(), 0);
  EXPECT_FALSE(parts().Visible("sbrVertical"));
}

TEST_F(DisplayPageTest, FocusScrollsTheItemIntoViewBeforeItIsAnnounced) {
  std::vector<std::string> actions;
  for (int i = 0; i < 20; ++i) actions.push_back(addAction());
  display->LayoutControls(false);
  take();
  plat::IHostedControl* bar = parts().Item("sbrVertical");
  host().setHandler("Display", "ItemGotFocus", [&](std::span<plat::Variant> args) {
    log.push_back("ItemGotFocus(" + args[0].toText() + ") at " +
                  plat::getProperty(bar, "Value").toText());
  });
  display->SetItemFocus(at(20));
  const int mh = display->GetMenuItemHeight();
  EXPECT_EQ(take(),
            std::vector<std::string>{"ItemGotFocus(20) at " + std::to_string(20 * mh - 268)});
  EXPECT_EQ(display->GetActiveItem(false), 20);
  display->SetItemFocus(at(1));
  EXPECT_EQ(plat::getProperty(bar, "Value").toI4(), 0);

  display->SetItemFocus(at(0));
  EXPECT_EQ(display->GetActiveItem(false), 0);
  EXPECT_EQ(plat::GetFocus(), parts().windowOf("pbxContainer")) << "0 selects the container";
  display->SetItemFocus(plat::Variant(std::string("nobody")));
  EXPECT_EQ(plat::GetFocus(), parts().windowOf("pbxContainer"));
}

TEST_F(DisplayPageTest, RedrawStaysOffUntilShownOrFocused) {
  plat::AddOptions options;
  plat::RECT place{0, 0, 200, 150};
  options.place = &place;
  auto hidden = plat::query<_VXRDisplay>(host().Add(kDisplayProgId, "Hidden", options));
  EXPECT_FALSE(hidden->Redraw());
  EXPECT_FALSE(hidden->ControlsCollection().Visible("pbxContainer"));
  hidden->SetItemFocus(at(0));
  EXPECT_TRUE(hidden->Redraw());
  EXPECT_TRUE(hidden->ControlsCollection().Visible("pbxContainer"));

  auto designed = plat::query<_VXRDisplay>(ui.hostInDesignMode(kDisplayProgId));
  ASSERT_TRUE(designed);
  EXPECT_EQ(errorOf([&] { designed->Redraw(); }), 394);
  EXPECT_EQ(errorOf([&] { designed->Redraw(true); }), 383);
}

TEST_F(DisplayPageTest, TheIconsAskTheHostAndChangeNothingThemselves) {
  struct Case {
    const char* icon;
    bool maximized;
    const char* event;
  };
  const Case cases[] = {{"imgClose", false, "DisplayClose()"},
                        {"imgMaxRst", false, "DisplayMaximize()"},
                        {"imgMaxRst", true, "DisplayRestore()"}};
  for (const Case& c : cases) {
    display->Maximized(c.maximized);
    ui.advance(1000);
    ui.click(parts().windowOf(c.icon), plat::vbLeftButton, 3, 3);
    EXPECT_EQ(take(), std::vector<std::string>{c.event}) << c.icon;
    EXPECT_EQ(display->Maximized(), c.maximized);
  }
}

TEST_F(DisplayPageTest, EscapeAndTheTooltip) {
  const std::string p1 = addParameter();
  addAction();
  display->LayoutControls(false);
  // Without a tooltip, an Escape character reaches KeyPress only while the close icon is hidden.
  display->SetItemFocus(at(2));
  take();
  ui.key(kEscape);
  EXPECT_EQ(std::count(log.begin(), log.end(), "KeyPress(27)"), 0);
  display->IconCloseHidden(true);
  take();
  ui.key(kEscape);
  EXPECT_EQ(std::count(log.begin(), log.end(), "KeyPress(27)"), 1);

  auto tip = display->DisplayToolTip(at(1), 3);
  ASSERT_TRUE(tip);
  EXPECT_EQ(plat::GetFocus() == tip->hWnd() || plat::IsChild(tip->hWnd(), plat::GetFocus()), true);
  const plat::RECT item = placeOf(p1);
  const plat::RECT container = placeOf("pbxContainer");
  const DisplayLayout::Box expected = DisplayLayout::toolTipPlace(
      {static_cast<double>(item.left + container.left),
       static_cast<double>(item.top + container.top), static_cast<double>(item.width()),
       static_cast<double>(item.height())},
      300, kLine, 3);
  EXPECT_EQ(placeOf("ctlToolTip"),
            (plat::RECT{static_cast<int>(expected.left), static_cast<int>(expected.top),
                        static_cast<int>(expected.left + expected.width),
                        static_cast<int>(expected.top + expected.height)}));
  take();
  ui.key(kEscape);
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& s) { return s.rfind("KeyDown", 0) == 0; }),
            0)
      << "the Escape that removes the tooltip raises no KeyDown";
  EXPECT_EQ(std::count(log.begin(), log.end(), "ItemGotFocus(1)"), 1) << "focus back on its item";
  std::vector<std::string> names = parts().names();
  EXPECT_EQ(std::find(names.begin(), names.end(), "ctlToolTip"), names.end());

  // A page click removes it without moving the focus.
  display->DisplayToolTip(at(1), 0);
  ui.advance(1000);
  ui.click(parts().windowOf("pbxContainer"), plat::vbLeftButton, 200, 250);
  names = parts().names();
  EXPECT_EQ(std::find(names.begin(), names.end(), "ctlToolTip"), names.end());
  EXPECT_EQ(std::count(log.begin(), log.end(), "Click()"), 1);
}

TEST_F(DisplayPageTest, TheEngravedFrameAndTheTitleSeparatorArePainted) {
  auto image = render(display->hWnd());
  const plat::COLORREF shadow = plat::resolveColor(0x80000010),
                       highlight = plat::resolveColor(0x80000014);
  EXPECT_EQ(image->pixel({0, 0}), shadow);
  EXPECT_EQ(image->pixel({399, 299}), highlight);
  EXPECT_EQ(image->pixel({200, kLine + 9 - 1}), shadow);
  EXPECT_EQ(image->pixel({200, kLine + 9}), highlight);
}

TEST_F(DisplayPageTest, SavedSizesFarOutArrangeWithoutOverflow) {
  auto bag = plat::makePropertyBag();
  plat::ControlPropertyBag props(bag.get());
  for (const char* margin : {"LeftMargin", "TopMargin", "RightMargin", "BottomMargin"})
    props.WriteProperty(margin, plat::Variant(std::int32_t{INT32_MIN}));
  props.WriteProperty("VerticalSpacing", plat::Variant(std::int32_t{INT32_MAX}));
  props.WriteProperty("MenuItemHeight", plat::Variant(std::int32_t{INT32_MAX}));
  plat::AddOptions options;
  options.saved = bag.get();
  plat::RECT place{0, 0, 200, 150};
  options.place = &place;
  auto far = plat::query<_VXRDisplay>(host().Add(kDisplayProgId, "Far", options));
  host().Visible("Far", true);
  ui.pump();
  EXPECT_EQ(far->LeftMargin(), INT32_MIN) << "kept as saved";
  auto a = dynamic_cast<clsVXRCollection*>(far->Items())->addAction("", ddtypeMenu);
  far->ControlsCollection().Visible(a->controlName(), true);
  far->Items()->AddAction("", ddtypeMenu);
  far->LayoutControls(false);
  EXPECT_EQ(far->ControlsCollection().Left("pbxContainer"), -DisplayLayout::kFarthest);
  EXPECT_TRUE(ui.errors().empty());
}

TEST_F(DisplayPageTest, TabWalksTheItemsThenTheButtonsInLayoutOrder) {
  // Actions: the edit items keep the dialog keys for their host.
  // Made second, placed first: the layout, not the making, sets the order.
  addAction("Second");
  parts().Visible(items().addAction("First", ddtypeMenu, at(1))->controlName(), true);
  auto ok = buttonsOf(*display).addButton("", "&OK");
  parts().Visible(ok->controlName(), true);
  arrange();
  display->SetItemFocus(at(1));
  take();
  ui.key(9);
  EXPECT_EQ(display->GetActiveItem(false), 2);
  ui.key(9);
  EXPECT_EQ(plat::GetFocus(), parts().windowOf(ok->controlName())) << "then the buttons";
  ui.key(9, 1);
  EXPECT_EQ(display->GetActiveItem(false), 2) << "Shift+Tab goes back";
}

// An edit item's editor keeps the key for the item's events (ItemKeyDown), then Tab and
// Shift+Tab go on along the layout's order through parameters and actions alike; Ctrl+Tab
// stays.
TEST_F(DisplayPageTest, TabFromAnEditorGoesOnToTheNextItemAfterTheItemsKeyEvent) {
  const std::string first = addParameter("", "First");
  addAction("Second");
  const std::string third = addParameter("", "Third");
  arrange();
  const auto holds = [&](const std::string& item) {
    return plat::IsChild(parts().windowOf(item), plat::GetFocus());
  };
  display->SetItemFocus(at(1));
  ASSERT_TRUE(holds(first));
  take();
  ui.key(9);
  EXPECT_EQ(display->GetActiveItem(false), 2);
  const std::vector<std::string> events = take();
  EXPECT_NE(std::find(events.begin(), events.end(), "ItemKeyDown(1,9,0)"), events.end())
      << ::testing::PrintToString(events);
  ui.key(9);
  EXPECT_TRUE(holds(third));
  ui.key(9, 2);
  EXPECT_TRUE(holds(third)) << "Ctrl+Tab is the item's own";
  ui.key(9, 1);
  EXPECT_EQ(display->GetActiveItem(false), 2) << "Shift+Tab goes back";
  ui.key(9, 1);
  EXPECT_TRUE(holds(first));
}

// The page the in-place message box builds: a dialog without maximise and close icons, centred
// buttons, an action with a tooltip text, a Long parameter and an item tooltip.
TEST_F(DisplayPageTest, TheMessageBoxPageRaisesWhatItsHostListensTo) {
  display->TitleStyle(vxrTitleDialog);
  display->BorderStyle(vxrEdgeBorder);
  display->IconMaxRstHidden(true);
  display->IconCloseHidden(false);
  display->ButtonsAlignment(2);
  display->MenuItemHeight(40);
  display->SetColumnLayout(0, 1, 0, 0);
  display->Title("Question");
  // Through the published interfaces only, as another library calls them.
  const auto nameOf = [](plat::IDispatch* control) {
    return plat::getProperty(control, "Name").toText();
  };
  plat::ComPtr<_clsVXRAction> action = display->Items()->AddAction("", ddtypeEditBox);
  action->Tag(plat::Variant(std::int32_t{7}));
  const std::string actionName = nameOf(action->Control().get());
  auto menu =
      plat::query<_VXRMenuItem>(plat::getProperty(action->Control().get(), "Object").object());
  menu->Caption("Proceed?");
  menu->Icon(display->ImageList()->Image(vxrImageQuestion).get());
  plat::putProperty(action->Control().get(), "ToolTipText", plat::Variant(std::string("Why")));
  plat::putProperty(action->Control().get(), "Visible", plat::Variant(true));
  plat::ComPtr<_clsVXRParam> value = display->Items()->AddParameter("", vxrTypeLong);
  const std::string valueName = nameOf(value->Control().get());
  auto edit = plat::query<_VXREdit>(plat::getProperty(value->Control().get(), "Object").object());
  edit->Icon2Visible(false);
  edit->Value(plat::Variant(std::int32_t{12}));
  plat::putProperty(value->Control().get(), "Visible", plat::Variant(true));
  plat::ComPtr<_clsVXRButton> ok = display->Buttons()->AddButton("", "&OK");
  plat::ComPtr<_clsVXRButton> cancel = display->Buttons()->AddButton("", "Cancel");
  ok->Tag(plat::Variant(std::int32_t{1}));
  for (auto& b : {ok, cancel})
    plat::putProperty(b->Control().get(), "Visible", plat::Variant(true));
  const std::string okName = nameOf(ok->Control().get());
  EXPECT_EQ(display->Items()->Count(), 2);
  EXPECT_EQ(display->Buttons()->Count(), 2);
  arrange();
  take();

  auto tip = display->DisplayToolTip(plat::Variant(std::int32_t{2}), 2);
  ASSERT_TRUE(tip);
  tip->ParagraphAlignment(plat::Variant(std::int32_t{2}));
  tip->AddText("Between 0 and 100");
  const plat::RECT item = placeOf(valueName);
  const int itemBottom = item.bottom + static_cast<int>(parts().Top("pbxContainer"));
  EXPECT_EQ(parts().Top("ctlToolTip"), itemBottom) << "below its item";
  EXPECT_EQ(parts().Height("ctlToolTip"), 2 * kLine + 8);
  savePng(form.hWnd(), "message_box_page");

  value->ParamState(vxrStateError);
  ui.advance(1000);
  ui.click(parts().windowOf(actionName), plat::vbLeftButton, 5, 5);
  ui.key(13);
  ui.advance(1000);
  ui.click(parts().windowOf(okName), plat::vbLeftButton, 5, 5);
  ui.advance(1000);
  ui.click(parts().windowOf("imgClose"), plat::vbLeftButton, 3, 3);
  const auto seen = [&](const std::string& e) {
    return std::find(log.begin(), log.end(), e) != log.end();
  };
  EXPECT_TRUE(seen("ParameterStatusChange(2)"));
  EXPECT_TRUE(seen("ActionClick(1)"));
  EXPECT_TRUE(seen("KeyDown(13,0)"));
  EXPECT_TRUE(seen("ButtonClick(1)"));
  EXPECT_TRUE(seen("DisplayClose()"));
  const double bar = plat::getProperty(parts().Item("pbxButtons"), "ScaleWidth").toR8();
  EXPECT_EQ(placeOf(okName).left,
            DisplayLayout::roundEven((bar - (2 * 12 * kChar + (kLine + 10) / 2)) / 2))
      << "centred";
}
