// The event dispatcher: waiting messages served through the filtering loop with the thread's
// dispatch level raised, or plainly when the loop refuses; the bracket rules of menu entries.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/com/classes.h"
#include "platform/win/win.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdlib/infra/event_dispatcher.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/resource_util.h"
#include "stdlib/infra/tests/event_dispatcher_probe.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"

namespace VXRHCRVH__000Vav {
namespace {

// A window that runs the test's handler for every WM_USER message.
thread_local std::function<void(plat::WPARAM)> tOnUser;

plat::LRESULT handlerProc(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  if (m == plat::WM_USER && tOnUser) tOnUser(w);
  return plat::DefWindowProc(h, m, w, l);
}

class Waiting : public ::testing::Test {
 protected:
  Waiting() {
    static const plat::ATOM atom = plat::RegisterClass({"VavDispatchTestWindow", handlerProc});
    EXPECT_NE(atom, 0);
    window_ = plat::CreateWindowEx(0, "VavDispatchTestWindow", "", plat::WS_POPUP, 0, 0, 10, 10, 0);
  }
  ~Waiting() override {
    tOnUser = nullptr;
    plat::DestroyWindow(window_);
    plat::MSG m;
    while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) {
    }
  }
  testing_support::ScopedManualClock clock_{1000};
  plat::HWND window_ = 0;
};

class WaitingThroughTheLoopServer : public Waiting {
 protected:
  testing_support::RegisteredServers servers_{{"VXRAsynchronizer"}};
};

TEST_F(WaitingThroughTheLoopServer, NestedWaitsCountTheDispatchLevel) {
  std::vector<std::int32_t> levels;
  tOnUser = [&](plat::WPARAM w) {
    levels.push_back(modEventDispatcher::DispatchLevel());
    if (w == 1) {
      // A second wait inside the first, with a dispatcher of its own.
      plat::PostMessage(window_, plat::WM_USER, 2);
      clsEventDispatcher inner;
      inner.DoDispatch();
      levels.push_back(modEventDispatcher::DispatchLevel());
    }
  };
  plat::PostMessage(window_, plat::WM_USER, 1);
  clsEventDispatcher outer;
  outer.DoInitialize();
  EXPECT_EQ(modEventDispatcher::DispatchLevel(), 0);
  EXPECT_EQ(modEventDispatcher::GetActiveLoopsCount(), 1);
  outer.DoDispatch();
  EXPECT_EQ(levels, (std::vector<std::int32_t>{1, 2, 1}));
  EXPECT_EQ(modEventDispatcher::DispatchLevel(), 0);
  EXPECT_TRUE(EventDispatcherProbe::UseMsgLoop(outer));
}

// A loop object of the test: refuses or fails as scripted, counts its passes.
struct ScriptedLoop final : plat::Implements<VXRAsynchronizer::IMessageLoopMT> {
  static inline bool refuse = false;
  static inline bool failPass = false;
  static inline int passes = 0;
  static inline std::int32_t filterSeen = -1;

  plat::HRESULT GetIDsOfNames(std::string_view, plat::DispId*) override { return plat::E_NOTIMPL; }
  plat::HRESULT Invoke(plat::DispId, std::uint16_t, std::vector<plat::Variant>&,
                       plat::Variant*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT DispatchMessages(std::int16_t* r) override {
    ++passes;
    if (failPass)
      return plat::boundary([] { plat::raiseError(plat::E_FAIL, "ScriptedLoop", "pass failed"); });
    plat::DoEvents();
    *r = -1;
    return plat::S_OK;
  }
  plat::HRESULT GetActiveLoopsCount(std::int32_t* n) override {
    *n = 0;
    return plat::S_OK;
  }
  plat::HRESULT InitializeLoop(std::int32_t filter, plat::HWND, std::int16_t* r) override {
    filterSeen = filter;
    *r = refuse ? 0 : -1;
    return plat::S_OK;
  }
  plat::HRESULT TerminateLoop() override { return plat::S_OK; }
};

class WaitingThroughAScriptedLoop : public Waiting {
 protected:
  WaitingThroughAScriptedLoop() {
    ScriptedLoop::refuse = ScriptedLoop::failPass = false;
    ScriptedLoop::passes = 0;
    ScriptedLoop::filterSeen = -1;
    // The loop server's own class may already be in the table: the double takes its place.
    plat::removeClass(VXRAsynchronizer::IMessageLoopMT::clsid);
    plat::addClass({"ScriptedLoop", VXRAsynchronizer::IMessageLoopMT::clsid,
                    "VavTests.ScriptedLoop", "", plat::ThreadingModel::Apartment,
                    &plat::createInstance<ScriptedLoop>});
  }
  ~WaitingThroughAScriptedLoop() override {
    plat::removeClass(VXRAsynchronizer::IMessageLoopMT::clsid);
    modEventDispatcher::SetDispatchFilter(0);
  }
};

TEST_F(WaitingThroughAScriptedLoop, ARefusingLoopLeavesPlainProcessingWithoutALevel) {
  ScriptedLoop::refuse = true;
  std::vector<std::int32_t> levels;
  tOnUser = [&](plat::WPARAM) { levels.push_back(modEventDispatcher::DispatchLevel()); };
  clsEventDispatcher d;
  d.DoInitialize();
  EXPECT_FALSE(EventDispatcherProbe::UseMsgLoop(d));
  for (int i = 0; i < 3; ++i) {
    plat::PostMessage(window_, plat::WM_USER, i);
    d.DoDispatch();
  }
  EXPECT_EQ(levels, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(ScriptedLoop::passes, 0);
}

TEST_F(WaitingThroughAScriptedLoop, DispatchInitialisesByItselfWithTheThreadsFilter) {
  modEventDispatcher::SetDispatchFilter(2);
  clsEventDispatcher d;
  EXPECT_EQ(EventDispatcherProbe::FilterMethod(d), 2);
  modEventDispatcher::SetDispatchFilter(3);  // reaches only dispatchers made afterwards
  d.DoDispatch();
  d.DoDispatch();
  EXPECT_EQ(ScriptedLoop::filterSeen, 2);
  EXPECT_EQ(ScriptedLoop::passes, 2);
  EXPECT_EQ(EventDispatcherProbe::FilterMethod(clsEventDispatcher()), 3);
}

TEST_F(WaitingThroughAScriptedLoop, AFailingPassReachesTheCallerAndLowersTheLevel) {
  ScriptedLoop::failPass = true;
  clsEventDispatcher d;
  EXPECT_THROW(d.DoDispatch(), plat::ComError);
  EXPECT_EQ(modEventDispatcher::DispatchLevel(), 0);
}

TEST_F(WaitingThroughAScriptedLoop, WithoutALoopObjectMessagesAreServedPlainly) {
  int served = 0;
  tOnUser = [&](plat::WPARAM) { ++served; };
  clsEventDispatcher d;
  EventDispatcherProbe::UseMsgLoop(d, false);
  plat::PostMessage(window_, plat::WM_USER, 0);
  plat::PostMessage(window_, plat::WM_USER, 0);
  d.DoDispatch();
  EXPECT_EQ(served, 2);
  EXPECT_EQ(ScriptedLoop::passes, 0);
}

TEST(DispatchFilterSetting, KnownFiltersStayAndEverythingElseDelaysUserInput) {
  struct Case {
    plat::Variant setting;
    std::int32_t filter;
  };
  const Case cases[] = {{plat::Variant(0), 0},  {plat::Variant(1), 1},   {plat::Variant(2), 2},
                        {plat::Variant(3), 3},  {plat::Variant(4), 4},   {plat::Variant(5), 1},
                        {plat::Variant(-1), 1}, {plat::Variant("4"), 4}, {plat::Variant("x"), 1},
                        {plat::Variant(), 0}};
  for (const Case& c : cases) EXPECT_EQ(modEventDispatcher::FilterFromSetting(c.setting), c.filter);
}

TEST(BracketText, NameAndClassOfAMenuEntry) {
  struct Case {
    const char* text;
    const char* name;
    const char* cls;  // with the default "  Default "
  };
  const Case cases[] = {
      {"Device Setup [ctrlStdParam]", "Device Setup", "ctrlStdParam"},
      {"Device Setup", "Device Setup", "Default"},
      {"  Device Setup  [  ctrlStdParam  ]  ", "Device Setup", "ctrlStdParam"},
      {"Menu []", "Menu", ""},
      {"[ctrlObserve] rest", "", "ctrlObserve"},
      {"\tTabbed\t[x]", "\tTabbed\t", "x"},
      {"a [b] [c]", "a", "b"},
      {"", "", "Default"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResourceUtil::StripBracketText(c.text), c.name) << c.text;
    EXPECT_EQ(ResourceUtil::LanguagePartOrDefault(c.text, "  Default "), c.cls) << c.text;
  }
  try {
    ResourceUtil::LanguagePartOrDefault("Menu [unclosed", "");
    ADD_FAILURE();
  } catch (const plat::ComError& e) {
    EXPECT_EQ(e.number(), plat::rt::InvalidCall);
  }
  EXPECT_EQ(ResourceUtil::StripBracketText("Menu [unclosed"), "Menu");
}

TEST(StdCodeLibCompat, WrapsTheTextFunctions) {
  EXPECT_EQ(StdCodeLibCompat::ResStringVar(1362).str(), "OK");
  EXPECT_EQ(StdCodeLibCompat::ResStringVar(99).vt(), plat::VT_BSTR);
  EXPECT_EQ(
      StdCodeLibCompat::LangText(StdCodeLibCompat::ResStringVar(1051).str(), plat::Variant("de")),
      "Verbindungsaufbau gescheitert");
  std::string s("A\0B", 3);
  EXPECT_EQ(StdCodeLibCompat::FilterCtrlChars(s), "A");
  EXPECT_EQ(s, "B");
  plat::Collection col;
  col.Add(plat::Variant("TT-1"), plat::Variant("s"));
  EXPECT_EQ(StdCodeLibCompat::FormatDDString("Variable \"%{s}\" not defined!", &col),
            "Variable \"TT-1\" not defined!");
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
