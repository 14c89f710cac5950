// Messages sent to a window of another thread, and the worker threads that send them.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/win/tests/test_windows.h"
#include "platform/win/worker_thread.h"

using namespace plat;
using namespace wintest;

namespace {

constexpr UINT kRaising = WM_USER + 40;
constexpr UINT kNested = WM_USER + 41;
constexpr UINT kNestedPost = WM_USER + 42;
constexpr UINT kDone = WM_USER + 43;

LRESULT sendTestProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == kRaising) raiseError(E_FAIL, "SendTest", "the procedure refuses");
  if (m == kNested) {
    // A procedure run for a sender may run a loop of its own (a modal dialog's).
    PostMessage(h, kNestedPost);
    MSG got;
    EXPECT_EQ(GetMessage(&got, 0, kNestedPost, kNestedPost), 1);
    DispatchMessage(got);
    return 5;
  }
  return recordingProc(h, m, w, l);
}

HWND sendTestWindow() {
  static const ATOM atom = RegisterClass({"ThreadSendTest", sendTestProc});
  EXPECT_NE(atom, 0);
  return CreateWindowEx(0, "ThreadSendTest", "", 0, 0, 0, 10, 10, 0);
}

}  // namespace

// A worker's sends run on the window's thread while it waits, whatever its loop's filter, and
// ahead of what the worker posted before them; each answer reaches the worker, and so does
// what the procedure raised. The waits of the window's thread keep the manual clock: they
// block for the worker rather than fail.
TEST_F(QueueTest, AWorkerSendsToTheWindowsThreadAndWaitsForEachAnswer) {
  const HWND h = sendTestWindow();
  std::vector<LRESULT> answers;
  std::string raised;
  WorkerThread worker([&] {
    PostMessage(h, WM_USER, 10);
    answers.push_back(SendMessage(h, WM_USER, 11));
    answers.push_back(SendMessage(h, kNested));
    try {
      SendMessage(h, kRaising);
    } catch (const ComError& e) {
      raised = e.description();
    }
    answers.push_back(SendMessage(h, WM_USER, 12));
    PostMessage(h, kDone);
  });
  MSG m;
  ASSERT_EQ(GetMessage(&m, 0, kDone, kDone), 1);  // the sends are served while it waits
  worker.join();
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) DispatchMessage(m);
  EXPECT_EQ(answers, (std::vector<LRESULT>{12, 5, 13}));
  EXPECT_EQ(raised, "the procedure refuses");
  std::vector<WPARAM> users;
  for (const Seen& s : seenOf({WM_USER})) users.push_back(s.wParam);
  EXPECT_EQ(users, (std::vector<WPARAM>{11, 12, 10}));
  EXPECT_EQ(seenOf({kNestedPost}).size(), 1u);
  EXPECT_EQ(clock_->ticks(), 1000u) << "no time passed";
  // With the worker gone a wait that nothing can end fails again.
  EXPECT_THROW(GetMessage(&m), WaitStall);
  DestroyWindow(h);
}

// A send to a window whose thread has ended answers 0 (the window is gone with its thread); an
// exception of a worker's body comes out of join().
TEST(ThreadSend, ASendToAnEndedThreadAnswersNothingAndAWorkersFailureReachesJoin) {
  HWND other = 0;
  std::thread([&] { other = CreateWindowEx(0, recordingClass(), "", 0, 0, 0, 10, 10, 0); }).join();
  EXPECT_NE(other, 0u);
  EXPECT_FALSE(IsWindow(other));
  EXPECT_EQ(SendMessage(other, WM_USER, 1), 0);

  WorkerThread failing([] { throw std::runtime_error("the worker failed"); });
  EXPECT_THROW(failing.join(), std::runtime_error);
  EXPECT_NO_THROW(failing.join());
}

// A thread object made before the thread's apartment is destroyed after it. A call of the layer
// from its destructor finds a new, empty apartment (no window and no message of the old one),
// which serves the thread as any other and ends with it too.
TEST(ThreadEnd, ACallAfterTheApartmentEndedFindsANewEmptyOne) {
  struct After {
    HWND oldWindow = 0;
    bool ran = false, oldWindowThere = true, oldMessageThere = true, ownMessageTaken = false;
    DWORD threadId = 0, idBefore = 0;
    HWND newWindow = 0;
  };
  static After after;
  struct Probe {
    ~Probe() {
      if (!after.oldWindow) return;
      after.ran = true;
      after.oldWindowThere = IsWindow(after.oldWindow);
      MSG m;
      after.oldMessageThere = PeekMessage(&m, 0, 0, 0, PM_REMOVE);
      PostMessage(0, WM_USER + 7, 3);
      after.ownMessageTaken = PeekMessage(&m, 0, 0, 0, PM_REMOVE) && m.message == WM_USER + 7;
      after.threadId = GetCurrentThreadId();
      after.newWindow = CreateWindowEx(0, recordingClass(), "", 0, 0, 0, 10, 10, 0);
    }
  };
  std::thread([] {
    static thread_local Probe probe;  // made first, so destroyed after the apartment
    (void)&probe;
    after.oldWindow = CreateWindowEx(0, recordingClass(), "", 0, 0, 0, 10, 10, 0);
    PostMessage(after.oldWindow, WM_USER, 1);  // left in the queue
    after.idBefore = GetCurrentThreadId();
  }).join();
  ASSERT_TRUE(after.ran);
  EXPECT_FALSE(after.oldWindowThere);
  EXPECT_FALSE(after.oldMessageThere);
  EXPECT_TRUE(after.ownMessageTaken);
  EXPECT_EQ(after.threadId, after.idBefore);
  EXPECT_NE(after.newWindow, 0u);
  // The new apartment ended with the thread: its window and its thread are gone.
  EXPECT_FALSE(IsWindow(after.newWindow));
  EXPECT_FALSE(PostThreadMessage(after.threadId, WM_USER));
}
