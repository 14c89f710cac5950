#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cxxabi.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "platform/base/ascii.h"
#include "platform/win/apartment.h"
#include "platform/win/clock.h"
#include "platform/win/error_report.h"
#include "platform/win/wait_source.h"
#include "platform/win/window_layout.h"

extern "C" void* __dso_handle;  // this library, for the thread-end registration

namespace plat {

WaitStall::~WaitStall() = default;
WindowExtension::~WindowExtension() = default;

namespace detail {
namespace {

// What every thread shares: handle owners, thread ids, classes and registered messages.
struct Registry {
  std::mutex mutex;
  std::unordered_map<HWND, Apartment*> windowOwners;
  std::unordered_map<DWORD, Apartment*> threads;
  HWND nextHandle = 0x00010000;
  std::vector<std::unique_ptr<WindowClass>> classes;
  std::unordered_map<std::string, UINT> messages;
  UINT nextMessage = kRegisteredMessageFirst;
};

Registry& registry() {
  static auto* r = new Registry;  // lives as long as the process, threads may outlive statics
  return *r;
}

// Ends an apartment with its thread. While its records go it is still the thread's apartment
// (their destructors may call the layer); once it is freed the thread has none, so a call
// after that (from a thread object made before the apartment, and so destroyed after it)
// makes a new, empty one, which ends the same way.
void endApartment(void* p) {
  auto* a = static_cast<Apartment*>(p);
  delete a;
  if (tApartment == a) tApartment = nullptr;
}

}  // namespace

constinit thread_local Apartment* tApartment __attribute__((tls_model("initial-exec"))) = nullptr;

Apartment::Apartment() {
  threadId = static_cast<DWORD>(::syscall(SYS_gettid));
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.threads[threadId] = this;
}

Apartment::~Apartment() {
  if (const int fd = wakeFd.exchange(-1); fd >= 0) ::close(fd);
  {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.threads.erase(threadId);
    for (auto& [h, w] : windows) r.windowOwners.erase(h);
  }
  // Nobody can send here any more: the senders still waiting learn that their call was lost.
  std::vector<std::shared_ptr<SentCall>> unserved;
  {
    std::lock_guard lock(inboxMutex);
    unserved.swap(sentInbox);
  }
  for (auto& call : unserved) {
    std::lock_guard lock(call->mutex);
    call->lost = true;
    call->done = true;
    call->doneSignal.notify_all();
  }
  // The records go first, while the rest of the apartment is still whole.
  closing = true;
  std::fill(std::begin(recent), std::end(recent), nullptr);
  zombies.clear();
  windows.clear();
}

Window* Apartment::findAndKeep(HWND h) {
  auto it = windows.find(h);
  if (it == windows.end()) return nullptr;
  if (!closing) recent[(h >> 1) & (kRecentWindows - 1)] = it->second.get();
  return it->second.get();
}

Apartment& newApartment() {
  if (!tApartment) {
    tApartment = new Apartment;
    // The same end as a thread object's: run at the thread's end, a new one's too when it is
    // made while the thread's objects are being destroyed.
    abi::__cxa_thread_atexit(&endApartment, tApartment, &__dso_handle);
  }
  return *tApartment;
}

namespace {

void drainInbox(Apartment& a) {
  if (!a.inboxFull.load(std::memory_order_acquire)) return;
  std::vector<MSG> in;
  {
    std::lock_guard lock(a.inboxMutex);
    in.swap(a.inbox);
    a.inboxFull.store(false, std::memory_order_relaxed);
  }
  for (auto& m : in) a.queue.push_back(Posted{m, a.nextSeq++});
}

// Ends a wait of the thread: the condition its waits block on, and the event descriptor of a
// wait that watches wait sources.
void wake(Apartment& target) {
  target.inboxSignal.notify_all();
  if (const int fd = target.wakeFd.load(); fd >= 0) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(fd, &one, sizeof one);
  }
}

void postToOtherThread(Apartment& target, const MSG& m) {
  {
    std::lock_guard lock(target.inboxMutex);
    target.inbox.push_back(m);
    target.inboxFull.store(true, std::memory_order_release);
  }
  wake(target);
}

LRESULT callWindow(Apartment& a, Window* w, UINT msg, WPARAM wParam, LPARAM lParam);

// Runs the window procedures of the messages other threads sent, oldest first, and hands each
// sender its answer (or what the procedure raised).
void serveSentCalls(Apartment& a) {
  while (a.sentWaiting.load(std::memory_order_acquire)) {
    std::shared_ptr<SentCall> call;
    {
      std::lock_guard lock(a.inboxMutex);
      if (a.sentInbox.empty()) {
        a.sentWaiting.store(false, std::memory_order_relaxed);
        break;
      }
      call = a.sentInbox.front();
      a.sentInbox.erase(a.sentInbox.begin());
      if (a.sentInbox.empty()) a.sentWaiting.store(false, std::memory_order_relaxed);
    }
    LRESULT result = 0;
    std::exception_ptr error;
    if (Window* w = a.find(call->msg.hwnd)) {
      try {
        result = callWindow(a, w, call->msg.message, call->msg.wParam, call->msg.lParam);
      } catch (...) {
        error = std::current_exception();
      }
    }
    std::lock_guard lock(call->mutex);
    call->result = result;
    call->error = error;
    call->done = true;
    call->doneSignal.notify_all();
  }
}

MSG makeMsg(Apartment& a, HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return MSG{h, msg, wParam, lParam, static_cast<DWORD>(currentClock().ticks()), a.cursorPos};
}

bool isEmptyArea(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

bool isDescendant(Apartment& a, HWND ancestor, HWND h) {
  Window* w = a.find(h);
  while (w && w->parent) {
    if (w->parent == ancestor) return true;
    w = a.find(w->parent);
  }
  return false;
}

bool windowMatches(Apartment& a, HWND filter, HWND h) {
  if (filter == 0) return true;
  if (filter == static_cast<HWND>(-1)) return h == 0;
  return h == filter || (h != 0 && isDescendant(a, filter, h));
}

bool rangeMatches(UINT first, UINT last, UINT m) {
  if (m == WM_QUIT || (first == 0 && last == 0)) return true;
  if (first <= last) return m >= first && m <= last;
  return m >= first || m <= last;
}

void scheduleTimer(Apartment& a, const TimerKey& k, Timer& t, std::uint64_t due) {
  a.timerOrder.erase({t.due, t.order, k.hwnd, k.id});
  t.due = due;
  a.timerOrder.insert({t.due, t.order, k.hwnd, k.id});
}

void removeTimer(Apartment& a, const TimerKey& k) {
  auto it = a.timers.find(k);
  if (it == a.timers.end()) return;
  a.timerOrder.erase({it->second.due, it->second.order, k.hwnd, k.id});
  a.timers.erase(it);
}

bool needsPaint(Apartment& a, Window* w) {
  if (!w || w->destroyed || w->noRedraw || isEmptyArea(w->update)) return false;
  for (Window* v = w; v; v = v->parent ? a.find(v->parent) : nullptr)
    if (!(v->style & WS_VISIBLE)) return false;
  return true;
}

// The first window of the paint order that needs painting and passes the filter; drops the
// entries of windows that are gone or valid.
HWND pendingPaint(Apartment& a, HWND filter, UINT first, UINT last) {
  if (a.paintOrder.empty() || !rangeMatches(first, last, WM_PAINT)) return 0;
  std::erase_if(a.paintOrder, [&](HWND h) {
    Window* w = a.find(h);
    if (w && !isEmptyArea(w->update)) return false;
    if (w) w->paintQueued = false;
    return true;
  });
  for (HWND h : a.paintOrder)
    if (needsPaint(a, a.find(h)) && windowMatches(a, filter, h)) return h;
  return 0;
}

// Takes the next message that passes the filter. maxSeq and timerLimit bound what counts as
// pending (DoEvents treats only what was there when it started).
bool retrieve(Apartment& a, MSG* out, HWND filter, UINT first, UINT last, bool remove,
              std::uint64_t maxSeq = UINT64_MAX, std::uint64_t timerLimit = UINT64_MAX) {
  serveSentCalls(a);
  drainInbox(a);
  for (auto it = a.queue.begin(); it != a.queue.end();) {
    if (it->seq > maxSeq) break;
    const MSG& m = it->msg;
    if (m.hwnd != 0 && !a.find(m.hwnd)) {  // its window is gone
      it = a.queue.erase(it);
      continue;
    }
    if (windowMatches(a, filter, m.hwnd) && rangeMatches(first, last, m.message)) {
      *out = m;
      if (remove) {
        if (it == a.queue.begin())
          a.queue.pop_front();  // the usual case, without the general erase's shifting
        else
          a.queue.erase(it);
      }
      return true;
    }
    ++it;
  }
  if (a.quitPending) {
    *out = makeMsg(a, 0, WM_QUIT, static_cast<WPARAM>(a.quitCode), 0);
    if (remove) a.quitPending = false;
    return true;
  }
  if (HWND p = pendingPaint(a, filter, first, last)) {
    *out = makeMsg(a, p, WM_PAINT, 0, 0);
    if (remove) {  // dispatching it validates the window; a loop that drops it gets no other
      std::erase(a.paintOrder, p);
      a.find(p)->paintQueued = false;
    }
    return true;
  }
  if (a.timerOrder.empty() || !rangeMatches(first, last, WM_TIMER)) return false;
  const std::uint64_t now = std::min(currentClock().ticks(), timerLimit);
  for (const auto& [due, order, hwnd, id] : a.timerOrder) {
    if (due > now) break;
    if (!windowMatches(a, filter, hwnd)) continue;
    const TimerKey k{hwnd, id};
    Timer& t = a.timers.at(k);
    *out = makeMsg(a, hwnd, WM_TIMER, id, reinterpret_cast<LPARAM>(t.proc));
    if (remove) {
      std::uint64_t next = due + t.period;
      if (next <= now) next = now + t.period;  // overdue: fire once, not once per period missed
      scheduleTimer(a, k, t, next);
    }
    return true;
  }
  return false;
}

// The earliest timer that could end a wait with this filter, 0 when none.
std::uint64_t nextTimerDue(Apartment& a, HWND filter, UINT first, UINT last) {
  if (!rangeMatches(first, last, WM_TIMER)) return 0;
  for (const auto& [due, order, hwnd, id] : a.timerOrder)
    if (windowMatches(a, filter, hwnd)) return due;
  return 0;
}

// Waits on the system clock until another thread posts, a wait source becomes readable (its
// handler has run then) or the time (none: forever) has passed.
bool somethingArrived(const Apartment& a) {
  return a.inboxFull.load(std::memory_order_acquire) ||
         a.sentWaiting.load(std::memory_order_acquire);
}

void waitForSignal(Apartment& a, std::optional<std::uint64_t> ms) {
  if (a.waitSources.empty()) {
    std::unique_lock lock(a.inboxMutex);
    auto ready = [&] { return somethingArrived(a); };
    if (ms)
      a.inboxSignal.wait_for(lock, std::chrono::milliseconds(*ms), ready);
    else
      a.inboxSignal.wait(lock, ready);
    return;
  }
  if (somethingArrived(a)) return;
  std::vector<pollfd> fds;
  fds.reserve(a.waitSources.size() + 1);
  fds.push_back(pollfd{a.wakeFd.load(), POLLIN, 0});
  for (const auto& source : a.waitSources) fds.push_back(pollfd{source.fd, POLLIN, 0});
  const int timeout = ms ? static_cast<int>(std::min<std::uint64_t>(*ms, INT32_MAX)) : -1;
  if (::poll(fds.data(), fds.size(), timeout) <= 0) return;
  if (fds[0].revents) {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t n = ::read(fds[0].fd, &count, sizeof count);
  }
  for (std::size_t i = 1; i < fds.size(); ++i) {
    if (!fds[i].revents) continue;
    // The handler may add or remove sources: look the descriptor up again.
    const auto it = std::find_if(a.waitSources.begin(), a.waitSources.end(),
                                 [&](const auto& s) { return s.fd == fds[i].fd; });
    if (it == a.waitSources.end()) continue;
    const std::function<void()> handler = it->onReadable;
    if (handler) handler();
  }
}

// Lets time pass until a message for the filter may be there.
void waitForMessage(Apartment& a, HWND filter, UINT first, UINT last, const char* who) {
  Clock& c = currentClock();
  const std::uint64_t due = nextTimerDue(a, filter, first, last);
  if (c.isManual()) {
    if (somethingArrived(a)) return;
    if (a.workers.load(std::memory_order_acquire) > 0) {
      // A worker of this thread still runs: its next message, or its end, comes for sure.
      std::unique_lock lock(a.inboxMutex);
      const int running = a.workers.load(std::memory_order_acquire);
      a.inboxSignal.wait(lock, [&] {
        return somethingArrived(a) || a.workers.load(std::memory_order_acquire) != running;
      });
      return;
    }
    if (due == 0)
      throw WaitStall(std::string(who) +
                      " would wait forever: nothing is queued for it and no timer runs "
                      "(the clock is manual)");
    const std::uint64_t now = c.ticks();
    if (due > now) c.advance(due - now);
    return;
  }
  if (due == 0) {
    waitForSignal(a, std::nullopt);
  } else {
    const std::uint64_t now = c.ticks();
    if (due > now) waitForSignal(a, due - now);
  }
}

// ---- Calling window procedures ----

struct CallGuard {
  Apartment& a;
  Window* w;
  CallGuard(Apartment& ap, Window* win) : a(ap), w(win) { ++w->callDepth; }
  ~CallGuard() {
    if (--w->callDepth > 0) return;
    if (w->destroyed) {
      a.zombies.erase(w->handle);  // frees the record
      return;
    }
    if (w->subclassesRemoved) {
      std::erase_if(w->subclasses, [](const Subclass& s) { return s.removed; });
      w->subclassesRemoved = false;
    }
  }
};

LRESULT callProc(Window* w, UINT msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC p = w->proc;
  return p ? p(w->handle, msg, wParam, lParam) : DefWindowProc(w->handle, msg, wParam, lParam);
}

LRESULT callWindow(Apartment& a, Window* w, UINT msg, WPARAM wParam, LPARAM lParam) {
  CallGuard guard(a, w);
  for (int i = static_cast<int>(w->subclasses.size()) - 1; i >= 0; --i) {
    if (w->subclasses[i].removed) continue;
    a.frames.push_back(SubclassFrame{w, i});
    struct Pop {
      Apartment& a;
      ~Pop() { a.frames.pop_back(); }
    } pop{a};
    const Subclass s = w->subclasses[i];
    return s.proc(w->handle, msg, wParam, lParam, s.id, s.refData);
  }
  return callProc(w, msg, wParam, lParam);
}

Window* localWindow(HWND h) { return h ? apartment().find(h) : nullptr; }

LRESULT sendTo(Apartment& a, Window* w, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
  return callWindow(a, w, msg, wParam, lParam);
}

void unlink(Apartment& a, Window* w) {
  if (w->parent) {
    if (Window* p = a.find(w->parent)) std::erase(p->children, w->handle);
  } else {
    std::erase(a.topLevel, w->handle);
  }
}

void sendDestroy(Apartment& a, Window* w) {
  sendTo(a, w, WM_DESTROY);
  const std::vector<HWND> kids = w->children;
  for (HWND c : kids)
    if (Window* cw = a.find(c); cw && !cw->destroyed) {
      cw->destroying = true;
      sendDestroy(a, cw);
    }
}

// A change of the window layout: the counter moves when it starts and again when it is done,
// so that nothing seen half-way stays valid.
struct LayoutChange {
  LayoutChange() { ++apartment().layoutVersion; }
  ~LayoutChange() { ++apartment().layoutVersion; }
  LayoutChange(const LayoutChange&) = delete;
  LayoutChange& operator=(const LayoutChange&) = delete;
};

// A window's place, parent, frame or menu bar was just set: what was kept of the layout since
// the change began (a handler may have asked before) is not good any more.
void geometrySet(Apartment& a) { ++a.layoutVersion; }

// A window's own scroll bars (WS_VSCROLL on the right, WS_HSCROLL at the bottom) and their
// thickness (below), as the window layer draws them (platform/ui/control_messages.h).
constexpr DWORD kStyleVScroll = 0x00200000u, kStyleHScroll = 0x00100000u;

// What a visible child covers of its parent changed (it moved, changed its size, came, went,
// changed its place in the order or its frame): the parent paints that area again, so that
// what the child left is painted over and a picture composed of the parent's paints (a screen)
// is told of the area. A window that is not shown, or whose parent is not, changes nothing.
void parentPaintsAgain(Apartment& a, const Window* w, const RECT& placeInParent) {
  if (!w->parent || !(w->style & WS_VISIBLE) || isEmptyArea(placeInParent)) return;
  Window* p = a.find(w->parent);
  if (!p || p->destroying) return;
  InvalidateRect(p->handle, &placeInParent);
}

void finishDestroy(Apartment& a, Window* w) {
  const LayoutChange layoutChange;
  const std::vector<HWND> kids = w->children;
  for (HWND c : kids)
    if (Window* cw = a.find(c); cw && !cw->destroyed) finishDestroy(a, cw);
  sendTo(a, w, WM_NCDESTROY);
  // Timers, focus and the handle go; the record itself waits for the calls running on it.
  std::vector<TimerKey> dead;
  for (auto& [k, t] : a.timers)
    if (k.hwnd == w->handle) dead.push_back(k);
  for (auto& k : dead) removeTimer(a, k);
  if (a.focus == w->handle) a.focus = 0;
  unlink(a, w);
  if (w->owner)
    if (Window* o = a.find(w->owner)) std::erase(o->owned, w->handle);
  for (auto& s : w->subclasses) s.removed = true;
  w->props.clear();
  w->ext.reset();
  w->destroyed = true;
  {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.windowOwners.erase(w->handle);
  }
  a.forget(w->handle);
  auto node = a.windows.extract(w->handle);
  if (w->callDepth > 0) a.zombies.insert(std::move(node));
}

// WM_PARENTNOTIFY up the chain from w (see win.h); `point` is in w's client area for a press,
// nullptr for creation and destruction (lParam the child's handle).
void notifyParents(Apartment& a, HWND from, WPARAM wParam, const POINT* point) {
  const HWND child = from;
  POINT at = point ? *point : POINT{};
  while (Window* w = a.find(from)) {
    if (!(w->style & WS_CHILD) || (w->exStyle & WS_EX_NOPARENTNOTIFY)) return;
    Window* p = a.find(w->parent);
    if (!p || p->destroying) return;
    if (point) MapWindowPoints(from, p->handle, &at, 1);
    const LPARAM lParam =
        point ? static_cast<LPARAM>((static_cast<std::uint32_t>(at.y & 0xFFFF) << 16) |
                                    static_cast<std::uint32_t>(at.x & 0xFFFF))
              : static_cast<LPARAM>(child);
    from = p->handle;
    sendTo(a, p, WM_PARENTNOTIFY, wParam, lParam);
  }
}

WPARAM lifeEvent(UINT event, const Window* w) {
  return static_cast<WPARAM>(event) | (static_cast<WPARAM>(w->id & 0xFFFF) << 16);
}

}  // namespace
}  // namespace detail

using namespace detail;

DWORD GetCurrentThreadId() { return apartment().threadId; }

// ---- Registered messages and classes ----

UINT RegisterWindowMessage(std::string_view name) {
  if (name.empty()) return 0;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::string key = toLowerAscii(name);
  if (auto it = r.messages.find(key); it != r.messages.end()) return it->second;
  if (r.nextMessage > kRegisteredMessageLast) return 0;
  UINT n = r.nextMessage++;
  r.messages.emplace(std::move(key), n);
  return n;
}

namespace {
// A window's rectangle from its place and size: an edge beyond what an int holds stops at the
// largest or smallest one.
RECT placedRect(int x, int y, int width, int height) {
  const auto edge = [](int from, int size) {
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(from) + size, INT_MIN, INT_MAX));
  };
  return RECT{x, y, edge(x, width), edge(y, height)};
}

const WindowClass* findClass(std::string_view name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  for (auto& c : r.classes)
    if (equalsNoCaseAscii(c->name, name)) return c.get();
  return nullptr;
}
}  // namespace

ATOM RegisterClass(const WNDCLASS& wc) {
  if (wc.className.empty()) return 0;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  for (auto& c : r.classes)
    if (equalsNoCaseAscii(c->name, wc.className)) return c->proc == wc.wndProc ? c->atom : 0;
  if (r.classes.size() >= 0x3FFF) return 0;
  auto c = std::make_unique<WindowClass>();
  c->name = std::string(wc.className);
  c->proc = wc.wndProc;
  c->style = wc.style;
  c->extra = std::clamp(wc.windowExtra, 0, 1 << 16) / static_cast<int>(sizeof(LONG_PTR));
  c->atom = static_cast<ATOM>(0xC000 + r.classes.size());
  r.classes.push_back(std::move(c));
  return r.classes.back()->atom;
}

bool GetClassInfo(std::string_view className, WNDCLASS* out) {
  const WindowClass* c = findClass(className);
  if (!c) return false;
  if (out)
    *out = WNDCLASS{c->name, c->proc, c->style, c->extra * static_cast<int>(sizeof(LONG_PTR))};
  return true;
}

// ---- Windows ----

HWND CreateWindowEx(DWORD exStyle, std::string_view className, std::string_view title, DWORD style,
                    int x, int y, int width, int height, HWND parent, UINT_PTR id,
                    LPARAM createParam) {
  const LayoutChange layoutChange;
  Apartment& a = apartment();
  const WindowClass* cls = findClass(className);
  if (!cls) return 0;
  if (parent && !a.find(parent)) return 0;
  if ((style & WS_CHILD) && !parent) return 0;

  auto w = std::make_unique<Window>();
  {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (r.nextHandle >= 0x7FFFFFF0u) return 0;
    w->handle = r.nextHandle;
    r.nextHandle += 2;
    r.windowOwners[w->handle] = &a;
  }
  w->cls = cls;
  w->proc = cls->proc;
  w->extra.assign(static_cast<std::size_t>(cls->extra), 0);
  w->style = style;
  w->exStyle = exStyle;
  w->text = std::string(title);
  w->id = id;
  w->rect = placedRect(x, y, width, height);
  if (style & WS_CHILD) {
    w->parent = parent;
    a.find(parent)->children.push_back(w->handle);
  } else {
    w->owner = parent;
    if (parent) a.find(parent)->owned.push_back(w->handle);
    a.topLevel.push_back(w->handle);
  }
  const HWND h = w->handle;
  Window* raw = w.get();
  a.windows.emplace(h, std::move(w));

  CREATESTRUCT cs{createParam, parent, id, style, exStyle, raw->rect};
  const LPARAM csp = reinterpret_cast<LPARAM>(&cs);
  try {
    if (sendTo(a, raw, WM_NCCREATE, 0, csp) == 0 || !IsWindow(h) ||
        sendTo(a, raw, WM_CREATE, 0, csp) == -1) {
      DestroyWindow(h);
      return 0;
    }
  } catch (...) {
    DestroyWindow(h);
    throw;
  }
  if (Window* made = a.find(h)) notifyParents(a, h, lifeEvent(WM_CREATE, made), nullptr);
  return IsWindow(h) ? h : 0;
}

bool DestroyWindow(HWND h) {
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w || w->destroying) return false;
  notifyParents(a, h, lifeEvent(WM_DESTROY, w), nullptr);
  w = localWindow(h);  // the notification may have destroyed it already
  if (!w || w->destroying) return false;
  parentPaintsAgain(a, w, w->rect);
  w->destroying = true;
  // Owned windows go first (those made children since are no longer owned windows).
  const std::vector<HWND> owned = w->owned;
  for (HWND o : owned)
    if (Window* ow = a.find(o); ow && !ow->parent) DestroyWindow(o);
  sendDestroy(a, w);
  finishDestroy(a, w);
  return true;
}

bool IsWindow(HWND h) {
  if (!h) return false;
  if (apartment().find(h)) return true;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  return r.windowOwners.count(h) != 0;
}

LRESULT SendMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Apartment& a = apartment();
  if (Window* w = h ? a.find(h) : nullptr) return callWindow(a, w, msg, wParam, lParam);
  if (!h) return 0;
  auto call = std::make_shared<SentCall>();
  call->msg = makeMsg(a, h, msg, wParam, lParam);
  {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.windowOwners.find(h);
    if (it == r.windowOwners.end()) return 0;  // no window (its thread may have ended)
    Apartment& target = *it->second;
    {
      std::lock_guard inboxLock(target.inboxMutex);
      target.sentInbox.push_back(call);
      target.sentWaiting.store(true, std::memory_order_release);
    }
    wake(target);
  }
  std::unique_lock lock(call->mutex);
  call->doneSignal.wait(lock, [&] { return call->done; });
  if (call->error) std::rethrow_exception(call->error);
  if (call->lost)
    raiseError(hr(0x80010108), "plat.SendMessage",
               "The thread of the window ended before it handled the message");
  return call->result;
}

LRESULT CallWindowProc(WNDPROC proc, HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(h, msg, wParam, lParam) : DefWindowProc(h, msg, wParam, lParam);
}

namespace {
LPARAM packPoint(int x, int y) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) |
                             static_cast<std::uint16_t>(x));
}
}  // namespace

namespace {

constexpr UINT kNcMouseMove = 0x00A0, kNcLButtonDblClk = 0x00A3, kNcMouseLeave = 0x02A2;

MenuBarInput& menuBarInput() {
  static MenuBarInput input = nullptr;
  return input;
}

// Whether a screen point inside the window's rectangle r lies on its menu bar.
bool onMenuBar(const Window* w, const RECT& r, int x, int y) {
  if (w->menuBar <= 0) return false;
  const int b = w->exStyle & WS_EX_CLIENTEDGE ? 2 : (w->style & WS_BORDER) ? 1 : 0;
  return x >= r.left + b && x < r.right - b && y >= r.top + b && y < r.top + b + w->menuBar;
}

}  // namespace

MenuBarInput setMenuBarInput(MenuBarInput input) { return std::exchange(menuBarInput(), input); }

LRESULT DefWindowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = localWindow(h);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: return 1;
    case WM_CLOSE: DestroyWindow(h); return 0;
    case WM_SETTEXT: w->text = lParam ? reinterpret_cast<const char*>(lParam) : ""; return 1;
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_GETTEXT: {
      if (wParam == 0 || lParam == 0) return 0;
      char* buf = reinterpret_cast<char*>(lParam);
      const std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1);
      std::memcpy(buf, w->text.data(), n);
      buf[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case WM_SETREDRAW: w->noRedraw = wParam == 0; return 0;
    case WM_MOUSEWHEEL:  // an unhandled wheel goes up to the parent
      return w->parent ? SendMessage(w->parent, msg, wParam, lParam) : 0;
    case WM_PAINT: w->update = RECT{}; return 0;
    case WM_NCHITTEST: {
      RECT r;
      GetWindowRect(h, &r);
      const int x = static_cast<std::int16_t>(lParam & 0xFFFF);
      const int y = static_cast<std::int16_t>((lParam >> 16) & 0xFFFF);
      if (!(x >= r.left && x < r.right && y >= r.top && y < r.bottom)) return HTNOWHERE;
      return onMenuBar(w, r, x, y) ? HTMENU : HTCLIENT;
    }
    case kNcMouseMove:
    case WM_NCLBUTTONDOWN:
    case kNcLButtonDblClk:
      if (wParam == static_cast<WPARAM>(HTMENU) && menuBarInput())
        menuBarInput()(h, msg, wParam, lParam);
      return 0;
    case kNcMouseLeave:
      if (w->menuBar > 0 && menuBarInput()) menuBarInput()(h, msg, wParam, lParam);
      return 0;
    case WM_MOUSEACTIVATE:  // a child asks its parent first
      if ((w->style & WS_CHILD) && w->parent)
        if (const LRESULT r = SendMessage(w->parent, msg, wParam, lParam)) return r;
      return MA_ACTIVATE;
    case WM_CONTEXTMENU:  // unhandled, it goes on up
      return (w->style & WS_CHILD) && w->parent ? SendMessage(w->parent, msg, wParam, lParam) : 0;
    case WM_RBUTTONUP: {
      POINT p{static_cast<std::int16_t>(lParam & 0xFFFF),
              static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
      ClientToScreen(h, &p);
      SendMessage(h, WM_CONTEXTMENU, h, packPoint(p.x, p.y));
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const int vk = static_cast<int>(wParam & 0xFF);
      if (vk == VK_APPS || (vk == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000)))
        SendMessage(h, WM_CONTEXTMENU, h, packPoint(-1, -1));
      return 0;
    }
    default: return 0;
  }
}

bool SetWindowSubclass(HWND h, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData) {
  Window* w = localWindow(h);
  if (!w || !proc || w->destroying) return false;
  for (auto& s : w->subclasses)
    if (!s.removed && s.proc == proc && s.id == id) {
      s.refData = refData;
      return true;
    }
  w->subclasses.push_back(Subclass{proc, id, refData, false});
  return true;
}

bool RemoveWindowSubclass(HWND h, SUBCLASSPROC proc, UINT_PTR id) {
  Window* w = localWindow(h);
  if (!w) return false;
  for (auto& s : w->subclasses)
    if (!s.removed && s.proc == proc && s.id == id) {
      s.removed = true;
      w->subclassesRemoved = true;
      if (w->callDepth == 0) {
        std::erase_if(w->subclasses, [](const Subclass& x) { return x.removed; });
        w->subclassesRemoved = false;
      }
      return true;
    }
  return false;
}

bool GetWindowSubclass(HWND h, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR* refData) {
  Window* w = localWindow(h);
  if (!w) return false;
  for (auto& s : w->subclasses)
    if (!s.removed && s.proc == proc && s.id == id) {
      if (refData) *refData = s.refData;
      return true;
    }
  return false;
}

LRESULT DefSubclassProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Apartment& a = apartment();
  for (auto f = a.frames.rbegin(); f != a.frames.rend(); ++f) {
    if (f->window->handle != h) continue;
    Window* w = f->window;
    const std::size_t index = static_cast<std::size_t>(f - a.frames.rbegin());
    const int saved = f->pos;
    struct Restore {
      Apartment& a;
      std::size_t index;
      int saved;
      ~Restore() { a.frames[a.frames.size() - 1 - index].pos = saved; }
    } restore{a, index, saved};
    for (int i = std::min<int>(saved, static_cast<int>(w->subclasses.size())) - 1; i >= 0; --i) {
      if (w->subclasses[i].removed) continue;
      a.frames[a.frames.size() - 1 - index].pos = i;
      const Subclass s = w->subclasses[i];
      return s.proc(h, msg, wParam, lParam, s.id, s.refData);
    }
    a.frames[a.frames.size() - 1 - index].pos = -1;
    return callProc(w, msg, wParam, lParam);
  }
  // Not inside a subclass call of this window: straight to the window procedure.
  if (Window* w = localWindow(h)) return callProc(w, msg, wParam, lParam);
  return 0;
}

namespace {
// The extra field at a byte offset, null for one the class does not have.
LONG_PTR* extraField(Window* w, int index) {
  if (index < 0 || index % static_cast<int>(sizeof(LONG_PTR)) != 0) return nullptr;
  const auto slot = static_cast<std::size_t>(index) / sizeof(LONG_PTR);
  return slot < w->extra.size() ? &w->extra[slot] : nullptr;
}
}  // namespace

LONG_PTR GetWindowLongPtr(HWND h, int index) {
  Window* w = localWindow(h);
  if (!w) return 0;
  if (index >= 0) {
    const LONG_PTR* field = extraField(w, index);
    return field ? *field : 0;
  }
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_USERDATA: return w->userData;
    case GWLP_ID: return static_cast<LONG_PTR>(w->id);
    case GWL_STYLE: return w->style;
    case GWL_EXSTYLE: return w->exStyle;
    default: return 0;
  }
}

LONG_PTR SetWindowLongPtr(HWND h, int index, LONG_PTR value) {
  // Only the styles change the layout (visibility, frame, enabling); a dialog's fields, set at
  // every message it gets, and the other fields leave the kept layout as it is.
  std::optional<LayoutChange> layoutChange;
  if (index == GWL_STYLE || index == GWL_EXSTYLE) layoutChange.emplace();
  Window* w = localWindow(h);
  if (!w) return 0;
  if (index >= 0) {
    LONG_PTR* field = extraField(w, index);
    return field ? std::exchange(*field, value) : 0;
  }
  LONG_PTR old = GetWindowLongPtr(h, index);
  // The styles a parent's picture shows of a child: its visibility and its frame.
  const DWORD shownStyles = index == GWL_STYLE
                                ? (WS_VISIBLE | WS_BORDER | kStyleVScroll | kStyleHScroll)
                            : index == GWL_EXSTYLE ? WS_EX_CLIENTEDGE
                                                   : 0;
  const bool shownChange =
      ((static_cast<DWORD>(old) ^ static_cast<DWORD>(value)) & shownStyles) != 0;
  if (shownChange) parentPaintsAgain(apartment(), w, w->rect);
  switch (index) {
    case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_USERDATA: w->userData = value; break;
    case GWLP_ID: w->id = static_cast<UINT_PTR>(value); break;
    case GWL_STYLE: w->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    default: return 0;
  }
  if (layoutChange) geometrySet(apartment());
  if (shownChange) parentPaintsAgain(apartment(), w, w->rect);
  return old;
}

WNDPROC SetWindowProc(HWND h, WNDPROC proc) {
  Window* w = localWindow(h);
  if (!w || !proc) return nullptr;
  WNDPROC old = w->proc;
  w->proc = proc;
  return old;
}

WNDPROC GetWindowProc(HWND h) {
  Window* w = localWindow(h);
  return w ? w->proc : nullptr;
}

bool SetWindowContextHelpId(HWND h, DWORD id) {
  Window* w = localWindow(h);
  if (!w) return false;
  w->contextHelpId = id;
  return true;
}

DWORD GetWindowContextHelpId(HWND h) {
  const Window* w = localWindow(h);
  return w ? w->contextHelpId : 0;
}

bool SetProp(HWND h, std::string_view name, LONG_PTR value) {
  Window* w = localWindow(h);
  if (!w || name.empty() || w->destroyed) return false;
  for (auto& p : w->props)
    if (equalsNoCaseAscii(p.first, name)) {
      p.second = value;
      return true;
    }
  w->props.emplace_back(std::string(name), value);
  return true;
}

LONG_PTR GetProp(HWND h, std::string_view name) {
  Window* w = localWindow(h);
  if (!w) return 0;
  for (auto& p : w->props)
    if (equalsNoCaseAscii(p.first, name)) return p.second;
  return 0;
}

LONG_PTR RemoveProp(HWND h, std::string_view name) {
  Window* w = localWindow(h);
  if (!w) return 0;
  for (auto it = w->props.begin(); it != w->props.end(); ++it)
    if (equalsNoCaseAscii(it->first, name)) {
      LONG_PTR v = it->second;
      w->props.erase(it);
      return v;
    }
  return 0;
}

std::vector<std::pair<std::string, LONG_PTR>> EnumProps(HWND h) {
  Window* w = localWindow(h);
  return w ? w->props : std::vector<std::pair<std::string, LONG_PTR>>{};
}

HWND GetParent(HWND h) {
  Window* w = localWindow(h);
  return w ? (w->parent ? w->parent : w->owner) : 0;
}

HWND SetParent(HWND h, HWND newParent) {
  const LayoutChange layoutChange;
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w || newParent == h) return 0;
  Window* np = newParent ? a.find(newParent) : nullptr;
  if (newParent && (!np || isDescendant(a, h, newParent))) return 0;
  const HWND old = w->parent;
  parentPaintsAgain(a, w, w->rect);
  unlink(a, w);
  w->parent = newParent;
  if (np) {
    np->children.push_back(h);
    w->style |= WS_CHILD;
  } else {
    a.topLevel.push_back(h);
    w->style &= ~WS_CHILD;
  }
  geometrySet(a);
  parentPaintsAgain(a, w, w->rect);
  return old;
}

HWND GetWindow(HWND h, UINT relation) {
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w) return 0;
  if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
  if (relation == GW_OWNER) return w->owner;
  const std::vector<HWND>* sib = &a.topLevel;
  if (w->parent) sib = &a.find(w->parent)->children;
  auto it = std::find(sib->begin(), sib->end(), h);
  if (it == sib->end()) return 0;
  switch (relation) {
    case GW_HWNDFIRST: return sib->front();
    case GW_HWNDLAST: return sib->back();
    case GW_HWNDNEXT: return (it + 1 == sib->end()) ? 0 : *(it + 1);
    case GW_HWNDPREV: return it == sib->begin() ? 0 : *(it - 1);
    default: return 0;
  }
}

bool IsChild(HWND parent, HWND h) { return parent && isDescendant(apartment(), parent, h); }

std::vector<HWND> GetChildren(HWND h) {
  Window* w = localWindow(h);
  return w ? w->children : std::vector<HWND>{};
}

std::vector<HWND> GetThreadWindows() { return apartment().topLevel; }

HWND threadDesktopWindow(int width, int height) {
  Apartment& a = apartment();
  if (!a.find(a.desktop)) {
    static const ATOM atom = RegisterClass({"PlatDesktop", &DefWindowProc});
    if (!atom) return 0;
    a.desktop = CreateWindowEx(0, "PlatDesktop", "", WS_POPUP, 0, 0, width, height, 0);
    if (!a.desktop) return 0;
    const LayoutChange layoutChange;
    std::erase(a.topLevel, a.desktop);
  }
  RECT r;
  if (GetWindowRect(a.desktop, &r) && (r.width() != width || r.height() != height))
    MoveWindow(a.desktop, 0, 0, width, height);
  return a.desktop;
}

HWND FindWindowEx(HWND parent, HWND after, std::string_view className, std::string_view title) {
  Apartment& a = apartment();
  const std::vector<HWND>* list = &a.topLevel;
  if (parent) {
    Window* p = a.find(parent);
    if (!p) return 0;
    list = &p->children;
  }
  auto it = list->begin();
  if (after) {
    it = std::find(list->begin(), list->end(), after);
    if (it == list->end()) return 0;
    ++it;
  }
  for (; it != list->end(); ++it) {
    Window* w = a.find(*it);
    if (!w) continue;
    if (!className.empty() && !equalsNoCaseAscii(w->cls->name, className)) continue;
    if (!title.empty() && w->text != title) continue;
    return *it;
  }
  return 0;
}

std::string GetClassName(HWND h) {
  Window* w = localWindow(h);
  return w ? w->cls->name : std::string();
}

DWORD GetWindowThreadId(HWND h) {
  if (localWindow(h)) return apartment().threadId;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.windowOwners.find(h);
  return it == r.windowOwners.end() ? 0 : it->second->threadId;
}

bool SetWindowText(HWND h, std::string_view text) {
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w) return false;
  const std::string copy(text);
  return sendTo(a, w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str())) != 0;
}

std::string GetWindowText(HWND h) {
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w) return {};
  const LRESULT n = sendTo(a, w, WM_GETTEXTLENGTH);
  if (n <= 0) return {};
  std::string buf(static_cast<std::size_t>(n) + 1, '\0');
  const LRESULT got = sendTo(a, w, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()));
  buf.resize(static_cast<std::size_t>(std::clamp<LRESULT>(got, 0, n)));
  return buf;
}

bool GetWindowRectInParent(HWND h, RECT* r) {
  Window* w = localWindow(h);
  if (!w || !r) return false;
  *r = w->rect;
  return true;
}

namespace {

int borderOf(const Window* w) {
  if (w->exStyle & WS_EX_CLIENTEDGE) return 2;
  return (w->style & WS_BORDER) ? 1 : 0;
}

// The thickness of a window's own scroll bars.
constexpr int kOwnScrollBarSize = 16;

RECT clientOf(const Window* w) {
  const int b = borderOf(w);
  const int v = (w->style & kStyleVScroll) ? kOwnScrollBarSize : 0;
  const int hb = (w->style & kStyleHScroll) ? kOwnScrollBarSize : 0;
  return RECT{0, 0, std::max(0, w->rect.width() - 2 * b - v),
              std::max(0, w->rect.height() - 2 * b - hb - w->menuBar)};
}

// How far the client area lies below the window's top edge: the border and the menu bar.
int topInset(const Window* w) { return borderOf(w) + w->menuBar; }

// Where the window's client area starts on the screen: kept in the window while the layout
// version stands still (every change of a place, a parent, a frame or a menu bar moves it), so
// that asking again walks no parents.
POINT clientOrigin(Apartment& a, Window* w) {
  if (w->originVersion == a.layoutVersion) return w->origin;
  POINT o{w->rect.left + borderOf(w), w->rect.top + topInset(w)};
  if (Window* p = w->parent ? a.find(w->parent) : nullptr) {
    const POINT po = clientOrigin(a, p);
    o.x += po.x;
    o.y += po.y;
  }
  w->origin = o;
  w->originVersion = a.layoutVersion;
  return o;
}

bool containsPoint(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The deepest visible window under a point of w's client area.
HWND deepestAt(Apartment& a, Window* w, POINT client) {
  for (HWND c : w->children) {
    Window* cw = a.find(c);
    if (!cw || !(cw->style & WS_VISIBLE) || !containsPoint(cw->rect, client)) continue;
    return deepestAt(
        a, cw,
        POINT{client.x - cw->rect.left - borderOf(cw), client.y - cw->rect.top - topInset(cw)});
  }
  return w->handle;
}

}  // namespace

bool GetWindowRect(HWND h, RECT* r) {
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w || !r) return false;
  const POINT o = clientOrigin(a, w);
  const int b = borderOf(w), top = topInset(w);
  *r = RECT{o.x - b, o.y - top, o.x - b + w->rect.width(), o.y - top + w->rect.height()};
  return true;
}

WindowArea windowAreaAt(HWND h, POINT screen, POINT* client) {
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w) return WindowArea::Outside;
  const POINT o = clientOrigin(a, w);
  const int b = borderOf(w), top = topInset(w);
  const RECT r{o.x - b, o.y - top, o.x - b + w->rect.width(), o.y - top + w->rect.height()};
  if (!containsPoint(r, screen)) return WindowArea::Outside;
  const POINT p{screen.x - o.x, screen.y - o.y};
  if (client) *client = p;
  if (containsPoint(clientOf(w), p)) return WindowArea::Client;
  if (p.y < 0 && p.y >= -w->menuBar && screen.x >= r.left + b && screen.x < r.right - b)
    return WindowArea::MenuBar;
  return WindowArea::Frame;
}

bool GetClientRect(HWND h, RECT* r) {
  Window* w = localWindow(h);
  if (!w || !r) return false;
  *r = clientOf(w);
  return true;
}

int windowBorderWidth(HWND h) {
  Window* w = localWindow(h);
  return w ? borderOf(w) : 0;
}

int windowMenuBarHeight(HWND h) {
  Window* w = localWindow(h);
  return w ? w->menuBar : 0;
}

bool setWindowMenuBarHeight(HWND h, int height) {
  const LayoutChange layoutChange;
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w || height < 0) return false;
  if (w->menuBar == height) return true;
  const RECT before = clientOf(w);
  w->menuBar = height;
  geometrySet(a);
  const RECT after = clientOf(w);
  if (!(after == before)) sendTo(a, w, WM_SIZE, 0, packPoint(after.width(), after.height()));
  return true;
}

bool SetWindowPos(HWND h, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  const LayoutChange layoutChange;
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w) return false;
  const bool topmostChange = insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST;
  if (!(flags & SWP_NOZORDER) && !topmostChange && insertAfter != HWND_TOP &&
      insertAfter != HWND_BOTTOM) {
    Window* after = a.find(insertAfter);
    if (!after || after == w || after->parent != w->parent) return false;
  }
  if (!(flags & SWP_NOZORDER)) {
    if (topmostChange) {
      if (!w->parent) {
        if (insertAfter == HWND_TOPMOST)
          w->exStyle |= WS_EX_TOPMOST;
        else
          w->exStyle &= ~WS_EX_TOPMOST;
      }
    } else if (Window* p = w->parent ? a.find(w->parent) : nullptr) {
      auto& kids = p->children;
      const std::vector<HWND> before = kids;
      std::erase(kids, h);
      if (insertAfter == HWND_TOP)
        kids.insert(kids.begin(), h);
      else if (insertAfter == HWND_BOTTOM)
        kids.push_back(h);
      else
        kids.insert(std::find(kids.begin(), kids.end(), insertAfter) + 1, h);
      if (kids != before) parentPaintsAgain(a, w, w->rect);
    } else if (!w->parent) {  // top-level windows: the last is on top
      auto& order = a.topLevel;
      std::erase(order, h);
      if (insertAfter == HWND_TOP)
        order.push_back(h);
      else if (insertAfter == HWND_BOTTOM)
        order.insert(order.begin(), h);
      else
        order.insert(std::find(order.begin(), order.end(), insertAfter), h);
    }
  }
  const RECT r = w->rect;
  const int nx = (flags & SWP_NOMOVE) ? r.left : x, ny = (flags & SWP_NOMOVE) ? r.top : y;
  const int nw = (flags & SWP_NOSIZE) ? r.width() : width;
  const int nh = (flags & SWP_NOSIZE) ? r.height() : height;
  if (nx != r.left || ny != r.top || nw != r.width() || nh != r.height())
    MoveWindow(h, nx, ny, nw, nh);
  if (flags & SWP_SHOWWINDOW) ShowWindow(h, SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(h, SW_HIDE);
  return true;
}

bool ClientToScreen(HWND h, POINT* p) {
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w || !p) return false;
  const POINT o = clientOrigin(a, w);
  *p = POINT{p->x + o.x, p->y + o.y};
  return true;
}

bool ScreenToClient(HWND h, POINT* p) {
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w || !p) return false;
  const POINT o = clientOrigin(a, w);
  *p = POINT{p->x - o.x, p->y - o.y};
  return true;
}

bool MapWindowPoints(HWND from, HWND to, POINT* points, unsigned count) {
  Apartment& a = apartment();
  Window* f = from ? localWindow(from) : nullptr;
  Window* t = to ? localWindow(to) : nullptr;
  if ((from && !f) || (to && !t) || (count && !points)) return false;
  const POINT of = f ? clientOrigin(a, f) : POINT{};
  const POINT ot = t ? clientOrigin(a, t) : POINT{};
  for (unsigned i = 0; i < count; ++i)
    points[i] = POINT{points[i].x + of.x - ot.x, points[i].y + of.y - ot.y};
  return true;
}

void notifyParentOfPress(HWND child, UINT buttonDown, POINT screen) {
  Apartment& a = apartment();
  Window* w = localWindow(child);
  if (!w || w->destroying) return;
  POINT at = screen;
  ScreenToClient(child, &at);
  notifyParents(a, child, static_cast<WPARAM>(buttonDown), &at);
}

HWND WindowFromPoint(POINT screen) {
  Apartment& a = apartment();
  for (bool topmost : {true, false}) {
    for (auto it = a.topLevel.rbegin(); it != a.topLevel.rend(); ++it) {
      Window* w = a.find(*it);
      if (!w || !(w->style & WS_VISIBLE) || ((w->exStyle & WS_EX_TOPMOST) != 0) != topmost ||
          !containsPoint(w->rect, screen))
        continue;
      return deepestAt(
          a, w, POINT{screen.x - w->rect.left - borderOf(w), screen.y - w->rect.top - topInset(w)});
    }
  }
  return 0;
}

HWND ChildWindowFromPoint(HWND parent, POINT client) {
  Apartment& a = apartment();
  Window* w = localWindow(parent);
  if (!w || !containsPoint(clientOf(w), client)) return 0;
  for (HWND c : w->children)
    if (Window* cw = a.find(c); cw && (cw->style & WS_VISIBLE) && containsPoint(cw->rect, client))
      return c;
  return parent;
}

bool MoveWindow(HWND h, int x, int y, int width, int height) {
  const LayoutChange layoutChange;
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w) return false;
  const RECT old = w->rect;
  w->rect = placedRect(x, y, width, height);
  geometrySet(a);
  if (!(old == w->rect)) {
    parentPaintsAgain(a, w, old);
    parentPaintsAgain(a, w, w->rect);
  }
  if (old.left != x || old.top != y) sendTo(a, w, WM_MOVE, 0, packPoint(x, y));
  if (Window* still = localWindow(h); still && (old.width() != width || old.height() != height))
    sendTo(a, still, WM_SIZE, 0, packPoint(width, height));
  return true;
}

bool ShowWindow(HWND h, int cmd) {
  const LayoutChange layoutChange;
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w) return false;
  const bool was = (w->style & WS_VISIBLE) != 0;
  const bool show = cmd != SW_HIDE;
  if (was != show) {
    if (!show) parentPaintsAgain(a, w, w->rect);
    if (show)
      w->style |= WS_VISIBLE;
    else
      w->style &= ~WS_VISIBLE;
    if (show) parentPaintsAgain(a, w, w->rect);
    sendTo(a, w, WM_SHOWWINDOW, show ? 1 : 0, 0);
  }
  return was;
}

bool IsWindowVisible(HWND h) {
  Apartment& a = apartment();
  for (Window* w = localWindow(h); w; w = w->parent ? a.find(w->parent) : nullptr)
    if (!(w->style & WS_VISIBLE)) return false;
  return localWindow(h) != nullptr;
}

bool EnableWindow(HWND h, bool enable) {
  const LayoutChange layoutChange;
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w) return false;
  const bool wasDisabled = (w->style & WS_DISABLED) != 0;
  if (wasDisabled == enable) {
    if (enable)
      w->style &= ~WS_DISABLED;
    else
      w->style |= WS_DISABLED;
    sendTo(a, w, WM_ENABLE, enable ? 1 : 0, 0);
  }
  return wasDisabled;
}

bool IsWindowEnabled(HWND h) {
  Window* w = localWindow(h);
  return w && !(w->style & WS_DISABLED);
}

HWND SetFocus(HWND h) {
  Apartment& a = apartment();
  if (h && !a.find(h)) return 0;
  const HWND old = a.focus;
  if (old == h) return old;
  if (Window* ow = old ? a.find(old) : nullptr) {
    sendTo(a, ow, WM_KILLFOCUS, h, 0);
    if (a.focus != old) return old;  // the handler moved the focus itself
  }
  a.focus = h;
  if (Window* nw = h ? a.find(h) : nullptr) sendTo(a, nw, WM_SETFOCUS, old, 0);
  return old;
}

HWND GetFocus() { return apartment().focus; }

std::uint64_t windowLayoutVersion() { return apartment().layoutVersion; }

WindowExtension* GetWindowExtension(HWND h) {
  Window* w = localWindow(h);
  return w ? w->ext.get() : nullptr;
}

bool SetWindowExtension(HWND h, std::unique_ptr<WindowExtension> ext) {
  Window* w = localWindow(h);
  if (!w || w->destroyed) return false;
  w->ext = std::move(ext);
  return true;
}

void visitChildChain(HWND h, WindowChainVisitor visit, void* context) {
  Apartment& a = apartment();
  for (Window* w = h ? a.find(h) : nullptr; w;) {
    if (!visit(context, w->handle, w->ext.get())) return;
    if (!(w->style & WS_CHILD) || !w->parent) return;
    w = a.find(w->parent);
  }
}

// ---- Posting and the queue ----

bool PostMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Apartment& a = apartment();
  if (h == 0 || a.find(h)) {
    a.queue.push_back(Posted{makeMsg(a, h, msg, wParam, lParam), a.nextSeq++});
    return true;
  }
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.windowOwners.find(h);
  if (it == r.windowOwners.end()) return false;
  postToOtherThread(*it->second, makeMsg(a, h, msg, wParam, lParam));
  return true;
}

void detail::workerStarted() { apartment().workers.fetch_add(1, std::memory_order_acq_rel); }

void detail::workerEnded(DWORD ownerThread) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.threads.find(ownerThread);
  if (it == r.threads.end()) return;
  Apartment& owner = *it->second;
  {
    std::lock_guard inboxLock(owner.inboxMutex);
    owner.workers.fetch_sub(1, std::memory_order_acq_rel);
  }
  wake(owner);
}

void detail::postHeldMessage(const MSG& m) {
  Apartment& a = apartment();
  if (m.hwnd != 0 && !a.find(m.hwnd)) {
    PostMessage(m.hwnd, m.message, m.wParam, m.lParam);
    return;
  }
  a.queue.push_back(Posted{makeMsg(a, m.hwnd, m.message, m.wParam, m.lParam), a.nextSeq++, true});
}

bool PostThreadMessage(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  Apartment& a = apartment();
  if (threadId == a.threadId) return PostMessage(0, msg, wParam, lParam);
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.threads.find(threadId);
  if (it == r.threads.end()) return false;
  postToOtherThread(*it->second, makeMsg(a, 0, msg, wParam, lParam));
  return true;
}

void PostQuitMessage(int exitCode) {
  Apartment& a = apartment();
  a.quitPending = true;
  a.quitCode = exitCode;
}

int GetMessage(MSG* msg, HWND h, UINT first, UINT last) {
  Apartment& a = apartment();
  if (!msg) return -1;
  for (;;) {
    if (h != 0 && h != static_cast<HWND>(-1) && !a.find(h)) return -1;
    if (retrieve(a, msg, h, first, last, true)) return msg->message == WM_QUIT ? 0 : 1;
    waitForMessage(a, h, first, last, "GetMessage");
  }
}

bool PeekMessage(MSG* msg, HWND h, UINT first, UINT last, UINT flags) {
  Apartment& a = apartment();
  if (h != 0 && h != static_cast<HWND>(-1) && !a.find(h)) return false;
  MSG m;
  if (!retrieve(a, &m, h, first, last, (flags & PM_REMOVE) != 0)) return false;
  if (msg) *msg = m;
  return true;
}

void WaitMessage() {
  Apartment& a = apartment();
  MSG m;
  while (!retrieve(a, &m, 0, 0, 0, false)) waitForMessage(a, 0, 0, 0, "WaitMessage");
}

namespace {

thread_local ErrorReport tErrorReport;

}  // namespace

ErrorReport setThreadErrorReport(ErrorReport report) {
  return std::exchange(tErrorReport, std::move(report));
}

void reportThreadError(const ComError& error) {
  if (tErrorReport) {
    const ErrorReport report = tErrorReport;  // it may replace itself
    report(error);
    return;
  }
  std::fprintf(stderr, "Run-time error '%d':\n\n%s\n", static_cast<int>(error.number()),
               error.description().c_str());
}

LRESULT DispatchMessage(const MSG& msg) {
  Apartment& a = apartment();
  try {
    if (msg.message == WM_TIMER && msg.lParam != 0) {
      // Only a timer procedure that was set with SetTimer is ever called.
      auto it = a.timers.find(TimerKey{msg.hwnd, msg.wParam});
      if (it != a.timers.end() && reinterpret_cast<LPARAM>(it->second.proc) == msg.lParam)
        it->second.proc(msg.hwnd, WM_TIMER, msg.wParam, GetTickCount());
      return 0;
    }
    if (msg.hwnd == 0) return 0;
    Window* w = a.find(msg.hwnd);
    if (!w) return 0;
    const HWND h = msg.hwnd;
    LRESULT result = 0;
    try {
      result = callWindow(a, w, msg.message, msg.wParam, msg.lParam);
    } catch (const ComError&) {
      if (msg.message == WM_PAINT)
        if (Window* still = a.find(h)) still->update = RECT{};
      throw;
    }
    if (msg.message == WM_PAINT)
      if (Window* still = a.find(h)) still->update = RECT{};
    return result;
  } catch (const ComError& e) {
    reportThreadError(e);
    return 0;
  }
}

bool InvalidateRect(HWND h, const RECT* r) {
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w) return false;
  const RECT client = clientOf(w);
  RECT add = r ? *r : client;
  add = RECT{std::max(add.left, client.left), std::max(add.top, client.top),
             std::min(add.right, client.right), std::min(add.bottom, client.bottom)};
  if (isEmptyArea(add)) return true;
  if (!w->paintQueued) {
    w->paintQueued = true;
    a.paintOrder.push_back(h);
  }
  if (isEmptyArea(w->update)) {
    w->update = add;
  } else {
    w->update = RECT{std::min(add.left, w->update.left), std::min(add.top, w->update.top),
                     std::max(add.right, w->update.right), std::max(add.bottom, w->update.bottom)};
  }
  return true;
}

bool ValidateRect(HWND h, const RECT* r) {
  Window* w = localWindow(h);
  if (!w) return false;
  const RECT& u = w->update;
  if (!r || (r->left <= u.left && r->top <= u.top && r->right >= u.right && r->bottom >= u.bottom))
    w->update = RECT{};
  return true;
}

bool GetUpdateRect(HWND h, RECT* r) {
  Window* w = localWindow(h);
  if (!w) return false;
  if (r) *r = w->update;
  return !isEmptyArea(w->update);
}

bool UpdateWindow(HWND h) {
  Apartment& a = apartment();
  Window* w = localWindow(h);
  if (!w) return false;
  if (!needsPaint(a, w)) return true;
  sendTo(a, w, WM_PAINT);
  if (Window* still = a.find(h)) still->update = RECT{};
  return true;
}

int DoEvents() {
  Apartment& a = apartment();
  drainInbox(a);
  const std::uint64_t lastSeq = a.nextSeq - 1;
  const std::uint64_t now = currentClock().ticks();
  int n = 0;
  MSG m;
  while (retrieve(a, &m, 0, 0, 0, true, lastSeq, now)) {
    if (m.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    ++n;
    if (preTranslateMessage(m)) continue;
    TranslateMessage(m);
    DispatchMessage(m);
  }
  return n;
}

int RunMessageLoop() {
  MSG m;
  int r;
  while ((r = GetMessage(&m)) > 0) {
    if (preTranslateMessage(m)) continue;
    TranslateMessage(m);
    DispatchMessage(m);
  }
  return r == 0 ? static_cast<int>(m.wParam) : -1;
}

namespace {
std::atomic<MessagePreTranslation> gPreTranslation{nullptr};
}  // namespace

MessagePreTranslation setMessagePreTranslation(MessagePreTranslation translation) {
  return gPreTranslation.exchange(translation);
}

bool preTranslateMessage(const MSG& msg) {
  const MessagePreTranslation t = gPreTranslation.load(std::memory_order_acquire);
  if (!t) return false;
  try {
    return t(msg);
  } catch (const ComError& e) {  // as DispatchMessage does: reported, and the message goes on
    reportThreadError(e);
    return false;
  }
}

bool pumpMessagesFor(std::uint32_t ms) {
  Apartment& a = apartment();
  Clock& c = currentClock();
  const std::uint64_t end = c.ticks() + ms;
  MSG m;
  for (;;) {
    while (retrieve(a, &m, 0, 0, 0, true, UINT64_MAX, end)) {
      if (m.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(m.wParam));
        return false;
      }
      if (preTranslateMessage(m)) continue;
      TranslateMessage(m);
      DispatchMessage(m);
    }
    const std::uint64_t now = c.ticks();
    if (now >= end) return true;
    std::uint64_t due = nextTimerDue(a, 0, 0, 0);
    if (due == 0 || due > end) due = end;
    if (c.isManual()) {
      if (due > now) c.advance(due - now);
    } else {
      waitForSignal(a, due > now ? due - now : 0);
    }
  }
}

namespace {

// A message for the thread's dispatch now: a posted one whose window is there, or a due timer.
bool messageWaiting(Apartment& a) {
  serveSentCalls(a);
  drainInbox(a);
  for (const Posted& p : a.queue)
    if (!p.held && (p.msg.hwnd == 0 || a.find(p.msg.hwnd))) return true;
  return !a.timerOrder.empty() && std::get<0>(*a.timerOrder.begin()) <= currentClock().ticks();
}

}  // namespace

bool waitForMessages(std::uint32_t ms) {
  Apartment& a = apartment();
  Clock& c = currentClock();
  if (c.isManual()) {
    c.advance(ms);
    return messageWaiting(a);
  }
  const std::uint64_t end = c.ticks() + ms;
  for (;;) {
    if (messageWaiting(a)) return true;
    const std::uint64_t now = c.ticks();
    if (now >= end) return false;
    std::uint64_t due = nextTimerDue(a, 0, 0, 0);
    if (due == 0 || due > end) due = end;
    waitForSignal(a, due > now ? due - now : 0);
  }
}

bool addWaitSource(int fd, std::function<void()> onReadable) {
  Apartment& a = apartment();
  if (fd < 0 || currentClock().isManual()) return false;
  for (const auto& source : a.waitSources)
    if (source.fd == fd) return false;
  if (a.wakeFd.load() < 0) {
    const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) return false;
    a.wakeFd.store(wake);
  }
  a.waitSources.push_back({fd, std::move(onReadable)});
  return true;
}

bool removeWaitSource(int fd) {
  Apartment& a = apartment();
  return std::erase_if(a.waitSources, [&](const auto& s) { return s.fd == fd; }) > 0;
}

std::size_t queuedMessageCount() {
  Apartment& a = apartment();
  drainInbox(a);
  return a.queue.size();
}

void requeueAhead(const std::vector<MSG>& messages) {
  Apartment& a = apartment();
  drainInbox(a);
  // The front's number: a pass that serves what is pending now serves them too.
  const std::uint64_t seq = a.queue.empty() ? a.nextSeq++ : a.queue.front().seq;
  auto at = a.queue.begin();
  for (const MSG& m : messages)
    if (m.hwnd == 0 || a.find(m.hwnd)) at = std::next(a.queue.insert(at, Posted{m, seq}));
}

// ---- Timers and time ----

UINT_PTR SetTimer(HWND h, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  Apartment& a = apartment();
  if (h != 0 && !a.find(h)) return 0;
  if (h == 0 && id == 0) {
    do {
      id = a.nextThreadTimerId++;
    } while (a.timers.count(TimerKey{0, id}));
  }
  const TimerKey k{h, id};
  const std::uint64_t period = std::clamp<UINT>(elapseMs, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  const std::uint64_t due = currentClock().ticks() + period;
  auto [it, fresh] = a.timers.try_emplace(k);
  Timer& t = it->second;
  if (fresh) {
    t.order = a.nextTimerOrder++;
    t.due = due;
    a.timerOrder.insert({t.due, t.order, h, id});
  } else {
    scheduleTimer(a, k, t, due);
  }
  t.period = period;
  t.proc = proc;
  return id;
}

bool KillTimer(HWND h, UINT_PTR id) {
  Apartment& a = apartment();
  const TimerKey k{h, id};
  if (!a.timers.count(k)) return false;
  removeTimer(a, k);
  return true;
}

void Sleep(DWORD ms) {
  Clock& c = currentClock();
  if (c.isManual())
    c.advance(ms);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

DWORD GetTickCount() { return static_cast<DWORD>(currentClock().ticks()); }
std::uint64_t GetTickCount64() { return currentClock().ticks(); }

}  // namespace plat
