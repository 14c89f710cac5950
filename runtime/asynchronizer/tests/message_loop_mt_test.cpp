// MessageLoopMT created through the registry: the nested pass that holds back or drops user
// input while code waits.
#include <gtest/gtest.h>

#include <thread>

#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/win/win.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "testing/recording_window.h"
#include "testing/registered_servers.h"

using namespace plat;
using namespace VXRAsynchronizer;
using testing_support::Got;
using testing_support::got;

namespace {

class MessageLoopMTTest : public testing_support::RecordingWindows {
 protected:
  static void SetUpTestSuite() {
    servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  static void TearDownTestSuite() {
    delete servers_;
    servers_ = nullptr;
  }
  ~MessageLoopMTTest() override {
    for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) setKeyState(vk, false);
  }
  static ComPtr<IMessageLoopMT> loop(std::int32_t filter, HWND watch = 0) {
    auto l = createObject<IMessageLoopMT>("VXRAsynchronizer.MessageLoopMT");
    std::int16_t ok = 0;
    EXPECT_EQ(l->InitializeLoop(filter, watch, &ok), S_OK);
    EXPECT_EQ(ok, 1);
    return l;
  }
  static bool pass(const ComPtr<IMessageLoopMT>& l) {
    std::int16_t r = 0;
    EXPECT_EQ(l->DispatchMessages(&r), S_OK);
    return r == VARIANT_TRUE;
  }
  static std::int32_t active(const ComPtr<IMessageLoopMT>& l) {
    std::int32_t n = -1;
    l->GetActiveLoopsCount(&n);
    return n;
  }
  static testing_support::RegisteredServers* servers_;
};
testing_support::RegisteredServers* MessageLoopMTTest::servers_ = nullptr;

}  // namespace

TEST_F(MessageLoopMTTest, HeldInputReachesItsWindowsInOrderAfterTheLastLoop) {
  HWND a = window(), b = window();
  auto outer = loop(DelayUserInteraction);
  auto inner = loop(DelayUserInteraction);
  const UINT filtered = RegisterWindowMessage("VXRAsynchronizer.SDKModuleFilteredMsg");
  PostMessage(a, WM_MOUSEMOVE, 1);
  PostMessage(a, WM_MOUSEMOVE, 1);  // a run of equal moves is held once
  PostMessage(a, WM_KEYDOWN, 'A');
  PostMessage(b, WM_USER, 1);
  PostMessage(b, WM_LBUTTONDOWN, 2);
  PostMessage(a, WM_KEYDOWN, 'B');  // the same message for the same window: dropped
  PostMessage(a, filtered, 3);      // held like input
  PostMessage(a, WM_MOUSEMOVE,
              9);  // while input is held the mouse still moves, with the wait cursor
  SetCursor(0);
  EXPECT_TRUE(pass(inner));
  EXPECT_EQ(got(), (std::vector<Got>{{b, WM_USER, 1}, {a, WM_MOUSEMOVE, 9}}));
  EXPECT_EQ(GetCursor(), IDC_WAIT);
  got().clear();
  EXPECT_TRUE(pass(inner));  // held again on every pass
  EXPECT_TRUE(got().empty());
  inner->TerminateLoop();
  EXPECT_TRUE(pass(outer));
  EXPECT_TRUE(got().empty());
  outer->TerminateLoop();
  EXPECT_EQ(active(outer), 0);
  DoEvents();
  EXPECT_EQ(
      got(),
      (std::vector<Got>{
          {a, WM_MOUSEMOVE, 1}, {a, WM_KEYDOWN, 'A'}, {b, WM_LBUTTONDOWN, 2}, {a, filtered, 3}}));
}

TEST_F(MessageLoopMTTest, QuitEndsThePassAndIsAskedForAgain) {
  HWND a = window();
  auto l = loop(DelayUserInteraction);
  PostMessage(a, WM_KEYDOWN, 1);
  PostQuitMessage(3);
  EXPECT_FALSE(pass(l));
  std::vector<Got> left = drain();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], (Got{a, WM_KEYDOWN, 1}));
  EXPECT_EQ(left[1].msg, WM_QUIT);
  EXPECT_EQ(left[1].wParam, 3u);

  // A quit request that the release of held input takes out of the queue is kept as well.
  PostMessage(a, WM_KEYDOWN, 1);
  EXPECT_TRUE(pass(l));
  PostQuitMessage(4);
  l->TerminateLoop();
  left = drain();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].msg, WM_KEYDOWN);
  EXPECT_EQ(left[1].msg, WM_QUIT);
  EXPECT_EQ(left[1].wParam, 4u);
}

TEST_F(MessageLoopMTTest, IgnoreDropsInputElsewhereAndSystemAreaClicks) {
  HWND watched = window(), child = window(watched), other = window();
  auto l = loop(IgnoreUserInteraction, watched);
  SetCursor(0);
  PostMessage(other, WM_LBUTTONDOWN, 1);
  PostMessage(child, WM_LBUTTONDOWN, 2);
  PostMessage(child, WM_NCLBUTTONDOWN, 20);  // even inside: the close button is not pressed
  PostMessage(other, WM_NCLBUTTONDOWN, 5);
  PostMessage(other, WM_USER, 6);
  EXPECT_TRUE(pass(l));
  EXPECT_EQ(got(), (std::vector<Got>{{child, WM_LBUTTONDOWN, 2}, {other, WM_USER, 6}}));
  EXPECT_EQ(GetCursor(), IDC_WAIT);
  EXPECT_TRUE(drain().empty());
  l->TerminateLoop();
}

TEST_F(MessageLoopMTTest, ExtendedFilterLetsTypingPassUntilOtherInput) {
  HWND watched = window(), other = window();
  auto l = loop(ExtendedFilter1, watched);
  PostMessage(other, WM_KEYDOWN, 'A');
  PostMessage(other, WM_CHAR, 'a');
  PostMessage(other, WM_LBUTTONDOWN, 1);  // not allowed: held, and from now on the pass is strict
  PostMessage(other, WM_RBUTTONDOWN, 2);  // held: only one message held so far
  PostMessage(other, WM_MBUTTONDOWN, 3);  // dropped: two are held
  PostMessage(other, WM_KEYDOWN, 'C');    // dropped as well
  PostMessage(watched, WM_LBUTTONDOWN, 4);
  SetCursor(0);
  EXPECT_TRUE(pass(l));
  EXPECT_EQ(got(),
            (std::vector<Got>{
                {other, WM_KEYDOWN, 'A'}, {other, WM_CHAR, 'a'}, {watched, WM_LBUTTONDOWN, 4}}));
  EXPECT_EQ(GetCursor(), IDC_WAIT);
  EXPECT_EQ(drain(), (std::vector<Got>{{other, WM_LBUTTONDOWN, 1}, {other, WM_RBUTTONDOWN, 2}}));

  // Keys that do more than type are held: with Ctrl down, Return, and upper-case characters.
  got().clear();
  struct Case {
    UINT msg;
    WPARAM key;
    int modifier;
  } cases[] = {{WM_KEYDOWN, 'A', VK_CONTROL},
               {WM_KEYDOWN, VK_RETURN, 0},
               {WM_CHAR, 'A', 0},
               {WM_KEYUP, 0x70, 0}};
  for (const Case& c : cases) {
    if (c.modifier) setKeyState(c.modifier, true);
    PostMessage(other, c.msg, c.key);
    EXPECT_TRUE(pass(l));
    if (c.modifier) setKeyState(c.modifier, false);
    EXPECT_TRUE(got().empty()) << c.key;
    EXPECT_EQ(drain().size(), 1u) << c.key;
  }
  // A focus change passes, and makes the rest of the pass strict.
  PostMessage(other, WM_SETFOCUS);
  PostMessage(other, WM_KEYDOWN, 'Z');
  PostMessage(other, WM_KEYUP, 'Z');
  PostMessage(other, WM_CHAR, 'z');
  EXPECT_TRUE(pass(l));
  EXPECT_TRUE(got().empty());
  EXPECT_EQ(drain(), (std::vector<Got>{{other, WM_KEYDOWN, 'Z'}, {other, WM_KEYUP, 'Z'}}));
  l->TerminateLoop();
}

TEST_F(MessageLoopMTTest, LoopsOfOneThreadShareTheirCount) {
  auto first = loop(FilterOff);
  std::int16_t ok = 5;
  EXPECT_EQ(first->InitializeLoop(FilterOff, 0, &ok), S_OK);
  EXPECT_EQ(ok, VARIANT_FALSE);
  auto second = createObject<IMessageLoopMT>("VXRAsynchronizer.MessageLoopMT");
  EXPECT_EQ(active(second), 1);
  HWND a = window();
  PostMessage(a, WM_USER, 1);
  EXPECT_FALSE(pass(second));  // not initialized: the queue is left alone
  EXPECT_EQ(queuedMessageCount(), 1u);
  EXPECT_EQ(invokeById(second.get(), dispid::InitializeLoop, DISPATCH_METHOD, {Variant(FilterOff)})
                .boolValue(),
            VARIANT_TRUE);
  EXPECT_EQ(invokeById(first.get(), dispid::GetActiveLoopsCount, DISPATCH_METHOD).toI4(), 2);
  EXPECT_EQ(invokeById(second.get(), dispid::DispatchMessages, DISPATCH_METHOD).boolValue(),
            VARIANT_TRUE);
  EXPECT_EQ(got(), (std::vector<Got>{{a, WM_USER, 1}}));
  std::int32_t onOtherThread = -1;
  std::thread([&] {
    auto l = createObject<IMessageLoopMT>("VXRAsynchronizer.MessageLoopMT");
    l->GetActiveLoopsCount(&onOtherThread);
  }).join();
  EXPECT_EQ(onOtherThread, 0);
  second = nullptr;  // the release terminates it
  EXPECT_EQ(active(first), 1);
  first->TerminateLoop();
  first->TerminateLoop();
  EXPECT_EQ(active(first), 0);
}
