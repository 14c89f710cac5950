// Windows that record the messages they get, on a manual clock, for tests of message loops.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/win/win.h"
#include "testing/manual_clock.h"

namespace testing_support {

struct Got {
  plat::HWND hwnd;
  plat::UINT msg;
  plat::WPARAM wParam;
  bool operator==(const Got&) const = default;
};

inline std::vector<Got>& got() {
  static thread_local std::vector<Got> v;
  return v;
}

inline plat::LRESULT recordingProc(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  if (m == plat::WM_USER || (m >= 0x100 && m <= 0x108) || (m >= 0x200 && m <= 0x209) || m >= 0xC000)
    got().push_back(Got{h, m, w});
  return plat::DefWindowProc(h, m, w, l);
}

class RecordingWindows : public ::testing::Test {
 protected:
  RecordingWindows() { got().clear(); }
  ~RecordingWindows() override {
    for (plat::HWND h : windows_) plat::DestroyWindow(h);
    plat::MSG m;
    while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) {
    }
    got().clear();
  }
  plat::HWND window(plat::HWND parent = 0) {
    static const plat::ATOM atom = plat::RegisterClass({"RuntimeTestRecorder", recordingProc});
    EXPECT_NE(atom, 0);
    plat::HWND h =
        plat::CreateWindowEx(0, "RuntimeTestRecorder", "", parent ? plat::WS_CHILD : plat::WS_POPUP,
                             0, 0, 10, 10, parent);
    EXPECT_NE(h, 0u);
    if (!parent) windows_.push_back(h);
    return h;
  }
  // What is queued now, in order, taken out of the queue.
  static std::vector<Got> drain() {
    std::vector<Got> out;
    plat::MSG m;
    while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE))
      out.push_back(Got{m.hwnd, m.message, m.wParam});
    return out;
  }
  testing_support::ScopedManualClock clock_{1000};
  std::vector<plat::HWND> windows_;
};

}  // namespace testing_support
