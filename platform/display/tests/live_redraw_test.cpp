// What the live display shows of windows that change under the user: a long page scrolled by
// real clicks on its scroll bar's arrow shows on the screen what a fresh render of it shows;
// the command-line frame's observe page keeps its width through a minute of the refresh cycle.
// Both on a display server without a screen, every wait bounded.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/display/display.h"
#include "platform/display/tests/live_session.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/intrinsic_controls.h"
#include "testing/frame_program.h"

namespace {

using namespace live_session;

// Thirty text fields in a picture box beside a scroll bar: each step of the bar moves every
// field up by a row, as a display page scrolls its items.
class ScrolledPage final : public plat::Form {
 public:
  static constexpr int kFields = 30, kRow = 24, kShownRows = 8;

  void build() {
    Caption("Scrolled page");
    BorderStyle(plat::vbFixedSingle);
    StartUpPosition(plat::vbStartUpManual);
    Move(120 * 15, 100 * 15, 320 * 15, 220 * 15);
    Load();
    add(plat::ui::kPictureBoxProgId, "Page", {0, 0, 280, 200});
    for (int i = 0; i < kFields; ++i) {
      const std::string name = "Field" + std::to_string(i);
      add(plat::ui::kTextBoxProgId, name, {8, top(i, 0), 260, top(i, 0) + 20}, "Page");
      plat::putProperty(Controls().Item(name), "Text", plat::Variant("Row " + std::to_string(i)));
    }
    add(plat::ui::kVScrollBarProgId, "Bar", {284, 0, 300, 200});
    plat::putProperty(Controls().Item("Bar"), "Max", plat::Variant(kFields - kShownRows));
    Controls().setHandler("Bar", "Change", [this](std::span<plat::Variant>) { scroll(); });
  }
  int value() { return plat::getProperty(Controls().Item("Bar"), "Value").toI4(); }

 private:
  static int top(int field, int step) { return 4 + (field - step) * kRow; }
  void scroll() {
    const int step = value();
    for (int i = 0; i < kFields; ++i) {
      const std::string name = "Field" + std::to_string(i);
      plat::ControlHost& c = Controls();
      c.Move(name, c.Left(name), top(i, step) * 15.0, c.Width(name), c.Height(name));
    }
  }
  void add(std::string_view progId, const std::string& name, plat::RECT place,
           std::string_view container = {}) {
    addShown(Controls(), progId, name, place, container);
  }
};

TEST(LiveDisplay, AScrolledPageShowsOnTheScreenWhatAFreshRenderShows) {
  const std::string xdotool = programPath("xdotool");
  ASSERT_FALSE(xdotool.empty()) << "xdotool " << kBootstrap;
  DisplayServer server;
  ASSERT_TRUE(server.failure().empty()) << server.failure();
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::TempFolder folder;
  plat::display::Display display(server.name());
  ScrolledPage page;
  page.build();
  page.Show();
  ASSERT_TRUE(serveUntil(display, [&] { return display.windowOf(page.hWnd()) != 0; }));
  ASSERT_TRUE(serveUntil(display, [&] { return !display.update(); }));

  // Three clicks on the arrow at the foot of the scroll bar, each a step down.
  const std::string window = std::to_string(display.windowOf(page.hWnd()));
  for (int i = 0; i < 3; ++i) {
    const testing_support::ProgramRun r = testing_support::runProgram(
        folder.path(), {xdotool, "mousemove", "--window", window, "292", "194", "click", "1"},
        {"DISPLAY=" + server.name()});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(serveUntil(display, [&] { return page.value() == i + 1; }))
        << "the bar stands at " << page.value();
  }
  ASSERT_TRUE(serveUntil(display, [&] { return !display.update(); }));

  const ScreenComparison seen = screenAgainstRender(display, page.hWnd());
  EXPECT_EQ(seen.differing, 0) << "of " << seen.compared << " pixels";
  EXPECT_EQ(display.errors(), 0u);
  page.Unload();
}

// The frame's registry with a function of the Vireo 3x R2 that opens its observe page.
std::string observeRegistry(const testing_support::TempFolder& folder) {
  std::string text =
      testing_support::TempFolder::read(testing_support::buildTree() + "/etc/registry.reg");
  text +=
      "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000\\VXRHCRV56E50202.DDDataModel"
      "\\Functions\\Observe]\n"
      "\"FUNCTIONID\"=dword:00000bb8\n"
      "\"LABEL\"=\"Observe bars\"\n"
      "\"NAME\"=\"Observe bars\"\n"
      "\"ONLINEUSE\"=dword:00000001\n"
      "\"STARTOBJECT\"=\"DTM_DynamicParameters\"\n"
      "\"STARTCONTROL\"=\"VXRHCRVH__000Ctrl.ctrlObserve\"\n";
  return folder.make("registry.reg", text);
}

// The observe page's window in a tree: the window whose name ends in its class's.
testing_support::TreeWindow observePage(const std::vector<testing_support::TreeWindow>& tree) {
  constexpr std::string_view kPage = "ctrlObserve";
  for (const testing_support::TreeWindow& w : tree)
    if (w.name.size() >= kPage.size() && w.name.ends_with(kPage)) return w;
  return {};
}

TEST(LiveDisplay, TheObservePageKeepsItsWidthThroughAMinuteOfRefreshes) {
  ASSERT_FALSE(programPath("xdotool").empty()) << "xdotool " << kBootstrap;
  const testing_support::TempFolder registry;
  LiveFrame live({"upload", "window", "3000"}, {"DTM_REGISTRY=" + observeRegistry(registry)});
  ASSERT_TRUE(live.started());
  // The page once its bars stand in it.
  auto shown = live.windows.waitFor(live.frame, [&](const auto& t) {
    const testing_support::TreeWindow p = observePage(t);
    return p.depth >= 0 && testing_support::findWindow(t, "level_value").depth > p.depth;
  });
  const testing_support::TreeWindow first = observePage(shown);
  ASSERT_GE(first.depth, 0) << live.windows.text();
  // A minute of the cycle: the width never changes (the wait ends early if it does).
  constexpr std::uint64_t kMinuteMs = 60'000;
  const std::uint64_t start = plat::currentClock().ticks();
  shown = live.windows.waitFor(
      live.frame,
      [&](const auto& t) {
        const testing_support::TreeWindow p = observePage(t);
        return p.depth >= 0 && p.width != first.width;
      },
      kMinuteMs);
  EXPECT_FALSE(live.frame.exited()) << "the frame ended early";
  EXPECT_GE(plat::currentClock().ticks() - start, kMinuteMs);
  EXPECT_EQ(observePage(shown).width, first.width) << live.windows.text();

  // The close box: the frame lets the window go.
  live.close("DTM1: Observe bars");
}

}  // namespace
