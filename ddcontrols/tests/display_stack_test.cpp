#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ddcontrols/src/display_items.h"
#include "ddcontrols/tests/display_fixture.h"
#include "platform/ui/input_router.h"

using namespace VXRControls;

namespace {

// The page's events 1 to 22 with the page number in front, then the stack's own.
constexpr const char* kStackOwnEvents[] = {"PageLayout", "PageActivate", "PageDeactivate",
                                           "PageClose"};
std::vector<const char*> stackEventNames() {
  std::vector<const char*> names(std::begin(controls_fixture::kDisplayEventNames),
                                 std::begin(controls_fixture::kDisplayEventNames) + 22);
  names.insert(names.end(), std::begin(kStackOwnEvents), std::end(kStackOwnEvents));
  return names;
}

// A stack of 300 x 200 pixels on a wide form; its page events logged as "Event(args...)", the
// item and key events only when asked for.
class DisplayStackTest : public controls_fixture::HostedControlsTest {
 protected:
  DisplayStackTest() {
    form.Move(0, 0, 500 * 15, 400 * 15);
    for (const char* event : stackEventNames())
      host().setHandler("Stack", event, [this, event](std::span<plat::Variant> args) {
        const std::string e(event);
        std::string s = e + "(";
        for (std::size_t i = 0; i < args.size(); ++i) s += (i ? "," : "") + args[i].toText();
        if (logAll || e.rfind("Page", 0) == 0) log.push_back(s + ")");
        if (e == "PageClose" && cancelAt == args[0].toI4()) args[1] = plat::Variant(true);
        if (e == "KeyDown" && swallowKeys) args[1] = plat::Variant(std::int16_t{0});
        if (e == "ItemKeyPress") args[2] = plat::Variant(std::int16_t{'Z'});
      });
    stack = add<_VXRDisplayStack>(kDisplayStackProgId, "Stack", {0, 0, 300, 200});
  }
  ~DisplayStackTest() override {
    if (host().Count() > 0) host().Remove("Stack");
  }
  plat::ComPtr<_VXRDisplay> page(std::int32_t i) {
    return plat::query<_VXRDisplay>(
        plat::getProperty(stack->Pages(plat::Variant(i)).get(), "Object").object());
  }
  plat::RECT placeOf(std::int32_t i) {
    plat::IDispatch* e = stack->Pages(plat::Variant(i)).get();
    const auto px = [&](const char* p) { return plat::getProperty(e, p).toI4(); };
    return {px("Left"), px("Top"), px("Left") + px("Width"), px("Top") + px("Height")};
  }
  void addPages(int n, bool modalLast = false) {
    for (int i = 1; i <= n; ++i) {
      plat::ComPtr<plat::IDispatch> e = stack->AddPage("", "Page", modalLast && i == n);
      plat::putProperty(e.get(), "Visible", plat::Variant(true));
    }
    ui.pump();
    take();
  }
  bool containerShown(std::int32_t i) {
    return plat::getProperty(page(i)->ControlsContainer().get(), "Visible").toBool();
  }
  std::vector<std::string> take() { return std::exchange(log, {}); }

  plat::ComPtr<_VXRDisplayStack> stack;
  std::vector<std::string> log;
  std::int32_t cancelAt = -1;
  bool swallowKeys = false;
  bool logAll = false;
};

std::vector<std::string> v(std::initializer_list<const char*> s) { return {s.begin(), s.end()}; }

}  // namespace

TEST_F(DisplayStackTest, TheFirstPageFillsTheStackWithoutCloseOrMaximize) {
  plat::ComPtr<plat::IDispatch> first = stack->AddPage("", "Start", false);
  ASSERT_TRUE(first);
  EXPECT_EQ(plat::getProperty(first.get(), "Name").toText(), "Page1");
  EXPECT_EQ(take(), v({"PageLayout(1)", "PageActivate(1)"}));
  EXPECT_EQ(placeOf(1), (plat::RECT{0, 0, 300, 200}));
  EXPECT_TRUE(page(1)->IconCloseHidden());
  EXPECT_TRUE(page(1)->IconMaxRstHidden());
  EXPECT_EQ(page(1)->Title(), "Start");
  EXPECT_EQ(page(1)->TitleStyle(), vxrTitleStandard);
  EXPECT_EQ(page(1)->BorderStyle(), vxrEdgeEngraved);
  EXPECT_FALSE(plat::getProperty(first.get(), "Visible").toBool()) << "the host shows it";
  EXPECT_EQ(stack->Count(), 1);
}

TEST_F(DisplayStackTest, ASecondPageCoversTheFirstUntilItCloses) {
  addPages(1);
  stack->AddPage("", "Second", false);
  EXPECT_EQ(take(), v({"PageLayout(2)", "PageDeactivate(1)", "PageActivate(2)"}));
  EXPECT_EQ(placeOf(2), (plat::RECT{10, 20, 300, 200}));
  EXPECT_FALSE(page(2)->IconCloseHidden());
  EXPECT_FALSE(page(1)->Active());
  EXPECT_FALSE(containerShown(1)) << "HideDisabledControls";
  EXPECT_FALSE(
      plat::getProperty(stack->Pages(plat::Variant(std::int32_t{1})).get(), "TabStop").toBool());

  stack->ActivatePage(1);
  EXPECT_EQ(take(), v({"PageClose(2,False)", "PageActivate(1)"}));
  EXPECT_EQ(stack->Count(), 1);
  EXPECT_TRUE(page(1)->Active());
  EXPECT_TRUE(containerShown(1));
}

TEST_F(DisplayStackTest, AModalFirstPageKeepsItsCloseIconAndClosingEmptiesTheStack) {
  stack->AddPage("", "Dialog", true);
  take();
  EXPECT_FALSE(page(1)->IconCloseHidden());
  EXPECT_TRUE(page(1)->IconMaxRstHidden());
  EXPECT_EQ(page(1)->TitleStyle(), vxrTitleDialog);
  EXPECT_EQ(page(1)->BorderStyle(), vxrEdgeBorder);
  plat::putProperty(stack->Pages(plat::Variant(std::int32_t{1})).get(), "Visible",
                    plat::Variant(true));
  ui.advance(1000);
  ui.click(page(1)->ControlsCollection().windowOf("imgClose"), plat::vbLeftButton, 3, 3);
  EXPECT_EQ(take(), v({"PageClose(1,False)"}));
  EXPECT_EQ(stack->Count(), 0);
  EXPECT_TRUE(ui.errors().empty());
}

TEST_F(DisplayStackTest, ActivatingAPageClosesThoseAboveUnlessTheHostCancels) {
  struct Case {
    std::int32_t target, cancelAt;
    std::vector<std::string> events;
    std::int32_t countAfter;
  };
  const std::vector<Case> cases = {
      {1, -1, v({"PageClose(3,False)", "PageClose(2,False)", "PageActivate(1)"}), 1},
      {1, 3, v({"PageClose(3,False)"}), 3},
      {1, 2, v({"PageClose(3,False)", "PageClose(2,False)", "PageActivate(2)"}), 2},
      {3, -1, {}, 3},
      {2, -1, v({"PageClose(3,False)", "PageActivate(2)"}), 2},
      {-1, -1, v({"PageClose(3,False)", "PageClose(2,False)", "PageClose(1,False)"}), 0},
  };
  for (const Case& c : cases) {
    cancelAt = -1;
    while (stack->Count() > 0) stack->ActivatePage(0);
    addPages(3);
    cancelAt = c.cancelAt;
    stack->ActivatePage(c.target);
    EXPECT_EQ(take(), c.events) << c.target << " " << c.cancelAt;
    EXPECT_EQ(stack->Count(), c.countAfter) << c.target << " " << c.cancelAt;
  }
}

TEST_F(DisplayStackTest, AHandlerThatChangesTheStackWhileItClosesIsSafe) {
  addPages(3);
  bool once = true;
  host().setHandler("Stack", "PageClose", [&](std::span<plat::Variant> args) {
    log.push_back("PageClose(" + args[0].toText() + ")");
    if (once && args[0].toI4() == 3) {
      once = false;
      stack->AddPage("Extra", "Extra", false);  // a page above the one asked about
    }
  });
  stack->ActivatePage(1);
  EXPECT_EQ(take(), v({"PageClose(3)", "PageLayout(4)", "PageDeactivate(3)", "PageActivate(4)",
                       "PageClose(4)", "PageClose(2)", "PageActivate(1)"}))
      << "page 3 is asked once, the new page once";
  EXPECT_EQ(stack->Count(), 1);

  addPages(2);
  host().setHandler("Stack", "PageClose", [&](std::span<plat::Variant> args) {
    log.push_back("PageClose(" + args[0].toText() + ")");
    if (args[0].toI4() == 3) stack->ActivatePage(1);  // closes everything above 1 itself
  });
  stack->ActivatePage(0);
  EXPECT_EQ(stack->Count(), 0);
  EXPECT_TRUE(ui.errors().empty());
}

TEST_F(DisplayStackTest, AModalPageDisablesThePagesBeneathUntilItCloses) {
  addPages(3, true);
  EXPECT_FALSE(page(1)->Enabled());
  EXPECT_FALSE(page(2)->Enabled());
  EXPECT_TRUE(page(3)->Enabled());
  stack->ActivatePage(2);
  EXPECT_TRUE(page(1)->Enabled());
  EXPECT_TRUE(page(2)->Enabled());

  // Enabled False stops below the uppermost dialog page.
  while (stack->Count() > 0) stack->ActivatePage(0);
  stack->AddPage("", "1", false);
  stack->AddPage("", "2", true);
  stack->AddPage("", "3", false);
  stack->Enabled(false);
  EXPECT_FALSE(page(3)->Enabled());
  EXPECT_FALSE(page(2)->Enabled());
  EXPECT_FALSE(page(1)->Enabled()) << "disabled by the dialog page already";
  stack->Enabled(true);
  EXPECT_TRUE(page(3)->Enabled());
  EXPECT_TRUE(page(2)->Enabled());
  EXPECT_FALSE(page(1)->Enabled()) << "beneath the dialog page: not touched";
}

TEST_F(DisplayStackTest, ADialogPageKeepsItsMinimumSize) {
  struct Case {
    int width;
    int pages;
    plat::RECT place;
  };
  const Case cases[] = {
      {300, 2, {10, 20, 290, 180}},
      {150, 3, {0, 40, 150, 200}},
      {205, 3, {5, 40, 205, 200}},
  };
  for (const Case& c : cases) {
    while (stack->Count() > 0) stack->ActivatePage(0);
    host().Move("Stack", 0, 0, c.width * 15, 400 * 15);
    for (int i = 1; i < c.pages; ++i) stack->AddPage("", "", false);
    plat::ComPtr<plat::IDispatch> dialog = stack->AddPage("", "", true);
    page(c.pages)->MenuItemHeight(20);
    stack->LeftIndent(11);
    stack->LeftIndent(10);  // lays every page out again
    const plat::RECT p = placeOf(c.pages);
    EXPECT_EQ(p.left, c.place.left) << c.width;
    EXPECT_EQ(p.width(), c.place.right - c.place.left) << c.width;
    if (c.width == 300) {
      host().Move("Stack", 0, 0, 300 * 15, 200 * 15);
      EXPECT_EQ(placeOf(c.pages), (plat::RECT{10, 20, 290, 180})) << "280 x 160";
    }
  }
}

TEST_F(DisplayStackTest, MaximizeAndRestoreMoveThePagesFromTheSecondUp) {
  addPages(3);
  ui.advance(1000);
  ui.click(page(3)->ControlsCollection().windowOf("imgMaxRst"), plat::vbLeftButton, 3, 3);
  EXPECT_EQ(placeOf(3), (plat::RECT{0, 0, 300, 200}));
  EXPECT_EQ(placeOf(2), (plat::RECT{0, 0, 300, 200}));
  EXPECT_TRUE(page(3)->Maximized());
  EXPECT_TRUE(page(2)->Maximized());
  EXPECT_FALSE(page(1)->Maximized());
  stack->AddPage("", "Fourth", false);
  EXPECT_EQ(placeOf(4), (plat::RECT{0, 0, 300, 200})) << "a new page takes over the state";
  stack->ActivatePage(3);
  ui.advance(1000);
  ui.click(page(3)->ControlsCollection().windowOf("imgMaxRst"), plat::vbLeftButton, 3, 3);
  EXPECT_EQ(placeOf(3), (plat::RECT{20, 40, 300, 200}));
  EXPECT_EQ(placeOf(2), (plat::RECT{10, 20, 300, 200}));
  EXPECT_FALSE(page(3)->Maximized());
}

TEST_F(DisplayStackTest, TheFreeStripBeepsOnlyWhileADialogPageExists) {
  stack->AddPage("", "Plain", false);  // pages stay hidden: the stack's surface is free
  ui.advance(1000);
  ui.click(host().windowOf("Stack"), plat::vbLeftButton, 3, 100);
  EXPECT_TRUE(ui.beeps().empty());
  stack->AddPage("", "Dialog", true);
  ui.advance(1000);
  ui.click(host().windowOf("Stack"), plat::vbLeftButton, 3, 100);
  EXPECT_EQ(ui.beeps().size(), 1u);
}

TEST_F(DisplayStackTest, PageEventsReachTheHostWithThePageNumberAndKeysFlowBack) {
  addPages(2);
  logAll = true;
  plat::ComPtr<_VXRDisplay> top = page(2);
  auto p = controls_fixture::itemsOf(*top).addParameter("", vxrTypeString);
  top->ControlsCollection().Visible(p->controlName(), true);
  top->LayoutControls(false);
  EXPECT_EQ(take(), v({"ParameterStatusChange(2,1)", "ParameterLayout(2,1)"}));
  top->SetItemFocus(plat::Variant(std::int32_t{1}));
  EXPECT_EQ(take(), v({"ItemGotFocus(2,1)", "ParameterStartEdit(2,1)"}));

  // A character the host changes in ItemKeyPress still reaches the item as typed.
  ui.type("a");
  auto edit = plat::query<_VXREdit>(top->ControlsCollection().Item(p->controlName()));
  EXPECT_EQ(edit->ValueText(), "a");
  take();
  // A key the host swallows in KeyDown never reaches the item.
  swallowKeys = true;
  ui.key('B');
  const std::vector<std::string> seen = take();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "KeyDown(2,66,0)"), 1);
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                          [](const std::string& s) { return s.rfind("ItemKeyDown", 0) == 0; }),
            0)
      << "the page stopped the key: the item never saw it go down";
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "ItemKeyUp(2,1,66,0)"), 1);
}

TEST_F(DisplayStackTest, FontAndBackColourReachEveryPageAndTheIndentsPersist) {
  addPages(2);
  plat::FontSpec big;
  big.name = "Arial";
  big.sizePoints = 12;
  plat::ComPtr<plat::IFontObject> font = plat::makeFont(big);
  stack->Font(font.get());
  stack->BackColor(0x00FF00);
  for (std::int32_t i : {1, 2}) {
    EXPECT_EQ(page(i)->Font()->spec(), big) << i;
    EXPECT_EQ(page(i)->BackColor(), 0x00FF00u) << i;
  }

  auto bag = plat::makePropertyBag();
  plat::ControlPropertyBag props(bag.get());
  host().Item("Stack")->WriteProperties(props);
  EXPECT_EQ(bag->names(), std::vector<std::string>{}) << "Font and BackColor are not kept";
  stack->LeftIndent(12);
  stack->HideDisabledControls(false);
  stack->Enabled(false);
  host().Item("Stack")->WriteProperties(props);
  std::vector<std::string> names = bag->names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Enabled", "HideDisabledControls", "LeftIndent"}));
  plat::AddOptions options;
  options.saved = bag.get();
  auto loaded = plat::query<_VXRDisplayStack>(host().Add(kDisplayStackProgId, "Loaded", options));
  EXPECT_EQ(loaded->LeftIndent(), 12);
  EXPECT_EQ(loaded->TopIndent(), 20);
  EXPECT_FALSE(loaded->HideDisabledControls());
  EXPECT_FALSE(loaded->Enabled());
  EXPECT_EQ(placeOf(2), (plat::RECT{12, 20, 300, 200})) << "a changed indent lays out again";
}

TEST_F(DisplayStackTest, ADesignerSeesTwoSamplePages) {
  plat::Form designer;
  designer.Show();
  plat::ControlHost designHost(designer.hWnd(), &designer.scale());
  designHost.setUserMode(false);
  auto designed = plat::query<_VXRDisplayStack>(designHost.Add(kDisplayStackProgId, "Designed"));
  designHost.Visible("Designed", true);
  ui.pump();
  EXPECT_EQ(designed->Count(), 2);
  EXPECT_EQ(plat::query<_VXRDisplay>(
                plat::getProperty(designed->Pages(plat::Variant(std::int32_t{2})).get(), "Object")
                    .object())
                ->Title(),
            "Page2");
}
