#include "runtime/asynchronizer/src/message_loop_mt.h"

#include <list>
#include <mutex>
#include <vector>

#include "platform/win/held_input.h"
#include "platform/win/win.h"

namespace VXRAsynchronizer {

using namespace plat;

// One record for every thread that has created a loop.
struct ThreadRecord {
  DWORD threadId = 0;
  int objects = 0;
  std::int32_t active = 0;
  plat::HeldInput held;
};

namespace {

std::mutex& recordsMutex() {
  static std::mutex* m = new std::mutex;
  return *m;
}
std::list<ThreadRecord>& records() {
  static auto* r = new std::list<ThreadRecord>;
  return *r;
}

ThreadRecord& recordOfThisThread() {
  std::lock_guard lock(recordsMutex());
  const DWORD me = GetCurrentThreadId();
  for (ThreadRecord& r : records())
    if (r.threadId == me) {
      ++r.objects;
      return r;
    }
  ThreadRecord& r = records().emplace_front();
  r.threadId = me;
  r.objects = 1;
  return r;
}

void dropRecord(ThreadRecord* rec) {
  std::lock_guard lock(recordsMutex());
  if (--rec->objects > 0) return;
  records().remove_if([rec](const ThreadRecord& r) { return &r == rec; });
}

bool isFocusChange(UINT m) { return m == WM_SETFOCUS || m == WM_KILLFOCUS; }

bool keyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// Input that may pass while a loop of the extended filter runs: keys that only type.
bool isAllowedInput(const MSG& m) {
  if (m.message >= 0x201 && m.message <= 0x209) return false;
  if (m.message != WM_KEYDOWN && m.message != WM_KEYUP && m.message != WM_CHAR) return true;
  if (keyDown(VK_SHIFT) || keyDown(VK_CONTROL) || keyDown(VK_MENU)) return false;
  std::uint32_t key = m.message == WM_CHAR
                          ? static_cast<std::uint16_t>(VkKeyScan(static_cast<char>(m.wParam)))
                          : static_cast<std::uint32_t>(m.wParam & 0xFFFF);
  if (key >= 1 && key <= 4) return false;
  switch (key) {
    case 0x09:
    case 0x0D:
    case 0x1B:
    case 0x21:
    case 0x22:
    case 0x29:
    case 0x2B: return false;
    default: break;
  }
  if (key >= 0x5B && key <= 0x5D) return false;
  if (key >= 0x70 && key <= 0x87) return false;
  return key < 0x92;
}

}  // namespace

MessageLoopMT::MessageLoopMT()
    : waitCursor_(LoadCursor(0, IDC_WAIT)), record_(&recordOfThisThread()) {}

MessageLoopMT::~MessageLoopMT() {
  TerminateLoop();
  dropRecord(record_);
}

HRESULT MessageLoopMT::InitializeLoop(std::int32_t FilterType, HWND hWatchWindow,
                                      std::int16_t* bReturn) {
  if (!bReturn) return E_POINTER;
  *bReturn = VARIANT_FALSE;
  if (initialized_ || !record_) return S_OK;
  initialized_ = true;
  {
    std::lock_guard lock(recordsMutex());
    ++record_->active;
  }
  filter_ = FilterType;
  watch_ = hWatchWindow;
  filteredMsg_ = RegisterWindowMessage("VXRAsynchronizer.SDKModuleFilteredMsg");
  *bReturn = 1;
  return S_OK;
}

HRESULT MessageLoopMT::TerminateLoop() {
  if (!initialized_) return S_OK;
  bool last;
  {
    std::lock_guard lock(recordsMutex());
    last = --record_->active == 0;
  }
  if (last) record_->held.release();
  initialized_ = false;
  return S_OK;
}

HRESULT MessageLoopMT::GetActiveLoopsCount(std::int32_t* lResult) {
  if (!lResult) return E_POINTER;
  std::lock_guard lock(recordsMutex());
  *lResult = record_ ? record_->active : 0;
  return S_OK;
}

HRESULT MessageLoopMT::DispatchMessages(std::int16_t* bReturn) {
  if (!bReturn) return E_POINTER;
  *bReturn = pass() ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

MessageLoopMT::Action MessageLoopMT::decide(const MSG& m) {
  if (filter_ == FilterOff) return Action::Dispatch;
  const bool inside = watch_ != 0 && m.hwnd != 0 && (m.hwnd == watch_ || IsChild(watch_, m.hwnd));
  const bool filtered = filteredMsg_ != 0 && m.message == filteredMsg_;
  auto wait = [this] { SetCursor(waitCursor_); };
  if (filter_ == ExtendedFilter1) {
    if (inside) return Action::Dispatch;
    if (!passFlag_) {
      if (filtered) return Action::Hold;
      if (isFocusChange(m.message)) {
        passFlag_ = true;
        return Action::Dispatch;
      }
      if (!isAllowedInput(m)) {
        wait();
        passFlag_ = true;
        return Action::Hold;
      }
      return Action::Dispatch;
    }
    if (m.message == WM_MOUSEMOVE && record_->held.inputHeld()) {
      wait();
      return Action::Dispatch;
    }
    if (isUserInputMessage(m.message) || filtered)
      return record_->held.size() <= 1 ? Action::Hold : Action::Drop;
    if (isSystemAreaClick(m)) {
      wait();
      return Action::Drop;
    }
    return Action::Dispatch;
  }
  if (isSystemAreaClick(m)) {
    wait();
    return Action::Drop;
  }
  if (inside) return Action::Dispatch;
  if (filter_ == DelayUserInteraction) {
    if (m.message == WM_MOUSEMOVE && record_->held.inputHeld()) {
      wait();
      return Action::Dispatch;
    }
    if (isUserInputMessage(m.message) || filtered) return Action::Hold;
    return Action::Dispatch;
  }
  if (isUserInputMessage(m.message) || filtered) return Action::Drop;
  return Action::Dispatch;
}

bool MessageLoopMT::pass() {
  if (!initialized_) return false;
  passFlag_ = false;
  return pumpFiltered(record_->held, [this](const MSG& m) { return decide(m); });
}

const DispatchTable& MessageLoopMT::dispatchTable() {
  using S = MessageLoopMT;
  static const DispatchTable table{
      {"DispatchMessages", dispid::DispatchMessages, DISPATCH_METHOD | DISPATCH_PROPERTYGET, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) -> Variant {
         return Variant(static_cast<S*>(p)->pass());
       }},
      {"GetActiveLoopsCount", dispid::GetActiveLoopsCount, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
       0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) -> Variant {
         std::int32_t n = 0;
         static_cast<S*>(p)->GetActiveLoopsCount(&n);
         return Variant(n);
       }},
      {"InitializeLoop", dispid::InitializeLoop, DISPATCH_METHOD, 1, 2,
       [](void* p, std::uint16_t, DispatchArgs& a) -> Variant {
         std::int16_t r = 0;
         static_cast<S*>(p)->InitializeLoop(a.value(0).toI4(),
                                            static_cast<HWND>(a.value(1, Variant(0)).toUI4()), &r);
         return Variant(r != 0);
       }},
      {"TerminateLoop", dispid::TerminateLoop, DISPATCH_METHOD, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) -> Variant {
         static_cast<S*>(p)->TerminateLoop();
         return {};
       }},
  };
  return table;
}

}  // namespace VXRAsynchronizer
