// Windows for the tests: a class whose procedure records every message it gets (with the
// tick count), and a fixture with a manual clock and a fresh record.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/win.h"
#include "testing/manual_clock.h"

namespace wintest {

struct Seen {
  plat::HWND hwnd;
  plat::UINT msg;
  plat::WPARAM wParam;
  plat::LPARAM lParam;
  plat::DWORD tick;
  bool operator==(const Seen&) const = default;
};

inline std::vector<Seen>& seen() {
  static std::vector<Seen> v;
  return v;
}

// Records what it gets; answers wParam + 1 for WM_USER, the default otherwise.
inline plat::LRESULT recordingProc(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  seen().push_back(Seen{h, m, w, l, plat::GetTickCount()});
  if (m == plat::WM_USER) return static_cast<plat::LRESULT>(w + 1);
  return plat::DefWindowProc(h, m, w, l);
}

inline std::string_view recordingClass() {
  static const plat::ATOM atom = plat::RegisterClass({"TestRecorder", recordingProc});
  EXPECT_NE(atom, 0);
  return "TestRecorder";
}

// Only the messages of the given numbers, in order.
inline std::vector<Seen> seenOf(std::initializer_list<plat::UINT> msgs) {
  std::vector<Seen> r;
  for (auto& s : seen())
    for (auto m : msgs)
      if (s.msg == m) r.push_back(s);
  return r;
}

class QueueTest : public ::testing::Test {
 protected:
  QueueTest() : clock_(1000) { seen().clear(); }
  ~QueueTest() override {
    for (plat::HWND h : windows_) plat::DestroyWindow(h);
    // Whatever a test left queued must not leak into the next one.
    plat::MSG m;
    while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) {
    }
    seen().clear();
  }
  plat::HWND window(plat::HWND parent = 0, plat::DWORD style = 0) {
    plat::HWND h = plat::CreateWindowEx(
        0, recordingClass(), "", style | (parent ? plat::WS_CHILD : 0), 0, 0, 10, 10, parent);
    EXPECT_NE(h, 0u);
    if (!parent) windows_.push_back(h);
    seen().clear();
    return h;
  }
  testing_support::ScopedManualClock clock_;
  std::vector<plat::HWND> windows_;
};

}  // namespace wintest
