#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/win/tests/test_windows.h"

using namespace plat;
using namespace wintest;

namespace {

std::vector<std::string>& calls() {
  static std::vector<std::string> v;
  return v;
}

// A subclass that tags the call, passes WM_USER on with wParam + 10 and swallows WM_USER + 1.
LRESULT tagging(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id, DWORD_PTR ref) {
  calls().push_back("sub" + std::to_string(id));
  if (m == WM_USER + 1) return static_cast<LRESULT>(ref);
  return DefSubclassProc(h, m, m == WM_USER ? w + 10 : w, l);
}

// Removes itself while it runs, then passes the message on.
LRESULT selfRemoving(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id, DWORD_PTR) {
  calls().push_back("once");
  RemoveWindowSubclass(h, selfRemoving, id);
  return DefSubclassProc(h, m, w, l);
}

WNDPROC gPrevious = nullptr;
LRESULT replacementProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  calls().push_back("replacement");
  return CallWindowProc(gPrevious, h, m, w, l);
}

// Sends to itself down to zero: every level runs before the outer call returns.
LRESULT countdownProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m != WM_USER) return DefWindowProc(h, m, w, l);
  calls().push_back("enter" + std::to_string(w));
  LRESULT r = w == 0 ? 0 : 1 + SendMessage(h, WM_USER, w - 1);
  calls().push_back("leave" + std::to_string(w));
  return r;
}

// Destroys its own window from inside a message.
LRESULT selfDestroyingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER) {
    DestroyWindow(h);
    calls().push_back(IsWindow(h) ? "alive" : "gone");
    return 5;
  }
  if (m == WM_DESTROY) calls().push_back("destroy");
  return DefWindowProc(h, m, w, l);
}

class WindowTest : public QueueTest {
 protected:
  WindowTest() { calls().clear(); }
};

}  // namespace

TEST_F(WindowTest, SubclassChainRunsNewestFirstDownToTheProcedure) {
  HWND h = window();
  ASSERT_TRUE(SetWindowSubclass(h, tagging, 1, 100));
  ASSERT_TRUE(SetWindowSubclass(h, tagging, 2, 200));
  EXPECT_EQ(SendMessage(h, WM_USER, 1), 22);  // 1 + 10 + 10, plus one from the procedure
  EXPECT_EQ(calls(), (std::vector<std::string>{"sub2", "sub1"}));
  EXPECT_EQ(seen().back().wParam, 21u);
  calls().clear();
  EXPECT_EQ(SendMessage(h, WM_USER + 1), 200);  // swallowed by the newest
  EXPECT_EQ(calls(), (std::vector<std::string>{"sub2"}));

  DWORD_PTR ref = 0;
  EXPECT_TRUE(GetWindowSubclass(h, tagging, 1, &ref));
  EXPECT_EQ(ref, 100u);
  EXPECT_TRUE(SetWindowSubclass(h, tagging, 1, 111));  // same pair: only the data changes
  EXPECT_TRUE(RemoveWindowSubclass(h, tagging, 2));
  EXPECT_FALSE(RemoveWindowSubclass(h, tagging, 2));
  calls().clear();
  EXPECT_EQ(SendMessage(h, WM_USER + 1), 111);
  EXPECT_EQ(calls(), (std::vector<std::string>{"sub1"}));
}

TEST_F(WindowTest, SubclassMayRemoveItselfWhileRunning) {
  HWND h = window();
  SetWindowSubclass(h, tagging, 1, 0);
  SetWindowSubclass(h, selfRemoving, 9, 0);
  SetWindowSubclass(h, tagging, 3, 0);
  EXPECT_EQ(SendMessage(h, WM_USER, 0), 21);
  EXPECT_EQ(calls(), (std::vector<std::string>{"sub3", "once", "sub1"}));
  calls().clear();
  SendMessage(h, WM_USER, 0);
  EXPECT_EQ(calls(), (std::vector<std::string>{"sub3", "sub1"}));
}

TEST_F(WindowTest, ReplacedProcedurePassesOnToThePrevious) {
  HWND h = window();
  gPrevious = SetWindowProc(h, replacementProc);
  EXPECT_EQ(gPrevious, &recordingProc);
  EXPECT_EQ(GetWindowLongPtr(h, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&replacementProc));
  EXPECT_EQ(SendMessage(h, WM_USER, 4), 5);
  EXPECT_EQ(calls(), (std::vector<std::string>{"replacement"}));
  // The old procedure goes back in through the field, as subclassing modules do it.
  EXPECT_EQ(SetWindowLongPtr(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gPrevious)),
            reinterpret_cast<LONG_PTR>(&replacementProc));
  calls().clear();
  SendMessage(h, WM_USER, 4);
  EXPECT_TRUE(calls().empty());
}

TEST_F(WindowTest, SendMessageIsReentrant) {
  static const ATOM atom = RegisterClass({"TestCountdown", countdownProc});
  ASSERT_NE(atom, 0);
  HWND h = CreateWindowEx(0, "testcountdown", "", 0, 0, 0, 1, 1, 0);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(SendMessage(h, WM_USER, 2), 2);
  EXPECT_EQ(calls(),
            (std::vector<std::string>{"enter2", "enter1", "enter0", "leave0", "leave1", "leave2"}));
  DestroyWindow(h);
  EXPECT_EQ(SendMessage(h, WM_USER, 2), 0);  // gone: nothing runs
}

TEST_F(WindowTest, WindowDestroyedInsideItsOwnMessage) {
  static const ATOM atom = RegisterClass({"TestSelfDestroying", selfDestroyingProc});
  ASSERT_NE(atom, 0);
  HWND h = CreateWindowEx(0, "TestSelfDestroying", "", 0, 0, 0, 1, 1, 0);
  SetProp(h, "x", 1);
  SetTimer(h, 1, 10);
  PostMessage(h, WM_USER + 3);
  EXPECT_EQ(SendMessage(h, WM_USER), 5);
  EXPECT_EQ(calls(), (std::vector<std::string>{"destroy", "gone"}));
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(GetProp(h, "x"), 0);
  EXPECT_FALSE(KillTimer(h, 1));  // its timer went with it
  EXPECT_EQ(queuedMessageCount(), 1u);
  EXPECT_EQ(DoEvents(), 0);  // the message queued for it is dropped
  EXPECT_EQ(queuedMessageCount(), 0u);
}

TEST_F(WindowTest, DestroyReachesTheTreeParentFirstAndFreesItBottomUp) {
  HWND top = window(), mid = window(top), leaf = window(mid);
  HWND owned = CreateWindowEx(0, recordingClass(), "", WS_POPUP, 0, 0, 1, 1, top);
  ASSERT_EQ(GetWindow(owned, GW_OWNER), top);
  seen().clear();
  ASSERT_TRUE(DestroyWindow(top));
  EXPECT_FALSE(DestroyWindow(top));
  std::vector<std::pair<HWND, UINT>> got;
  for (auto& s : seenOf({WM_DESTROY, WM_NCDESTROY})) got.emplace_back(s.hwnd, s.msg);
  // The owned window goes first, whole; then WM_DESTROY top-down, WM_NCDESTROY bottom-up.
  EXPECT_EQ(got, (std::vector<std::pair<HWND, UINT>>{{owned, WM_DESTROY},
                                                     {owned, WM_NCDESTROY},
                                                     {top, WM_DESTROY},
                                                     {mid, WM_DESTROY},
                                                     {leaf, WM_DESTROY},
                                                     {leaf, WM_NCDESTROY},
                                                     {mid, WM_NCDESTROY},
                                                     {top, WM_NCDESTROY}}));
  for (HWND h : {top, mid, leaf, owned}) EXPECT_FALSE(IsWindow(h));
}

// Owned windows go before their owner in the order they were made; one destroyed before is
// not met again, and one made a child of another window since is no longer owned and stays.
TEST_F(WindowTest, OwnedWindowsGoWithTheirOwnerInTheOrderTheyCame) {
  HWND top = window(), other = window();
  auto popup = [&] { return CreateWindowEx(0, recordingClass(), "", WS_POPUP, 0, 0, 1, 1, top); };
  HWND first = popup(), early = popup(), second = popup(), moved = popup();
  ASSERT_TRUE(DestroyWindow(early));
  ASSERT_EQ(SetParent(moved, other), 0u);
  seen().clear();
  ASSERT_TRUE(DestroyWindow(top));
  std::vector<HWND> destroyed;
  for (auto& s : seenOf({WM_DESTROY})) destroyed.push_back(s.hwnd);
  EXPECT_EQ(destroyed, (std::vector<HWND>{first, second, top}));
  EXPECT_TRUE(IsWindow(moved));
  EXPECT_EQ(GetParent(moved), other);
  for (HWND h : {top, first, second}) EXPECT_FALSE(IsWindow(h));
}

TEST_F(WindowTest, TreeOrderGeometryAndSearch) {
  HWND top = window();
  MoveWindow(top, 100, 50, 400, 300);
  HWND a = CreateWindowEx(0, recordingClass(), "first", WS_CHILD, 10, 20, 50, 60, top, 11);
  HWND b = CreateWindowEx(0, recordingClass(), "second", WS_CHILD, 0, 0, 5, 5, top, 12);
  HWND inner = CreateWindowEx(0, recordingClass(), "inner", WS_CHILD, 1, 2, 3, 4, a);
  EXPECT_EQ(GetChildren(top), (std::vector<HWND>{a, b}));
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), 0u);
  EXPECT_EQ(GetParent(inner), a);
  EXPECT_TRUE(IsChild(top, inner));
  EXPECT_FALSE(IsChild(b, inner));
  EXPECT_EQ(GetWindowLongPtr(b, GWLP_ID), 12);

  RECT r;
  ASSERT_TRUE(GetWindowRect(inner, &r));
  EXPECT_EQ(r, (RECT{111, 72, 114, 76}));
  ASSERT_TRUE(GetClientRect(a, &r));
  EXPECT_EQ(r, (RECT{0, 0, 50, 60}));

  EXPECT_EQ(FindWindowEx(top, 0, "TESTRECORDER"), a);
  EXPECT_EQ(FindWindowEx(top, a, "TestRecorder"), b);
  EXPECT_EQ(FindWindowEx(top, 0, "", "second"), b);
  EXPECT_EQ(FindWindowEx(top, b, "TestRecorder"), 0u);
  EXPECT_EQ(GetClassName(a), "TestRecorder");

  // A window cannot become a child of its own descendant.
  EXPECT_EQ(SetParent(a, inner), 0u);
  EXPECT_EQ(SetParent(inner, b), a);
  EXPECT_EQ(GetChildren(b), (std::vector<HWND>{inner}));
  EXPECT_TRUE(GetChildren(a).empty());

  seen().clear();
  MoveWindow(a, 10, 20, 70, 60);  // size only
  EXPECT_EQ(seenOf({WM_MOVE, WM_SIZE}).size(), 1u);
  EXPECT_EQ(seenOf({WM_SIZE})[0].lParam, (60 << 16) | 70);
}

TEST_F(WindowTest, PropertiesTextVisibilityAndFocus) {
  HWND top = window(), a = window(top), b = window(top);
  EXPECT_TRUE(SetProp(a, "1180#516C", 2));
  EXPECT_TRUE(SetProp(a, "c1180", 7));
  EXPECT_TRUE(SetProp(a, "C1180", 8));  // names compare without regard to case
  EXPECT_EQ(GetProp(a, "1180#516c"), 2);
  EXPECT_EQ(GetProp(a, "C1180"), 8);
  EXPECT_EQ(EnumProps(a).size(), 2u);
  EXPECT_EQ(RemoveProp(a, "C1180"), 8);
  EXPECT_EQ(GetProp(a, "C1180"), 0);
  EXPECT_EQ(GetProp(b, "1180#516C"), 0);
  EXPECT_EQ(GetWindowContextHelpId(a), 0u);
  EXPECT_TRUE(SetWindowContextHelpId(a, 4711));
  EXPECT_EQ(GetWindowContextHelpId(a), 4711u);
  EXPECT_EQ(GetWindowContextHelpId(b), 0u);
  EXPECT_FALSE(SetWindowContextHelpId(0, 1));
  EXPECT_EQ(GetWindowContextHelpId(0), 0u);

  EXPECT_TRUE(SetWindowText(a, "Level \"tank\" 1"));
  EXPECT_EQ(GetWindowText(a), "Level \"tank\" 1");

  EXPECT_FALSE(IsWindowVisible(a));
  EXPECT_FALSE(ShowWindow(a, SW_SHOW));
  EXPECT_FALSE(IsWindowVisible(a));  // its parent is hidden
  ShowWindow(top, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(a));
  EXPECT_TRUE(ShowWindow(a, SW_HIDE));
  EXPECT_FALSE(EnableWindow(a, false));
  EXPECT_FALSE(IsWindowEnabled(a));
  EXPECT_TRUE(EnableWindow(a, true));

  seen().clear();
  EXPECT_EQ(SetFocus(a), 0u);
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  std::vector<std::tuple<HWND, UINT, WPARAM>> got;
  for (auto& s : seenOf({WM_SETFOCUS, WM_KILLFOCUS})) got.emplace_back(s.hwnd, s.msg, s.wParam);
  EXPECT_EQ(got, (std::vector<std::tuple<HWND, UINT, WPARAM>>{
                     {a, WM_SETFOCUS, 0}, {a, WM_KILLFOCUS, b}, {b, WM_SETFOCUS, a}}));
  DestroyWindow(b);
  EXPECT_EQ(GetFocus(), 0u);
}

TEST_F(WindowTest, ExtensionLivesAndDiesWithTheWindow) {
  static int alive = 0;
  struct Ext : WindowExtension {
    Ext() { ++alive; }
    ~Ext() override { --alive; }
  };
  HWND h = window();
  EXPECT_EQ(GetWindowExtension(h), nullptr);
  ASSERT_TRUE(SetWindowExtension(h, std::make_unique<Ext>()));
  EXPECT_NE(dynamic_cast<Ext*>(GetWindowExtension(h)), nullptr);
  EXPECT_EQ(alive, 1);
  DestroyWindow(h);
  EXPECT_EQ(alive, 0);
}

TEST_F(WindowTest, CreationCanBeRefused) {
  struct Refuse {
    static LRESULT proc(HWND h, UINT m, WPARAM w, LPARAM l) {
      if (m == WM_CREATE) {
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(l);
        return cs->createParams == 42 ? -1 : 0;
      }
      return DefWindowProc(h, m, w, l);
    }
  };
  static const ATOM atom = RegisterClass({"TestRefuse", Refuse::proc});
  ASSERT_NE(atom, 0);
  EXPECT_EQ(RegisterClass({"testREFUSE", recordingProc}), 0);  // the name is taken
  EXPECT_EQ(CreateWindowEx(0, "TestRefuse", "", 0, 0, 0, 1, 1, 0, 0, 42), 0u);
  HWND ok = CreateWindowEx(0, "TestRefuse", "", 0, 0, 0, 1, 1, 0, 0, 1);
  EXPECT_NE(ok, 0u);
  DestroyWindow(ok);
  EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", 0, 0, 0, 1, 1, 0), 0u);
  EXPECT_EQ(CreateWindowEx(0, "TestRefuse", "", WS_CHILD, 0, 0, 1, 1, 0), 0u);  // no parent
}

TEST_F(WindowTest, KeysTranslateToCharacters) {
  HWND h = window();
  struct Case {
    int vk;
    bool shift, ctrl, caps;
    int expected;  // 0: no character
  };
  const Case cases[] = {
      {'A', false, false, false, 'a'}, {'A', true, false, false, 'A'},
      {'A', false, false, true, 'A'},  {'A', true, false, true, 'a'},
      {'1', true, false, false, '!'},  {0xBE, false, false, false, '.'},
      {'C', false, true, false, 3},    {VK_RETURN, false, false, false, '\r'},
      {VK_F1, false, false, false, 0}, {VK_LEFT, false, false, false, 0},
  };
  for (const Case& c : cases) {
    seen().clear();
    setKeyState(VK_SHIFT, c.shift);
    setKeyState(VK_CONTROL, c.ctrl);
    setKeyState(VK_CAPITAL, false, c.caps);
    MSG m{h, WM_KEYDOWN, static_cast<WPARAM>(c.vk), 1, 0, {}};
    EXPECT_TRUE(TranslateMessage(m));
    DoEvents();
    auto chars = seenOf({WM_CHAR});
    if (c.expected == 0) {
      EXPECT_TRUE(chars.empty()) << c.vk;
    } else {
      ASSERT_EQ(chars.size(), 1u) << c.vk;
      EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>(c.expected)) << c.vk;
    }
  }
  setKeyState(VK_SHIFT, false);
  setKeyState(VK_CONTROL, false);
  setKeyState(VK_CAPITAL, false);
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  setKeyState(VK_SHIFT, true);
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  setKeyState(VK_SHIFT, false);

  EXPECT_EQ(VkKeyScan('a'), 0x41);
  EXPECT_EQ(VkKeyScan('A'), 0x141);
  EXPECT_EQ(VkKeyScan('?'), 0x1BF);
  EXPECT_EQ(VkKeyScan('\r'), 0x0D);
  EXPECT_EQ(VkKeyScan('\x03'), 0x243);
  EXPECT_EQ(VkKeyScan('\x80'), -1);

  EXPECT_EQ(SetCursor(LoadCursor(0, IDC_WAIT)), IDC_ARROW);
  EXPECT_EQ(GetCursor(), IDC_WAIT);
  SetCursor(IDC_ARROW);
  SetCursorPos(30, 40);
  PostMessage(h, WM_USER);
  MSG m;
  ASSERT_TRUE(PeekMessage(&m, h, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.pt, (POINT{30, 40}));
}

TEST_F(WindowTest, AChildTellsItsParentChainOfItsCreationDestructionAndPresses) {
  HWND top = window(), mid = window(top);
  MoveWindow(mid, 20, 30, 100, 100);
  seen().clear();
  auto notices = [] {
    std::vector<std::tuple<HWND, WPARAM, LPARAM>> got;
    for (auto& s : seenOf({WM_PARENTNOTIFY})) got.emplace_back(s.hwnd, s.wParam, s.lParam);
    seen().clear();
    return got;
  };
  using Got = std::vector<std::tuple<HWND, WPARAM, LPARAM>>;

  const HWND leaf = CreateWindowEx(0, recordingClass(), "", WS_CHILD, 5, 6, 10, 10, mid, 7);
  const WPARAM created = WM_CREATE | (7u << 16);
  EXPECT_EQ(notices(), (Got{{mid, created, leaf}, {top, created, leaf}}));

  // A press: the point in each receiver's client area.
  SetCursorPos(0, 0);
  notifyParentOfPress(leaf, WM_LBUTTONDOWN, POINT{30, 40});
  EXPECT_EQ(notices(),
            (Got{{mid, WM_LBUTTONDOWN, (10 << 16) | 10}, {top, WM_LBUTTONDOWN, (40 << 16) | 30}}));

  // The style set later ends the chain at the window that has it.
  SetWindowLongPtr(mid, GWL_EXSTYLE, WS_EX_NOPARENTNOTIFY);
  notifyParentOfPress(leaf, WM_RBUTTONDOWN, POINT{30, 40});
  EXPECT_EQ(notices(), (Got{{mid, WM_RBUTTONDOWN, (10 << 16) | 10}}));
  SetWindowLongPtr(leaf, GWL_EXSTYLE, WS_EX_NOPARENTNOTIFY);
  notifyParentOfPress(leaf, WM_LBUTTONDOWN, POINT{30, 40});
  EXPECT_TRUE(notices().empty());
  SetWindowLongPtr(leaf, GWL_EXSTYLE, 0);
  SetWindowLongPtr(mid, GWL_EXSTYLE, 0);

  // Destruction is told before the child gets WM_DESTROY; its descendants, going with it, and a
  // window whose parent is going tell nothing.
  const HWND inner = window(leaf);
  seen().clear();
  ASSERT_TRUE(DestroyWindow(leaf));
  const auto all = seenOf({WM_PARENTNOTIFY, WM_DESTROY});
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].msg, WM_PARENTNOTIFY);
  EXPECT_EQ(all[0].hwnd, mid);
  EXPECT_EQ(all[0].lParam, static_cast<LPARAM>(leaf));
  EXPECT_EQ(all[0].wParam, WM_DESTROY | (7u << 16));
  EXPECT_EQ(all[1].hwnd, top);
  EXPECT_EQ(all[2].hwnd, leaf);
  EXPECT_EQ(all[3].hwnd, inner);
  seen().clear();
  DestroyWindow(top);
  windows_.clear();
  EXPECT_TRUE(notices().empty());

  // A top-level window has no parent to tell.
  const HWND owner = window();
  const HWND popup = CreateWindowEx(0, recordingClass(), "", WS_POPUP, 0, 0, 1, 1, owner);
  EXPECT_TRUE(notices().empty());
  DestroyWindow(popup);
  EXPECT_TRUE(notices().empty());
}

TEST_F(WindowTest, EveryWindowOfManyIsFoundByItsHandleAndNoneThatIsGone) {
  // More windows than the layer keeps at hand, asked again after some went and others came:
  // each handle still names its own window, and a destroyed one none.
  const HWND parent = window();
  std::vector<HWND> kids;
  for (UINT_PTR id = 1; id <= 600; ++id)
    kids.push_back(CreateWindowEx(0, recordingClass(), "", WS_CHILD, 0, 0, 1, 1, parent, id));
  const auto check = [&](const char* when, const std::vector<bool>& alive) {
    SCOPED_TRACE(when);
    for (std::size_t i = 0; i < kids.size(); ++i) {
      EXPECT_EQ(IsWindow(kids[i]), alive[i]) << i;
      EXPECT_EQ(GetWindowLongPtr(kids[i], GWLP_ID), alive[i] ? static_cast<LONG_PTR>(i + 1) : 0)
          << i;
      RECT r{};
      EXPECT_EQ(GetWindowRect(kids[i], &r), alive[i]) << i;
    }
  };
  std::vector<bool> alive(kids.size(), true);
  check("all made", alive);
  check("all asked again", alive);
  for (std::size_t i = 0; i < kids.size(); i += 3) {
    DestroyWindow(kids[i]);
    alive[i] = false;
  }
  check("every third destroyed", alive);
  for (UINT_PTR id = 601; id <= 900; ++id) {
    kids.push_back(CreateWindowEx(0, recordingClass(), "", WS_CHILD, 0, 0, 1, 1, parent, id));
    alive.push_back(true);
  }
  check("more made", alive);
  DestroyWindow(parent);
  windows_.clear();
  check("all gone with their parent", std::vector<bool>(kids.size(), false));
}
