// The single-thread filtering message loop, created through the registry and called by
// DISPID as its user calls it.
#include <gtest/gtest.h>

#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/win/win.h"
#include "runtime/loomcast/loomcast.h"
#include "testing/recording_window.h"
#include "testing/registered_servers.h"

using namespace plat;
using namespace LoomcastLib;
using testing_support::Got;
using testing_support::got;

namespace {

class MessageLoop : public testing_support::RecordingWindows {
 protected:
  static void SetUpTestSuite() {
    servers_ = new testing_support::RegisteredServers({"LoomcastLib"});
  }
  static void TearDownTestSuite() {
    delete servers_;
    servers_ = nullptr;
  }
  static ComPtr<IDispatch> loop(std::int32_t filter, HWND watch = 0) {
    auto l = createObject<IDispatch>("LoomcastLib.MessageLoop");
    EXPECT_EQ(invokeById(l.get(), dispid::InitializeLoop, DISPATCH_METHOD,
                         {Variant(filter), Variant(watch)})
                  .boolValue(),
              VARIANT_TRUE);
    return l;
  }
  static bool pass(const ComPtr<IDispatch>& l) {
    return invokeById(l.get(), dispid::DispatchMessages, DISPATCH_METHOD).boolValue() ==
           VARIANT_TRUE;
  }
  static void terminate(const ComPtr<IDispatch>& l) {
    invokeById(l.get(), dispid::TerminateLoop, DISPATCH_METHOD);
  }
  static std::int32_t active(const ComPtr<IDispatch>& l) {
    return invokeById(l.get(), dispid::GetActiveLoopsCount, DISPATCH_METHOD).toI4();
  }
  static testing_support::RegisteredServers* servers_;
};
testing_support::RegisteredServers* MessageLoop::servers_ = nullptr;

}  // namespace

TEST_F(MessageLoop, DelayedInputComesBackAheadOfLaterMessages) {
  HWND a = window(), b = window();
  auto l = loop(DelayUserInteraction);
  PostMessage(a, WM_KEYDOWN, 'A');
  PostMessage(b, WM_USER, 1);
  PostMessage(a, WM_KEYDOWN, 'B');  // the same key message for the same window: dropped
  PostMessage(b, WM_LBUTTONDOWN, 2);
  EXPECT_TRUE(pass(l));
  EXPECT_EQ(got(), (std::vector<Got>{{b, WM_USER, 1}}));
  PostMessage(a, WM_USER, 3);  // came after the held input
  EXPECT_EQ(drain(),
            (std::vector<Got>{{a, WM_KEYDOWN, 'A'}, {b, WM_LBUTTONDOWN, 2}, {a, WM_USER, 3}}));
  terminate(l);
  EXPECT_EQ(active(l), 0);
}

TEST_F(MessageLoop, HeldInputReachesItsWindowAfterTheLastLoop) {
  HWND a = window();
  auto outer = loop(DelayUserInteraction);
  auto inner = loop(IgnoreUserInteraction, a);
  EXPECT_EQ(active(outer), 2);
  PostMessage(a, WM_CHAR, 'x');  // inside the inner loop's watched window
  EXPECT_TRUE(pass(inner));
  EXPECT_EQ(got(), (std::vector<Got>{{a, WM_CHAR, 'x'}}));
  got().clear();
  PostMessage(a, WM_KEYDOWN, 1);
  PostMessage(a, WM_KEYUP, 1);
  EXPECT_TRUE(pass(outer));
  EXPECT_TRUE(got().empty());
  terminate(inner);
  terminate(outer);
  DoEvents();
  EXPECT_EQ(got(), (std::vector<Got>{{a, WM_KEYDOWN, 1}, {a, WM_KEYUP, 1}}));
}

TEST_F(MessageLoop, QuitEndsThePassAndIsAskedForAgain) {
  HWND a = window();
  auto l = loop(DelayUserInteraction);
  PostMessage(a, WM_KEYDOWN, 1);
  PostQuitMessage(3);
  EXPECT_FALSE(pass(l));
  // The held key and the quit request are both still there, the quit last.
  std::vector<Got> left = drain();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], (Got{a, WM_KEYDOWN, 1}));
  EXPECT_EQ(left[1].msg, WM_QUIT);
  EXPECT_EQ(left[1].wParam, 3u);
  terminate(l);
}

TEST_F(MessageLoop, QuitTakenWhileReleasingHeldInputIsKept) {
  HWND a = window();
  auto l = loop(DelayUserInteraction);
  PostMessage(a, WM_KEYDOWN, 1);
  EXPECT_TRUE(pass(l));  // the key is held and back in the queue
  PostQuitMessage(4);
  terminate(l);  // the last loop: the release takes the quit request out of the queue
  std::vector<Got> left = drain();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[1].msg, WM_QUIT);
  EXPECT_EQ(left[1].wParam, 4u);
}

TEST_F(MessageLoop, IgnoreDropsInputElsewhereAndSystemAreaClicks) {
  HWND watched = window(), child = window(watched), other = window();
  for (std::int32_t filter : {std::int32_t{IgnoreUserInteraction}, std::int32_t{ExtendedFilter1},
                              std::int32_t{ExtendedFilter2}, 99}) {
    got().clear();
    auto l = loop(filter, watched);
    SetCursor(0);
    PostMessage(other, WM_LBUTTONDOWN);
    PostMessage(child, WM_LBUTTONDOWN, 7);
    PostMessage(other, WM_NCLBUTTONDOWN, 20);  // the close button
    EXPECT_TRUE(pass(l));
    EXPECT_EQ(got(), (std::vector<Got>{{child, WM_LBUTTONDOWN, 7}})) << filter;
    EXPECT_EQ(GetCursor(), IDC_WAIT) << filter;
    EXPECT_TRUE(drain().empty());
    terminate(l);
  }
}

TEST_F(MessageLoop, FilteredMessageIsDroppedWithTheWaitCursor) {
  HWND a = window();
  const UINT filtered = RegisterWindowMessage("VXRAsynchronizer.SDKModuleFilteredMsg");
  auto l = loop(DelayUserInteraction);
  SetCursor(0);
  PostMessage(a, filtered, 5);
  EXPECT_TRUE(pass(l));
  EXPECT_TRUE(got().empty());
  EXPECT_TRUE(drain().empty());
  EXPECT_EQ(GetCursor(), IDC_WAIT);
  terminate(l);
}

TEST_F(MessageLoop, MisuseIsAnsweredQuietly) {
  auto l = createObject<IDispatch>("LoomcastLib.MessageLoop");
  HWND a = window();
  PostMessage(a, WM_USER, 1);
  EXPECT_FALSE(pass(l));  // not initialized: the queue is left alone
  EXPECT_EQ(drain().size(), 1u);
  terminate(l);
  EXPECT_EQ(active(l), 0);
  auto first = loop(FilterOff);
  EXPECT_EQ(
      invokeById(first.get(), dispid::InitializeLoop, DISPATCH_METHOD, {Variant(0), Variant(0)})
          .boolValue(),
      VARIANT_FALSE);
  EXPECT_EQ(active(l), 1);
  EXPECT_FALSE(pass(first));  // nothing queued
  first = nullptr;            // the release terminates the loop
  EXPECT_EQ(active(l), 0);
}
