// A thread's wait sources: a descriptor that becomes readable wakes the thread's wait and runs
// its handler; posts from other threads still wake it; a manual clock refuses them.
#include "platform/win/wait_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "platform/win/win.h"
#include "testing/manual_clock.h"

namespace {

struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() { EXPECT_EQ(::pipe(fds), 0); }
  ~Pipe() {
    ::close(fds[0]);
    ::close(fds[1]);
  }
};

TEST(WaitSource, AReadableSourceRunsItsHandlerAndEndsTheWait) {
  Pipe pipe;
  int handled = 0;
  ASSERT_TRUE(plat::addWaitSource(pipe.fds[0], [&] {
    char b = 0;
    ASSERT_EQ(::read(pipe.fds[0], &b, 1), 1);
    ++handled;
    plat::PostMessage(0, plat::WM_USER + 5);
  }));
  EXPECT_FALSE(plat::addWaitSource(pipe.fds[0], [] {})) << "registered twice";
  ASSERT_EQ(::write(pipe.fds[1], "x", 1), 1);
  // The wait would last a minute: the descriptor ends it.
  EXPECT_TRUE(plat::waitForMessages(60'000));
  EXPECT_EQ(handled, 1);
  plat::MSG m;
  ASSERT_TRUE(plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE));
  EXPECT_EQ(m.message, plat::WM_USER + 5);
  // GetMessage waits the same way.
  ASSERT_EQ(::write(pipe.fds[1], "y", 1), 1);
  ASSERT_EQ(plat::GetMessage(&m), 1);
  EXPECT_EQ(m.message, plat::WM_USER + 5);
  EXPECT_EQ(handled, 2);
  EXPECT_TRUE(plat::removeWaitSource(pipe.fds[0]));
  EXPECT_FALSE(plat::removeWaitSource(pipe.fds[0]));
}

TEST(WaitSource, APostFromAnotherThreadStillEndsTheWait) {
  Pipe pipe;
  ASSERT_TRUE(plat::addWaitSource(pipe.fds[0], [] {}));
  const plat::DWORD me = plat::GetCurrentThreadId();
  std::thread poster([me] { plat::PostThreadMessage(me, plat::WM_USER + 7); });
  EXPECT_TRUE(plat::waitForMessages(60'000));
  poster.join();
  plat::MSG m;
  ASSERT_TRUE(plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE));
  EXPECT_EQ(m.message, plat::WM_USER + 7);
  EXPECT_TRUE(plat::removeWaitSource(pipe.fds[0]));
}

TEST(WaitSource, AManualClockOrABadDescriptorIsRefused) {
  Pipe pipe;
  EXPECT_FALSE(plat::addWaitSource(-1, [] {}));
  testing_support::ScopedManualClock clock;
  EXPECT_FALSE(plat::addWaitSource(pipe.fds[0], [] {}));
  EXPECT_FALSE(plat::removeWaitSource(pipe.fds[0]));
}

}  // namespace
