#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

#include "platform/win/held_input.h"
#include "platform/win/tests/test_windows.h"
#include "testing/manual_clock.h"

using namespace plat;
using namespace wintest;

namespace {

// Serves messages until `when` on the manual clock.
void serveUntil(testing_support::ManualClock& c, std::uint64_t when) {
  ASSERT_TRUE(pumpMessagesFor(static_cast<std::uint32_t>(when - c.ticks())));
}

}  // namespace

TEST_F(QueueTest, PostedMessagesToSeveralWindowsAreDispatchedInOrder) {
  HWND a = window(), b = window(), c = window(a);
  PostMessage(b, WM_USER, 1);
  PostMessage(a, WM_USER, 2);
  PostMessage(c, WM_USER, 3);
  PostMessage(0, WM_USER, 4);  // a thread message: taken, not dispatched
  PostMessage(b, WM_USER, 5);
  EXPECT_EQ(queuedMessageCount(), 5u);
  EXPECT_EQ(DoEvents(), 5);
  std::vector<std::pair<HWND, WPARAM>> got;
  for (auto& s : seen()) got.emplace_back(s.hwnd, s.wParam);
  EXPECT_EQ(got, (std::vector<std::pair<HWND, WPARAM>>{{b, 1}, {a, 2}, {c, 3}, {b, 5}}));
}

TEST_F(QueueTest, BlockingWaitWithNothingPendingFailsAtOnce) {
  MSG m;
  EXPECT_THROW(GetMessage(&m), WaitStall);
  EXPECT_THROW(WaitMessage(), WaitStall);
  // Something is queued, but not for the filter, and no timer could ever bring it.
  HWND a = window(), b = window();
  PostMessage(a, WM_USER);
  EXPECT_THROW(GetMessage(&m, b), WaitStall);
  EXPECT_THROW(GetMessage(&m, a, WM_TIMER, WM_TIMER), WaitStall);
  // A timer of another window does not help a wait for this one.
  SetTimer(a, 1, 100);
  EXPECT_THROW(GetMessage(&m, b), WaitStall);
  EXPECT_EQ(clock_->ticks(), 1000u);
}

TEST_F(QueueTest, RegisteredMessageNameMapsToOneNumber) {
  const UINT event = RegisterWindowMessage("Queue.Test.EventMsg");
  const UINT timer = RegisterWindowMessage("Queue.Test.TimerMsg");
  EXPECT_GE(event, kRegisteredMessageFirst);
  EXPECT_GE(timer, kRegisteredMessageFirst);
  EXPECT_NE(event, timer);
  EXPECT_EQ(RegisterWindowMessage("Queue.Test.EventMsg"), event);
  EXPECT_EQ(RegisterWindowMessage("QUEUE.test.eventmsg"), event);
  UINT fromOtherThread = 0;
  std::thread([&] { fromOtherThread = RegisterWindowMessage("Queue.Test.EventMsg"); }).join();
  EXPECT_EQ(fromOtherThread, event);
  EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST_F(QueueTest, TimersFireAtExactVirtualTimesOverTenSeconds) {
  HWND jobs = window(), comm = window();
  const std::uint64_t start = clock_->ticks();
  EXPECT_EQ(SetTimer(jobs, 7, 300), 7u);
  EXPECT_EQ(SetTimer(comm, 9, 2000), 9u);
  serveUntil(*clock_, start + 10000);

  std::vector<std::pair<HWND, std::uint64_t>> expected;
  for (std::uint64_t t = 300; t <= 10000; t += 300) expected.emplace_back(jobs, t);
  for (std::uint64_t t = 2000; t <= 10000; t += 2000) {
    // At equal times the older timer comes first.
    auto at = std::find_if(expected.begin(), expected.end(), [&](auto& e) { return e.second > t; });
    expected.emplace(at, comm, t);
  }
  std::vector<std::pair<HWND, std::uint64_t>> got;
  for (auto& s : seenOf({WM_TIMER})) {
    EXPECT_EQ(s.wParam, s.hwnd == jobs ? 7u : 9u);
    got.emplace_back(s.hwnd, s.tick - start);
  }
  EXPECT_EQ(got, expected);
  EXPECT_EQ(got.size(), 33u + 5u);
  EXPECT_EQ(clock_->ticks(), start + 10000);
}

TEST_F(QueueTest, KillTimerStopsOneTimerAndNotTheOther) {
  HWND a = window();
  SetTimer(a, 1, 300);
  SetTimer(a, 2, 500);
  serveUntil(*clock_, 2000);
  EXPECT_TRUE(KillTimer(a, 1));
  EXPECT_FALSE(KillTimer(a, 1));
  seen().clear();
  serveUntil(*clock_, 4000);
  std::vector<WPARAM> ids;
  for (auto& s : seenOf({WM_TIMER})) ids.push_back(s.wParam);
  EXPECT_EQ(ids, (std::vector<WPARAM>{2, 2, 2, 2}));  // 2500, 3000, 3500, 4000
}

TEST_F(QueueTest, SetTimerWithUsedIdMovesIt) {
  HWND a = window();
  SetTimer(a, 5, 300);
  serveUntil(*clock_, 1700);  // fired at 1300 and 1600
  SetTimer(a, 5, 2000);       // now due at 3700, then every 2000
  serveUntil(*clock_, 8000);
  std::vector<DWORD> ticks;
  for (auto& s : seenOf({WM_TIMER})) ticks.push_back(s.tick);
  EXPECT_EQ(ticks, (std::vector<DWORD>{1300, 1600, 3700, 5700, 7700}));
}

TEST_F(QueueTest, OverdueTimerFiresOnceAndKeepsItsPeriod) {
  HWND a = window();
  SetTimer(a, 1, 100);
  Sleep(1050);  // ten periods pass without a loop
  EXPECT_EQ(clock_->ticks(), 2050u);
  EXPECT_EQ(DoEvents(), 1);
  serveUntil(*clock_, 2300);
  std::vector<DWORD> ticks;
  for (auto& s : seenOf({WM_TIMER})) ticks.push_back(s.tick);
  EXPECT_EQ(ticks, (std::vector<DWORD>{2050, 2150, 2250}));
}

TEST_F(QueueTest, NestedLoopForOneWindowLeavesTheOthersQueuedInOrder) {
  HWND watched = window(), other = window(), child = window(watched);
  PostMessage(other, WM_USER, 1);
  PostMessage(watched, WM_USER, 2);
  PostMessage(other, WM_USER + 1, 3);
  PostMessage(child, WM_USER, 4);
  PostMessage(0, WM_USER, 5);
  PostMessage(watched, WM_USER + 2, 6);

  MSG m;
  while (PeekMessage(&m, watched, 0, 0, PM_REMOVE)) DispatchMessage(m);
  std::vector<WPARAM> inner;
  for (auto& s : seen()) inner.push_back(s.wParam);
  EXPECT_EQ(inner, (std::vector<WPARAM>{2, 4, 6}));  // the window and its child

  std::vector<std::pair<HWND, WPARAM>> outer;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) outer.emplace_back(m.hwnd, m.wParam);
  EXPECT_EQ(outer, (std::vector<std::pair<HWND, WPARAM>>{{other, 1}, {other, 3}, {0, 5}}));
}

TEST_F(QueueTest, PeekFiltersByRangeAndThreadMessages) {
  HWND a = window();
  PostMessage(a, WM_USER + 5);
  PostMessage(0, WM_USER + 1);
  PostMessage(a, WM_KEYDOWN, 'A');
  MSG m;
  struct Case {
    HWND filter;
    UINT first, last;
    UINT expect;  // 0: nothing
  };
  const Case cases[] = {
      {0, 0, 0, WM_USER + 5},
      {0, WM_KEYFIRST, WM_KEYLAST, WM_KEYDOWN},
      {static_cast<HWND>(-1), 0, 0, WM_USER + 1},
      {a, WM_USER, WM_USER + 2, 0},
      {a, WM_USER + 2, WM_USER + 10, WM_USER + 5},
      {0, WM_USER + 6, WM_USER + 1, WM_USER + 1},  // a reversed range takes what lies outside it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    bool got = PeekMessage(&m, c.filter, c.first, c.last, PM_NOREMOVE);
    EXPECT_EQ(got, c.expect != 0);
    if (got) {
      EXPECT_EQ(m.message, c.expect);
    }
  }
  EXPECT_EQ(queuedMessageCount(), 3u);
  EXPECT_TRUE(PeekMessage(&m, 0, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
  EXPECT_EQ(queuedMessageCount(), 2u);
  EXPECT_FALSE(PeekMessage(&m, 0xDEAD0, 0, 0, PM_REMOVE));
  EXPECT_EQ(GetMessage(&m, 0xDEAD0), -1);
}

TEST_F(QueueTest, QuitEndsTheLoopAndIsSeenOnce) {
  HWND a = window();
  PostMessage(a, WM_USER, 1);
  PostQuitMessage(3);
  PostMessage(a, WM_USER, 2);  // posted after the request: still served first
  EXPECT_EQ(RunMessageLoop(), 3);
  EXPECT_EQ(seenOf({WM_USER}).size(), 2u);
  MSG m;
  EXPECT_FALSE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
  EXPECT_THROW(GetMessage(&m), WaitStall);
}

TEST_F(QueueTest, QuitPassesEveryFilterAndSurvivesDoEvents) {
  HWND a = window(), b = window();
  PostMessage(a, WM_USER);
  PostQuitMessage(8);
  MSG m;
  ASSERT_EQ(GetMessage(&m, b, WM_USER, WM_USER), 0);  // a nested loop sees it ...
  EXPECT_EQ(m.wParam, 8u);
  PostQuitMessage(static_cast<int>(m.wParam));  // ... and hands it on to the outer loop
  EXPECT_EQ(DoEvents(), 1);                     // serves a, keeps the request
  ASSERT_EQ(GetMessage(&m), 0);
  EXPECT_EQ(m.wParam, 8u);
}

TEST_F(QueueTest, FilteredPumpHoldsDropsAndHandsHeldInputBack) {
  HWND a = window();
  // Keys are held, characters dropped, the rest dispatched.
  const InputFilter filter = [](const MSG& m) {
    return m.message == WM_KEYDOWN ? InputAction::Hold
           : m.message == WM_CHAR  ? InputAction::Drop
                                   : InputAction::Dispatch;
  };
  HeldInput held;
  EXPECT_FALSE(pumpFiltered(held, filter));  // an empty queue: nothing taken
  PostMessage(a, WM_KEYDOWN, 1);
  PostMessage(a, WM_CHAR, 2);
  PostMessage(a, WM_USER, 3);
  EXPECT_TRUE(pumpFiltered(held, filter));
  EXPECT_EQ(seenOf({WM_USER}).size(), 1u);
  EXPECT_TRUE(seenOf({WM_KEYDOWN, WM_CHAR}).empty());
  // The held key is back in the queue once the pass ends; a pass that lets it through
  // dispatches it, and the dropped character is gone.
  EXPECT_EQ(held.size(), 0u);
  EXPECT_EQ(queuedMessageCount(), 1u);
  EXPECT_TRUE(pumpFiltered(held, [](const MSG&) { return InputAction::Dispatch; }));
  ASSERT_EQ(seenOf({WM_KEYDOWN}).size(), 1u);
  EXPECT_EQ(seenOf({WM_KEYDOWN})[0].wParam, 1u);
  EXPECT_TRUE(seenOf({WM_CHAR}).empty());
  // A quit request ends the pass and is asked for again for the outer loop.
  PostMessage(a, WM_USER, 4);
  PostQuitMessage(5);
  EXPECT_FALSE(pumpFiltered(held, filter));
  EXPECT_EQ(seenOf({WM_USER}).size(), 2u);
  MSG m;
  ASSERT_EQ(GetMessage(&m), 0);
  EXPECT_EQ(m.wParam, 5u);
}

TEST_F(QueueTest, DoEventsServesWhatIsPendingOnce) {
  struct Repost {
    static LRESULT proc(HWND h, UINT m, WPARAM w, LPARAM l) {
      if (m == WM_USER) PostMessage(h, WM_USER, w + 1);  // every message makes another
      return recordingProc(h, m, w, l);
    }
  };
  static const ATOM atom = RegisterClass({"TestReposter", Repost::proc});
  ASSERT_NE(atom, 0);
  HWND h = CreateWindowEx(0, "TestReposter", "", 0, 0, 0, 1, 1, 0);
  windows_.push_back(h);
  SetTimer(h, 1, 100);
  PostMessage(h, WM_USER, 1);
  PostMessage(h, WM_USER, 10);
  EXPECT_EQ(DoEvents(), 2);  // the timer is not due yet
  EXPECT_EQ(queuedMessageCount(), 2u);
  Sleep(100);
  EXPECT_EQ(DoEvents(), 3);
  std::vector<WPARAM> got;
  for (auto& s : seenOf({WM_USER, WM_TIMER})) got.push_back(s.wParam);
  EXPECT_EQ(got, (std::vector<WPARAM>{1, 10, 2, 11, 1}));
}

TEST_F(QueueTest, TickCountCrossesTwoToThe32) {
  testing_support::ScopedManualClock late(0xFFFFFFFFull -
                                          499);  // 500 ms before the tick count wraps
  HWND a = window();
  const DWORD before = GetTickCount();
  EXPECT_EQ(before, 0xFFFFFE0Cu);
  SetTimer(a, 1, 300);
  ASSERT_TRUE(pumpMessagesFor(1000));
  std::vector<DWORD> ticks;
  for (auto& s : seenOf({WM_TIMER})) ticks.push_back(s.tick);
  EXPECT_EQ(ticks, (std::vector<DWORD>{0xFFFFFF38u, 100u, 400u}));
  EXPECT_EQ(GetTickCount(), 500u);
  EXPECT_EQ(GetTickCount() - before, 1000u);  // differences stay right across the wrap
  EXPECT_EQ(GetTickCount64(), 0x100000000ull + 500);
}

TEST_F(QueueTest, TimerProcedureRunsInsteadOfTheWindow) {
  static std::vector<UINT_PTR> fired;
  fired.clear();
  struct T {
    static void proc(HWND, UINT m, UINT_PTR id, DWORD) { fired.push_back(id); }
  };
  HWND a = window();
  SetTimer(a, 4, 50, T::proc);
  const UINT_PTR threadTimer = SetTimer(0, 0, 70, T::proc);
  EXPECT_NE(threadTimer, 0u);
  ASSERT_TRUE(pumpMessagesFor(150));
  EXPECT_EQ(fired, (std::vector<UINT_PTR>{4, threadTimer, 4, threadTimer, 4}));
  EXPECT_TRUE(seenOf({WM_TIMER}).empty());
  // A forged timer message never calls an arbitrary address.
  PostMessage(a, WM_TIMER, 4, 12345);
  EXPECT_EQ(DoEvents(), 1);
  EXPECT_EQ(fired.size(), 5u);
  KillTimer(0, threadTimer);
}

TEST_F(QueueTest, ManualClockMovesBothFacesTogether) {
  const double d0 = clock_->now();
  Sleep(36 * 60 * 60 * 1000);  // a day and a half
  EXPECT_NEAR(clock_->now() - d0, 1.5, 1e-9);
  clock_->setNow(oleDateFromParts(2030, 6, 1, 12));
  Sleep(60 * 60 * 1000);
  EXPECT_NEAR(clock_->now(), oleDateFromParts(2030, 6, 1, 13), 1e-9);
}

TEST(OleDate, CalendarDatesAndTimes) {
  struct Case {
    int y, mo, d, h, mi, s;
    double expected;
  };
  const Case cases[] = {
      {1899, 12, 30, 0, 0, 0, 0.0},   {1899, 12, 31, 0, 0, 0, 1.0},
      {1900, 1, 1, 0, 0, 0, 2.0},     {1900, 3, 1, 0, 0, 0, 61.0},
      {2000, 1, 1, 0, 0, 0, 36526.0}, {2024, 1, 1, 18, 0, 0, 45292.75},
      {1899, 12, 29, 6, 0, 0, -1.25}, {1800, 1, 1, 12, 0, 0, -36522.5},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(oleDateFromParts(c.y, c.mo, c.d, c.h, c.mi, c.s), c.expected)
        << c.y << "-" << c.mo << "-" << c.d;
}

// The local date of an instant is the local civil time of its second plus its milliseconds,
// however often and in whatever order instants are asked (within one second, across seconds,
// back in time, across years).
TEST(SystemClockTest, LocalDateOfAnInstantIsItsLocalCivilTime) {
  using namespace std::chrono;
  const std::int64_t msCases[] = {
      1700000000000, 1700000000001,
      1700000000999, 1700000000000,
      1700000001000, 1699999999999,
      1700000000500, 946684800000,
      946684799999,  1700000000250,
      2000000000123, 2000000000123,
      86399999,      0,
      1700000000999,
  };
  for (std::int64_t ms : msCases) {
    const std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&secs, &tm);
    const double expected =
        oleDateFromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                         tm.tm_sec, static_cast<int>(ms % 1000));
    EXPECT_DOUBLE_EQ(oleDateLocal(system_clock::time_point(milliseconds(ms))), expected) << ms;
  }
}

TEST(SystemClockTest, FacesAreSane) {
  SystemClock c;
  const double now = c.now();
  EXPECT_GT(now, oleDateFromParts(2020, 1, 1));
  const auto t1 = c.ticks();
  EXPECT_GE(c.ticks(), t1);
}

// The local date of a point in time is that of its own second plus its milliseconds, whichever
// second was asked before it (the one before, the one after, one long ago, one before 1970).
TEST(SystemClockTest, LocalDatesFollowTheSecondOfEachTime) {
  using std::chrono::milliseconds;
  using std::chrono::system_clock;
  auto expected = [](long long ms) {
    long long secs = ms / 1000, rest = ms % 1000;
    if (rest < 0) {
      rest += 1000;
      --secs;
    }
    const auto t = static_cast<std::time_t>(secs);
    std::tm tm{};
    localtime_r(&t, &tm);
    return oleDateFromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                            tm.tm_sec, static_cast<int>(rest));
  };
  const long long times[] = {1700000000000, 1700000000999, 1700000001000, 1700000000500,
                             1700003600250, 946684799999,  946684800000,  -1,
                             -1000,         -999,          1700000000001};
  for (long long ms : times)
    EXPECT_EQ(oleDateLocal(system_clock::time_point(milliseconds(ms))), expected(ms)) << ms;
}

TEST_F(QueueTest, PostsFromAnotherThreadArrive) {
  HWND a = window();
  const DWORD me = GetCurrentThreadId();
  std::thread([&] {
    EXPECT_TRUE(PostMessage(a, WM_USER, 1));
    EXPECT_TRUE(PostThreadMessage(me, WM_USER, 2));
    EXPECT_FALSE(PostMessage(0xDEAD0, WM_USER, 3));
  }).join();
  MSG m;
  ASSERT_EQ(GetMessage(&m), 1);
  EXPECT_EQ(m.wParam, 1u);
  DispatchMessage(m);
  ASSERT_EQ(GetMessage(&m), 1);
  EXPECT_EQ(m.hwnd, 0u);
  EXPECT_EQ(m.wParam, 2u);
  EXPECT_EQ(seenOf({WM_USER}).size(), 1u);
}

TEST_F(QueueTest, WaitingLoopJumpsToTheNextDueTimer) {
  HWND a = window(), b = window();
  SetTimer(a, 1, 300);
  SetTimer(b, 2, 700);
  MSG m;
  ASSERT_EQ(GetMessage(&m), 1);
  EXPECT_EQ(m.message, WM_TIMER);
  EXPECT_EQ(m.hwnd, a);
  EXPECT_EQ(clock_->ticks(), 1300u);
  // A loop for b alone jumps past a's next tick to b's; a's tick waits for its turn.
  ASSERT_EQ(GetMessage(&m, b), 1);
  EXPECT_EQ(m.hwnd, b);
  EXPECT_EQ(m.time, 1700u);
  ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.hwnd, a);
  EXPECT_EQ(clock_->ticks(), 1700u);
  WaitMessage();  // next: a at 1900
  EXPECT_EQ(clock_->ticks(), 1900u);
}

TEST(ClockInjection, ThreadClockOverridesTheProcessClock) {
  auto process = std::make_shared<testing_support::ManualClock>(5000);
  setProcessClock(process);
  DWORD seenByOtherThread = 0;
  std::thread([&] { seenByOtherThread = GetTickCount(); }).join();
  EXPECT_EQ(seenByOtherThread, 5000u);
  {
    testing_support::ScopedManualClock mine(70);
    EXPECT_EQ(GetTickCount(), 70u);
    Sleep(30);
    EXPECT_EQ(GetTickCount(), 100u);
    EXPECT_EQ(process->ticks(), 5000u);
  }
  EXPECT_EQ(GetTickCount(), 5000u);
  setProcessClock(nullptr);
  EXPECT_TRUE(!currentClock().isManual());
}

// The pause of a polling loop: on the manual clock the whole pause passes (as Sleep lets it),
// and the answer says whether a message is there for the loop to serve.
TEST_F(QueueTest, PollingPauseOnTheManualClockLetsItsTimePassAndSaysWhatIsThere) {
  HWND a = window();
  EXPECT_FALSE(waitForMessages(10));
  EXPECT_EQ(clock_->ticks(), 1010u);
  PostMessage(a, WM_USER, 1);
  EXPECT_TRUE(waitForMessages(10));  // already queued: still the whole pause
  EXPECT_EQ(clock_->ticks(), 1020u);
  EXPECT_EQ(DoEvents(), 1);
  SetTimer(a, 7, 25);
  EXPECT_FALSE(waitForMessages(10));
  EXPECT_TRUE(waitForMessages(20));  // the timer came due at 1045, within the pause
  EXPECT_EQ(clock_->ticks(), 1050u);
  EXPECT_EQ(DoEvents(), 1);
  KillTimer(a, 7);
  // What a filtering loop holds back and puts back is no new message: a loop that holds
  // input does not go round without a pause.
  HeldInput held;
  PostMessage(a, WM_KEYDOWN, 1);
  EXPECT_TRUE(pumpFiltered(held, [](const MSG&) { return InputAction::Hold; }));
  EXPECT_EQ(queuedMessageCount(), 1u);
  EXPECT_FALSE(waitForMessages(10));
  PostMessage(a, WM_USER, 2);
  EXPECT_TRUE(waitForMessages(10));
  EXPECT_EQ(DoEvents(), 2);  // the held key is served as any other message
  PostQuitMessage(3);
  EXPECT_FALSE(waitForMessages(10));  // a quit request is no message to serve
  MSG m;
  EXPECT_EQ(GetMessage(&m), 0);
}

// On the system clock the pause ends when a message comes, not when its time is out: a post
// from another thread, or one already queued.
TEST_F(QueueTest, PollingPauseOnTheSystemClockEndsWhenAMessageComes) {
  struct Restore {
    std::shared_ptr<Clock> manual = threadClock();
    ~Restore() { setThreadClock(manual); }
  } restore;
  setThreadClock(std::make_shared<SystemClock>());
  HWND a = window();
  const auto elapsedMs = [start = std::chrono::steady_clock::now()] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
  };
  std::thread poster([&] { PostMessage(a, WM_USER, 1); });
  EXPECT_TRUE(waitForMessages(60'000));
  poster.join();
  EXPECT_EQ(DoEvents(), 1);
  PostMessage(a, WM_USER, 2);
  EXPECT_TRUE(waitForMessages(60'000));
  EXPECT_EQ(DoEvents(), 1);
  EXPECT_LT(elapsedMs(), 30'000);
}

namespace {

// Takes every WM_USER + 7 and counts what it was handed.
int gHanded = 0;
bool takingSeven(const MSG& m) {
  ++gHanded;
  return m.message == WM_USER + 7;
}

}  // namespace

TEST_F(QueueTest, EveryLoopHandsItsMessagesToThePreTranslationFirst) {
  HWND a = window();
  const MessagePreTranslation before = setMessagePreTranslation(&takingSeven);
  struct Loop {
    const char* name;
    void (*run)();
  };
  const Loop loops[] = {
      {"RunMessageLoop",
       [] {
         PostQuitMessage(0);
         RunMessageLoop();
       }},
      {"DoEvents", [] { DoEvents(); }},
      {"pumpMessagesFor", [] { pumpMessagesFor(5); }},
  };
  for (const Loop& loop : loops) {
    seen().clear();
    gHanded = 0;
    PostMessage(a, WM_USER + 7);
    PostMessage(a, WM_USER, 1);
    loop.run();
    EXPECT_EQ(gHanded, 2) << loop.name;
    ASSERT_EQ(seenOf({WM_USER, WM_USER + 7}).size(), 1u)
        << loop.name << ": the taken one is dropped";
    EXPECT_EQ(seenOf({WM_USER, WM_USER + 7})[0].msg, WM_USER) << loop.name;
  }
  EXPECT_TRUE(preTranslateMessage(MSG{a, WM_USER + 7, 0, 0, 0, {}}));
  setMessagePreTranslation(before);
}

TEST_F(QueueTest, AClassCarriesItsExtraFieldsOnEveryWindow) {
  static const ATOM atom = RegisterClass({"ExtraFieldsTest", &DefWindowProc, 0, 16});
  ASSERT_NE(atom, 0);
  WNDCLASS wc;
  ASSERT_TRUE(GetClassInfo("ExtraFieldsTest", &wc));
  EXPECT_EQ(wc.windowExtra, 16);
  const HWND one = CreateWindowEx(0, "ExtraFieldsTest", "", 0, 0, 0, 1, 1, 0);
  const HWND two = CreateWindowEx(0, "ExtraFieldsTest", "", 0, 0, 0, 1, 1, 0);
  EXPECT_EQ(GetWindowLongPtr(one, 8), 0) << "0 at first";
  EXPECT_EQ(SetWindowLongPtr(one, 8, 41), 0);
  EXPECT_EQ(SetWindowLongPtr(one, 0, 40), 0);
  EXPECT_EQ(GetWindowLongPtr(one, 8), 41);
  EXPECT_EQ(GetWindowLongPtr(two, 8), 0) << "each window its own";
  EXPECT_EQ(SetWindowLongPtr(one, 16, 9), 0) << "beyond the class's fields";
  EXPECT_EQ(GetWindowLongPtr(one, 16), 0);
  EXPECT_EQ(GetWindowLongPtr(one, 4), 0) << "not a field's offset";
  const HWND plain = window();
  EXPECT_EQ(SetWindowLongPtr(plain, 0, 5), 0) << "a class without fields";
  EXPECT_EQ(GetWindowLongPtr(plain, 0), 0);
  DestroyWindow(one);
  DestroyWindow(two);
}
