#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/picture_files.h"
#include "platform/draw/raster_target.h"
#include "testing/error_of.h"
#include "testing/manual_clock.h"

using namespace plat;
using testing_support::errorOf;

namespace {

// A form that logs its events with its name, and cancels when told to.
class LoggingForm : public Form {
 public:
  LoggingForm(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}
  int cancelQuery = 0;
  int cancelUnload = 0;
  bool paintsARectangle = false;

 protected:
  void Form_Load() override { log_.push_back(name_ + " Load"); }
  void Form_QueryUnload(int& cancel, int mode) override {
    log_.push_back(name_ + " QueryUnload " + std::to_string(mode));
    cancel = cancelQuery;
  }
  void Form_Unload(int& cancel) override {
    log_.push_back(name_ + " Unload");
    cancel = cancelUnload;
  }
  void Form_Activate() override { log_.push_back(name_ + " Activate"); }
  void Form_Deactivate() override { log_.push_back(name_ + " Deactivate"); }
  void Form_Resize() override { log_.push_back(name_ + " Resize"); }
  void Form_Paint(Canvas& c) override {
    log_.push_back(name_ + " Paint");
    if (paintsARectangle) c.fillRect(RECT{10, 10, 20, 20}, 0x0000FF);
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class FormTest : public ::testing::Test {
 protected:
  ~FormTest() override {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    }
  }
  testing_support::ScopedManualClock clock_{1000};
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(FormTest, ALoadedFormStaysHiddenUntilShownAndShowingActivatesIt) {
  LoggingForm a("a", log);
  a.Load();
  EXPECT_TRUE(a.loaded());
  EXPECT_FALSE(a.Visible());
  EXPECT_EQ(activeForm(), nullptr);
  a.Show();
  EXPECT_TRUE(a.Visible());
  EXPECT_EQ(activeForm(), &a);
  EXPECT_EQ(log, (Log{"a Load", "a Activate"}));
}

TEST_F(FormTest, ActivateFiresOnShowAndOnEachReactivation) {
  LoggingForm a("a", log), b("b", log);
  a.Show();
  b.Show();
  a.Activate();
  a.Activate();  // already active: nothing
  b.Hide();      // not active: nothing
  a.Hide();
  EXPECT_EQ(log, (Log{"a Load", "a Activate", "b Load", "a Deactivate", "b Activate",
                      "b Deactivate", "a Activate", "a Deactivate"}));
  EXPECT_EQ(activeForm(), nullptr);
}

TEST_F(FormTest, ACancelOfQueryUnloadOrUnloadKeepsTheForm) {
  struct Case {
    const char* name;
    int cancelQuery;
    int cancelUnload;
    bool byClosingTheWindow;
    bool unloaded;
    Log events;
  };
  const Case cases[] = {
      {"unloaded by code", 0, 0, false, true, {"f QueryUnload 1", "f Unload", "f Deactivate"}},
      {"closed by the user", 0, 0, true, true, {"f QueryUnload 0", "f Unload", "f Deactivate"}},
      {"QueryUnload cancels", 1, 0, false, false, {"f QueryUnload 1"}},
      {"Unload cancels", 0, 1, true, false, {"f QueryUnload 0", "f Unload"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    LoggingForm f("f", log);
    f.Show();
    f.cancelQuery = c.cancelQuery;
    f.cancelUnload = c.cancelUnload;
    log.clear();
    const HWND h = f.hWnd();
    if (c.byClosingTheWindow)
      SendMessage(h, WM_CLOSE);
    else
      EXPECT_EQ(f.Unload(), c.unloaded);
    EXPECT_EQ(log, c.events);
    EXPECT_EQ(f.loaded(), !c.unloaded);
    EXPECT_EQ(IsWindow(h), !c.unloaded);
  }
}

TEST_F(FormTest, AnUnloadedFormLoadsAgain) {
  LoggingForm f("f", log);
  f.Show();
  f.Unload();
  log.clear();
  f.Show();
  EXPECT_EQ(log, (Log{"f Load", "f Activate"}));
}

TEST_F(FormTest, StartUpPositionPlacesTheFormOnItsFirstShowing) {
  struct Case {
    const char* name;
    int position;
    bool owned;
    RECT owner;  // twips: left, top, width, height
    std::int32_t width, height;
    std::int32_t left, top;
  };
  // The screen is 15360 x 11520 twips. A form centred on its owner stays inside the screen.
  const Case cases[] = {
      {"manual", vbStartUpManual, false, {1500, 1500, 6000, 4500}, 3000, 1500, 300, 600},
      {"centre screen",
       vbStartUpScreen,
       false,
       {1500, 1500, 6000, 4500},
       3000,
       1500,
       (15360 - 3000) / 2,
       (11520 - 1500) / 2},
      {"centre owner", vbStartUpOwner, true, {1500, 1500, 6000, 4500}, 3000, 1500, 3000, 3000},
      {"centre on an owner at the top left, larger than it",
       vbStartUpOwner,
       true,
       {0, 0, 7020, 2115},
       6450,
       4950,
       285,
       0},
      {"centre on an owner at the bottom right",
       vbStartUpOwner,
       true,
       {12360, 10020, 3000, 1500},
       6000,
       6000,
       15360 - 6000,
       11520 - 6000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log unused;
    LoggingForm owner("o", unused), f("f", unused);
    owner.Move(c.owner.left, c.owner.top, c.owner.right, c.owner.bottom);
    owner.Show();
    f.StartUpPosition(c.position);
    if (c.owned) f.Owner(owner.hWnd());
    f.Move(300, 600, c.width, c.height);
    f.Show();
    EXPECT_EQ(f.Left(), c.left);
    EXPECT_EQ(f.Top(), c.top);
    RECT r;
    GetWindowRect(f.hWnd(), &r);
    EXPECT_EQ(r.left, c.left / 15);
    EXPECT_EQ(r.width(), c.width / 15);
  }
}

TEST_F(FormTest, ResizingRaisesResizeAndTheScaleFollowsWhileTheSameSizeSendsNothing) {
  LoggingForm f("f", log);
  f.Load();
  log.clear();
  f.Move(0, 0, 4800, 3600);  // what it has
  EXPECT_TRUE(log.empty());
  f.Move(0, 0, 12000, 3600);
  EXPECT_EQ(log, (Log{"f Resize"}));
  f.scale().setScaleMode(vbPixels);
  EXPECT_EQ(f.scale().scaleWidth(), 800);
  EXPECT_EQ(f.Width(), 12000);
  EXPECT_EQ(errorOf([&] { f.Width(-1); }), 380);
  EXPECT_EQ(f.Width(), 12000);
}

TEST_F(FormTest, TheCaptionIsTheWindowTextAndTheBorderStyleIsChecked) {
  LoggingForm f("f", log);
  f.Caption("Before");
  f.Load();
  EXPECT_EQ(GetWindowText(f.hWnd()), "Before");
  f.Caption("After");
  EXPECT_EQ(GetWindowText(f.hWnd()), "After");
  EXPECT_EQ(errorOf([&] { f.BorderStyle(6); }), 380);
  EXPECT_EQ(f.BorderStyle(), vbSizable);
  f.Topmost(true);
  EXPECT_TRUE(GetWindowLongPtr(f.hWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(FormTest, ARenderedFormHasItsPaintAtItsPlaceAndItsPngHasItsSize) {
  LoggingForm f("f", log);
  f.paintsARectangle = true;
  f.BackColor(0x00FF00);
  f.Move(0, 0, 60 * 15, 40 * 15);
  f.Show();
  RasterTarget image(60, 40, 0);
  f.render(image);
  EXPECT_EQ(image.pixel(POINT{0, 0}), 0x00FF00u);
  EXPECT_EQ(image.pixel(POINT{10, 10}), 0x0000FFu);
  EXPECT_EQ(image.pixel(POINT{19, 19}), 0x0000FFu);
  EXPECT_EQ(image.pixel(POINT{20, 20}), 0x00FF00u);
  const auto png = writePng(image.snapshot());
  const PictureRead back = readPng(png);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.image.width, 60);
  EXPECT_EQ(back.image.height, 40);
}

TEST_F(FormTest, AFormWhoseOwnerGoesIsUnloadedWithIt) {
  auto owner = std::make_unique<LoggingForm>("o", log);
  LoggingForm f("f", log);
  owner->Show();
  f.Owner(owner->hWnd());
  f.Show();
  owner.reset();
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(activeForm(), nullptr);
  f.Show();
  EXPECT_TRUE(f.Visible()) << "and loads again, without an owner";
  EXPECT_EQ(f.Owner(), 0u);
}
