// The live display end to end: a display server without a screen (Xvfb, on a display number
// it picks itself), a form of the window layer shown through the back end on the system
// clock, and real input from xdotool, run as a child process: typing, a check box, Enter on
// the default button; the screen's pixels against the layer's render; the close message a
// window manager sends. Then, on the same server, the command-line frame's real DTM window
// (the emulated Vireo's offline parameters), found through the tree of windows the frame
// writes and driven by xdotool the same way, until the frame prints the value typed in its
// parameter document; and the online window worked by the keyboard (Tab, a typed value, Enter,
// message boxes answered with Enter) and resized by the user. The only test that needs a
// display server; every wait is bounded and ends as soon as what it waits for is there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/display/display.h"
#include "platform/display/tests/live_session.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/window_paint.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "testing/frame_program.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/window_tree.h"

extern char** environ;

namespace {

using namespace live_session;

// The form the test drives: a label, a text box, a check box and the default button "OK".
class LiveForm final : public plat::Form {
 public:
  std::vector<int> queryUnloads;  // the unload modes QueryUnload got
  int okClicks = 0;

  void build() {
    Caption("Live form");
    BorderStyle(plat::vbFixedSingle);
    StartUpPosition(plat::vbStartUpManual);
    Move(100 * 15, 80 * 15, 320 * 15, 140 * 15);
    Load();
    add("PlatUi.Label", "NameLabel", {10, 12, 80, 30});
    add("PlatUi.TextBox", "NameText", {90, 10, 300, 34});
    add("PlatUi.CheckBox", "OnlineCheck", {90, 50, 250, 74});
    add("PlatUi.CommandButton", "OK", {210, 96, 300, 126});
    plat::putProperty(Controls().Extender("NameLabel").get(), "Caption", plat::Variant("Name"));
    plat::putProperty(Controls().Extender("OnlineCheck").get(), "Caption", plat::Variant("Online"));
    plat::putProperty(Controls().Extender("OK").get(), "Caption", plat::Variant("OK"));
    plat::putProperty(Controls().Extender("OK").get(), "Default", plat::Variant(true));
    Controls().setHandler("OK", "Click", [this](std::span<plat::Variant>) { ++okClicks; });
  }
  plat::Variant get(std::string_view control, std::string_view property) {
    return plat::getProperty(Controls().Extender(control).get(), property);
  }

 protected:
  void Form_QueryUnload(int& cancel, int unloadMode) override {
    queryUnloads.push_back(unloadMode);
  }

 private:
  void add(std::string_view progId, std::string_view name, plat::RECT place) {
    addShown(Controls(), progId, name, place);
  }
};

// In a frame's window tree, the display control of a variable (the dialog captioned with the
// variable's name), or its first window of the class given.
testing_support::TreeWindow partOf(const std::vector<testing_support::TreeWindow>& t,
                                   std::string_view variable, std::string_view partClass) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].windowClass != "#32770" || t[i].caption != variable) continue;
    if (partClass.empty()) return t[i];
    for (std::size_t j = i + 1; j < t.size() && t[j].depth > t[i].depth; ++j)
      if (t[j].windowClass == partClass) return t[j];
  }
  return {};
}

// A variable's entry in the parameter document a frame's run printed last; "" for none.
std::string documentEntry(const std::string& out, std::string_view variable) {
  const std::size_t document = out.rfind("parameters document:\n<?xml");
  if (document == std::string::npos) return {};
  const std::size_t at =
      out.find("<fdt:DtmVariable name=\"" + std::string(variable) + "\"", document);
  if (at == std::string::npos) return {};
  return out.substr(at, out.find("</fdt:DtmVariable>", at) - at);
}

TEST(LiveDisplay, TypingClickingAndEnterReachTheFormAndTheScreenShowsItsRender) {
  const std::string xdotool = programPath("xdotool");
  ASSERT_FALSE(xdotool.empty()) << "xdotool " << kBootstrap;
  DisplayServer server;
  ASSERT_TRUE(server.failure().empty()) << server.failure();
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::TempFolder folder;
  const Xdotool tool(xdotool, server.name(), folder.path());
  auto xdo = [&](std::vector<std::string> args) {
    const testing_support::ProgramRun r = tool.run(std::move(args));
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  };

  plat::display::Display display(server.name());
  LiveForm form;
  form.build();
  form.Show();
  ASSERT_TRUE(serveUntil(display, [&] { return display.windowOf(form.hWnd()) != 0; }));
  // The layout lacks the u umlaut: a spare key gets it, and the back end takes the new map up.
  const std::size_t loads = display.keymapLoads();
  ASSERT_TRUE(bindSpareKey(server.name(), 0xfc));
  ASSERT_TRUE(serveUntil(display, [&] { return display.keymapLoads() > loads; }));

  const std::string id = tool.titled("Live form");
  ASSERT_FALSE(id.empty());
  ASSERT_EQ(std::stoul(id), display.windowOf(form.hWnd()));
  const std::string window = std::to_string(display.windowOf(form.hWnd()));
  // Real input through the server's test extension: the pointer is moved onto the window's
  // points, the keys go where the input focus is.
  xdo({"mousemove", "--window", window, "150", "22", "click", "1"});
  xdo({"type", "--delay", "5", "Vireo \xC3\xBC"});
  xdo({"mousemove", "--window", window, "100", "62", "click", "1"});
  xdo({"key", "Return"});
  ASSERT_TRUE(serveUntil(display,
                         [&] {
                           return form.get("NameText", "Text").toText() == "Vireo \xC3\xBC" &&
                                  form.get("OnlineCheck", "Value").toI4() == 1 &&
                                  form.okClicks == 1;
                         }))
      << "text \"" << form.get("NameText", "Text").toText() << "\", check box "
      << form.get("OnlineCheck", "Value").toI4() << ", OK clicked " << form.okClicks;
  EXPECT_EQ(display.errors(), 0u);

  // What the screen shows is the layer's render.
  ASSERT_TRUE(serveUntil(display, [&] { return !display.update(); }));
  const ScreenComparison seen = screenAgainstRender(display, form.hWnd(), 5, 7);
  EXPECT_EQ(seen.differing, 0) << "of " << seen.compared << " points";

  // The close box of a window manager: QueryUnload runs and the form goes.
  display.sendClose(form.hWnd());
  ASSERT_TRUE(serveUntil(display, [&] { return !form.loaded(); }));
  EXPECT_EQ(form.queryUnloads, std::vector<int>{plat::vbFormControlMenu});
  EXPECT_EQ(display.windowOf(form.hWnd()), 0u);

  // The frame's real DTM window on the same server: the offline parameter window of the
  // emulated Vireo. Its tree names the tab, the action that opens the connection menu (whose
  // values the offline data set takes; the review menu of the offline values shows every
  // entry read-only) and the tag's edit field on the page the action opens.
  const std::string tree = folder / "windows.txt";
  const std::string tag = "XVFB-7";
  testing_support::ChildProgram frame(
      folder.path(), "dtmframe",
      testing_support::frameCommand({"--windows", tree, "window", "1", "parameters"}),
      frameEnvironmentOn(server.name()));
  ASSERT_TRUE(frame.started());
  FrameTree windows(folder.path(), tree);
  const auto tabOf = [](const std::vector<testing_support::TreeWindow>& t) {
    for (const testing_support::TreeWindow& w : t)
      if (w.name == "Tab" && w.caption == "Offline Parameters") return w;
    return testing_support::TreeWindow{};
  };
  auto shown = windows.waitFor(frame, [&](const auto& t) { return tabOf(t).depth >= 0; });
  const testing_support::TreeWindow tab = tabOf(shown);
  ASSERT_GE(tab.depth, 0) << windows.text();
  xdo({"mousemove", std::to_string(tab.centreX()), std::to_string(tab.centreY()), "click", "1"});

  constexpr std::string_view kAction = "__VXR__connection_menu^I0001";
  shown = windows.waitFor(frame, [&](const auto& t) { return holdsWindow(t, kAction); });
  const testing_support::TreeWindow action = testing_support::findWindow(shown, kAction);
  ASSERT_GE(action.depth, 0) << windows.text();
  // The action's label, at its left.
  xdo({"mousemove", std::to_string(action.left + 40), std::to_string(action.centreY()), "click",
       "1"});

  shown = windows.waitFor(
      frame, [&](const auto& t) { return childOf(t, "tag^I0001", "txtValue").depth >= 0; });
  const testing_support::TreeWindow field = childOf(shown, "tag^I0001", "txtValue");
  ASSERT_GE(field.depth, 0) << windows.text();
  xdo({"mousemove", std::to_string(field.centreX()), std::to_string(field.centreY()), "click",
       "1"});
  xdo({"type", "--delay", "5", tag});
  shown = windows.waitFor(
      frame, [&](const auto& t) { return childOf(t, "tag^I0001", "txtValue").caption == tag; });
  ASSERT_EQ(childOf(shown, "tag^I0001", "txtValue").caption, tag) << windows.text();
  xdo({"key", "Return"});

  // The close box: the frame lets the window go and prints the parameter document.
  const std::string dtmWindow = tool.titled("DTM1: Offline Parameters");
  ASSERT_FALSE(dtmWindow.empty());
  ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(dtmWindow)));
  windows.waitForExit(frame);
  const testing_support::ProgramRun run = frame.wait();
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string tagEntry = documentEntry(run.out, "tag");
  EXPECT_NE(tagEntry.find("string=\"" + tag), std::string::npos) << tagEntry << run.out << run.err;

  // The generic frame's device window of the emulated Vireo on the same server, online (the
  // first upload connects): the tree's keys lead from the start page to the basic setup page (a
  // click on the start page's row, Left folds it, Down selects the next menu), where the tag's
  // field takes a new tag and Return writes it to the device; the header shows it back; the
  // upload after the window reads it from the device into the parameter document.
  const std::string deviceTree = folder / "device_windows.txt";
  const std::string deviceTag = "XV-20011";
  testing_support::ChildProgram device(
      folder.path(), "dtmframe",
      testing_support::frameCommand({"--device", "VXRHCRV56E50202.DDDataModel", "--windows",
                                     deviceTree, "upload", "window", "20011", "upload",
                                     "parameters"}),
      frameEnvironmentOn(server.name()));
  ASSERT_TRUE(device.started());
  FrameTree deviceWindows(folder.path(), deviceTree);
  const auto pathShown = [](const std::vector<testing_support::TreeWindow>& t,
                            std::string_view path) {
    for (const testing_support::TreeWindow& w : t)
      if (w.windowClass == "Static" && w.caption == path) return true;
    return false;
  };
  auto deviceShown = deviceWindows.waitFor(device, [&](const auto& t) {
    return pathShown(t, "Main Menu > Device Setup > Calibration") &&
           testing_support::findWindow(t, "SysListView32").depth >= 0;
  });
  const testing_support::TreeWindow rows =
      testing_support::findWindow(deviceShown, "SysListView32");
  ASSERT_GE(rows.depth, 0) << deviceWindows.text();
  // The start page's row: the first below the list's header.
  xdo({"mousemove", std::to_string(rows.left + 60), std::to_string(rows.top + 29), "click", "1"});
  xdo({"key", "Left"});
  xdo({"key", "Down"});
  deviceShown = deviceWindows.waitFor(
      device, [&](const auto& t) { return partOf(t, "tag", "Edit").depth >= 0; });
  const testing_support::TreeWindow tagField = partOf(deviceShown, "tag", "Edit");
  ASSERT_GE(tagField.depth, 0) << deviceWindows.text();
  EXPECT_TRUE(pathShown(deviceShown, "Main Menu > Device Setup > Basic Setup"));
  xdo({"mousemove", std::to_string(tagField.centreX()), std::to_string(tagField.centreY()), "click",
       "1"});
  xdo({"key", "End"});
  xdo({"key", "--repeat", "12", "BackSpace"});
  xdo({"type", "--delay", "5", deviceTag});
  deviceShown = deviceWindows.waitFor(
      device, [&](const auto& t) { return partOf(t, "tag", "Edit").caption == deviceTag; });
  ASSERT_EQ(partOf(deviceShown, "tag", "Edit").caption, deviceTag) << deviceWindows.text();
  xdo({"key", "Return"});
  const auto headerTag = [&](const std::vector<testing_support::TreeWindow>& t) {
    for (const testing_support::TreeWindow& w : t)
      if (w.windowClass == "Static" && w.caption == " " + deviceTag) return true;
    return false;
  };
  deviceShown = deviceWindows.waitFor(device, headerTag);
  EXPECT_TRUE(headerTag(deviceShown)) << "the header shows the device's new tag\n"
                                      << deviceWindows.text();
  const std::string deviceWindow = xdo({"search", "--name", "^DTM1: Device Window"});
  ASSERT_FALSE(deviceWindow.empty());
  ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(deviceWindow)));
  deviceWindows.waitForExit(device);
  const testing_support::ProgramRun deviceRun = device.wait();
  EXPECT_EQ(deviceRun.status, 0) << deviceRun.err;
  const std::string deviceEntry = documentEntry(deviceRun.out, "tag");
  EXPECT_NE(deviceEntry.find("string=\"" + deviceTag), std::string::npos)
      << deviceEntry << deviceRun.out << deviceRun.err;

  // A display that goes away while a window is open: a state, never the end of the process.
  LiveForm second;
  second.build();
  second.Show();
  ASSERT_TRUE(serveUntil(display, [&] { return display.windowOf(second.hWnd()) != 0; }));
  server.stop();
  EXPECT_TRUE(serveUntil(display, [&] { return !display.connected(); }));
  EXPECT_FALSE(display.update());
  second.Unload();
}

TEST(LiveDisplay, AnUnreachableDisplayIsAnErrorInWords) {
  try {
    plat::display::Display display(":987654");
    ADD_FAILURE() << "connected";
  } catch (const plat::display::DisplayError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("cannot open the display \":987654\""))
        << e.what();
  }
}

// The keyboard alone on the frame's online window of the emulated Vireo, as a device engineer
// works it: the calibration page opened by clicks, the focus put into one field, Tab twice to
// the damping, a value typed and committed with Enter (it reaches the device, which a second
// upload reads back); a message box of the system and a method's message box, each answered
// with Enter alone; and the window, which the function list calls resizable, taking the size the
// user gives it.
TEST(LiveDisplay, TabTypeAndEnterWorkAPageAMessageBoxTakesEnterAndTheWindowTakesItsNewSize) {
  const std::string xdotool = programPath("xdotool");
  ASSERT_FALSE(xdotool.empty()) << "xdotool " << kBootstrap;
  DisplayServer server;
  ASSERT_TRUE(server.failure().empty()) << server.failure();
  testing_support::TempFolder folder;
  const Xdotool tool(xdotool, server.name(), folder.path());
  const auto xdo = [&](std::vector<std::string> args) { return tool.run(std::move(args)); };
  const auto click = [&](int x, int y) {
    EXPECT_EQ(xdo({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}).status, 0);
  };
  const auto keys = [&](std::vector<std::string> names) {
    names.insert(names.begin(), "key");
    EXPECT_EQ(xdo(names).status, 0);
  };
  const auto titled = [&](std::string_view title) { return tool.titled(title); };
  // The first window whose name begins so (an item's name carries its place after "^I").
  const auto named = [](const std::vector<testing_support::TreeWindow>& tree,
                        std::string_view prefix) {
    for (const testing_support::TreeWindow& w : tree)
      if (w.name.starts_with(prefix)) return w;
    return testing_support::TreeWindow{};
  };
  const auto field = [&](const std::vector<testing_support::TreeWindow>& tree,
                         std::string_view prefix) {
    return childOf(tree, named(tree, prefix).name, "txtValue");
  };

  const std::string tree = folder / "windows.txt";
  testing_support::ChildProgram frame(
      folder.path(), "dtmframe",
      testing_support::frameCommand(
          {"--windows", tree, "upload", "window", "64", "upload", "parameters"}),
      frameEnvironmentOn(server.name()));
  ASSERT_TRUE(frame.started());
  FrameTree windows(folder.path(), tree);
  for (std::string_view menu : {"device_setup_menu^I", "calibration_menu^I"}) {
    // The upload comes first: on a slow machine the window takes a few of the waits' times.
    auto shown = windows.waitFor(frame, [&](const auto& t) { return named(t, menu).depth >= 0; });
    for (int more = 0; more < 5 && named(shown, menu).depth < 0 && !frame.exited(); ++more)
      shown = windows.waitFor(frame, [&](const auto& t) { return named(t, menu).depth >= 0; });
    const testing_support::TreeWindow action = named(shown, menu);
    ASSERT_GE(action.depth, 0) << menu << "\n" << windows.text();
    click(action.left + 40, action.centreY());  // the action's label
  }
  auto shown = windows.waitFor(
      frame, [&](const auto& t) { return field(t, "lowerRange_value^I").depth >= 0; });
  const testing_support::TreeWindow lower = field(shown, "lowerRange_value^I");
  ASSERT_GE(lower.depth, 0) << windows.text();
  click(lower.centreX(), lower.centreY());
  keys({"Tab"});
  keys({"Tab"});
  EXPECT_EQ(xdo({"type", "--delay", "5", "2.5"}).status, 0);
  // What the frame wrote after the commit: it writes its tree only while no modal loop runs.
  const auto writtenAt = [&] {
    struct stat st {};
    ::stat(tree.c_str(), &st);
    return std::pair<long, long>(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
  };
  const auto beforeEnter = writtenAt();
  keys({"Return"});
  shown = windows.waitFor(frame, [&](const auto& t) {
    return field(t, "damping^I").caption == "2.5" && writtenAt() != beforeEnter;
  });
  EXPECT_EQ(field(shown, "damping^I").caption, "2.5") << windows.text();
  EXPECT_EQ(field(shown, "lowerRange_value^I").caption, "0.000") << "the fields passed keep theirs";

  // A message box of the system, shown within the click that asked for it (Help, where the
  // driver has no manual): it takes the keys at once too.
  const testing_support::TreeWindow help = testing_support::findWindow(shown, "cmdHelp");
  ASSERT_GE(help.depth, 0) << windows.text();
  click(help.centreX(), help.centreY());
  windows.waitFor(frame, [&](const auto&) { return tool.holdsFocus("DTM Manual"); });
  ASSERT_FALSE(titled("DTM Manual").empty()) << "Help said nothing";
  ASSERT_TRUE(tool.holdsFocus("DTM Manual")) << "the box does not take the keys";
  keys({"Return"});
  windows.waitFor(frame, [&](const auto&) { return titled("DTM Manual").empty(); });
  EXPECT_TRUE(titled("DTM Manual").empty()) << "Enter alone answers the box";

  // A method's question: its box takes the keys as it opens.
  const testing_support::TreeWindow method = named(shown, "SZAlarmReset_method^I");
  ASSERT_GE(method.depth, 0) << windows.text();
  click(method.left + 40, method.top + 8);
  windows.waitFor(frame, [&](const auto&) { return tool.holdsFocus("SZ Alarm Reset"); });
  ASSERT_FALSE(titled("SZ Alarm Reset").empty()) << "the method's box did not open";
  ASSERT_TRUE(tool.holdsFocus("SZ Alarm Reset")) << "the method's box does not take the keys";
  keys({"Return"});
  windows.waitFor(frame, [&](const auto&) { return titled("SZ Alarm Reset").empty(); });
  EXPECT_TRUE(titled("SZ Alarm Reset").empty()) << "Enter alone answers the box";

  // The user's size: the form and the container in it take it.
  const std::string dtmWindow = titled("DTM1: Online Parameterize");
  ASSERT_FALSE(dtmWindow.empty());
  EXPECT_EQ(xdo({"windowsize", std::to_string(std::stoul(dtmWindow)), "900", "560"}).status, 0);
  shown = windows.waitFor(frame, [&](const auto& t) {
    const testing_support::TreeWindow c = testing_support::findWindow(t, "FunctionControl");
    return c.width == 900 && c.height == 560;
  });
  const testing_support::TreeWindow control = testing_support::findWindow(shown, "FunctionControl");
  EXPECT_EQ(control.width, 900) << windows.text();
  EXPECT_EQ(control.height, 560) << windows.text();

  // The close box: the frame uploads again and prints the device's damping.
  ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(dtmWindow)));
  windows.waitForExit(frame, 6 * kWaitLimitMs);
  // A frame the close box did not end is ended here: the failure shows at once.
  ASSERT_TRUE(frame.exited()) << "the close box ended nothing\n" << windows.text();
  const testing_support::ProgramRun run = frame.wait();
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string damping = documentEntry(run.out, "damping");
  EXPECT_NE(damping.find("number=\"2.5\""), std::string::npos) << damping << run.out << run.err;
}

// The tank view of the shipped emulated Heron, which measures a tank's level: the frame's window
// of its tank view function shows the device's level and percent in its value fields, and the
// close box ends the run.
TEST(LiveDisplay, TheHeronsTankViewShowsItsLevelUntilTheCloseBox) {
  const std::string xdotool = programPath("xdotool");
  ASSERT_FALSE(xdotool.empty()) << "xdotool " << kBootstrap;
  DisplayServer server;
  ASSERT_TRUE(server.failure().empty()) << server.failure();
  testing_support::TempFolder folder;
  const Xdotool tool(xdotool, server.name(), folder.path());
  const std::string tree = folder / "windows.txt";
  testing_support::ChildProgram frame(
      folder.path(), "dtmframe",
      testing_support::frameCommand({"--device", "VXRHCRV56E40101.DDDataModel", "--windows", tree,
                                     "upload", "window", "20400"}),
      frameEnvironmentOn(server.name()));
  ASSERT_TRUE(frame.started());
  FrameTree windows(folder.path(), tree);
  // The emulated level, 0.362 m, in metres with two decimals, and 36.2 % with one.
  // The upload comes first: on a loaded machine under the sanitizers it takes a while.
  const auto shown = windows.waitFor(
      frame,
      [](const auto& t) {
        return testing_support::findWindow(t, "txtValue").caption == "0.36" &&
               testing_support::findWindow(t, "txtPercent").caption == "36.2";
      },
      6 * kWaitLimitMs);
  ASSERT_EQ(testing_support::findWindow(shown, "txtValue").caption, "0.36") << windows.text();
  EXPECT_EQ(testing_support::findWindow(shown, "txtPercent").caption, "36.2");

  const std::string dtmWindow = tool.titled("DTM1: Tank view");
  ASSERT_FALSE(dtmWindow.empty());
  ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(dtmWindow)));
  windows.waitForExit(frame);
  const testing_support::ProgramRun run = frame.wait();
  EXPECT_EQ(run.status, 0) << run.err;
}

// The generic frame's device window of the emulated Heron, as a device engineer works it: it
// opens at its start page with the device's values and their units; a value typed into a field
// and Return reach the device (the upload after the window reads it back); another level unit
// chosen shows the device's values converted; in a window too low for the page, the wheel turned
// over the page while the tree holds the focus scrolls the page.
TEST(LiveDisplay, TheHeronsDeviceWindowWritesAValueChangesItsUnitAndScrollsUnderTheWheel) {
  const std::string xdotool = programPath("xdotool");
  ASSERT_FALSE(xdotool.empty()) << "xdotool " << kBootstrap;
  DisplayServer server;
  ASSERT_TRUE(server.failure().empty()) << server.failure();
  testing_support::TempFolder folder;
  const Xdotool tool(xdotool, server.name(), folder.path());
  const auto xdo = [&](std::vector<std::string> args) { return tool.run(std::move(args)).out; };
  const std::string tree = folder / "windows.txt";
  testing_support::ChildProgram frame(
      folder.path(), "dtmframe",
      testing_support::frameCommand({"--device", "VXRHCRV56E40101.DDDataModel", "--windows", tree,
                                     "upload", "window", "20011", "upload", "parameters"}),
      frameEnvironmentOn(server.name()));
  ASSERT_TRUE(frame.started());
  FrameTree windows(folder.path(), tree);
  const auto hasCaption = [](const std::vector<testing_support::TreeWindow>& t,
                             std::string_view caption) {
    for (const testing_support::TreeWindow& w : t)
      if (w.caption == caption) return true;
    return false;
  };
  // The start page: the blocking distance of the device, in metres.
  auto shown = windows.waitFor(
      frame, [&](const auto& t) { return partOf(t, "blocking_dist", "Edit").caption == "0.3"; },
      6 * kWaitLimitMs);
  const testing_support::TreeWindow field = partOf(shown, "blocking_dist", "Edit");
  ASSERT_EQ(field.caption, "0.3") << windows.text();
  EXPECT_TRUE(hasCaption(shown, "m")) << "the unit beside it";
  // The field's state icon: another while the field holds an edit, back once the write is done.
  const std::string settled = partOf(shown, "blocking_dist", "Static").caption;
  xdo({"mousemove", std::to_string(field.centreX()), std::to_string(field.centreY()), "click",
       "1"});
  xdo({"key", "End"});
  xdo({"key", "--repeat", "8", "BackSpace"});
  xdo({"type", "--delay", "5", "0.45"});
  shown = windows.waitFor(
      frame, [&](const auto& t) { return partOf(t, "blocking_dist", "Edit").caption == "0.45"; });
  ASSERT_EQ(partOf(shown, "blocking_dist", "Edit").caption, "0.45") << windows.text();
  xdo({"key", "Return"});
  const auto written = [&](const std::vector<testing_support::TreeWindow>& t) {
    return partOf(t, "blocking_dist", "Edit").caption != "0.45" &&
           partOf(t, "blocking_dist", "Static").caption == settled;
  };
  shown = windows.waitFor(frame, written);
  ASSERT_TRUE(written(shown)) << windows.text();
  // Level units to centimetres (the entry above metres in the list): the device converts what it
  // keeps in the level's unit, and the page shows those values again in the new unit.
  const testing_support::TreeWindow units = partOf(shown, "level_units", "ComboBox");
  ASSERT_GE(units.depth, 0) << windows.text();
  xdo({"mousemove", std::to_string(units.centreX()), std::to_string(units.centreY()), "click",
       "1"});
  xdo({"key", "Up"});
  xdo({"key", "Return"});
  const auto converted = [&](const std::vector<testing_support::TreeWindow>& t) {
    return partOf(t, "level_units", "ComboBox").caption == " cm" &&
           partOf(t, "Range", "Edit").caption == "150.0" &&
           partOf(t, "blocking_dist", "Edit").caption == "45.0";
  };
  shown = windows.waitFor(frame, converted);
  EXPECT_TRUE(converted(shown)) << windows.text();

  // A window too low for the page: the page scrolls. A click on the page's row in the tree takes
  // the focus away from the page; the pointer then rests on the page, nothing of it clicked, and
  // three notches towards the user scroll it down.
  const std::string deviceWindow = tool.titled("DTM1: Device Window .online.");
  ASSERT_FALSE(deviceWindow.empty());
  EXPECT_EQ(
      tool.run({"windowsize", std::to_string(std::stoul(deviceWindow)), "1015", "360"}).status, 0);
  const testing_support::TreeWindow headline = partOf(shown, "headline_system_config_menu", "");
  ASSERT_GE(headline.depth, 0) << windows.text();
  shown = windows.waitFor(
      frame, [&](const auto& t) { return testing_support::findWindow(t, "Form").height < 400; });
  const testing_support::TreeWindow rows = testing_support::findWindow(shown, "SysListView32");
  ASSERT_GE(rows.depth, 0) << windows.text();
  // The start page's row: the third, one list row 18 pixels under a header of 19.
  xdo({"mousemove", std::to_string(rows.left + 90), std::to_string(rows.top + 19 + 2 * 18 + 9),
       "click", "1"});
  xdo({"mousemove", std::to_string(field.centreX() - 40), std::to_string(field.centreY())});
  xdo({"click", "--repeat", "3", "--delay", "50", "5"});
  shown = windows.waitFor(frame, [&](const auto& t) {
    return partOf(t, "headline_system_config_menu", "").top < headline.top;
  });
  EXPECT_LT(partOf(shown, "headline_system_config_menu", "").top, headline.top)
      << "the page scrolled under the pointer\n"
      << windows.text();

  ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(deviceWindow)));
  windows.waitForExit(frame);
  const testing_support::ProgramRun run = frame.wait();
  EXPECT_EQ(run.status, 0) << run.err;
  // The upload after the window reads the written distance from the device, in centimetres.
  const std::string entry = documentEntry(run.out, "blocking_dist");
  EXPECT_NE(entry.find("number=\"45\""), std::string::npos) << entry << run.out << run.err;
}

// The save-to-file module's online window of the emulated Vireo, as its user works it: Save
// reads the device (its event history first), the layer's save dialog opens in the working
// folder with the proposed name selected, a name typed over it and Return write the report there,
// the status says where, and the report holds its title, the device's tag and the event table;
// the close box ends the frame.
TEST(LiveDisplay, TheSaveToFileWindowSavesUnderANameTypedOverTheProposedOneAndSaysWhere) {
  const std::string xdotool = programPath("xdotool");
  ASSERT_FALSE(xdotool.empty()) << "xdotool " << kBootstrap;
  DisplayServer server;
  ASSERT_TRUE(server.failure().empty()) << server.failure();
  testing_support::TempFolder folder;
  const Xdotool tool(xdotool, server.name(), folder.path());
  const auto xdo = [&](std::vector<std::string> args) { return tool.run(std::move(args)); };
  const auto titled = [&](std::string_view title) { return tool.titled(title); };
  const std::string tree = folder / "windows.txt";
  testing_support::ChildProgram frame(
      folder.path(), "dtmframe",
      testing_support::frameCommand({"--windows", tree, "upload", "window", "20300"}),
      frameEnvironmentOn(server.name()), folder.path());
  ASSERT_TRUE(frame.started());
  FrameTree windows(folder.path(), tree);
  auto shown = windows.waitFor(
      frame, [](const auto& t) { return testing_support::findWindow(t, "cmdSave").depth >= 0; },
      6 * kWaitLimitMs);
  const testing_support::TreeWindow save = testing_support::findWindow(shown, "cmdSave");
  ASSERT_GE(save.depth, 0) << windows.text();
  EXPECT_EQ(xdo({"mousemove", std::to_string(save.centreX()), std::to_string(save.centreY()),
                 "click", "1"})
                .status,
            0);
  // The read of the menu's variables takes its time on the line; then the dialog asks, and
  // takes the keys once it holds the focus.
  windows.waitFor(
      frame, [&](const auto&) { return tool.holdsFocus("Save the parameter report"); },
      18 * kWaitLimitMs);
  ASSERT_FALSE(titled("Save the parameter report").empty()) << windows.text();
  ASSERT_TRUE(tool.holdsFocus("Save the parameter report")) << "the dialog does not take the keys";
  EXPECT_EQ(xdo({"type", "--delay", "5", "report"}).status, 0);
  EXPECT_EQ(xdo({"key", "Return"}).status, 0);
  const std::string saved = "The report was saved as ";
  shown = windows.waitFor(frame, [&](const auto& t) {
    return testing_support::findWindow(t, "tbStatus").caption.starts_with(saved);
  });
  const std::string status = testing_support::findWindow(shown, "tbStatus").caption;
  ASSERT_TRUE(status.starts_with(saved)) << windows.text();
  const std::string place = status.substr(saved.size());
  EXPECT_EQ(std::filesystem::path(place).parent_path(),
            std::filesystem::weakly_canonical(folder.path()))
      << "the working folder";
  ASSERT_TRUE(std::filesystem::exists(place)) << place;
  EXPECT_EQ(std::filesystem::path(place).filename(), "report.rtf") << "the name typed alone";
  const testing_support::ProgramRun text =
      testing_support::runProgram(folder.path(), {"/usr/bin/unrtf", "--text", place});
  EXPECT_NE(text.out.find("Online Parameter Report"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("LT-101"), std::string::npos) << "the builtin device's tag";
  EXPECT_NE(text.out.find("Occurred"), std::string::npos) << "the event table's header";

  const std::string dtmWindow = titled("DTM1: Save Parameters to File");
  ASSERT_FALSE(dtmWindow.empty());
  ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(dtmWindow)));
  windows.waitForExit(frame);
  EXPECT_EQ(frame.wait().status, 0);
}

// The Kestrel R2's echo curve window on its emulated device, as its user works it: after the
// first read Zoom In hides the horizontal scale and the mode list, Zoom Out brings them back,
// and Comments opens the comments dialog, which takes a typed comment and closes on OK; the
// close box ends the frame.
TEST(LiveDisplay, TheEchoCurveWindowZoomsAndTakesAComment) {
  ASSERT_FALSE(programPath("xdotool").empty()) << "xdotool " << kBootstrap;
  LiveFrame live({"--device", "VXRHCRV00005600E20301.DDDataModel", "upload", "window", "20000"});
  ASSERT_TRUE(live.started());
  const auto listed = [](const auto& t, std::string_view name) { return holdsWindow(t, name); };
  auto shown = live.windows.waitFor(
      live.frame,
      [&](const auto& t) { return listed(t, "trEchoCurveDisplay") && listed(t, "Scale1"); },
      6 * kWaitLimitMs);
  ASSERT_TRUE(listed(shown, "Scale1")) << live.windows.text();

  // Zoom In is enabled once the first read has ended: clicked until the scale goes.
  const std::uint64_t start = plat::currentClock().ticks();
  while (listed(shown, "Scale1") && plat::currentClock().ticks() - start < 3 * kWaitLimitMs) {
    EXPECT_EQ(live.click(testing_support::findWindow(shown, "cmdZoomIn")), 0);
    shown = live.windows.waitFor(
        live.frame, [&](const auto& t) { return !listed(t, "Scale1"); }, kWaitLimitMs / 5);
  }
  for (std::string_view name : {"Scale1", "picLabelX", "cbxChangeMode"})
    EXPECT_FALSE(listed(shown, name)) << name << "\n" << live.windows.text();
  EXPECT_EQ(live.click(testing_support::findWindow(shown, "cmdZoomOut")), 0);
  shown = live.windows.waitFor(live.frame, [&](const auto& t) { return listed(t, "Scale1"); });
  for (std::string_view name : {"Scale1", "picLabelX", "cbxChangeMode"})
    EXPECT_TRUE(listed(shown, name)) << name << "\n" << live.windows.text();

  // The dialog runs its own modal loop (the frame writes no tree meanwhile): its window is
  // found by its title and its controls by their designed places in its client area.
  EXPECT_EQ(live.click(testing_support::findWindow(shown, "cmdComments")), 0);
  std::string dialog;
  const std::uint64_t asked = plat::currentClock().ticks();
  while (dialog.empty() && plat::currentClock().ticks() - asked < kWaitLimitMs) {
    live.windows.waitFor(
        live.frame, [](const auto&) { return false; }, 100);
    dialog = live.tool.titled("Comments for EchoCurve");
  }
  ASSERT_FALSE(dialog.empty()) << live.windows.text();
  // Its points take the clicks once it is shown, and it is shown holding the focus.
  live.windows.waitFor(live.frame,
                       [&](const auto&) { return live.tool.holdsFocus("Comments for EchoCurve"); });
  ASSERT_TRUE(live.tool.holdsFocus("Comments for EchoCurve"))
      << "the dialog does not take the keys";
  const std::string id = std::to_string(std::stoul(dialog));
  EXPECT_EQ(live.tool.run({"mousemove", "--window", id, "40", "30", "click", "1"}).status, 0);
  EXPECT_EQ(live.tool.run({"type", "--delay", "5", "Probe cleaned"}).status, 0);
  EXPECT_EQ(live.tool.run({"key", "Return"}).status, 0) << "a new line, no default button";
  EXPECT_FALSE(live.tool.titled("Comments for EchoCurve").empty());
  EXPECT_EQ(live.tool.run({"mousemove", "--window", id, "536", "179", "click", "1"}).status, 0);
  live.windows.waitFor(
      live.frame, [&](const auto&) { return live.tool.titled("Comments for EchoCurve").empty(); });
  EXPECT_TRUE(live.tool.titled("Comments for EchoCurve").empty()) << "OK closed the dialog";

  live.close("DTM1: Echo Curve");
}

// The trend recorder of the emulated Vireo as its user works it: the button that saves the
// recording opens the layer's save dialog, a path typed into it and Return write the trend data
// file with points on every recorded curve; the close box asks whether to save, "No" clicked
// in that question lets the window go and the frame ends.
TEST(LiveDisplay, TheTrendRecorderSavesToAPathTypedIntoTheSaveDialogAndClosesOnNo) {
  const std::string xdotool = programPath("xdotool");
  ASSERT_FALSE(xdotool.empty()) << "xdotool " << kBootstrap;
  DisplayServer server;
  ASSERT_TRUE(server.failure().empty()) << server.failure();
  testing_support::TempFolder folder;
  const Xdotool tool(xdotool, server.name(), folder.path());
  const auto xdo = [&](std::vector<std::string> args) { return tool.run(std::move(args)); };
  const auto titled = [&](std::string_view title) { return tool.titled(title); };
  const auto click = [&](const testing_support::TreeWindow& w) {
    return xdo({"mousemove", std::to_string(w.centreX()), std::to_string(w.centreY()), "click",
                "1"})
        .status;
  };
  const std::string tree = folder / "windows.txt";
  const std::string recording = folder / "recording.xml";
  testing_support::ChildProgram frame(
      folder.path(), "dtmframe",
      testing_support::frameCommand({"--windows", tree, "upload", "window", "20200"}),
      frameEnvironmentOn(server.name()));
  ASSERT_TRUE(frame.started());
  FrameTree windows(folder.path(), tree);
  auto shown = windows.waitFor(
      frame, [](const auto& t) { return testing_support::findWindow(t, "cmdSaveCSV").depth >= 0; },
      6 * kWaitLimitMs);
  const testing_support::TreeWindow save = testing_support::findWindow(shown, "cmdSaveCSV");
  ASSERT_GE(save.depth, 0) << windows.text();
  // Each curve holds its samples once the device answered its first read, a few seconds on.
  windows.waitFor(
      frame, [](const auto&) { return false; }, 3000);
  EXPECT_EQ(click(save), 0);
  windows.waitFor(frame, [&](const auto&) { return tool.holdsFocus("Save trend data to file"); });
  ASSERT_FALSE(titled("Save trend data to file").empty()) << windows.text();
  ASSERT_TRUE(tool.holdsFocus("Save trend data to file")) << "the dialog does not take the keys";
  EXPECT_EQ(xdo({"key", "End", "shift+Home"}).status, 0);
  EXPECT_EQ(xdo({"type", "--delay", "5", recording}).status, 0);
  EXPECT_EQ(xdo({"key", "Return"}).status, 0);
  windows.waitFor(frame, [&](const auto&) { return std::filesystem::exists(recording); });
  ASSERT_TRUE(std::filesystem::exists(recording)) << windows.text();
  const std::string text = testing_support::TempFolder::read(recording);
  // Each curve that records holds its points; no other curve is written.
  int curves = 0;
  for (std::size_t at = text.find("\t<Values n='"); at != std::string::npos;
       at = text.find("\t<Values n='", at + 1)) {
    ++curves;
    EXPECT_GE(std::atoi(text.c_str() + at + 12), 1) << text.substr(at, 40);
  }
  EXPECT_GE(curves, 5) << text;

  // A sample after the save: closing asks.
  windows.waitFor(
      frame, [](const auto&) { return false; }, 1500);
  const std::string dtmWindow = titled("DTM1: Trend recorder");
  ASSERT_FALSE(dtmWindow.empty());
  ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(dtmWindow)));
  // The question's window (its title "Trend", its buttons Yes, No and Cancel) takes the clicks
  // once it is shown, holding the focus.
  windows.waitFor(frame, [&](const auto&) { return tool.holdsFocus("Trend"); });
  const std::string question = titled("Trend");
  ASSERT_FALSE(question.empty()) << windows.text();
  ASSERT_TRUE(tool.holdsFocus("Trend")) << "the question does not take the keys";
  EXPECT_EQ(clickQuestionButton(tool, question, 3, 1), 0) << "No";
  const std::uint64_t closing = plat::currentClock().ticks();
  while (!frame.exited() && plat::currentClock().ticks() - closing < kWaitLimitMs)
    windows.waitFor(frame, [](const auto&) { return false; });
  const testing_support::ProgramRun run = frame.wait();
  EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
