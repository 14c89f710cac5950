// What the live display's end-to-end tests share: a display server without a screen (Xvfb on
// a display number it picks itself), the loop served as the frame serves it, bounded waits,
// xdotool and the close message of a window manager sent through connections of their own, and
// the tree of windows the command-line frame writes. Every wait is bounded and ends as soon as
// what it waits for is there.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/control_host.h"
#include "platform/ui/window_paint.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "testing/frame_program.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/window_tree.h"

extern char** environ;

namespace live_session {

constexpr std::uint64_t kWaitLimitMs = 10'000;
constexpr std::string_view kBootstrap =
    "is not installed: tools/bootstrap installs it (the live display's end-to-end test needs "
    "xvfb and xdotool)";

inline std::string programPath(std::string_view name) {
  for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::string path = std::string(folder) + "/" + std::string(name);
    if (::access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

// Xvfb on a display it picks (-displayfd), 1024 x 768 x 24, no TCP listener. It does not reset
// when its last client leaves (-noreset), as a session's server does not while its window
// manager is connected: else every xdotool run that leaves the server empty resets it, and a
// program connecting in that moment is dropped and finds no display.
class DisplayServer {
 public:
  DisplayServer() {
    const std::string xvfb = programPath("Xvfb");
    if (xvfb.empty()) {
      failure_ = "Xvfb " + std::string(kBootstrap);
      return;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
      failure_ = "no pipe";
      return;
    }
    std::vector<std::string> args = {xvfb,        "-displayfd", std::to_string(fds[1]),
                                     "-screen",   "0",          "1024x768x24",
                                     "-nolisten", "tcp",        "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    ::close(fds[1]);
    if (spawned != 0) {
      ::close(fds[0]);
      pid_ = 0;
      failure_ = "Xvfb did not start";
      return;
    }
    // The server writes its display number once it listens.
    std::string number;
    const std::uint64_t start = plat::currentClock().ticks();
    while (number.find('\n') == std::string::npos &&
           plat::currentClock().ticks() - start < kWaitLimitMs) {
      pollfd p{fds[0], POLLIN, 0};
      if (::poll(&p, 1, 200) <= 0) continue;
      char buffer[32];
      const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      number.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (number.find('\n') == std::string::npos) {
      failure_ = "Xvfb named no display within the time";
      return;
    }
    name_ = ":" + number.substr(0, number.find('\n'));
  }
  ~DisplayServer() { stop(); }
  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
  }
  const std::string& name() const { return name_; }
  const std::string& failure() const { return failure_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
  std::string failure_;
};

// One round of the loop as the frame serves it: the queue, then the screen.
inline void serve(plat::display::Display& display) {
  while (plat::DoEvents() > 0) {
  }
  display.update();
}

// Serves the loop until done() holds, at most kWaitLimitMs of clock time; answers done().
inline bool serveUntil(plat::display::Display& display, const std::function<bool()>& done) {
  const std::uint64_t start = plat::currentClock().ticks();
  for (;;) {
    serve(display);
    if (done()) return true;
    if (plat::currentClock().ticks() - start >= kWaitLimitMs) return false;
    plat::waitForMessages(100);
  }
}

// Binds a key symbol to a key code the layout leaves free, through a connection of its own.
inline bool bindSpareKey(const std::string& displayName, std::uint32_t symbol) {
  xcb_connection_t* c = xcb_connect(displayName.c_str(), nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return false;
  }
  const xcb_setup_t* setup = xcb_get_setup(c);
  const std::uint8_t first = setup->min_keycode, last = setup->max_keycode;
  xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
      c, xcb_get_keyboard_mapping(c, first, static_cast<std::uint8_t>(last - first + 1)), nullptr);
  bool bound = false;
  if (map) {
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    const int per = map->keysyms_per_keycode;
    for (int code = last; code >= first && !bound; --code) {
      bool free = true;
      for (int i = 0; i < per; ++i) free = free && syms[(code - first) * per + i] == 0;
      if (!free) continue;
      std::vector<xcb_keysym_t> row(static_cast<std::size_t>(per), 0);
      row[0] = row[1] = symbol;
      xcb_change_keyboard_mapping(c, 1, static_cast<std::uint8_t>(code),
                                  static_cast<std::uint8_t>(per), row.data());
      std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
      bound = true;
    }
    std::free(map);
  }
  xcb_disconnect(c);
  return bound;
}

// Sends the close message of a window manager (WM_DELETE_WINDOW) to a window of the server,
// through a connection of its own.
inline bool sendDeleteWindow(const std::string& displayName, xcb_window_t window) {
  xcb_connection_t* c = xcb_connect(displayName.c_str(), nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return false;
  }
  const auto atom = [&](std::string_view name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
  };
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  m.format = 32;
  m.window = window;
  m.type = atom("WM_PROTOCOLS");
  m.data.data32[0] = atom("WM_DELETE_WINDOW");
  m.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  xcb_disconnect(c);
  return m.type != XCB_ATOM_NONE && m.data.data32[0] != XCB_ATOM_NONE;
}

// The points of a rectangle of the server's screen, row by row (0xRRGGBB), read through a
// connection of its own; none when the server gives no pixels of it.
inline std::vector<std::uint32_t> screenPixels(const std::string& displayName,
                                               const testing_support::TreeWindow& area) {
  xcb_connection_t* c = xcb_connect(displayName.c_str(), nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return {};
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      c,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(area.left),
                    static_cast<std::int16_t>(area.top), static_cast<std::uint16_t>(area.width),
                    static_cast<std::uint16_t>(area.height), ~0u),
      nullptr);
  std::vector<std::uint32_t> points;
  const auto count = static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height);
  if (image && image->depth == 24 &&
      static_cast<std::size_t>(xcb_get_image_data_length(image)) >= count * 4) {
    points.resize(count);
    const std::uint8_t* data = xcb_get_image_data(image);
    for (std::size_t i = 0; i < count; ++i) {
      std::memcpy(&points[i], data + i * 4, 4);
      points[i] &= 0x00FFFFFF;
    }
  }
  std::free(image);
  xcb_disconnect(c);
  return points;
}

// How many points of a rectangle of the server's screen show that colour (0xRRGGBB); -1 when
// the server gives no pixels of it.
inline int screenPointsOf(const std::string& displayName, const testing_support::TreeWindow& area,
                          std::uint32_t colour) {
  const std::vector<std::uint32_t> points = screenPixels(displayName, area);
  if (points.empty()) return -1;
  return static_cast<int>(std::count(points.begin(), points.end(), colour));
}

// The environment the build tree's frame runs in, on the server of that name.
inline std::vector<std::string> frameEnvironmentOn(const std::string& displayName) {
  std::vector<std::string> env = testing_support::frameEnvironment();
  env.push_back("DISPLAY=" + displayName);
  return env;
}

// xdotool on the server, run in the test's folder: run() answers the program's run; titled()
// the server's window of exactly that title ("" while there is none); focused() the window that
// holds the input focus; holdsFocus() whether the window of that title is the one.
//
// A search ends in an X error, with the status of "none found", when any window of the server
// goes while xdotool reads it (a dialog closing, a message box going); only a search that ended
// without one answers "none", one that failed so is made again.
class Xdotool {
 public:
  Xdotool(std::string program, std::string displayName, std::string folder)
      : program_(std::move(program)),
        display_(std::move(displayName)),
        folder_(std::move(folder)) {}
  testing_support::ProgramRun run(std::vector<std::string> args) const {
    args.insert(args.begin(), program_);
    return testing_support::runProgram(folder_, args, {"DISPLAY=" + display_});
  }
  std::string titled(std::string_view title) const {
    const std::uint64_t start = plat::currentClock().ticks();
    for (;;) {
      const testing_support::ProgramRun r =
          run({"search", "--name", "^" + std::string(title) + "$"});
      if (r.status == 0) return r.out;
      if (r.err.empty() || plat::currentClock().ticks() - start >= kWaitLimitMs) return {};
    }
  }
  std::string focused() const {
    const testing_support::ProgramRun r = run({"getwindowfocus", "-f"});
    return r.status == 0 ? r.out : std::string();
  }
  // The titles of the server's windows that have one, a line each (what a failed wait shows).
  std::string titles() const { return run({"search", "--name", ".", "getwindowname", "%@"}).out; }
  // A window is found by its title as soon as it is made; it takes the keys a moment later,
  // once the program showing it has mapped it and given it the focus.
  bool holdsFocus(std::string_view title) const {
    const std::string window = titled(title);
    return !window.empty() && focused() == window;
  }

 private:
  std::string program_, display_, folder_;
};

// Clicks a button of a question the layer asks in a window (window: its X window), by its place
// in the row of `count` buttons (0 the first): the buttons, 75 pixels wide and 6 apart, are
// centred at the window's bottom, 23 high and 12 above its edge. Answers xdotool's status; -1
// when the window's geometry cannot be read.
inline int clickQuestionButton(const Xdotool& tool, const std::string& window, int count,
                               int index) {
  const testing_support::ProgramRun geometry =
      tool.run({"getwindowgeometry", "--shell", std::to_string(std::stoul(window))});
  const auto field = [&](const std::string& name) {
    const std::size_t at = geometry.out.find(name + "=");
    return at == std::string::npos ? -1 : std::atoi(geometry.out.c_str() + at + name.size() + 1);
  };
  const int x = field("X"), y = field("Y"), width = field("WIDTH"), height = field("HEIGHT");
  if (width <= 0 || height <= 0) return -1;
  constexpr int kButtonWidth = 75, kGap = 6, kButtonHeight = 23, kMargin = 12;
  const int row = count * kButtonWidth + (count - 1) * kGap;
  const int centreX = x + (width - row) / 2 + index * (kButtonWidth + kGap) + kButtonWidth / 2;
  const int centreY = y + height - kMargin - kButtonHeight / 2;
  return tool.run({"mousemove", std::to_string(centreX), std::to_string(centreY), "click", "1"})
      .status;
}

// The tree of windows a frame writes into a folder, read again each time the frame replaces
// the file (the folder is watched), until found() holds for it: at most limitMs (kWaitLimitMs
// unless the caller says), and no
// longer than the frame runs. Answers the last tree read.
class FrameTree {
 public:
  FrameTree(const std::string& folder, std::string file)
      : file_(std::move(file)), watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (watch_ >= 0) ::inotify_add_watch(watch_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
  }
  ~FrameTree() {
    if (watch_ >= 0) ::close(watch_);
  }
  FrameTree(const FrameTree&) = delete;
  FrameTree& operator=(const FrameTree&) = delete;

  std::vector<testing_support::TreeWindow> waitFor(
      testing_support::ChildProgram& frame,
      const std::function<bool(const std::vector<testing_support::TreeWindow>&)>& found,
      std::uint64_t limitMs = kWaitLimitMs) {
    const std::uint64_t start = plat::currentClock().ticks();
    for (;;) {
      const auto tree = testing_support::readTree(testing_support::TempFolder::read(file_));
      if (found(tree)) return tree;
      if (frame.exited() || plat::currentClock().ticks() - start >= limitMs) return tree;
      // The next change of the folder, or a look at the frame's state a little later.
      pollfd p{watch_, POLLIN, 0};
      if (::poll(&p, 1, 100) > 0) {
        char events[4096];
        while (::read(watch_, events, sizeof events) > 0) {
        }
      }
    }
  }
  // Serves the waits above until the frame has ended, at most limitMs.
  void waitForExit(testing_support::ChildProgram& frame, std::uint64_t limitMs = kWaitLimitMs) {
    waitFor(
        frame, [](const auto&) { return false; }, limitMs);
  }
  std::string text() const { return testing_support::TempFolder::read(file_); }

 private:
  std::string file_;
  int watch_;
};

// The windows named so in a tree, in its order.
inline bool holdsWindow(const std::vector<testing_support::TreeWindow>& tree, std::string_view name,
                        std::string_view windowClass = {}) {
  return testing_support::findWindow(tree, name, windowClass).depth >= 0;
}

// A window's child of a name: the first window of that name below it, one level deeper.
inline testing_support::TreeWindow childOf(const std::vector<testing_support::TreeWindow>& tree,
                                           std::string_view parent, std::string_view child) {
  for (std::size_t i = 0; i < tree.size(); ++i) {
    if (tree[i].name != parent) continue;
    for (std::size_t j = i + 1; j < tree.size() && tree[j].depth > tree[i].depth; ++j)
      if (tree[j].depth == tree[i].depth + 1 && tree[j].name == child) return tree[j];
  }
  return {};
}

// How many of the points compared (every stepX-th column and stepY-th row of the window's
// client area from (1, 1)) the screen shows other than a fresh render of the window; -1 when
// the screen gives no pixels of it.
struct ScreenComparison {
  int compared = 0, differing = -1;
};
inline ScreenComparison screenAgainstRender(plat::display::Display& display, plat::HWND h,
                                            int stepX = 1, int stepY = 1) {
  plat::RECT client{};
  plat::GetClientRect(h, &client);
  plat::RasterTarget render(client.width(), client.height());
  plat::renderWindow(h, render);
  const std::vector<std::uint32_t> screen = display.readPixels(h, client);
  ScreenComparison c;
  if (screen.size() != render.pixels().size()) return c;
  c.differing = 0;
  for (std::int32_t y = 1; y < client.height(); y += stepY)
    for (std::int32_t x = 1; x < client.width(); x += stepX) {
      const std::size_t at = static_cast<std::size_t>(y * client.width() + x);
      ++c.compared;
      if (screen[at] != render.pixels()[at]) ++c.differing;
    }
  return c;
}

// A control of a form placed in pixels (in a container control of it, when one is named) and
// shown.
inline void addShown(plat::ControlHost& host, std::string_view progId, std::string_view name,
                     plat::RECT place, std::string_view container = {}) {
  plat::AddOptions options;
  options.place = &place;
  options.container = container;
  host.Add(progId, name, options);
  host.Visible(name, true);
}

// A frame on its own display server, with xdotool on it, and the frame's window tree: the frame
// runs with args behind the tree's option, in the environment of the build tree's frame on the
// server with the entries of environment in place of those of their names.
struct LiveFrame {
  explicit LiveFrame(std::vector<std::string> args, std::vector<std::string> environment = {})
      : tool(programPath("xdotool"), server.name(), folder.path()),
        tree(folder / "windows.txt"),
        frame(folder.path(), "dtmframe", testing_support::frameCommand(withTree(std::move(args))),
              withOwn(frameEnvironmentOn(server.name()), environment)),
        windows(folder.path(), tree) {}
  std::vector<std::string> withTree(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--windows", tree});
    return args;
  }
  static std::vector<std::string> withOwn(std::vector<std::string> env,
                                          const std::vector<std::string>& own) {
    for (const std::string& entry : own) {
      const std::string_view name(entry.data(), entry.find('=') + 1);
      std::erase_if(env, [&](const std::string& e) { return e.starts_with(name); });
      env.push_back(entry);
    }
    return env;
  }
  // Whether it runs: the server listening and the frame started.
  ::testing::AssertionResult started() const {
    if (!server.failure().empty()) return ::testing::AssertionFailure() << server.failure();
    if (!frame.started()) return ::testing::AssertionFailure() << "the frame did not start";
    return ::testing::AssertionSuccess();
  }
  int click(const testing_support::TreeWindow& w) const {
    return tool
        .run({"mousemove", std::to_string(w.centreX()), std::to_string(w.centreY()), "click", "1"})
        .status;
  }
  // The button of that name, once the window shows it, clicked.
  void clickOnceShown(std::string_view name) {
    const auto shown = windows.waitFor(
        frame, [&](const auto& t) { return holdsWindow(t, name); }, 6 * kWaitLimitMs);
    ASSERT_TRUE(holdsWindow(shown, name)) << windows.text();
    EXPECT_EQ(click(testing_support::findWindow(shown, name)), 0);
  }
  // The dialog of that title takes the keys once it holds the focus: the path typed over its
  // name field and Return; then the file is there.
  void answerFileDialog(std::string_view title, const std::string& path, bool written) {
    windows.waitFor(frame, [&](const auto&) { return tool.holdsFocus(title); });
    ASSERT_FALSE(tool.titled(title).empty()) << title << "\n" << windows.text();
    ASSERT_TRUE(tool.holdsFocus(title)) << title << " does not take the keys";
    EXPECT_EQ(tool.run({"key", "End", "shift+Home"}).status, 0);
    EXPECT_EQ(tool.run({"type", "--delay", "5", path}).status, 0);
    EXPECT_EQ(tool.run({"key", "Return"}).status, 0);
    windows.waitFor(frame, [&](const auto&) { return tool.titled(title).empty(); });
    EXPECT_TRUE(tool.titled(title).empty()) << title << " stays";
    if (written) {
      windows.waitFor(frame, [&](const auto&) { return std::filesystem::exists(path); });
      ASSERT_TRUE(std::filesystem::exists(path)) << windows.text();
    }
  }
  // The close box of the frame's window of that title; the frame ends by itself.
  void close(std::string_view title) {
    const std::string window = tool.titled(title);
    ASSERT_FALSE(window.empty()) << title;
    ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(window)));
    windows.waitForExit(frame);
    const testing_support::ProgramRun run = frame.wait();
    EXPECT_EQ(run.status, 0) << run.err;
  }
  // The close box of the frame's window of that title, for a window that may ask a question
  // (Yes, No and Cancel, in a window titled `question`) before it goes: the frame ends by
  // itself, or the question takes the keys and No is clicked in it, and then the frame ends.
  void closeSayingNoIfAsked(std::string_view title, std::string_view question) {
    const std::string window = tool.titled(title);
    ASSERT_FALSE(window.empty()) << title;
    ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(window)));
    windows.waitFor(
        frame, [&](const auto&) { return frame.exited() || tool.holdsFocus(question); },
        6 * kWaitLimitMs);
    if (!frame.exited() && !tool.titled(question).empty()) {
      ASSERT_TRUE(tool.holdsFocus(question)) << question << " does not take the keys";
      EXPECT_EQ(clickQuestionButton(tool, tool.titled(question), 3, 1), 0) << question;
    }
    windows.waitForExit(frame);
    const testing_support::ProgramRun run = frame.wait();
    EXPECT_EQ(run.status, 0) << run.err;
  }

  DisplayServer server;
  testing_support::TempFolder folder;
  const Xdotool tool;
  const std::string tree;
  testing_support::ChildProgram frame;
  FrameTree windows;
};

}  // namespace live_session
