// The status control: its one- and two-row layout, the progress bar, the running marker and
// the icon strip.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/ui/focus.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/win/picture.h"
#include "stdctrl/support/dtm_status.h"
#include "stdctrl/tests/container_fixture.h"
#include "stdctrl/tests/dtm_status_probe.h"

namespace container_tests {
namespace {

using VXRHCRVH__000Ctrl::ctrlDTMStatus;

class DtmStatusTest : public ContainerTest {
 protected:
  DtmStatusTest() {
    form.Show();
    status = dynamic_cast<ctrlDTMStatus*>(
        form.Controls().Add(VXRHCRVH__000Ctrl::kDtmStatusProgId, "status"));
    form.Controls().Visible("status", true);
    width(300);
  }
  // The control's width in pixels.
  void width(double pixels) {
    form.Controls().Move("status", 0, 0, pixels * 15, form.Controls().Height("status"));
  }
  double place(std::string_view control, int which) {
    plat::ControlHost& h = status->Controls();
    switch (which) {
      case 0: return h.Left(control);
      case 1: return h.Top(control);
      case 2: return h.Width(control);
      default: return h.Height(control);
    }
  }
  plat::Form form;
  ctrlDTMStatus* status = nullptr;
};

TEST_F(DtmStatusTest, TheBarFollowsTheRowsAndHidesWhenThereIsNoRoom) {
  ASSERT_TRUE(status);
  struct Case {
    bool twoRows;
    double width;
    bool barShows;
    double left, top;
  };
  const Case cases[] = {
      {false, 300, true, 38, 1}, {false, 39, true, 38, 1}, {false, 38, false, 0, 0},
      {true, 300, true, 1, 23},  {true, 3, true, 1, 23},   {true, 2, false, 0, 0},
  };
  for (const Case& c : cases) {
    status->DoubleHeight(c.twoRows);
    width(c.width);
    const std::string trace = std::to_string(c.width) + (c.twoRows ? " two rows" : " one row");
    EXPECT_EQ(status->Height(), (c.twoRows ? 44 : 22) * 15) << trace;
    EXPECT_EQ(status->Controls().Visible("picBar"), c.barShows) << trace;
    if (c.barShows) {
      EXPECT_EQ(place("picBar", 0), c.left) << trace;
      EXPECT_EQ(place("picBar", 1), c.top) << trace;
      EXPECT_EQ(place("picBar", 2), c.width - (c.twoRows ? 2 : 38)) << trace;
      EXPECT_EQ(place("picBar", 3), 20) << trace;
    }
  }
}

TEST_F(DtmStatusTest, ProgressFillsItsShareOfTheBar) {
  ASSERT_TRUE(status);
  width(138);  // a bar of 100 pixels
  struct Case {
    double value;
    bool shows;
    double filled;
  };
  const Case cases[] = {{0, false, 0},    {-1, false, 0},    {0.5, true, 1},
                        {33.3, true, 33}, {99.6, true, 100}, {150, true, 100}};
  for (const Case& c : cases) {
    status->Value(c.value);
    EXPECT_EQ(status->Controls().Visible("picProgress"), c.shows) << c.value;
    if (c.shows) EXPECT_EQ(place("picProgress", 2), c.filled) << c.value;
    EXPECT_LT(VXRHCRVH__000Ctrl::DtmStatusProbe::AutoProgressPosition(*status), 0) << c.value;
  }
}

TEST_F(DtmStatusTest, TheMarkerRunsTwoHundredStepsAndStopsOnText) {
  ASSERT_TRUE(status);
  width(138);
  status->Value(-1);
  for (int i = 1; i <= 250; ++i) {
    status->AutoProgress();
    if (i == 199) EXPECT_EQ(VXRHCRVH__000Ctrl::DtmStatusProbe::AutoProgressPosition(*status), 199);
    if (i == 200) EXPECT_EQ(VXRHCRVH__000Ctrl::DtmStatusProbe::AutoProgressPosition(*status), 0);
  }
  EXPECT_EQ(VXRHCRVH__000Ctrl::DtmStatusProbe::AutoProgressPosition(*status), 50);
  EXPECT_TRUE(status->Controls().Visible("picAutoProgress"));
  // Going right: x = Int(100 x 50 / 100 + 0.5) - 1 = 49, the marker at x - 25 and top 0.
  EXPECT_EQ(place("picAutoProgress", 0), 49 - 25);
  EXPECT_EQ(place("picAutoProgress", 1), 0);
  for (int i = 0; i < 100; ++i) status->AutoProgress();
  // Coming back at 150: x = Int(100 x 50 / 100 + 0.5) - 1 = 49, the mirrored half at x - 7.
  EXPECT_EQ(place("picAutoProgress", 0), 49 - 7);
  EXPECT_EQ(place("picAutoProgress", 1), -16);

  status->text("Reading");
  EXPECT_EQ(status->text(), "Reading");
  EXPECT_LT(VXRHCRVH__000Ctrl::DtmStatusProbe::AutoProgressPosition(*status), 0);
  EXPECT_FALSE(status->Controls().Visible("picAutoProgress"));
  status->AutoProgress();
  EXPECT_EQ(VXRHCRVH__000Ctrl::DtmStatusProbe::AutoProgressPosition(*status), 1);

  status->Value(20);
  status->AutoProgress();
  EXPECT_LT(VXRHCRVH__000Ctrl::DtmStatusProbe::AutoProgressPosition(*status), 0)
      << "no marker with a known progress";
}

TEST_F(DtmStatusTest, TheIconStripShowsTheIconOfTheState) {
  ASSERT_TRUE(status);
  // The strip of five icons and the marker picture, in their boxes.
  for (const auto& [control, width, height] :
       {std::tuple{"imgStatusIcon", 32, 80}, std::tuple{"picAutoProgress", 32, 32}}) {
    auto picture = plat::query<plat::IPicture>(
        plat::getProperty(status->Controls().Item(control), "Picture").objectPtr());
    ASSERT_TRUE(picture) << control;
    EXPECT_EQ(picture->Width(), width) << control;
    EXPECT_EQ(picture->Height(), height) << control;
  }
  for (std::int32_t icon : {0, 4, 3, -1, 7}) {
    status->StatusIcon(icon);
    EXPECT_EQ(status->StatusIcon(), icon);
    EXPECT_EQ(place("imgStatusIcon", 1), -16.0 * icon) << icon;
  }
}

// The status shows and takes no keys: Tab from a control beside it never stops inside it.
TEST_F(DtmStatusTest, TabPassesTheStatusBy) {
  ASSERT_TRUE(status);
  form.Controls().Add(plat::ui::kCommandButtonProgId, "button");
  form.Controls().Visible("button", true);
  const plat::HWND button = form.Controls().windowOf("button");
  for (bool twoRows : {false, true}) {
    status->DoubleHeight(twoRows);
    EXPECT_EQ(plat::ui::nextTabStop(button), button) << twoRows;
    EXPECT_EQ(plat::ui::nextTabStop(button, true), button) << twoRows;
  }
}

}  // namespace
}  // namespace container_tests
