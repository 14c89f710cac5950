#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ddcontrols/tests/display_fixture.h"
#include "testing/error_of.h"

using namespace VXRControls;
using controls_fixture::buttonsOf;
using controls_fixture::DisplayTest;
using controls_fixture::kChar;
using controls_fixture::kLine;
using testing_support::errorOf;

namespace {

class ButtonBarTest : public DisplayTest {
 protected:
  clsVXRButtons& buttons() { return buttonsOf(*display); }
  // A button shown, as its host shows it.
  plat::ComPtr<clsVXRButton> addButton(std::string_view caption, std::string_view name = "") {
    auto b = buttons().addButton(name, caption);
    parts().Visible(b->controlName(), true);
    return b;
  }
  // A click by code, as a click of the user reaches the button: the loop has not run yet.
  void clickByCode(clsVXRButton& b) {
    plat::putProperty(parts().Item(b.controlName()), "Value", plat::Variant(true));
  }
  int clicks(const std::string& event) {
    return static_cast<int>(std::count(log.begin(), log.end(), event));
  }
  bool hasTimer() {
    const std::vector<std::string> names = parts().names();
    return std::find(names.begin(), names.end(), std::string(kFireTimer)) != names.end();
  }
};

}  // namespace

TEST_F(ButtonBarTest, ButtonsAreNamedSizedAndAnnounced) {
  auto ok = addButton("&OK");
  auto apply = addButton("&Apply changes now");
  auto named = addButton("Cancel", "cmdCancel");
  EXPECT_EQ(ok->controlName(), "Button1");
  EXPECT_EQ(apply->controlName(), "Button2");
  EXPECT_EQ(take(),
            (std::vector<std::string>{"ButtonLayout(1)", "ButtonLayout(2)", "ButtonLayout(3)"}));
  EXPECT_EQ(ok->StdWidth(), 12 * kChar);
  EXPECT_EQ(ok->MinWidth(), 3 * kChar + 10) << "\"OKa\" + 10";
  EXPECT_EQ(parts().Width("Button1"), 12 * kChar) << "never narrower than the standard width";
  EXPECT_EQ(parts().Height("Button1"), kLine + 10);
  EXPECT_EQ(apply->MinWidth(), 18 * kChar + 10);
  EXPECT_EQ(parts().Width("Button2"), 18 * kChar + 10);
  EXPECT_EQ(plat::getProperty(parts().Item("Button1"), "Caption").toText(), "&OK");

  EXPECT_EQ(buttons().GetIndexOf(plat::Variant(std::string("CMDCANCEL"))), 3);
  buttons().Remove(plat::Variant(std::int32_t{1}));
  EXPECT_EQ(addButton("Help")->controlName(), "Button3") << "Count + 1 is free again";
  const plat::ComError missing = [&] {
    try {
      buttons().GetIndexOf(plat::Variant(plat::ComPtr<plat::Unknown>(ok->identity())));
    } catch (const plat::ComError& e) {
      return e;
    }
    return plat::ComError(0, "");
  }();
  EXPECT_EQ(missing.number(), static_cast<std::int32_t>(0x80040003));
  EXPECT_EQ(missing.source(), "clsVXRButtons");
  buttons().Remove(plat::Variant(plat::ComPtr<plat::Unknown>(ok->identity())));
  EXPECT_EQ(buttons().Count(), 3) << "an absent entry: nothing";
  EXPECT_NE(errorOf([&] { buttons().Remove(plat::Variant(std::string("nobody"))); }), 0);
}

TEST_F(ButtonBarTest, AClickIsAnnouncedOnceAfterTheLoopRuns) {
  addButton("One");
  auto two = addButton("Two");
  arrange();
  take();
  clickByCode(*two);
  EXPECT_EQ(clicks("ButtonClick(2)"), 0) << "nothing inside the click";
  ui.pump();
  EXPECT_EQ(take(), std::vector<std::string>{"ButtonClick(2)"});

  clickByCode(*two);
  clickByCode(*two);
  ui.pump();
  EXPECT_EQ(take(), std::vector<std::string>{"ButtonClick(2)"}) << "two clicks, one delivery";

  ui.advance(1000);
  ui.click(parts().windowOf("Button1"), plat::vbLeftButton, 3, 3);
  EXPECT_EQ(take(), std::vector<std::string>{"ButtonClick(1)"}) << "a user's click";
}

TEST_F(ButtonBarTest, AHostMayRemoveTheButtonOrThePageInItsHandler) {
  auto one = addButton("One");
  take();
  host().setHandler("Display", "ButtonClick", [&](std::span<plat::Variant> args) {
    log.push_back("ButtonClick(" + args[0].toText() + ")");
    buttons().Remove(args[0]);
  });
  clickByCode(*one);
  one = nullptr;
  ui.pump();
  EXPECT_EQ(take(), std::vector<std::string>{"ButtonClick(1)"});
  EXPECT_EQ(buttons().Count(), 0);

  auto two = addButton("Two");
  take();
  host().setHandler("Display", "ButtonClick", [&](std::span<plat::Variant>) {
    log.push_back("gone");
    display = nullptr;
    host().Remove("Display");
  });
  clickByCode(*two);
  two = nullptr;
  ui.pump();
  EXPECT_EQ(take(), std::vector<std::string>{"gone"});
  EXPECT_EQ(host().Count(), 0u);
  EXPECT_TRUE(ui.errors().empty());
}

TEST_F(ButtonBarTest, AButtonThatEndsDiscardsItsPendingClick) {
  auto one = addButton("One");
  take();
  clickByCode(*one);
  buttons().Remove(plat::Variant(std::int32_t{1}));
  one = nullptr;
  ui.pump();
  EXPECT_EQ(take(), std::vector<std::string>{});
}

TEST_F(ButtonBarTest, AutoFireCountsDownOnTheBarsTimer) {
  struct Case {
    std::int32_t delay;
    int ticksBefore;  // ticks without a click, then the click
  };
  const Case cases[] = {{250, 2}, {100, 0}, {30, 0}};
  auto b = addButton("Auto");
  for (const Case& c : cases) {
    take();
    b->AutoFireDelay(c.delay);
    ui.advance(100 * static_cast<std::uint32_t>(c.ticksBefore));
    EXPECT_EQ(take(), std::vector<std::string>{}) << c.delay;
    ui.advance(100);
    EXPECT_EQ(take(), std::vector<std::string>{"ButtonClick(1)"}) << c.delay;
    EXPECT_EQ(b->AutoFireDelay(), -1);
    ui.advance(500);
    EXPECT_EQ(take(), std::vector<std::string>{}) << "once only";
  }
  b->AutoFireDelay(0);
  ui.pump();
  EXPECT_EQ(take(), std::vector<std::string>{"ButtonClick(1)"}) << "0 clicks at once";
  b->AutoFireDelay(-5);
  ui.advance(1000);
  EXPECT_EQ(take(), std::vector<std::string>{}) << "negative never";
}

TEST_F(ButtonBarTest, TheTimerGoesWithTheLastButtonAndComesBackWithTheNext) {
  buttons();
  EXPECT_TRUE(hasTimer()) << "made with the bar";
  addButton("One");
  buttons().RemoveAll();
  EXPECT_FALSE(hasTimer());
  auto b = addButton("Again");
  EXPECT_TRUE(hasTimer());
  take();
  b->AutoFireDelay(150);
  ui.advance(200);
  EXPECT_EQ(take(), std::vector<std::string>{"ButtonClick(1)"});
}

TEST_F(ButtonBarTest, TheBarTakesItsMarginsFromTheButtonHeight) {
  for (const char* caption : {"A", "B", "C"}) addButton(caption);
  for (const std::string name : {"Button1", "Button2", "Button3"}) parts().Move(name, 0, 0, 80, 30);
  for (auto& b : buttons().buttons()) {
    b->MinWidth(50);
    b->StdWidth(80);
  }
  display->LeftMargin(4);  // arranges: the bar after the first button's height
  const int g = 15;
  EXPECT_EQ(placeOf("pbxButtons"), (plat::RECT{g, 300 - 30 - g, 400 - g, 300 - g}));
  EXPECT_EQ(placeOf("pbxContainer").bottom, 300 - 30 - g - g) << "G above the bar";
  EXPECT_EQ(placeOf("Button2").left - placeOf("Button1").right, g);
  EXPECT_EQ(parts().TabIndex("Button1"), 1) << "after the items (none)";
}

TEST_F(ButtonBarTest, ANarrowBarTakesWidthFromTheFirstButtonsFirst) {
  struct Case {
    int displayWidth;
    std::int32_t alignment;
    std::vector<plat::RECT> places;  // left and width in left and right
  };
  // G = 10 (buttons 20 high): the bar is the display less 10 on each side.
  const std::vector<Case> cases = {
      {240, 1, {{0, 0, 50, 0}, {60, 0, 130, 0}, {140, 0, 220, 0}}},
      {400, 2, {{60, 0, 140, 0}, {150, 0, 230, 0}, {240, 0, 320, 0}}},
      {400, 0, {{0, 0, 80, 0}, {90, 0, 170, 0}, {180, 0, 260, 0}}},
      {400, 1, {{120, 0, 200, 0}, {210, 0, 290, 0}, {300, 0, 380, 0}}},
  };
  for (const char* caption : {"A", "B", "C"}) addButton(caption);
  for (auto& b : buttons().buttons()) {
    parts().Move(b->controlName(), 0, 0, 80, 20);
    b->MinWidth(50);
    b->StdWidth(80);
  }
  for (const Case& c : cases) {
    display->ButtonsAlignment(c.alignment);
    host().Move("Display", 0, 0, c.displayWidth * 15, 300 * 15);
    ui.pump();
    display->LayoutButtons();
    for (int i = 0; i < 3; ++i) {
      const plat::RECT p = placeOf("Button" + std::to_string(i + 1));
      EXPECT_EQ((plat::RECT{p.left, 0, p.right, 0}), c.places[static_cast<std::size_t>(i)])
          << c.displayWidth << " " << c.alignment << " " << i;
    }
  }
}

TEST_F(ButtonBarTest, ACodePostedToAnotherTargetReachesItsCallback) {
  auto b = addButton("Target");
  take();
  frmPostCode form;
  form.PostThisCode(b->identity(), plat::Variant(std::int32_t{1}));
  form.PostThisCode(b->identity(), plat::Variant(std::int32_t{1}));  // the latest post wins, once
  EXPECT_EQ(take(), std::vector<std::string>{});
  ui.pump();
  EXPECT_EQ(take(), std::vector<std::string>{"ButtonClick(1)"});
  form.PostThisCode(b->identity(), plat::Variant(std::int32_t{1}));
  form.CancelPostCode();
  ui.pump();
  EXPECT_EQ(take(), std::vector<std::string>{}) << "cancelled";
}

TEST_F(ButtonBarTest, ADesignerSeesAPreviewOfEachKind) {
  plat::Form designer;
  designer.Show();
  plat::ControlHost designHost(designer.hWnd(), &designer.scale());
  designHost.setUserMode(false);
  auto designed = plat::query<_VXRDisplay>(designHost.Add(kDisplayProgId, "Designed"));
  designHost.Visible("Designed", true);
  ui.pump();
  EXPECT_EQ(designed->Items()->Count(), 2);
  ASSERT_EQ(designed->Buttons()->Count(), 1);
  EXPECT_EQ(plat::getProperty(designed->ControlsCollection().Item("Button1"), "Caption").toText(),
            "OK");
}
