// A shown form that hosts the library's controls by ProgID, on the deterministic text metric and
// the manual clock of the harness.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "ddcontrols/controls.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "testing/ui_harness.h"

namespace controls_fixture {

class HostedControlsTest : public ::testing::Test {
 protected:
  HostedControlsTest() { form.Show(); }
  plat::ControlHost& host() { return form.Controls(); }
  // Adds a control shown at a place in pixels and answers its default interface.
  template <class I>
  plat::ComPtr<I> add(std::string_view progId, std::string_view name, plat::RECT place) {
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* c = host().Add(progId, name, options);
    host().Visible(name, true);
    ui.pump();
    return plat::query<I>(c);
  }
  // The window rendered with its children (what a screen shows of it).
  std::unique_ptr<plat::RasterTarget> render(plat::HWND h) {
    ui.pump();
    plat::RECT r;
    plat::GetClientRect(h, &r);
    auto image = std::make_unique<plat::RasterTarget>(r.width(), r.height());
    plat::renderWindow(h, *image);
    return image;
  }
  // Writes a PNG into the test folder for temporary files, for a look.
  void savePng(plat::HWND h, std::string_view name) {
    ui.renderPng(h, ::testing::TempDir() + "vxr_controls_" + std::string(name) + ".png");
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
};

}  // namespace controls_fixture
