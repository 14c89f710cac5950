// Window subclassing by message and the browser's silenced mouse button.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "platform/errors/errors.h"
#include "platform/win/win.h"
#include "stdctrl/src/browser_subclass.h"
#include "stdctrl/src/window_subclass.h"
#include "stdctrl/tests/browser_subclass_probe.h"
#include "testing/error_of.h"

using namespace VXRHCRVH__000Ctrl;

namespace {

// What reached the windows' own procedures and the clients, in order.
std::vector<std::string>& subclassLog() {
  static thread_local std::vector<std::string> log;
  return log;
}

// Every window of the tests answers 1000 + the message from its own procedure.
plat::LRESULT formerProcedure(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  if (m >= 0x100 && m < 0x400) {
    subclassLog().push_back("former " + std::to_string(m));
    return 1000 + m;
  }
  return plat::DefWindowProc(h, m, w, l);
}

class LoggingClient final : public plat::Implements<ISubclass, plat::WeakReferenceable> {
 public:
  LoggingClient(std::string name, std::int32_t answer) : name_(std::move(name)), answer_(answer) {}
  std::int32_t WindowProc(std::int32_t, std::int32_t iMsg, std::int32_t wParam,
                          std::int32_t lParam) override {
    subclassLog().push_back(name_ + " " + std::to_string(iMsg) + " " + std::to_string(wParam) +
                            " " + std::to_string(lParam));
    return answer_;
  }

 private:
  std::string name_;
  std::int32_t answer_;
};

plat::HWND makeWindow(std::string_view className, plat::HWND parent = 0) {
  plat::RegisterClass({className, formerProcedure});
  return plat::CreateWindowEx(0, className, "", parent ? plat::WS_CHILD : plat::WS_POPUP, 0, 0, 10,
                              10, parent);
}

class SubclassFixture : public ::testing::Test {
 protected:
  SubclassFixture() { subclassLog().clear(); }
  ~SubclassFixture() override {
    for (plat::HWND h : windows_) plat::DestroyWindow(h);
  }
  plat::HWND window(std::string_view className = "SubclassTestTarget", plat::HWND parent = 0) {
    plat::HWND h = makeWindow(className, parent);
    if (!parent) windows_.push_back(h);
    return h;
  }
  std::vector<plat::HWND> windows_;
};

std::string prop(plat::HWND h, const std::string& suffix) { return std::to_string(h) + suffix; }

}  // namespace

TEST_F(SubclassFixture, ClientsOfAMessageAnswerInRegistrationOrder) {
  struct Registration {
    int client;  // index into the clients A, B
    std::int32_t msg;
  };
  struct Case {
    std::string_view name;
    std::vector<Registration> added;
    std::vector<Registration> removed;
    plat::UINT sent;
    plat::LRESULT answer;
    std::vector<std::string> log;
    bool subclassedAfter;
  };
  const Case cases[] = {
      {"two clients: both in order, the second answers, the former is not called",
       {{0, 0x204}, {1, 0x204}},
       {},
       0x204,
       22,
       {"A 516 7 9", "B 516 7 9"},
       true},
      {"a message without clients reaches the former procedure unchanged",
       {{0, 0x204}},
       {},
       0x205,
       1000 + 0x205,
       {"former 517"},
       true},
      {"removing the first client moves the second into its place",
       {{0, 0x204}, {1, 0x204}},
       {{0, 0x204}},
       0x204,
       22,
       {"B 516 7 9"},
       true},
      {"removing a client that is not registered for the message changes nothing",
       {{0, 0x204}},
       {{1, 0x204}, {0, 0x205}},
       0x204,
       11,
       {"A 516 7 9"},
       true},
      {"the last removal hands the message back to the former procedure",
       {{0, 0x204}, {1, 0x205}},
       {{1, 0x205}, {0, 0x204}},
       0x204,
       1000 + 0x204,
       {"former 516"},
       false},
  };
  for (const Case& c : cases) {
    subclassLog().clear();
    plat::HWND h = window();
    const plat::WNDPROC own = plat::GetWindowProc(h);
    plat::ComPtr<ISubclass> clients[] = {plat::makeObject<LoggingClient>("A", 11),
                                         plat::makeObject<LoggingClient>("B", 22)};
    for (const Registration& r : c.added)
      MSubclass::AddMessageClient(clients[r.client].get(), h, r.msg);
    for (const Registration& r : c.removed)
      MSubclass::RemoveMessageClient(clients[r.client].get(), h, r.msg);
    EXPECT_EQ(plat::SendMessage(h, c.sent, 7, 9), c.answer) << c.name;
    EXPECT_EQ(subclassLog(), c.log) << c.name;
    EXPECT_EQ(plat::GetWindowProc(h) != own, c.subclassedAfter) << c.name;
  }
}

TEST_F(SubclassFixture, KeepsItsBookkeepingInTheWindowsProperties) {
  plat::HWND h = window();
  const plat::WNDPROC own = plat::GetWindowProc(h);
  auto a = plat::makeObject<LoggingClient>("A", 1);
  auto b = plat::makeObject<LoggingClient>("B", 2);
  MSubclass::AddMessageClient(a.get(), h, 516);
  MSubclass::AddMessageClient(b.get(), h, 516);
  MSubclass::AddMessageClient(a.get(), h, 517);
  EXPECT_EQ(plat::GetProp(h, "C" + std::to_string(h)), 3);
  EXPECT_EQ(plat::GetProp(h, prop(h, "#516C")), 2);
  EXPECT_EQ(plat::GetProp(h, prop(h, "#517C")), 1);
  for (const char* entry : {"#516#1", "#516#2", "#517#1", ""}) {
    const plat::LONG_PTR value = plat::GetProp(h, prop(h, entry));
    EXPECT_NE(value, 0) << entry;
    EXPECT_EQ(value, static_cast<std::int32_t>(value)) << entry << ": a 32-bit number";
  }
  EXPECT_EQ(plat::GetProp(h, prop(h, "#516#3")), 0);

  MSubclass::RemoveMessageClient(a.get(), h, 516);
  MSubclass::RemoveMessageClient(b.get(), h, 516);
  MSubclass::RemoveMessageClient(a.get(), h, 517);
  EXPECT_EQ(plat::GetWindowProc(h), own);
  EXPECT_EQ(plat::GetProp(h, "C" + std::to_string(h)), 0);
  EXPECT_EQ(plat::GetProp(h, prop(h, "")), 0);
  // Only the message counts of removed messages stay, at 0.
  std::vector<std::string> left;
  for (const auto& [name, value] : plat::EnumProps(h)) {
    left.push_back(name);
    EXPECT_EQ(value, 0) << name;
  }
  EXPECT_EQ(left.size(), 2u);
}

TEST_F(SubclassFixture, RefusesWhatItCannotRegisterAndChangesNothing) {
  plat::HWND h = window();
  const plat::WNDPROC own = plat::GetWindowProc(h);
  auto a = plat::makeObject<LoggingClient>("A", 1);
  MSubclass::AddMessageClient(a.get(), h, 516);

  std::promise<plat::HWND> made;
  std::promise<void> done;
  std::thread other([&] {
    made.set_value(makeWindow("SubclassTestOtherThread"));
    done.get_future().wait();
  });
  const plat::HWND foreign = made.get_future().get();
  plat::HWND gone = window();
  plat::DestroyWindow(gone);

  struct Case {
    std::string_view name;
    plat::HWND window;
    std::int32_t code;
    std::string_view description;
  };
  const Case cases[] = {
      {"the same client again for the message", h, 13082,
       "Message already handled by another class"},
      {"no window", gone, 13083, "Invalid window"},
      {"no window at all", 0, 13083, "Invalid window"},
      {"a window of another thread", foreign, 13084, "Can't modify external window"},
  };
  for (const Case& c : cases) {
    plat::ComError e =
        testing_support::raised([&] { MSubclass::AddMessageClient(a.get(), c.window, 516); });
    EXPECT_EQ(static_cast<std::uint32_t>(e.number()), 0x80040000u + c.code) << c.name;
    EXPECT_EQ(e.source(), "VXRHCRVH__000Ctrl.WindowProc") << c.name;
    EXPECT_EQ(e.description(), c.description) << c.name;
  }
  EXPECT_EQ(static_cast<std::uint32_t>(MSubclass::errorNumber(13081)), 0x80043319u);
  done.set_value();
  other.join();

  // The refused registration left the window's count alone: one removal restores it.
  EXPECT_EQ(plat::GetProp(h, "C" + std::to_string(h)), 1);
  MSubclass::RemoveMessageClient(a.get(), h, 516);
  EXPECT_EQ(plat::GetWindowProc(h), own);
}

TEST_F(SubclassFixture, AClientGoneWithoutLeavingAnswersTheFormerProcedure) {
  plat::HWND h = window();
  auto a = plat::makeObject<LoggingClient>("A", 11);
  {
    auto b = plat::makeObject<LoggingClient>("B", 22);
    MSubclass::AddMessageClient(b.get(), h, 0x204);
  }
  MSubclass::AddMessageClient(a.get(), h, 0x205);
  EXPECT_EQ(plat::SendMessage(h, 0x204, 1, 2), 1000 + 0x204);
  EXPECT_EQ(plat::SendMessage(h, 0x205, 1, 2), 11);
  EXPECT_EQ(subclassLog(), (std::vector<std::string>{"former 516", "A 517 1 2"}));
}

namespace {

// A parent with n browsers, each as the browser control nests its windows.
struct Browsers {
  std::vector<plat::HWND> documents, views;
};

Browsers addBrowsers(plat::HWND parent, int n) {
  Browsers b;
  for (int i = 0; i < n; ++i) {
    plat::HWND embedding = makeWindow("Shell Embedding", parent);
    b.views.push_back(makeWindow("Shell DocObject View", embedding));
    b.documents.push_back(makeWindow("Internet Explorer_Server", b.views.back()));
  }
  return b;
}

}  // namespace

TEST_F(SubclassFixture, TheBrowsersRightButtonAndCommandsAreSilenced) {
  struct Case {
    int browsers;
    bool noHotKey;
    bool answer;
    std::int64_t registrationsPerBrowser;
  };
  const Case cases[] = {
      {2, false, true, 3},  {2, true, true, 4},  {1, true, true, 4},
      {0, false, false, 0}, {0, true, false, 0},
  };
  for (const Case& c : cases) {
    subclassLog().clear();
    plat::HWND parent = window();
    makeWindow("SubclassTestTarget", parent);  // a sibling of another class is left alone
    const Browsers b = addBrowsers(parent, c.browsers);
    auto subclass = plat::makeObject<clsIESubclass>();
    const std::string name = std::to_string(c.browsers) + (c.noHotKey ? " with" : " without");

    EXPECT_FALSE(subclass->DetachBrowser()) << name << ": not attached yet";
    EXPECT_EQ(subclass->AttachBrowser(parent, c.noHotKey), c.answer) << name;
    // Attaching again detaches first: no registration is refused as a duplicate.
    EXPECT_EQ(subclass->AttachBrowser(parent, c.noHotKey), c.answer) << name;
    const std::size_t entries = c.browsers ? c.browsers : 1;
    EXPECT_EQ(VXRHCRVH__000Ctrl::BrowserSubclassProbe::DocumentWindows(*subclass).size(), entries)
        << name;
    EXPECT_EQ(VXRHCRVH__000Ctrl::BrowserSubclassProbe::ViewWindows(*subclass).size(), entries)
        << name;
    EXPECT_EQ(VXRHCRVH__000Ctrl::BrowserSubclassProbe::DocumentWindows(*subclass),
              c.browsers ? b.documents : std::vector<plat::HWND>{0});

    std::int64_t registrations = 0;
    for (int i = 0; i < c.browsers; ++i) {
      registrations += plat::GetProp(b.documents[i], "C" + std::to_string(b.documents[i]));
      registrations += plat::GetProp(b.views[i], "C" + std::to_string(b.views[i]));
      for (plat::UINT m : {0x204u, 0x205u, 0x206u})
        EXPECT_EQ(plat::SendMessage(b.documents[i], m, 0, 0), 0) << name;
      EXPECT_EQ(plat::SendMessage(b.views[i], 0x111, 0, 0), c.noHotKey ? 0 : 1000 + 0x111) << name;
      EXPECT_EQ(plat::SendMessage(b.documents[i], 0x201, 0, 0), 1000 + 0x201) << name;
    }
    EXPECT_EQ(registrations, c.registrationsPerBrowser * c.browsers) << name;

    EXPECT_TRUE(subclass->DetachBrowser()) << name;
    EXPECT_FALSE(subclass->DetachBrowser()) << name << ": detached already";
    for (int i = 0; i < c.browsers; ++i) {
      EXPECT_EQ(plat::SendMessage(b.documents[i], 0x204, 0, 0), 1000 + 0x204) << name;
      EXPECT_EQ(plat::GetProp(b.views[i], "C" + std::to_string(b.views[i])), 0) << name;
    }
  }
}

TEST_F(SubclassFixture, ReattachingWithoutCommandsRemovesTheEarlierCommandRegistrations) {
  plat::HWND parent = window();
  const Browsers b = addBrowsers(parent, 1);
  auto subclass = plat::makeObject<clsIESubclass>();
  EXPECT_TRUE(subclass->AttachBrowser(parent, true));
  EXPECT_TRUE(subclass->AttachBrowser(parent, false));
  EXPECT_EQ(plat::SendMessage(b.views[0], 0x111, 0, 0), 1000 + 0x111);
  EXPECT_TRUE(subclass->AttachBrowser(parent, true));
  EXPECT_EQ(plat::SendMessage(b.views[0], 0x111, 0, 0), 0);
  EXPECT_TRUE(subclass->DetachBrowser());
}
