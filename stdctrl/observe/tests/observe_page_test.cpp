// The observe page on the Vireo 3x R2 on the emulated line: its bars from a DD menu, their
// colours and ranges, the observed-data cycle's objects, the stack's layout and scrolling.
#include "stdctrl/observe/src/observe_page.h"

#include <gtest/gtest.h>

#include "stdctrl/observe/src/bar_holder.h"
#include "stdctrl/observe/tests/bar_holder_probe.h"
#include "stdctrl/observe/tests/observe_page_probe.h"
#include "stdctrl/observe/tests/page_host_fixture.h"
#include "testing/error_of.h"

using namespace VXRHCRVH__000Ctrl;
using namespace VXRHartTypes;

namespace {

class ObservePageTest : public page_host::PageHostTest {
 protected:
  ctrlObserve* observe(std::string_view menu = "DTM_DynamicParameters") {
    ctrlObserve* p = page<ctrlObserve>(kObserveProgId);
    p->SetStartMenu(menu);
    p->RefreshAllData();
    ui.pump();
    return p;
  }
  static std::vector<std::string> names(ctrlObserve* p) {
    std::vector<std::string> out;
    for (const auto& b : p->Bars()) out.push_back(b->Index());
    return out;
  }
  static std::vector<std::int32_t> colors(ctrlObserve* p) {
    std::vector<std::int32_t> out;
    for (const auto& b : p->Bars()) out.push_back(b->BarColor());
    return out;
  }
  // One turn of the observed-data cycle: the page's observed variables read from the device and
  // handed back to it.
  void observedCycle(ctrlObserve* p) {
    auto set = create<_CDefinitionSet>();
    p->CollectObservedData(set.get());
    for (std::int32_t i = 1; i <= set->Count(); ++i) {
      plat::ComPtr<_CVariable> v = emulated.model->DDKernel()->ReadVariable(set->Item(i).get());
      ui.pump();
      p->ShowObject(v->MakeObject().get());
    }
  }
  // A copy of a variable of the model with another value, as the GUI manager reports it.
  plat::ComPtr<_CObject> reported(std::string_view name, double value) {
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKVariableDef);
    plat::ComPtr<_CVariable> v = emulated.model->DDKernel()->GetVariable(d.get());
    auto copy = v->GetCopy();
    copy->Value(plat::Variant(value));
    copy->Available(true);
    return copy->MakeObject();
  }
};

using Names = std::vector<std::string>;
using Colors = std::vector<std::int32_t>;
constexpr std::int32_t kRed = 0x0000FF, kGreen = 0x00FF00, kMagenta = 0xFF00FF, kYellow = 0x00FFFF,
                       kCyan = 0xFFFF00;
const Names kObserved = {"level_value", "Signal", "pv_percent_range", "pv_analog_value",
                         "ifclvl_value"};

// Places in twips land on whole pixels of the window layer (15 twips).
double px(double twips) { return std::nearbyint(twips / 15) * 15; }

std::pair<double, double> rangeOf(_ctrlBarHolder* b) {
  double low = 0, high = 0;
  b->GetRange(low, high);
  return {low, high};
}

TEST_F(ObservePageTest, TheFirstRefreshGivesEveryVariableOfTheMenuABarInColourOrder) {
  ctrlObserve* p = observe("DTM_DynamicParametersTrend");
  EXPECT_EQ(names(p), kObserved) << "the items valid on this device, in menu order";
  EXPECT_EQ(colors(p), (Colors{kRed, kGreen, kMagenta, kYellow, kCyan}));
  EXPECT_FALSE(p->LockUpdate());
  EXPECT_EQ(gui->observedChanges, 1);
  EXPECT_TRUE(p->Controls().Visible("btConfig"));
  EXPECT_EQ(p->Controls().Left("btConfig"), p->ScaleWidth() - 300) << "top right";
  EXPECT_EQ(p->Controls().Top("btConfig"), 0);
  // The cycle reads the observed variables; each bar takes its range from its first value.
  observedCycle(p);
  const std::pair<double, double> ranges[] = {{0, 10}, {-50, 50}, {0, 100}, {0, 100}, {-50, 50}};
  int i = 0;
  for (const auto& b : p->Bars()) {
    EXPECT_EQ(rangeOf(b.get()), ranges[i]) << b->Index();
    EXPECT_TRUE(b->CurrentVariable()->Available()) << b->Index();
    ++i;
  }
  EXPECT_NEAR(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*p->bar("level_value"))->Value(), 2.437,
              1e-6);
  auto observed = create<_CDefinitionSet>();
  p->CollectObservedData(observed.get());
  EXPECT_EQ(observed->Count(), 5);
}

TEST_F(ObservePageTest, ALaterRefreshAddsNumericBarsAndDropsTheBarsTheMenuNoLongerNames) {
  ctrlObserve* p = observe("DTM_DynamicParametersTrend");
  p->SetStartMenu("DTM_DynamicParameters");
  p->RefreshAllData();
  EXPECT_EQ(names(p),
            (Names{"level_value", "pv_percent_range", "pv_analog_value", "ifclvl_value"}));
  EXPECT_EQ(colors(p), (Colors{kRed, kMagenta, kYellow, kCyan})) << "the others keep theirs";
  EXPECT_FALSE(p->bar("Signal"));
  EXPECT_EQ(testing_support::errorOf([&] { p->Controls().Item("Signal"); }), 730)
      << "its control went too";
  p->SetStartMenu("DTM_DynamicParametersTrend");
  p->RefreshAllData();
  EXPECT_EQ(names(p).back(), "Signal") << "added at the end of the stack";
  EXPECT_EQ(colors(p).back(), kCyan) << "the colour of the count: two bars share it";
  EXPECT_EQ(gui->observedChanges, 3);
  EXPECT_FALSE(p->LockUpdate());
}

TEST_F(ObservePageTest, AMenuWithoutVariablesGivesNoBarAndHidesTheButton) {
  ctrlObserve* p = observe("device_root_menu");
  EXPECT_TRUE(p->Bars().empty());
  EXPECT_FALSE(p->Controls().Visible("btConfig"));
  EXPECT_FALSE(p->LockUpdate());
}

TEST_F(ObservePageTest, WithoutAModelARefreshChangesNothingAndUnlocks) {
  page_host::hostState().model = nullptr;
  ctrlObserve* p = observe();
  EXPECT_TRUE(p->Bars().empty());
  EXPECT_FALSE(p->LockUpdate());
  EXPECT_EQ(gui->observedChanges, 0);
}

TEST_F(ObservePageTest, AnUnknownMenuFailsToTheCallerAndLeavesThePageUnlocked) {
  ctrlObserve* p = page<ctrlObserve>(kObserveProgId);
  p->SetStartMenu("no_such_menu");
  EXPECT_NE(testing_support::errorOf([&] { p->RefreshAllData(); }), 0);
  EXPECT_TRUE(p->Bars().empty());
  EXPECT_FALSE(p->LockUpdate());
}

TEST_F(ObservePageTest, ShowObjectMovesTheBarOfAnAvailableVariableOnlyWhileUnlocked) {
  ctrlObserve* p = observe();
  observedCycle(p);
  ctrlBarHolder* level = p->bar("level_value");
  struct Case {
    const char* what;
    bool locked, toBeWritten, available;
    double value, shown;
  };
  const Case cases[] = {
      {"moved", false, false, true, 5.5, 5.5},
      {"locked", true, false, true, 7, 5.5},
      {"still to be written", false, true, true, 7, 5.5},
      {"not available", false, false, false, 7, 5.5},
      {"moved again", false, false, true, 3, 3},
  };
  for (const Case& c : cases) {
    p->LockUpdate(c.locked);
    plat::ComPtr<_CObject> o = reported("level_value", c.value);
    o->MakeVariable()->ToBeWritten(c.toBeWritten);
    o->MakeVariable()->Available(c.available);
    p->ShowObject(o.get());
    EXPECT_DOUBLE_EQ(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*level)->Value(), c.shown)
        << c.what;
    EXPECT_EQ(rangeOf(level), (std::pair<double, double>{0, 10})) << c.what;
  }
  p->LockUpdate(false);
  p->ShowObject(reported("level_units", 1).get());  // no bar: only the layout
}

TEST_F(ObservePageTest, TheStackScrollsByTheTallestBarAndLeavesNoSpaceBelowItsEnd) {
  ctrlObserve* p = observe();
  plat::ControlHost& c = p->Controls();
  std::int32_t total = 1, tallest = 1;
  for (const auto& b : p->Bars()) {
    const auto h = static_cast<std::int32_t>(c.Height(b->Index()));
    total += h;
    tallest = std::max(tallest, h);
    EXPECT_EQ(c.Width(b->Index()), px(p->ScaleWidth() - 300 - 1)) << b->Index();
  }
  ASSERT_GT(total, p->ScaleHeight()) << "the design page is lower than four bars";
  plat::Unknown* scroll = c.Item("VScroll");
  EXPECT_TRUE(c.Visible("VScroll"));
  const std::int32_t max =
      static_cast<std::int32_t>(std::nearbyint((total - p->ScaleHeight()) / double(tallest) + 0.5));
  EXPECT_EQ(plat::getProperty(scroll, "Max").toI4(), max);
  EXPECT_EQ(c.Top("VScroll"), px(301)) << "under the button";
  EXPECT_EQ(c.Height("VScroll"), px(p->ScaleHeight() - 301));
  const std::string first = p->Bars().front()->Index(), second = p->Bars()[1]->Index();
  EXPECT_EQ(c.Top(first), 0);
  EXPECT_EQ(c.Top(second), px(c.Height(first) + 1)) << "1 twip apart";
  // The wheel: towards the user one step down, away one step up, nothing past either end.
  const auto wheel = [&](int delta) {
    return p->MouseWheel(522, static_cast<plat::WPARAM>(static_cast<std::uint32_t>(delta << 16)),
                         0);
  };
  const auto value = [&] { return plat::getProperty(scroll, "Value").toI4(); };
  EXPECT_EQ(wheel(120), 0);
  EXPECT_EQ(value(), 0) << "at the top already";
  for (int i = 0; i < max + 2; ++i) EXPECT_EQ(wheel(-120), 0);
  EXPECT_EQ(value(), max) << "stops at the end";
  EXPECT_EQ(c.Top(first), px(p->ScaleHeight() - total)) << "the last bar ends at the bottom";
  wheel(120);
  EXPECT_EQ(value(), max - 1);
  EXPECT_EQ(c.Top(first), px(std::max<double>(-(max - 1) * tallest, p->ScaleHeight() - total)));
  wheel(0);
  EXPECT_EQ(value(), max - 1);
  // A page taller than the stack: no scroll bar, the first bar at the top again.
  host->Controls().Move("page", 0, 0, p->Width(), total + 2000);
  EXPECT_FALSE(c.Visible("VScroll"));
  EXPECT_EQ(value(), 0);
  EXPECT_EQ(c.Top(first), 0);
  wheel(-120);
  EXPECT_EQ(value(), 0) << "a hidden scroll bar takes no step";
}

TEST_F(ObservePageTest, APageLowerThanTwiceItsScrollBarsTopGrowsToIt) {
  ctrlObserve* p = page<ctrlObserve>(kObserveProgId, {0, 0, 479, 20});
  p->SetStartMenu("DTM_DynamicParameters");
  p->RefreshAllData();
  EXPECT_EQ(p->ScaleHeight(), 720) << "twice the designed top of the scroll bar";
  host->Controls().Move("page", 0, 0, p->Width(), 300);
  EXPECT_EQ(p->ScaleHeight(), px(602)) << "twice the top of the placed scroll bar";
}

TEST_F(ObservePageTest, ThePageWidensToItsWidestBar) {
  ctrlObserve* p = page<ctrlObserve>(kObserveProgId, {0, 0, 40, 218});
  p->SetStartMenu("DTM_DynamicParameters");
  p->RefreshAllData();
  plat::ControlHost& c = p->Controls();
  const std::string first = p->Bars().front()->Index();
  EXPECT_EQ(p->ScaleWidth(), px(c.Width(first) + 300 + 1)) << "the bar graph's least width";
  EXPECT_EQ(c.Left("btConfig"), px(c.Width(first) + 1));
}

// Each turn of the cycle lays the stack out again: the page as wide as its window (the
// widest bar, the button and 1 twip, in whole pixels), never a twip wider from turn to turn.
TEST_F(ObservePageTest, ThePageKeepsItsWidthThroughTheCycle) {
  ctrlObserve* p = page<ctrlObserve>(kObserveProgId, {0, 0, 1015, 590});
  p->SetStartMenu("DTM_DynamicParameters");
  p->RefreshAllData();
  ui.pump();
  plat::ControlHost& c = p->Controls();
  const auto widths = [&] {
    std::vector<double> w{static_cast<double>(p->Width())};
    for (const auto& b : p->Bars()) w.push_back(c.Width(b->Index()));
    return w;
  };
  const std::vector<double> first = widths();
  EXPECT_EQ(first.front(), 1015 * 15) << "the window's width";
  EXPECT_EQ(first[1], px(p->ScaleWidth() - 300 - 1));
  for (int turn = 0; turn < 60; ++turn) {
    observedCycle(p);
    ui.advance(1000);
    ASSERT_EQ(widths(), first) << "after " << turn + 1 << " turns";
  }
}

TEST_F(ObservePageTest, TheTrivialMembersAnswerNothing) {
  page_host::hostState().language = "de";
  ctrlObserve* p = page<ctrlObserve>(kObserveProgId);
  EXPECT_EQ(p->LanguageID(), "");
  p->SetStartMenu("DTM_DynamicParameters");
  EXPECT_EQ(ObservePageProbe::startMenu(*p), "DTM_DynamicParameters");
  EXPECT_EQ(p->LanguageID(), "de") << "the parent's";
  p->Title("x");
  EXPECT_EQ(p->Title(), "");
  p->Enabled(true);
  EXPECT_FALSE(p->Enabled());
  p->IsOnline(true);
  EXPECT_FALSE(p->IsOnline());
  p->SynchronousMode(true);
  EXPECT_FALSE(p->SynchronousMode());
  p->ActionType(VXRHCRVH__000Vav::gatUDW);
  EXPECT_EQ(p->ActionType(), 0);
  EXPECT_FALSE(p->ComponentModel());
  std::int32_t id = 0;
  EXPECT_EQ(p->ShowUserMessage(id, VXRHartComps::ddmiInformation, "", "", "", -1, nullptr), 0);
  EXPECT_EQ(p->SetUILock(), 0);
  EXPECT_FALSE(p->IsUILocked());
  EXPECT_EQ(p->WheelWindow(), p->hWnd());
  EXPECT_NE(p->PrevWndProc(), nullptr) << "hooked for the wheel since its making";
  EXPECT_FALSE(p->QueryClose());
  EXPECT_EQ(p->PrevWndProc(), nullptr) << "unhooked by the close";
}

}  // namespace
