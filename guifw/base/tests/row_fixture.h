// What the tests of the display row share: a shown form that hosts test rows by their ProgID on
// the deterministic text metric and the harness's manual clock, and a window that records the
// messages it gets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "guifw/base/tests/row_control.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/window_paint.h"
#include "testing/ui_harness.h"

namespace guifw_row_testing {

struct Recorded {
  plat::HWND h;
  plat::UINT msg;
  plat::WPARAM wParam;
  plat::LPARAM lParam;
};
inline std::vector<Recorded>& recorded() {
  static thread_local std::vector<Recorded> v;
  return v;
}
inline plat::LRESULT recorderProc(plat::HWND h, plat::UINT msg, plat::WPARAM w, plat::LPARAM l) {
  if (msg >= plat::WM_USER || msg == plat::WM_CHAR || msg == plat::WM_KILLFOCUS)
    recorded().push_back({h, msg, w, l});
  return plat::DefWindowProc(h, msg, w, l);
}
// A window that records the messages from WM_USER on, WM_CHAR and WM_KILLFOCUS.
inline plat::HWND recorderWindow(plat::HWND parent = 0) {
  static const plat::ATOM atom = plat::RegisterClass({"GuiFrameworkBaseRecorder", &recorderProc});
  (void)atom;
  return plat::CreateWindowEx(0, "GuiFrameworkBaseRecorder", "",
                              parent ? plat::WS_CHILD | plat::WS_VISIBLE : plat::WS_POPUP, 0, 0,
                              100, 20, parent);
}
// A shown top-level recorder at the screen rectangle.
inline plat::HWND shownRecorder(plat::RECT r) {
  const plat::HWND h = recorderWindow();
  plat::MoveWindow(h, r.left, r.top, r.width(), r.height());
  plat::ShowWindow(h, plat::SW_SHOW);
  return h;
}
inline std::vector<Recorded> recordedOf(plat::UINT msg) {
  std::vector<Recorded> out;
  for (const Recorded& r : recorded())
    if (r.msg == msg) out.push_back(r);
  return out;
}

// The deterministic text metric for a fixture's life (first member, so it goes last).
struct FixedMetric {
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric scoped{fixed};
};

// A window rendered with its children: its pixels as 0x00RRGGBB.
struct Rendered {
  std::int32_t width = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(std::int32_t x, std::int32_t y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  // How many pixels of the rectangle have the colour (0x00RRGGBB).
  int count(plat::RECT r, std::uint32_t pixel) const {
    int n = 0;
    for (std::int32_t y = r.top; y < r.bottom; ++y)
      for (std::int32_t x = r.left; x < r.right; ++x) n += at(x, y) == pixel;
    return n;
  }
};
inline Rendered rendered(plat::HWND h) {
  plat::RECT client;
  plat::GetClientRect(h, &client);
  plat::RasterTarget target(client.width(), client.height());
  plat::renderWindow(h, target);
  return Rendered{client.width(), target.pixels()};
}

class RowFixture : public ::testing::Test {
 protected:
  RowFixture() {
    TestRowControl::registerClass();
    recorded().clear();
    form.Show();
  }
  ~RowFixture() override {
    for (const std::string& name : rows_) {
      if (auto* row = dynamic_cast<TestRowControl*>(form.Controls().Item(name))) row->Disconnect();
      form.Controls().Remove(name);
    }
  }
  // A test row hosted in the form at the place (pixels), shown.
  TestRowControl& addRow(std::string_view name, plat::RECT place = {0, 0, 240, 23}) {
    plat::AddOptions options;
    options.place = &place;
    form.Controls().Add(kRowProgId, name, options);
    form.Controls().Visible(name, true);
    rows_.emplace_back(name);
    ui.pump();
    return *dynamic_cast<TestRowControl*>(form.Controls().Item(name));
  }
  void removeRow(std::string_view name) {
    if (auto* row = dynamic_cast<TestRowControl*>(form.Controls().Item(name))) row->Disconnect();
    form.Controls().Remove(name);
    std::erase(rows_, std::string(name));
    ui.pump();
  }

  FixedMetric metric_;
  testing_support::UiHarness ui;
  plat::Form form;

 private:
  std::vector<std::string> rows_;
};

}  // namespace guifw_row_testing
