// AsynchronizerObject: a call now becomes an event later, on the same thread. Signals and
// ticks travel through the thread's notification window, which knows the live objects, and
// then through the object's own window, whose procedure raises the event.
#include "runtime/asynchronizer/src/asynchronizer_object.h"

#include <cstdio>
#include <unordered_map>

#include "platform/win/semaphore.h"
#include "platform/win/win.h"

namespace VXRAsynchronizer {

using namespace plat;

namespace {

constexpr std::string_view kSharedClass = "VXRAsynchronizer.NotifyWindow";
constexpr std::string_view kOwnClass = "VXRAsynchronizer.ObjectWindow";

struct Messages {
  UINT event = 0;
  UINT timer = 0;
};

Messages registerMessages() {
  return {RegisterWindowMessage("VXRAsynchronizer.EventMsg"),
          RegisterWindowMessage("VXRAsynchronizer.TimerMsg")};
}

// Takes every queued message of the given number for the window out of the queue. A quit
// request passes every filter: one taken on the way is asked for again afterwards.
void purge(HWND h, UINT msg) {
  MSG m;
  bool quit = false;
  WPARAM quitCode = 0;
  while (PeekMessage(&m, h, msg, msg, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      quit = true;
      quitCode = m.wParam;
    }
  }
  if (quit) PostQuitMessage(static_cast<int>(quitCode));
}

void trace(const char* text) { std::fprintf(stderr, "VXRAsynchronizer: %s\n", text); }

// The notification state of one thread: its window and the live objects of the thread, each
// with its running-timer flag. Objects are known by a serial number that is never reused.
struct ThreadState {
  HWND window = 0;
  Messages msgs;
  std::unordered_map<std::uint64_t, std::pair<AsynchronizerObject*, bool>> live;
  std::uint64_t nextSerial = 1;
};

ThreadState& threadState() {
  static thread_local ThreadState s;
  return s;
}

LRESULT sharedProc(HWND h, UINT msg, WPARAM w, LPARAM l);
LRESULT ownProc(HWND h, UINT msg, WPARAM w, LPARAM l);

HWND createHiddenWindow(std::string_view cls, WNDPROC proc) {
  static const bool classes =
      RegisterClass({kSharedClass, sharedProc}) != 0 && RegisterClass({kOwnClass, ownProc}) != 0;
  if (!classes) return 0;
  registerMessages();
  return CreateWindowEx(0, cls, "", WS_POPUP, -10, -10, 5, 5, 0);
}

void clearShared(ThreadState& s, HWND h) {
  for (auto& [serial, entry] : s.live)
    if (entry.second) ::plat::KillTimer(h, serial);
  s.live.clear();
  purge(h, WM_TIMER);
  purge(h, s.msgs.event);
  purge(h, s.msgs.timer);
}

LRESULT sharedProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  ThreadState& s = threadState();
  auto find = [&s](WPARAM serial) -> std::pair<AsynchronizerObject*, bool>* {
    auto it = s.live.find(serial);
    return it == s.live.end() ? nullptr : &it->second;
  };
  if (msg == s.msgs.timer && s.msgs.timer != 0) {
    if (auto* e = find(w)) PostMessage(e->first->ownWindow(), msg, w, l);
    return 0;
  }
  if (msg == s.msgs.event && s.msgs.event != 0) {
    if (auto* e = find(w)) PostMessage(e->first->ownWindow(), msg, w, l);
    return 0;
  }
  if (msg == WM_TIMER) {
    auto* e = find(w);
    if (e && e->second) PostMessage(h, s.msgs.timer, w, 0);
    return 0;
  }
  if (msg == WM_CLOSE) {
    clearShared(s, h);
    return 0;
  }
  if (msg == WM_DESTROY) {
    clearShared(s, h);
    if (s.window == h) s.window = 0;
    return 0;
  }
  return DefWindowProc(h, msg, w, l);
}

LRESULT ownProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  const Messages& m = threadState().msgs;
  auto* self = reinterpret_cast<AsynchronizerObject*>(GetWindowLongPtr(h, GWLP_USERDATA));
  if (msg == m.timer && m.timer != 0) {
    if (self) self->raiseTimer();
    return 0;
  }
  if (msg == m.event && m.event != 0) {
    if (self) self->raiseSignal(static_cast<std::uint64_t>(l));
    return 0;
  }
  if (msg == WM_CLOSE || msg == WM_DESTROY) {
    purge(h, m.event);
    purge(h, m.timer);
    return 0;
  }
  return DefWindowProc(h, msg, w, l);
}

}  // namespace

AsynchronizerObject::AsynchronizerObject() : events_(kAsynchronizerObjectEventsIid), point_(this) {
  ThreadState& s = threadState();
  own_ = createHiddenWindow(kOwnClass, ownProc);
  if (!own_)
    raiseError(E_FAIL, "VXRAsynchronizer.Asynchroniser",
               "The object's hidden window could not be created");
  SetWindowLongPtr(own_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (!s.window || !IsWindow(s.window)) {
    s.msgs = registerMessages();
    s.window = createHiddenWindow(kSharedClass, sharedProc);
  }
  if (!s.window) {
    DestroyWindow(own_);
    raiseError(E_FAIL, "VXRAsynchronizer.Asynchroniser",
               "The notification window could not be created");
  }
  serial_ = s.nextSerial++;
  s.live.emplace(serial_, std::make_pair(this, false));
}

AsynchronizerObject::~AsynchronizerObject() {
  ThreadState& s = threadState();
  if (auto it = s.live.find(serial_); it != s.live.end()) {
    if (it->second.second) ::plat::KillTimer(s.window, serial_);
    s.live.erase(it);
  }
  SetWindowLongPtr(own_, GWLP_USERDATA, 0);
  DestroyWindow(own_);
  pending_.clear();
  events_.UnadviseAll();
}

std::pair<AsynchronizerObject*, bool>* AsynchronizerObject::registration() {
  ThreadState& s = threadState();
  auto it = s.live.find(serial_);
  return it == s.live.end() ? nullptr : &it->second;
}

HRESULT AsynchronizerObject::AddSignal(const Variant& id) {
  return boundary([&] {
    std::uint64_t token = nextToken_++;
    pending_.emplace(token, id.deref());
    // The thread's state reached once, for the registration and for the message.
    ThreadState& s = threadState();
    if (s.live.contains(serial_))
      PostMessage(s.window, s.msgs.event, serial_, static_cast<LPARAM>(token));
  });
}

HRESULT AsynchronizerObject::SetTimer(std::int32_t time) {
  if (auto* r = registration()) {
    if (::plat::SetTimer(threadState().window, serial_, static_cast<UINT>(time)) == 0)
      trace("a timer could not be set");
    r->second = true;
  }
  return S_OK;
}

HRESULT AsynchronizerObject::KillTimer() {
  if (auto* r = registration()) {
    if (r->second) ::plat::KillTimer(threadState().window, serial_);
    r->second = false;
  }
  return S_OK;
}

HRESULT AsynchronizerObject::createSemaphore(std::int32_t initCount, std::int32_t maxCount,
                                             std::string_view name, std::int32_t* semaphore) {
  if (!semaphore) return E_POINTER;
  *semaphore = static_cast<std::int32_t>(CreateSemaphore(initCount, maxCount, name));
  return S_OK;
}

HRESULT AsynchronizerObject::waitForSemaphore(std::int32_t semaphore, std::int32_t timeout,
                                              std::int32_t* result) {
  if (!result) return E_POINTER;
  *result = static_cast<std::int32_t>(
      WaitForSingleObject(static_cast<HANDLE>(semaphore), static_cast<DWORD>(timeout)));
  return S_OK;
}

HRESULT AsynchronizerObject::releaseSemaphore(std::int32_t semaphore, std::int32_t* result) {
  if (!result) return E_POINTER;
  std::int32_t previous = 0;
  if (ReleaseSemaphore(static_cast<HANDLE>(semaphore), 1, &previous)) *result = previous;
  return S_OK;
}

void AsynchronizerObject::raiseSignal(std::uint64_t token) {
  Variant id;
  if (auto it = pending_.find(token); it != pending_.end()) {
    id = std::move(it->second);
    pending_.erase(it);
  }
  ComPtr<IAsynchronizerObject> hold(this);  // a sink may drop the last reference
  events_.Fire(event::SignalEvent, {id});
}

void AsynchronizerObject::raiseTimer() {
  ComPtr<IAsynchronizerObject> hold(this);
  events_.Fire(event::TimerEvent);
}

HRESULT AsynchronizerObject::FindConnectionPoint(const Iid& iid, IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid != kAsynchronizerObjectEventsIid) return CONNECT_E_NOCONNECTION;
  *out = &point_;
  AddRef();
  return S_OK;
}

const DispatchTable& AsynchronizerObject::dispatchTable() {
  using S = AsynchronizerObject;
  static const DispatchTable table{
      {"AddSignal", dispid::AddSignal, DISPATCH_METHOD, 1, 1,
       [](void* p, std::uint16_t, DispatchArgs& a) -> Variant {
         check(static_cast<S*>(p)->AddSignal(a.value(0)));
         return {};
       }},
      {"SetTimer", dispid::SetTimer, DISPATCH_METHOD, 1, 1,
       [](void* p, std::uint16_t, DispatchArgs& a) -> Variant {
         static_cast<S*>(p)->SetTimer(a.value(0).toI4());
         return {};
       }},
      {"KillTimer", dispid::KillTimer, DISPATCH_METHOD, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) -> Variant {
         static_cast<S*>(p)->KillTimer();
         return {};
       }},
      {"createSemaphore", dispid::createSemaphore, DISPATCH_METHOD, 3, 3,
       [](void* p, std::uint16_t, DispatchArgs& a) -> Variant {
         std::int32_t h = 0;
         static_cast<S*>(p)->createSemaphore(a.value(0).toI4(), a.value(1).toI4(),
                                             a.value(2).toText(), &h);
         return Variant(h);
       }},
      {"waitForSemaphore", dispid::waitForSemaphore, DISPATCH_METHOD, 2, 2,
       [](void* p, std::uint16_t, DispatchArgs& a) -> Variant {
         std::int32_t r = 0;
         static_cast<S*>(p)->waitForSemaphore(a.value(0).toI4(), a.value(1).toI4(), &r);
         return Variant(r);
       }},
      {"releaseSemaphore", dispid::releaseSemaphore, DISPATCH_METHOD, 1, 1,
       [](void* p, std::uint16_t, DispatchArgs& a) -> Variant {
         std::int32_t r = 0;
         static_cast<S*>(p)->releaseSemaphore(a.value(0).toI4(), &r);
         return Variant(r);
       }},
  };
  return table;
}

// The connection point lives inside its object and counts on the object's references.
HRESULT AsynchronizerObject::Point::QueryInterface(const Iid& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid == Unknown::iid || iid == IConnectionPoint::iid) {
    *out = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
  }
  return E_NOINTERFACE;
}
std::uint32_t AsynchronizerObject::Point::AddRef() { return owner()->AddRef(); }
std::uint32_t AsynchronizerObject::Point::Release() { return owner()->Release(); }
HRESULT AsynchronizerObject::Point::GetConnectionInterface(Iid* iid) {
  if (!iid) return E_POINTER;
  *iid = kAsynchronizerObjectEventsIid;
  return S_OK;
}
HRESULT AsynchronizerObject::Point::Advise(Unknown* sink, std::uint32_t* cookie) {
  return owner()->events_.Advise(sink, cookie);
}
HRESULT AsynchronizerObject::Point::Unadvise(std::uint32_t cookie) {
  return owner()->events_.Unadvise(cookie);
}

}  // namespace VXRAsynchronizer
