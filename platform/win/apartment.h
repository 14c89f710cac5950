// Inside the window library: the per-thread apartment record and the window records.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/win/win.h"

namespace plat::detail {

struct WindowClass {
  std::string name;
  WNDPROC proc = nullptr;
  UINT style = 0;
  ATOM atom = 0;
  int extra = 0;  // the windows' extra fields, in 8-byte slots
};

struct Subclass {
  SUBCLASSPROC proc = nullptr;
  UINT_PTR id = 0;
  DWORD_PTR refData = 0;
  bool removed = false;
};

struct Window {
  HWND handle = 0;
  const WindowClass* cls = nullptr;
  WNDPROC proc = nullptr;
  std::vector<Subclass> subclasses;  // oldest first; the newest runs first
  bool subclassesRemoved = false;    // some entries are marked removed, to be swept
  int callDepth = 0;                 // procedure calls running on this window
  bool destroying = false;
  bool destroyed = false;
  LONG_PTR userData = 0;
  DWORD contextHelpId = 0;
  std::vector<LONG_PTR> extra;  // the class's extra fields
  UINT_PTR id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string text;
  HWND parent = 0;
  HWND owner = 0;
  std::vector<HWND> owned;     // the top-level windows it owns, in creation order
  std::vector<HWND> children;  // first = top of the order
  RECT rect;                   // relative to the parent
  int menuBar = 0;             // the menu bar's height above the client area, inside the border
  std::vector<std::pair<std::string, LONG_PTR>> props;
  std::unique_ptr<WindowExtension> ext;
  RECT update;               // the area to paint, client coordinates; empty when valid
  bool noRedraw = false;     // WM_SETREDRAW false: no WM_PAINT until it is true again
  bool paintQueued = false;  // listed in the apartment's paint order
  // Where the client area starts on the screen, as found at layout version originVersion.
  POINT origin;
  std::uint64_t originVersion = 0;
};

struct Posted {
  MSG msg;
  std::uint64_t seq = 0;
  // Put back by a filtering loop that held it: it does not end a polling pause.
  bool held = false;
};

struct TimerKey {
  HWND hwnd;
  UINT_PTR id;
  bool operator==(const TimerKey&) const = default;
};
struct TimerKeyHash {
  std::size_t operator()(const TimerKey& k) const noexcept {
    return std::hash<std::uint64_t>{}(k.id * 0x9E3779B97F4A7C15ull ^ k.hwnd);
  }
};
struct Timer {
  std::uint64_t period = 0;
  std::uint64_t due = 0;
  std::uint64_t order = 0;  // creation order: ties of due time go by it
  TIMERPROC proc = nullptr;
};

// A message another thread sent to a window of this one: the sender waits until the owner
// has run the window procedure (or has ended without doing so).
struct SentCall {
  MSG msg;
  std::mutex mutex;
  std::condition_variable doneSignal;
  bool done = false;
  bool lost = false;  // the owner ended before it handled the call
  LRESULT result = 0;
  std::exception_ptr error;  // what the procedure raised, raised again for the sender
};

// A running subclass call: which entry of which window runs now.
struct SubclassFrame {
  Window* window;
  int pos;
};

struct Apartment {
  Apartment();
  ~Apartment();

  DWORD threadId = 0;
  std::unordered_map<HWND, std::unique_ptr<Window>> windows;
  std::unordered_map<HWND, std::unique_ptr<Window>> zombies;  // destroyed, still in a call
  std::vector<HWND> topLevel;                                 // creation order

  std::deque<Posted> queue;
  std::uint64_t nextSeq = 1;
  bool quitPending = false;
  int quitCode = 0;

  std::unordered_map<TimerKey, Timer, TimerKeyHash> timers;
  std::set<std::tuple<std::uint64_t, std::uint64_t, HWND, UINT_PTR>> timerOrder;
  std::uint64_t nextTimerOrder = 1;
  UINT_PTR nextThreadTimerId = 0x7FFF;

  // Windows that were given an update area, in the order they got it (may hold stale entries);
  // a WM_PAINT taken out of the queue takes its window off until it is invalidated again.
  std::vector<HWND> paintOrder;

  std::vector<SubclassFrame> frames;
  // Counts the changes of the windows' layout (window_layout.h).
  std::uint64_t layoutVersion = 1;
  HWND focus = 0;
  HWND desktop = 0;             // threadDesktopWindow's, not in topLevel
  std::uint8_t keys[256] = {};  // bit 7 down, bit 0 toggled
  POINT cursorPos;
  HCURSOR cursor = IDC_ARROW;

  // Messages posted from other threads, moved into the queue by the owner.
  std::mutex inboxMutex;
  std::condition_variable inboxSignal;
  std::vector<MSG> inbox;
  std::atomic<bool> inboxFull{false};
  // Messages other threads sent, served before the posted ones (under inboxMutex too).
  std::vector<std::shared_ptr<SentCall>> sentInbox;
  std::atomic<bool> sentWaiting{false};
  // Worker threads this thread started that still run (worker_thread.h): while one runs, a
  // wait on a manual clock waits for its messages instead of failing.
  std::atomic<int> workers{0};

  // Descriptors the thread's waits watch (addWaitSource), and the event descriptor that wakes
  // such a wait when another thread posts (-1 until the first source is added).
  struct WaitSource {
    int fd;
    std::function<void()> onReadable;
  };
  std::vector<WaitSource> waitSources;
  std::atomic<int> wakeFd{-1};

  // The records looked up last, by handle (handles go up by 2): most calls ask for the same few
  // windows again. A record leaves the table before it leaves `windows`.
  static constexpr std::size_t kRecentWindows = 1024;
  Window* recent[kRecentWindows] = {};
  bool closing = false;  // the records go with the thread: none is kept in the table

  Window* find(HWND h) {
    Window* w = recent[(h >> 1) & (kRecentWindows - 1)];
    return w && w->handle == h ? w : findAndKeep(h);
  }
  Window* findAndKeep(HWND h);  // out of line: the look-up in `windows`
  void forget(HWND h) {
    Window*& slot = recent[(h >> 1) & (kRecentWindows - 1)];
    if (slot && slot->handle == h) slot = nullptr;
  }
};

// The calling thread's apartment, made at its first use. The pointer is read by every call of
// the layer: the initial-exec model makes that one load from the thread pointer instead of a
// call into the dynamic linker (a pointer fits any reserve of static thread storage).
extern constinit thread_local Apartment* tApartment __attribute__((tls_model("initial-exec")));
Apartment& newApartment();
inline Apartment& apartment() {
  Apartment* a = tApartment;
  return a ? *a : newApartment();
}
// A worker thread started by the calling thread begins, and one started by the thread of that
// identifier has ended (which wakes a wait of that thread).
void workerStarted();
void workerEnded(DWORD ownerThread);
// Puts a message a filtering loop held back into the calling thread's queue, marked as held
// (a window of another thread gets it as a post).
void postHeldMessage(const MSG& m);

}  // namespace plat::detail
