// The slider's thumb on the manual clock: an accepted edit is counted down and committed three
// whole seconds after it, and mouse activity reaches the owner in the button's pixels.
#include "stdctrl/observe/src/slider_button.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/draw/image_picture.h"
#include "platform/ui/input_router.h"
#include "stdctrl/observe/src/observe_pictures.h"
#include "stdctrl/observe/tests/observe_fixture.h"

using namespace VXRHCRVH__000Ctrl;

namespace {

class SliderButtonTest : public observe_fixture::ObserveHostTest {
 protected:
  SliderButtonTest() {
    button = add<ctrlSliderButton>(kSliderButtonProgId, "Button", plat::RECT{40, 40, 101, 91});
    form.Controls().setHandler("Button", "ValidateValue", [](std::span<plat::Variant> a) {
      a[1] = plat::Variant(a[0].toText().find("bad") == std::string::npos);
    });
    form.Controls().setHandler("Button", "ValueChange", [this](std::span<plat::Variant> a) {
      commits.push_back({a[0].toText(), elapsedMs});
    });
    button->Enabled(true);
    std::string first = "1.0";
    button->SetValue(first);
  }
  std::pair<std::int32_t, std::int32_t> colors() {
    return {part(button, "txtValue", "ForeColor").toI4(),
            part(button, "txtValue", "BackColor").toI4()};
  }
  bool countdownShown() { return button->Controls().Visible("lblTimer"); }
  std::string countdown() { return part(button, "lblTimer", "Caption").toText(); }
  // Moves the clock in steps of 200 ms, noting each countdown digit shown.
  void run(std::uint32_t ms) {
    for (std::uint32_t t = 0; t < ms; t += 200) {
      ui.advance(200);
      elapsedMs += 200;
      if (countdownShown() && (shown.empty() || shown.back() != countdown()))
        shown.push_back(countdown());
    }
  }

  ctrlSliderButton* button = nullptr;
  std::vector<std::pair<std::string, std::uint32_t>> commits;
  std::vector<std::string> shown;
  std::uint32_t elapsedMs = 0;
};

constexpr std::pair<std::int32_t, std::int32_t> kCommitted{0, 0x00FFFF};
constexpr std::pair<std::int32_t, std::int32_t> kPending{0xFF0000, 0xFFFFFF};
constexpr std::pair<std::int32_t, std::int32_t> kRefused{0x0000FF, 0xFFFFFF};

TEST_F(SliderButtonTest, AnAcceptedEditIsCountedDownAndCommittedThreeSecondsLater) {
  EXPECT_EQ(colors(), kCommitted);
  button->ValueText("2.5");
  EXPECT_EQ(colors(), kPending);
  run(4000);
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_EQ(commits[0].first, "2.5");
  EXPECT_GE(commits[0].second, 2000u);
  EXPECT_LE(commits[0].second, 3200u);
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_FALSE(countdownShown()) << "the tick after the commit hides the label";
  EXPECT_EQ(colors(), kCommitted);
}

TEST_F(SliderButtonTest, TypingTheCommittedTextBackCancels) {
  ui.click(button->Controls().windowOf("txtValue"));
  ui.key(plat::VK_END);
  ui.type("5");
  EXPECT_EQ(button->ValueText(), "1.05");
  EXPECT_EQ(colors(), kPending);
  run(1000);
  ui.key(plat::VK_BACK);
  EXPECT_EQ(colors(), kCommitted);
  run(4000);
  EXPECT_TRUE(commits.empty());
}

TEST_F(SliderButtonTest, EditsOneSecondApartGiveOneCommitWithTheLastText) {
  for (const char* text : {"2", "3", "4"}) {
    button->ValueText(text);
    run(1000);
  }
  run(3000);
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_EQ(commits[0].first, "4");
  EXPECT_GE(commits[0].second, 2000u + 2000u);
  EXPECT_LE(commits[0].second, 2000u + 3200u);
}

TEST_F(SliderButtonTest, RefusedTextsShowRedAndAreNeverCommitted) {
  button->ValueText("bad");
  EXPECT_EQ(colors(), kRefused);
  run(4000);
  EXPECT_TRUE(commits.empty());
  EXPECT_FALSE(countdownShown());
}

TEST_F(SliderButtonTest, SetValueCancelsACountdownWithoutAnEvent) {
  button->ValueText("7");
  run(1000);
  EXPECT_TRUE(countdownShown());
  std::string text = "8";
  button->SetValue(text);
  EXPECT_EQ(colors(), kCommitted);
  run(200);
  EXPECT_FALSE(countdownShown());
  run(4000);
  EXPECT_TRUE(commits.empty());
  EXPECT_EQ(button->ValueText(), "8");
}

TEST_F(SliderButtonTest, DisabledTheButtonShowsTheButtonFaceAndTakesNoEdit) {
  auto* fresh = add<ctrlSliderButton>(kSliderButtonProgId, "Fresh", plat::RECT{200, 40, 261, 91});
  EXPECT_FALSE(fresh->Enabled()) << "made disabled";
  EXPECT_EQ(part(fresh, "txtValue", "BackColor").toI4(), static_cast<std::int32_t>(0x8000000Fu));
  std::string text = "3";
  fresh->SetValue(text);
  EXPECT_EQ(part(fresh, "txtValue", "BackColor").toI4(), 0x00FFFF) << "committed look";
  fresh->Enabled(false);
  EXPECT_EQ(part(fresh, "txtValue", "BackColor").toI4(), static_cast<std::int32_t>(0x8000000Fu));
  fresh->ValueText("4");
  ui.advance(4000);
  EXPECT_EQ(part(fresh, "txtValue", "ForeColor").toI4(), 0) << "neither validated nor coloured";
}

// The thumb's shape: the value window across the top holds the text box, the pointer below it
// only the centre, its tip on the slider's axis (row 40), so the track and the scale stay in
// sight beside it.
TEST(SliderButtonShape, TheValueWindowHoldsTheTextBoxAndThePointerOnlyTheCentre) {
  const auto pixels = plat::picturePixels(sliderButtonPicture().get());
  ASSERT_TRUE(pixels);
  const auto dark = [&](int x, int y) { return (pixels->at(x, y) & 0xFFFFFFu) == 0; };
  for (const auto& [x, y, expected] :
       {std::tuple{0, 0, true}, std::tuple{60, 26, true}, std::tuple{2, 23, true},
        std::tuple{10, 30, false}, std::tuple{50, 36, false}, std::tuple{26, 35, true},
        std::tuple{30, 40, true}, std::tuple{29, 41, false}, std::tuple{30, 50, true}})
    EXPECT_EQ(dark(x, y), expected) << x << ", " << y;
}

TEST_F(SliderButtonTest, MouseEventsArriveInTheButtonsPixelsOnlyWhileEnabled) {
  std::vector<std::tuple<int, float, float>> downs;
  form.Controls().setHandler("Button", "MouseDown", [&](std::span<plat::Variant> a) {
    downs.push_back({a[0].toI4(), a[2].toR4(), a[3].toR4()});
  });
  const plat::HWND h = button->hWnd();
  EXPECT_FALSE(countdownShown()) << "no countdown digit before an edit waits";
  button->ValueText("2.5");
  ui.advance(200);
  ASSERT_TRUE(countdownShown());
  ui.press(h, plat::vbLeftButton, 28, 23);  // on the countdown label (26, 20)
  ui.release(h, plat::vbLeftButton, 28, 23);
  ui.press(h, plat::vbLeftButton, 30, 47);  // on the needle
  ui.release(h, plat::vbLeftButton, 30, 47);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0], std::make_tuple(1, 28.0f, 23.0f));
  EXPECT_EQ(downs[1], std::make_tuple(1, 30.0f, 47.0f));
  button->Enabled(false);
  ui.press(h, plat::vbLeftButton, 30, 47);
  ui.release(h, plat::vbLeftButton, 30, 47);
  EXPECT_EQ(downs.size(), 2u);
}

}  // namespace
